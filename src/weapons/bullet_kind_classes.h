#pragma once
// The classes of the plain bullet kinds: ordinary, reinforced, missile and
// bomb, each configured from its template's own fields (isJuJi,
// juJibuffvalue, daoHangAngleZ, bombType).
#include "frame/weapon_kinds.h"

namespace rift {

class BulletBase;
class GameObject;
class TemplateReader;

// Adds the class of `type` to `object`, or nothing (null) for the kinds
// that are not plain bullets.
BulletBase* AddPlainBulletClass(GameObject& object, BulletType type, const TemplateReader& reader);

}  // namespace rift
