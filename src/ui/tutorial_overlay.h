#pragma once
// The first-play guide over the HUD: how to move and fire with the controls
// in use, what energy is, how the special weapon charges and what a wormhole
// does, and a button that closes it. Time stands still while it is up.
namespace rift {

class GameObject;
class GamingPanel;
class OrientationPlacement;
class Transform;

// Builds the guide, hidden, under `root`; its close button calls
// GamingPanel::CloseXinshou. Lines that belong to one control scheme join
// the panel's touch or desktop parts.
GameObject* BuildTutorialOverlay(GamingPanel& hud, Transform* root, OrientationPlacement& place);

}  // namespace rift
