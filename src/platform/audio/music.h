#pragma once
// The game's music, made by its own synthesiser: three short loops (home,
// fight, boss), each a few bars of drums, bass, chords and an arpeggio on a
// step sequencer. A note that rings past the loop's end wraps to its start,
// so the loop joins without a click. Deterministic: the same clip every run.
// A track takes a few tens of milliseconds to render; the audio kit renders
// each once, the first time it is asked for, and only with a sound device.
#include "platform/backend.h"

namespace rift::synth {

inline constexpr int kMusicRate = 22050;

AudioClip MusicHome();   // calm: a slow pad and a soft arpeggio
AudioClip MusicFight();  // driving: kick, hats, eighth-note bass, bright arpeggio
AudioClip MusicBoss();   // tense: a faster minor loop with a square lead

}  // namespace rift::synth
