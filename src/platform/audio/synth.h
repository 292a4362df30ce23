#pragma once
// Builds the game's sound effects from oscillators and noise at start-up,
// so the game ships no recorded audio. Every clip is short, distinct and
// deterministic (its noise has its own seed, apart from the game's random
// stream).
#include <string>

#include "platform/backend.h"

namespace rift::synth {

AudioClip ButtonClick();
AudioClip FireCommon();      // a light "pew"
AudioClip FireHeavy();       // missiles and reinforced rounds
AudioClip FireBomb();        // a dull launch thump
AudioClip FireWormhole();    // a rising warble
AudioClip Hurt();
AudioClip Coin();            // two bright notes
AudioClip Refused();         // a short low double buzz: nothing happened
AudioClip WormholeEffected();
AudioClip Upgrade();         // a rising arpeggio
AudioClip Explosion();

}  // namespace rift::synth
