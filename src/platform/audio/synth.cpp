/*
 * Computes the sound effects sample by sample as 16-bit clips. An effect function sets up its
 * oscillators, noise and filters as locals and passes Render a lambda that owns copies of them.
 * Render calls that lambda once per sample in rising time, then fades and scales what comes back.
 * Phase, filter memory and noise carry over from one sample to the next, so a voice must be run in
 * order from the start. Nothing outlives the call, so calling an effect again gives the same clip.
 */
#include "platform/audio/synth.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math.h"

namespace rift::synth {
namespace {
constexpr int kRate = 44100;
constexpr float kTau = 2.f * Mathf::PI;

// xorshift32: the clips' own noise.
class Noise {
 public:
  // Zero would stay zero under the shifts and xors, so it is replaced by 1.
  explicit Noise(std::uint32_t seed) : s_(seed ? seed : 1u) {}
  float Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_) / 2147483648.f - 1.f;
  }

 private:
  std::uint32_t s_;
};

// Renders `seconds` of `voice(t, phase)` into a clip; the voice returns a
// sample in [-1, 1]. A short fade at both ends keeps clicks out, and the
// result is normalised to a common loudness.
AudioClip Render(const char* name, float seconds, float peak, const std::function<float(float)>& voice) {
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = kRate;
  const int n = static_cast<int>(seconds * kRate);
  std::vector<float> buf(static_cast<std::size_t>(n));
  // Starts just above zero so that a silent voice does not divide by zero below.
  float maxAbs = 1e-6f;
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kRate;
    float v = voice(t);
    float fadeIn = std::min(1.f, t / 0.003f), fadeOut = std::min(1.f, (seconds - t) / 0.01f);
    v *= fadeIn * fadeOut;
    buf[static_cast<std::size_t>(i)] = v;
    maxAbs = std::max(maxAbs, std::fabs(v));
  }
  clip.samples.resize(buf.size());
  // Needs a second pass because the peak is known only now. The loudest sample lands on `peak`:
  // 0.5 gives about 16383. Weights inside a voice therefore set only the balance of its parts,
  // while `peak` sets the level.
  for (std::size_t i = 0; i < buf.size(); ++i)
    clip.samples[i] = static_cast<std::int16_t>(buf[i] / maxAbs * peak * 32767.f);
  return clip;
}

// An oscillator whose frequency may change over time: integrates phase.
class Osc {
 public:
  float Sine(float hz) { return std::sin(Step(hz)); }
  float Square(float hz) { return std::sin(Step(hz)) >= 0.f ? 1.f : -1.f; }
  float Saw(float hz) { return std::fmod(Step(hz) / kTau, 1.f) * 2.f - 1.f; }
  float Triangle(float hz) {
    float p = std::fmod(Step(hz) / kTau, 1.f);
    return p < 0.5f ? 4.f * p - 1.f : 3.f - 4.f * p;
  }

 private:
  // Adds hz / kRate of a turn per call, so a changing hz bends the pitch without a jump in the
  // wave.
  float Step(float hz) {
    phase_ += kTau * hz / kRate;
    // Dropping whole turns leaves the wave unchanged and keeps the float small enough to add tiny
    // steps accurately.
    if (phase_ > 1000.f * kTau) phase_ = std::fmod(phase_, kTau);
    return phase_;
  }
  float phase_ = 0.f;
};

float Decay(float t, float rate) { return std::exp(-t * rate); }
// Moves by equal ratios, not equal steps: 1400 to 420 passes about 767 halfway, where a straight
// line would give 910. Both ends must be above zero; after `seconds` it holds `to`.
float Sweep(float t, float seconds, float from, float to) { return from * std::pow(to / from, Mathf::Clamp01(t / seconds)); }

// One-pole low-pass, for softening noise.
class LowPass {
 public:
  explicit LowPass(float cutoffHz) { SetCutoff(cutoffHz); }
  // A higher cutoff brings a_ nearer 1, so the output follows its input faster: 900 Hz gives about
  // 0.12, 2200 Hz about 0.27. y_ is untouched, so the cutoff can move mid-sound.
  void SetCutoff(float hz) { a_ = 1.f - std::exp(-kTau * hz / kRate); }
  float operator()(float x) { return y_ += a_ * (x - y_); }

 private:
  float a_ = 1.f, y_ = 0.f;
};
}  // namespace

AudioClip ButtonClick() {
  Osc o;
  return Render("click", 0.05f, 0.5f, [o](float t) mutable {
    return (o.Sine(Sweep(t, 0.05f, 1900.f, 1100.f)) * 0.8f + o.Square(2400.f) * 0.05f) * Decay(t, 90.f);
  });
}

AudioClip FireCommon() {
  Osc o;
  return Render("fireCommon", 0.11f, 0.42f, [o](float t) mutable {
    float f = Sweep(t, 0.11f, 1400.f, 420.f);
    return (o.Square(f) * 0.35f + o.Sine(f * 0.5f) * 0.65f) * Decay(t, 32.f);
  });
}

AudioClip FireHeavy() {
  Osc o;
  Noise nz(7);
  LowPass lp(2200.f);
  return Render("fireHeavy", 0.2f, 0.5f, [o, nz, lp](float t) mutable {
    float f = Sweep(t, 0.2f, 520.f, 150.f);
    return (o.Saw(f) * 0.55f + lp(nz.Next()) * 0.45f) * Decay(t, 17.f);
  });
}

AudioClip FireBomb() {
  Osc o;
  Noise nz(11);
  LowPass lp(900.f);
  return Render("fireBomb", 0.3f, 0.6f, [o, nz, lp](float t) mutable {
    float f = Sweep(t, 0.3f, 170.f, 55.f);
    // The noise dies faster than the tone: after 0.1 s its envelope is at 5%, the tone's at 33%.
    return o.Sine(f) * Decay(t, 11.f) + lp(nz.Next()) * 0.5f * Decay(t, 30.f);
  });
}

AudioClip FireWormhole() {
  Osc o, lfo;
  return Render("fireWormhole", 0.45f, 0.45f, [o, lfo](float t) mutable {
    float wobble = 1.f + 0.06f * lfo.Sine(18.f);
    float f = Sweep(t, 0.45f, 260.f, 1250.f) * wobble;
    // This 50 ms rise outlasts Render's 3 ms fade-in, so the sound swells in.
    float env = std::min(1.f, t / 0.05f) * Decay(t, 4.f);
    return (o.Sine(f) * 0.7f + o.Triangle(f * 1.5f) * 0.3f) * env;
  });
}

AudioClip Hurt() {
  Osc o;
  Noise nz(23);
  LowPass lp(3000.f);
  return Render("hurt", 0.16f, 0.5f, [o, nz, lp](float t) mutable {
    float f = Sweep(t, 0.16f, 240.f, 90.f);
    return (o.Square(f) * 0.4f + lp(nz.Next()) * 0.6f) * Decay(t, 22.f);
  });
}

AudioClip Coin() {
  Osc o;
  return Render("coin", 0.3f, 0.4f, [o](float t) mutable {
    bool second = t >= 0.075f;
    float f = second ? 1318.5f : 987.8f;  // B5, then E6
    // Restarts the envelope for the second note, which strikes at full level after the first has
    // decayed to about 15%.
    float local = second ? t - 0.075f : t;
    return (o.Square(f) * 0.3f + o.Sine(f) * 0.7f) * Decay(local, second ? 12.f : 25.f);
  });
}

AudioClip Refused() {
  Osc o;
  return Render("refused", 0.16f, 0.3f, [o](float t) mutable {
    // Two short low blips a fifth apart, falling: a dry "no".
    const bool second = t >= 0.07f;
    const float f = second ? 196.f : 293.7f;  // D4, then G3
    const float local = second ? t - 0.07f : t;
    return (o.Square(f) * 0.55f + o.Sine(f) * 0.45f) * Decay(local, 30.f);
  });
}

AudioClip WormholeEffected() {
  Osc carrier, mod;
  return Render("wormholeEffected", 0.25f, 0.42f, [carrier, mod](float t) mutable {
    float f = Sweep(t, 0.25f, 620.f, 1500.f);
    // Swings the carrier's frequency by up to 35% either way: at 1000 Hz, between 650 and 1350.
    float fm = mod.Sine(f * 2.01f) * 0.35f;
    return carrier.Sine(f * (1.f + fm)) * Decay(t, 12.f);
  });
}

AudioClip Upgrade() {
  Osc o;
  return Render("upgrade", 0.48f, 0.45f, [o](float t) mutable {
    static constexpr float notes[4] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C5 E5 G5 C6
    // The cap keeps the index inside notes and holds the last note: at 0.47 s the quotient is 5, k
    // is 3 and local is 0.2 s.
    int k = std::min(3, static_cast<int>(t / 0.09f));
    float local = t - 0.09f * static_cast<float>(k);
    float f = notes[k];
    return (o.Triangle(f) * 0.7f + o.Sine(f * 2.f) * 0.3f) * Decay(local, k == 3 ? 6.f : 14.f);
  });
}

AudioClip Explosion() {
  Osc o;
  Noise nz(97);
  LowPass lp(4000.f);
  return Render("explosion", 0.8f, 0.65f, [o, nz, lp](float t) mutable {
    // Closes the filter a little before each noise sample, so the blast grows duller as it fades.
    lp.SetCutoff(Sweep(t, 0.8f, 4000.f, 180.f));
    return lp(nz.Next()) * Decay(t, 4.5f) + o.Sine(Sweep(t, 0.8f, 90.f, 38.f)) * 0.6f * Decay(t, 6.f);
  });
}

}  // namespace rift::synth
