/*
 * Renders three seamless music loops from oscillators and noise. Each track function walks four
 * bars of sixteen steps, turns a chord table into notes and drum hits, and mixes them into a
 * Loop's float buffer through Add. Finish then scales the mix and converts it to 16-bit samples,
 * so it comes after the last note. Each Loop starts from the same noise seed, so a track renders
 * the same way each time.
 */
#include "platform/audio/music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rift::synth {
namespace {
constexpr float kTau = 6.2831853f;

enum class Wave { Sine, Soft, Saw, Square };

float Osc(Wave w, float phase) {
  // Keeps the fraction of the cycle, so a steadily growing phase repeats the wave.
  const float p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(kTau * p);
    // The tanh flattens the sine's peaks, which adds overtones; the level stays just under 0.8.
    case Wave::Soft: return std::tanh(2.5f * std::sin(kTau * p)) * 0.8f;
    case Wave::Saw: return 2.f * p - 1.f;
    case Wave::Square: return p < 0.5f ? 0.7f : -0.7f;
  }
  return 0.f;
}

// Equal temperament around note 69 at 440 Hz: note 45 is 24 semitones lower, two octaves, so 110
// Hz.
float Hz(int midi) { return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f); }

// A loop under construction: notes and drums are added into a float buffer,
// wrapping round its end.
class Loop {
 public:
  // A step is a sixteenth note. At 84 beats a minute it lasts about 0.179 s, and four bars of 64
  // steps make about 11.4 s.
  Loop(float bpm, int bars) : stepSeconds_(60.f / bpm / 4.f), steps_(bars * 16) {
    buf_.assign(static_cast<std::size_t>(steps_ * stepSeconds_ * kMusicRate), 0.f);
  }
  int steps() const { return steps_; }

  // A pitched note from step `at` lasting `length` steps, attack and release
  // in seconds.
  void Note(int at, float length, int midi, Wave w, float amp, float attack = 0.005f, float release = 0.08f) {
    const float hz = Hz(midi);
    const float hold = length * stepSeconds_;
    // The release is added on top of the note's length, so a note sounds on into the steps after
    // it.
    Add(at, hold + release, [=](float t) {
      float env = std::min(1.f, t / attack);
      if (t > hold) env *= std::max(0.f, 1.f - (t - hold) / release);
      return env * amp * Osc(w, hz * t);
    });
  }
  void Kick(int at, float amp) {
    Add(at, 0.3f, [=](float t) {
      // Starts at 135 and falls quickly towards 45, which gives the drum its thump.
      const float hz = 45.f + 90.f * std::exp(-t * 30.f);
      return amp * std::exp(-t * 9.f) * std::sin(kTau * hz * t * (1.f + 0.f));
    });
  }
  void Hat(int at, float amp) {
    // Captures this because noise_ and last_ carry on from sample to sample and hit to hit. Snare
    // draws from the same noise_, so reordering drum calls changes the samples.
    Add(at, 0.06f, [this, amp](float t) {
      const float n = NextNoise();
      const float hp = n - last_;  // a crude high-pass: hats are all hiss
      last_ = n;
      return amp * std::exp(-t * 70.f) * hp;
    });
  }
  void Snare(int at, float amp) {
    Add(at, 0.2f, [this, amp](float t) {
      return amp * std::exp(-t * 18.f) * (0.6f * NextNoise() + 0.4f * std::sin(kTau * 190.f * t));
    });
  }

  AudioClip Finish(const char* name, float peak) {
    // The tiny floor keeps a silent loop from dividing by zero.
    float maxAbs = 1e-6f;
    for (float v : buf_) maxAbs = std::max(maxAbs, std::fabs(v));
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = kMusicRate;
    clip.samples.resize(buf_.size());
    // The loudest sample becomes tanh(1.2), about 0.83, times the peak: with 0.5 that is roughly
    // 13,658 of 32,767. As tanh stays within 1, a peak of at most 1 cannot overflow the 16-bit
    // range.
    for (std::size_t i = 0; i < buf_.size(); ++i)
      clip.samples[i] = static_cast<std::int16_t>(std::tanh(buf_[i] / maxAbs * 1.2f) * peak * 32767.f);
    return clip;
  }

 private:
  template <class Voice>
  void Add(int at, float seconds, Voice voice) {
    const std::size_t n = buf_.size();
    // Computed from the step number each time, so rounding does not build up along the loop. The
    // step must not be negative; a voice running past the end wraps to the beginning, which lets
    // the last bar's release ring over the seam.
    const auto start = static_cast<std::size_t>(static_cast<float>(at) * stepSeconds_ * kMusicRate);
    const auto count = static_cast<std::size_t>(seconds * kMusicRate);
    for (std::size_t i = 0; i < count; ++i)
      buf_[(start + i) % n] += voice(static_cast<float>(i) / kMusicRate);
  }
  // A xorshift generator scaled to about -1 to 1. Its state must not be zero, or it would stay
  // zero.
  float NextNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.f - 1.f;
  }

  float stepSeconds_;
  int steps_;
  std::vector<float> buf_;
  std::uint32_t noise_ = 0x2545F491u;
  float last_ = 0.f;
};

struct Chord {
  int root;  // MIDI note of the bass
  bool minor;
};

// Climbs through root, third and fifth, an octave higher every three tones. For root 45 in minor,
// i = 4 gives 45 + 3 + 12 = 60. A negative i would index outside the table.
int ChordTone(const Chord& c, int i) {
  const int third = c.minor ? 3 : 4;
  const int tones[3] = {0, third, 7};
  return c.root + tones[i % 3] + 12 * (i / 3);
}
}  // namespace

AudioClip MusicHome() {
  // A minor, F, C, G at a slow walk: pad chords held a bar, a soft arpeggio.
  const Chord chords[4] = {{45, true}, {41, false}, {48, false}, {43, false}};
  Loop loop(84.f, 4);
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    // The pad fills its bar and releases for 0.6 s more, while the next chord fades in over 0.4 s,
    // so the chords overlap.
    for (int i = 0; i < 3; ++i) loop.Note(bar * 16, 16.f, ChordTone(c, i) + 12, Wave::Soft, 0.12f, 0.4f, 0.6f);
    loop.Note(bar * 16, 14.f, c.root, Wave::Sine, 0.3f, 0.05f, 0.4f);
    const int arp[8] = {0, 2, 4, 5, 4, 2, 3, 1};
    for (int s = 0; s < 8; ++s) loop.Note(bar * 16 + s * 2, 1.5f, ChordTone(c, arp[s]) + 24, Wave::Sine, 0.1f, 0.01f, 0.3f);
  }
  return loop.Finish("music_home", 0.5f);
}

AudioClip MusicFight() {
  // A minor, F, C, G, driven: four-on-the-floor, off-beat hats, eighth bass.
  const Chord chords[4] = {{45, true}, {41, false}, {48, false}, {43, false}};
  Loop loop(124.f, 4);
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    const int b = bar * 16;
    for (int beat = 0; beat < 4; ++beat) {
      loop.Kick(b + beat * 4, 0.9f);
      loop.Hat(b + beat * 4 + 2, 0.25f);
      // Beats count from 0, so the snare falls on the second and fourth.
      if (beat % 2 == 1) loop.Snare(b + beat * 4, 0.35f);
    }
    // Every fourth eighth note jumps up an octave: root 45 plays 33, 33, 33, 45.
    for (int e = 0; e < 8; ++e) loop.Note(b + e * 2, 1.6f, c.root - 12 + (e % 4 == 3 ? 12 : 0), Wave::Saw, 0.28f, 0.003f, 0.04f);
    const int arp[16] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 2, 4, 5, 4, 2, 1, 2};
    for (int s = 0; s < 16; ++s) loop.Note(b + s, 0.7f, ChordTone(c, arp[s]) + 12, Wave::Square, 0.07f, 0.002f, 0.05f);
  }
  return loop.Finish("music_fight", 0.5f);
}

AudioClip MusicBoss() {
  // D minor, B flat, G minor, A: faster, sixteenth bass and a square lead.
  const Chord chords[4] = {{38, true}, {46, false}, {43, true}, {45, false}};
  Loop loop(140.f, 4);
  const int lead[16] = {14, 12, 10, 9, 10, 12, 14, 17, 15, 14, 12, 10, 9, 10, 12, 13};
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    const int b = bar * 16;
    for (int beat = 0; beat < 4; ++beat) {
      loop.Kick(b + beat * 4, 1.f);
      // An extra, softer kick on the bar's last sixteenth leads into the next bar.
      if (beat == 3) loop.Kick(b + beat * 4 + 3, 0.6f);
      loop.Hat(b + beat * 4 + 2, 0.3f);
      loop.Hat(b + beat * 4 + 3, 0.15f);
      if (beat % 2 == 1) loop.Snare(b + beat * 4, 0.45f);
    }
    // The last of every eight sixteenths is a fifth higher: root 38 plays 26 seven times, then 33.
    for (int s = 0; s < 16; ++s) loop.Note(b + s, 0.8f, c.root - 12 + (s % 8 == 7 ? 7 : 0), Wave::Saw, 0.22f, 0.002f, 0.03f);
    // One lead note per beat, so the sixteen offsets last exactly the four bars, from 50 + 14 = 64
    // to 50 + 13 = 63.
    for (int q = 0; q < 4; ++q) loop.Note(b + q * 4, 3.f, 50 + lead[(bar * 4 + q) % 16], Wave::Square, 0.09f, 0.01f, 0.1f);
  }
  return loop.Finish("music_boss", 0.5f);
}

}  // namespace rift::synth
