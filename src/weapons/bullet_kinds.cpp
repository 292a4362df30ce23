#include "weapons/bullet_kinds.h"

#include "platform/game_object.h"
#include "weapons/bullet_base.h"
#include "weapons/bullet_kind_classes.h"
#include "weapons/template_reader.h"

namespace rift {

BulletBase* AddBulletComponent(GameObject& object, BulletType type, const TemplateReader& reader) {
  if (BulletBase* plain = AddPlainBulletClass(object, type, reader)) return plain;
  switch (type) {
    case BulletType::普通弹:
    case BulletType::导弹:
    case BulletType::加强弹:
    case BulletType::炸弹:
    case BulletType::扰动:
    case BulletType::反弹:
    case BulletType::消除:
    case BulletType::瞬移: break;
  }
  (void)reader;
  return object.AddComponent<BulletBase>();
}

bool IsWormholeType(BulletType type) {
  return type == BulletType::扰动 || type == BulletType::反弹 || type == BulletType::消除 || type == BulletType::瞬移;
}

}  // namespace rift
