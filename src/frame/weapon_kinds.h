#pragma once
// The weapon and bullet kinds that tables, commands and the run model share.
// The classes that act on them (weapons, bullets, the ship) live in higher
// layers and alias these.
#include <cstdint>

#include "frame/enum_names.h"

namespace rift {

// The ship's weapon slots.
enum class PlayerWeaponType : std::int32_t { none = 0, 主武器 = 1, 特殊武器 = 2, 虫洞武器 = 3 };

enum class WeaponType : std::int32_t {
  无 = 0, 炸弹 = 1, 导弹 = 2, 速射炮 = 3, 散射炮 = 4, 弹射炮 = 5, 磁力炮 = 6, 虫洞能量炮 = 7,
  强力炮 = 8, 腐蚀炮 = 9, 冷冻炮 = 10, 持久炮 = 11, 远程炮 = 12, 元素炮 = 13, 穿透炮 = 14,
  冷冻炸弹 = 15, 吸能炸弹 = 16, 腐蚀炸弹 = 17, 超导装置 = 18, 扰动 = 19, 反弹 = 20, 消除 = 21, 瞬移 = 22,
};

// Selects the pool a weapon draws its bullets from.
enum class BulletType : std::int32_t { 普通弹 = 0, 导弹 = 1, 加强弹 = 2, 炸弹 = 3, 扰动 = 4, 反弹 = 5, 消除 = 6, 瞬移 = 7 };

// How a volley is placed and aimed.
enum class FireMode : std::int32_t { 随机并行 = 0, 并行 = 1, 分散 = 2, _360度 = 3, 连发 = 4 };

// The build a weapon belongs to (an authoring label).
enum class BuildType : std::int32_t {
  无 = 0, 爆发流 = 1, 持续流 = 2, 虫洞流 = 3, 近战流 = 4, 远战流 = 5, 腐蚀流 = 6, 冷冻流 = 7, 辅助瞄准流 = 8,
};

// Where a rebound wormhole sends the bullets it turns.
enum class FanTanDirection : std::int32_t { origin = 0, front = 1 };

template <>
struct EnumNames<PlayerWeaponType> {
  static constexpr std::array<std::string_view, 4> names{"none", "主武器", "特殊武器", "虫洞武器"};
};
template <>
struct EnumNames<WeaponType> {
  static constexpr std::array<std::string_view, 23> names{
      "无",     "炸弹",     "导弹",     "速射炮",   "散射炮",   "弹射炮", "磁力炮", "虫洞能量炮",
      "强力炮", "腐蚀炮",   "冷冻炮",   "持久炮",   "远程炮",   "元素炮", "穿透炮", "冷冻炸弹",
      "吸能炸弹", "腐蚀炸弹", "超导装置", "扰动", "反弹", "消除", "瞬移"};
};
template <>
struct EnumNames<BulletType> {
  static constexpr std::array<std::string_view, 8> names{"普通弹", "导弹", "加强弹", "炸弹",
                                                         "扰动",   "反弹", "消除",   "瞬移"};
};
template <>
struct EnumNames<FireMode> {
  static constexpr std::array<std::string_view, 5> names{"随机并行", "并行", "分散", "_360度", "连发"};
};
template <>
struct EnumNames<BuildType> {
  static constexpr std::array<std::string_view, 9> names{"无",     "爆发流", "持续流", "虫洞流",    "近战流",
                                                         "远战流", "腐蚀流", "冷冻流", "辅助瞄准流"};
};
template <>
struct EnumNames<FanTanDirection> {
  static constexpr std::array<std::string_view, 2> names{"origin", "front"};
};

}  // namespace rift
