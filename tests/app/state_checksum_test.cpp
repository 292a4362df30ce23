// The state checksum of a small fight: it survives its own encoding, it
// changes with any field it covers, and the difference is named.
#include <gtest/gtest.h>

#include "app/state_checksum.h"
#include "levels/play_fixture.h"
#include "platform/random.h"

namespace rift::testing {
namespace {

// Takes snapshots of a small world, one ship and one enemy, and checks that a snapshot sent
// through SnapshotCodec comes back equal and that a single altered value changes the checksum and
// is named by FirstDifference. The constructor runs two steps after spawning, so each test starts
// from a world that has already been simulated. FirstDifference gives an empty string for equal
// snapshots.
class StateChecksumTest : public PlayTest {
 protected:
  StateChecksumTest() {
    AddPools();
    AddShip({1.f, 2.f});
    enemy = AddEnemy({4.f, -3.f});
    Steps(2);
  }
  EnemyBase* enemy = nullptr;
};

TEST_F(StateChecksumTest, SnapshotsSurviveTheirEncodingInTurn) {
  // One codec per direction, both kept for all three rounds, so the snapshots are decoded in the
  // order they were encoded. The step after each round makes the next snapshot a later state.
  SnapshotCodec writer, reader;
  std::vector<StateSnapshot> taken;
  for (int i = 0; i < 3; ++i) {
    taken.push_back(TakeStateSnapshot(world));
    const StateSnapshot back = reader.Decode(writer.Encode(taken.back()));
    EXPECT_EQ(back.checksum, taken.back().checksum);
    EXPECT_EQ(back.words, taken.back().words);
    EXPECT_EQ(back.characters, taken.back().characters);
    EXPECT_EQ(FirstDifference(taken.back(), back), "");
    enemy->transform()->position({4.f + i, -3.f});
    Steps(1);
  }
  ASSERT_EQ(taken[0].characters.size(), 2u);
  EXPECT_EQ(taken[0].characters[0], StateSnapshot::Character::Ship);
  EXPECT_EQ(taken[0].characters[1], StateSnapshot::Character::Enemy);
  EXPECT_THROW(reader.Decode("\x05garbage"), std::runtime_error);
}

TEST_F(StateChecksumTest, EachCoveredChangeIsNamedFirst) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string named;
  } cases[] = {
      {"enemy moved", [&] { enemy->transform()->position({4.5f, -3.f}); }, "character 2 (enemy) position x: "},
      {"enemy turned", [&] { enemy->transform()->eulerZ(enemy->transform()->eulerZ() + 90.f); }, "character 2 (enemy) rotation"},
      {"enemy hurt", [&] { enemy->HP(enemy->HP() - 1); }, "character 2 (enemy) hit points"},
      {"gold", [&] { Model()->Gold.Value(Model()->Gold.Value() + 3); }, "run model Gold: 0 recorded, 3 now"},
      {"random draw", [] { Random::NextBits(); }, "random generator state (word 1 of 4)"},
      {"one more enemy", [&] { AddEnemy({-5.f, 5.f}); }, "live characters: 2 recorded, 3 now"},
  };
  // The changes pile up in one world, so `before` is taken anew each round and only the latest
  // change separates the pair. None of the earlier cases adds a character, which is why the last
  // one goes from 2 to 3.
  for (const Case& c : cases) {
    const StateSnapshot before = TakeStateSnapshot(world);
    c.change();
    const StateSnapshot after = TakeStateSnapshot(world);
    EXPECT_NE(after.checksum, before.checksum) << c.what;
    EXPECT_NE(FirstDifference(before, after).find(c.named), std::string::npos)
        << c.what << ": " << FirstDifference(before, after);
  }
}

}  // namespace
}  // namespace rift::testing
