#pragma once
// The small interface between the engine and a device: a window (or none),
// input events, drawing and sound. The SDL back-end implements it for
// desktops and phones, the headless back-end for tests and servers; a web
// back-end would be a third. Nothing above platform/ knows which one runs.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/draw_list.h"
#include "platform/input.h"

namespace rift {

// Mono 16-bit samples, synthesised by the audio kit.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;
};

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual bool available() const = 0;
  // Plays once at `volume` in [0, 1]; never fails (silent without a device).
  virtual void Play(const AudioClip& clip, float volume) = 0;
  // The same a little higher or lower: `pitch` 1 is as recorded. An output
  // that cannot shift pitch plays it as recorded.
  virtual void Play(const AudioClip& clip, float volume, float pitch) {
    (void)pitch;
    Play(clip, volume);
  }
  // Loops `clip` as the music, fading out what plays and fading it in over
  // `fadeSeconds` (null: the music fades out). Silent outputs ignore it.
  virtual void PlayMusic(const AudioClip* clip, float volume, float fadeSeconds) {
    (void)clip, (void)volume, (void)fadeSeconds;
  }
  virtual void SetMusicVolume(float volume) { (void)volume; }
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* name() const = 0;
  // Moves pending device events into `input`.
  virtual void PumpEvents(InputState& input) = 0;
  virtual void Present(const DrawList& list) = 0;
  virtual AudioOut& audio() = 0;
  // Drawable size in pixels.
  virtual Vector2 screenSize() const = 0;
  virtual bool hasTouchScreen() const = 0;
  // Pixels per point and the safe area (none where the device names none).
  virtual DisplayInfo display() const { return {}; }
  // Monotonic seconds, for pacing real-time play.
  virtual double Now() const = 0;
  // Writes the last presented frame as a PNG; false when not possible.
  virtual bool SaveScreenshot(const std::string& path) { return false; }
  // Full screen, for back-ends with a window. SetFullscreen answers false
  // when the window refuses (a browser does without a gesture to go on); a
  // request it takes may take effect a few frames later.
  virtual bool SupportsFullscreen() const { return false; }
  virtual bool IsFullscreen() const { return false; }
  virtual bool SetFullscreen(bool on) { return false; }

  // The time step of the frame about to run, given the one the loop measured
  // (or its fixed step). Devices take it as it is; a recording keeps it and a
  // replay answers with the recorded one, so time is an input like any other.
  virtual float FrameStep(float measured) { return measured; }
  // A vibration of `strength` (0..1) for `milliseconds` on whatever the
  // device has for it (a pad's rumble, a phone's motor); none by default.
  virtual void Vibrate(float strength, int milliseconds) { (void)strength, (void)milliseconds; }
  // Waits until the next frame is due (vsync or sleep).
  virtual void WaitForNextFrame(double frameStartSeconds, double targetSeconds);
};

}  // namespace rift
