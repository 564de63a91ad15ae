// The colonize screens' shared universe: what the fixture sets up, and that its
// login snapshot for the stand-in server gives the player the same stations.
#include "tests/support/ColonizeUniverse.h"

#include <gtest/gtest.h>

#include "net/ByteBuffer.h"
#include "player/SnapshotSections.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/support/Harness.h"

namespace colonize_universe_tests {
namespace {

using testing_support::ColonizeUniverse;

// Both tests run this check, so the state the fixture builds and the state after a login are held
// to the same expectations. A failed ASSERT returns from this helper alone; the calling test goes
// on with its next line.
void expectDefenderWithTwoRefineries(const ColonizeUniverse& universe) {
  auto defender = universe.defender();
  ASSERT_TRUE(defender);
  EXPECT_EQ(defender->sid, ColonizeUniverse::kLevel1);
  EXPECT_TRUE(defender->InDefendHome());
  ASSERT_EQ(defender->buildings.size(), 2u);
  for (const std::int8_t type : {ColonizeUniverse::kCrystalType, ColonizeUniverse::kMetalType}) {
    auto refinery = defender->GetRefineByType(type);
    // The cast makes a failure print the type as a number; an int8_t would be streamed as a
    // character.
    ASSERT_TRUE(refinery) << int{type};
    EXPECT_EQ(refinery->colonizeShipUid, ColonizeUniverse::kDefender);
  }
  ASSERT_TRUE(universe.spare());
  EXPECT_EQ(universe.spare()->level, 2);
  EXPECT_EQ(universe.spare()->state, ColonizeStation::FREE);
}

TEST(ColonizeUniverse, TheDefenderHasTwoRefineriesAndItsOrbitShipTheHulks) {
  testing_support::Harness h;
  ColonizeUniverse universe;
  expectDefenderWithTwoRefineries(universe);
  EXPECT_EQ(universe.defender()->GetRefineByType(ColonizeUniverse::kMetalType)->ResCount(), ColonizeUniverse::kStock);
  EXPECT_EQ(universe.defender()->nextColonize()->sid, ColonizeUniverse::kLevel2);

  ColonizeShipBehaviour& ship = universe.showOrbitShip(h.engine());
  EXPECT_EQ(ColonizeShipBehaviour::current.get(), &ship);
  EXPECT_EQ(ship.colonizeStation, universe.defender());
  // The size must match before the loop runs, since an empty list would pass the checks inside it
  // without testing a single hulk.
  ASSERT_EQ(ship.debrisList.size(), static_cast<std::size_t>(ColonizeUniverse::kHulks));
  for (const auto& hulk : ship.debrisList) {
    ASSERT_TRUE(hulk);
    ASSERT_NE(hulk->GetComponent<DebrisBehaviour>(), nullptr);
    EXPECT_EQ(hulk->GetComponent<DebrisBehaviour>()->hulk.HP, ColonizeUniverse::kHulkHp);
  }
}

TEST(ColonizeUniverse, ItsLoginSnapshotGivesThePlayerTheSameStations) {
  ColonizeUniverse universe;
  // The sections go back to the defaults before InstallColonize runs, because a reset after it
  // would drop any section it had put there. The reset at the end keeps this test's set from
  // reaching later tests in the process.
  snapshotSections() = defaultSnapshotSections();
  InstallColonize();
  Corvane::Net::ByteBuffer in(testing_support::writeSnapshot(ColonizeUniverse::Snapshot()));
  Player::ReadSnapshot(in, SnapshotSource::Login);
  // Nothing may be left over: unread bytes would mean that the writer and the section readers
  // disagree on the layout.
  EXPECT_EQ(in.remaining(), 0);
  ASSERT_TRUE(Player::player);
  expectDefenderWithTwoRefineries(universe);
  EXPECT_EQ(Player::player->Coin(), ColonizeUniverse::kCoin);
  EXPECT_EQ(Player::player->DebrisList.size(), static_cast<std::size_t>(ColonizeUniverse::kHulks));
  snapshotSections() = defaultSnapshotSections();
}

}  // namespace
}  // namespace colonize_universe_tests
