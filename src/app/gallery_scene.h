#pragma once
// The widget gallery ("riftshot --scene gallery"): every widget the engine
// offers, in each of its states, one line of text in each of the four
// languages, and a strip of scene sprites, tweens and a world-space number.
// It is the quickest way to see the UI, drawing, text and sound at work.

namespace rift {

class World;

void BuildGalleryScene(World& world);

}  // namespace rift
