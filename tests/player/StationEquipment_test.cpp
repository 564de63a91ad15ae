/*
 * Sends a whole login snapshot through the registered message handler and checks that a station's
 * worn items end up in its equipments, keyed by position and in the order they were sent.
 */
#include "player/StationEquipment.h"

#include <gtest/gtest.h>

#include "tests/player/PlayerRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using Corvane::Net::ByteBuffer;
using testing_support::Bytes;

// Lists position and uid in the container's own order, checking on the way that each item's
// equipPos agrees with its key.
std::vector<std::pair<std::uint8_t, std::int32_t>> wornOf(const ColonizeStation& station) {
  std::vector<std::pair<std::uint8_t, std::int32_t>> out;
  for (const auto& [pos, item] : station.equipments) {
    EXPECT_EQ(item->equipPos, pos);
    out.emplace_back(pos, item->UID);
  }
  return out;
}

TEST(StationEquipment, TheSnapshotStoresTheWornItemsByPositionInWireOrder) {
  player_tests::PlayerRig rig;
  GeneralManager::RegistProtocal(1001, [](std::int16_t, ByteBuffer& b) { Player::ReadSnapshot(b, SnapshotSource::Login); });
  testing_support::SnapshotValues s;
  s.stations = {{601, 42}};
  // Position 5 is sent before position 2, so a container that sorted its keys would fail the
  // comparison below.
  s.stationUnits[42].equipments = {{951, 70, 5}, {951, 71, 2}};
  ByteBuffer b(testing_support::writeSnapshot(s));
  GeneralManager::FindHandler(1001)(1001, b);
  auto station = Player::player->getColonizeStationByUID(42);
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(wornOf(*station), (std::vector<std::pair<std::uint8_t, std::int32_t>>{{5, 70}, {2, 71}}));
  EXPECT_EQ(station->equipments.find(5)->get()->sid, 951);
}

}  // namespace
