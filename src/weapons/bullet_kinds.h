#pragma once
// Which class a bullet template's object carries, by its bullet type: the
// one place where each kind's behaviour class is attached to the objects
// the pools make. A kind without a class of its own yet is a plain
// BulletBase (it keeps the base life, strike and pool rules, and does not
// move).
#include "frame/weapon_kinds.h"

namespace rift {

class BulletBase;
class GameObject;
class TemplateReader;

// Adds the bullet component of `type` to `object`, configured from the
// kind's own template fields (`reader` has validated them).
BulletBase* AddBulletComponent(GameObject& object, BulletType type, const TemplateReader& reader);

// Wormholes are bullets too, but act on other bullets rather than strike.
bool IsWormholeType(BulletType type);

// The wormhole kinds' classes live a floor above; the shell plugs in the
// function that attaches them. Until then a wormhole template builds a
// plain BulletBase.
using WormholeClassMaker = BulletBase* (*)(GameObject& object, BulletType type, const TemplateReader& reader);
void PlugInWormholeClasses(WormholeClassMaker maker);

}  // namespace rift
