/*
 * Carries out the commands that write hit points, maximums and attack into the run model.
 * HPChangeCmd takes its amount from CalDmg or from its plain value, lowers the matching hit
 * points, then shows the ship's number and records damage by the player's bullets. The ship's
 * maximum and attack are recomputed from the PlayerData base on each command, so repeated bonuses
 * do not compound.
 */
#include "characters/hp_commands.h"

#include "characters/chara_base.h"
#include "platform/float_to_int.h"
#include "characters/hit_numbers.h"
#include "characters/i_bullet.h"
#include "frame/player_data.h"
#include "frame/record_commands.h"
#include "frame/runtime_data_model.h"
#include "frame/saturating.h"
#include "platform/transform.h"

namespace rift {
namespace {

// A negative amount heals through the same path: 95 less -10 is 105, which a maximum of 100 holds
// to 100.
void LowerWithin(BindableProperty<int>& hp, int amount, int max) {
  hp.Value(Mathf::Clamp(SaturatingSub(hp.Value(), amount), 0, max));
}

}  // namespace

HitNumberPlug& HitNumbers() {
  static HitNumberPlug plug;
  return plug;
}

void HPChangeCmd::OnExecute() {
  // Without a bullet dmg stays 0, which sends ShowNumber to value and skips the recording below.
  const float dmg = ibullet ? CharaBase::CalDmg(*charaBase, *ibullet) : 0.f;
  const int amount = TruncToInt(ibullet ? dmg : value);

  auto model = GetModel<RuntimeDataModel>();
  if (targettype == CharaType::boss) LowerWithin(model->BossHP, amount, model->BossMaxHP.Value());
  else if (targettype == CharaType::player) LowerWithin(model->PlayerHP, amount, model->PlayerMaxHP.Value());

  // Enemies and the boss show their own numbers when they are hit.
  if (targettype == CharaType::player) ShowNumber(dmg);

  // Independent of the target kind, and recorded from the untruncated damage, so hit points left
  // do not cap it.
  if (ibullet && dmg > 0.f && ibullet->OwnerType() == CharaType::player)
    SendCommand(RecordPlayerOutPutCmd(ibullet->PlayerWeaponType(), ibullet->WeaponType(), dmg));
}

void HPChangeCmd::ShowNumber(float dmg) const {
  // The sign picks the number's kind: -7.9 shows a heal of 7, matching the truncated amount
  // applied to the model.
  const float shown = dmg != 0.f ? dmg : value;
  if (shown == 0.f) return;
  if (shown > 0.f) HitNumbers().ShowDamage(*charaBase, TruncToInt(shown));
  else HitNumbers().ShowHeal(*charaBase, -TruncToInt(shown));
}

void HPIncreaseCmd::OnExecute() {
  auto model = GetModel<RuntimeDataModel>();
  if (type == CharaType::player) model->PlayerHP.Value(SaturatingAdd(model->PlayerHP.Value(), value));
  else if (type == CharaType::boss) model->BossHP.Value(SaturatingAdd(model->BossHP.Value(), value));
}

void IncreaseMaxHPCmd::OnExecute() {
  auto model = GetModel<RuntimeDataModel>();
  if (charaType == CharaType::boss) {
    const int hp = TruncToInt(value);
    model->BossMaxHP.Value(hp);
    model->BossHP.Value(hp);
  } else if (charaType == CharaType::player) {
    const int base = GetModel<PlayerData>()->PlayerBasicExtraHP.Value() + PlayerData::standardHP;
    // With a base of 200 and value 0.5 the maximum becomes 300, while current hit points gain 20.
    model->PlayerMaxHP.Value(TruncToInt((1.f + value) * static_cast<float>(base)));
    // A tenth of the base maximum, not of the new one.
    model->PlayerHP.Value(SaturatingAdd(model->PlayerHP.Value(), TruncToInt(static_cast<float>(base) * 0.1f)));
  }
}

void IncreaseATKCmd::OnExecute() {
  const int base = GetModel<PlayerData>()->PlayerBasicExtraATK.Value() + PlayerData::standardATK;
  GetModel<RuntimeDataModel>()->PlayerATK.Value(TruncToInt((1.f + value) * static_cast<float>(base)));
}

}  // namespace rift
