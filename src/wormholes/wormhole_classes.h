#pragma once
// Attaches the class of a wormhole kind, with its template values and its
// looks (kind colour, pair link), to an object the pools build. The shell
// plugs it into the bullet templates (PlugInWormholeClasses).
#include "frame/weapon_kinds.h"

namespace rift {

class BulletBase;
class GameObject;
class TemplateReader;

BulletBase* AddWormholeClass(GameObject& object, BulletType type, const TemplateReader& reader);

}  // namespace rift
