/*
 * Picks the component class for a bullet type and adds it to the object, then overwrites just the
 * fields its template names, so an omitted field keeps the class's own default.
 */
#include "weapons/bullet_kind_classes.h"

#include "platform/float_to_int.h"
#include "platform/game_object.h"
#include "weapons/bomb_bullet.h"
#include "weapons/common_bullet.h"
#include "weapons/jia_qiang_bullet.h"
#include "weapons/missile_bullet.h"
#include "weapons/template_reader.h"

namespace rift {
namespace {

// T must expose both isJuJi and juJibuffvalue; each is read independently, so a template may set
// one without the other.
template <class T>
T* AddSniperCapable(GameObject& object, const TemplateReader& r) {
  auto* bullet = object.AddComponent<T>();
  if (r.Has("isJuJi")) bullet->isJuJi = r.Bool("isJuJi");
  if (r.Has("juJibuffvalue")) bullet->juJibuffvalue = r.NonNegativeFloat("juJibuffvalue");
  return bullet;
}

}  // namespace

BulletBase* AddPlainBulletClass(GameObject& object, BulletType type, const TemplateReader& r) {
  switch (type) {
    case BulletType::普通弹: return AddSniperCapable<CommonBullet>(object, r);
    case BulletType::加强弹: return AddSniperCapable<JiaQiangBullet>(object, r);
    case BulletType::导弹: {
      auto* missile = object.AddComponent<MissileBullet>();
      // The fraction is dropped, not rounded: 45.9 is stored as 45.
      if (r.Has("daoHangAngleZ")) missile->daoHangAngleZ = TruncToInt(r.FloatIn("daoHangAngleZ", 0.f, 360.f));
      return missile;
    }
    case BulletType::炸弹: {
      auto* bomb = object.AddComponent<BombBullet>();
      if (r.Has("bombType")) bomb->bombType = r.Enum<BombBullet::BombType>("bombType");
      return bomb;
    }
    // Named rather than left to a default, so compilers that check enum switches can flag a newly
    // added kind. The object gains no component here.
    case BulletType::扰动:
    case BulletType::反弹:
    case BulletType::消除:
    case BulletType::瞬移: break;
  }
  return nullptr;
}

}  // namespace rift
