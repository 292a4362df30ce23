/*
 * Picks the behaviour class for a bullet type by trying the plain kinds, then the plugged-in
 * wormhole maker, then the bare base class.
 */
#include "weapons/bullet_kinds.h"

#include "platform/game_object.h"
#include "weapons/bullet_base.h"
#include "weapons/bullet_kind_classes.h"
#include "weapons/template_reader.h"

namespace rift {
namespace {

WormholeClassMaker wormholeClasses = nullptr;

}  // namespace

// Affects only objects built afterwards, so it must run before wormhole templates are built.
void PlugInWormholeClasses(WormholeClassMaker maker) { wormholeClasses = maker; }

BulletBase* AddBulletComponent(GameObject& object, BulletType type, const TemplateReader& reader) {
  if (BulletBase* plain = AddPlainBulletClass(object, type, reader)) return plain;
  if (IsWormholeType(type) && wormholeClasses)
    if (BulletBase* wormhole = wormholeClasses(object, type, reader)) return wormhole;
  // Also reached when the maker itself returns null.
  return object.AddComponent<BulletBase>();
}

bool IsWormholeType(BulletType type) {
  return type == BulletType::扰动 || type == BulletType::反弹 || type == BulletType::消除 || type == BulletType::瞬移;
}

}  // namespace rift
