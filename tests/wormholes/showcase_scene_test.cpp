// The showcase scene as the program builds it: the holes stand still and
// each kind acts on the streams while it is shown.
#include <gtest/gtest.h>

#include "levels/play_fixture.h"
#include "levels/yan_shi_system.h"
#include "ui/wormhole_showcase_scene.h"
#include "wormholes/fan_tan_bullet.h"
#include "wormholes/rao_dong_bullet.h"
#include "wormholes/shun_yi_bullet.h"
#include "wormholes/yan_mie_bullet.h"

namespace rift::testing {
namespace {

class ShowcaseSceneTest : public PlayTest {};

TEST_F(ShowcaseSceneTest, EveryKindActsOnTheStreamsInItsTurn) {
  log.Clear();  // a fresh save folder has no record yet, which the root reported
  BuildWormholeShowcaseScene(world);
  Frames(1);
  auto* cycle = world.FindObjectOfType<YanShiSystem>();
  ASSERT_TRUE(cycle && cycle->raoDong && cycle->shunYi && cycle->fanTan && cycle->yanMie);
  const Vector2 placed = cycle->raoDong->transform()->position();
  const WormholeBulletBase* turns[] = {cycle->raoDong, cycle->shunYi2, cycle->fanTan, cycle->yanMie2};
  for (const WormholeBulletBase* shown : turns) {
    Frames(600);  // ten seconds at 60 frames a second
    EXPECT_GT(shown->EffectedCount(), 0.f) << shown->gameObject()->name();
  }
  EXPECT_EQ(Vector2(cycle->raoDong->transform()->position()), placed) << "placed holes stand still";
  for (const std::string& line : log.Texts(LogLevel::Error)) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace rift::testing
