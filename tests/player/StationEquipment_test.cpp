#include "player/StationEquipment.h"

#include <gtest/gtest.h>

#include "tests/player/PlayerRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using Corvane::Net::ByteBuffer;
using testing_support::Bytes;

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
  s.stationUnits[42].equipments = {{951, 70, 5}, {951, 71, 2}};
  ByteBuffer b(testing_support::writeSnapshot(s));
  GeneralManager::FindHandler(1001)(1001, b);
  auto station = Player::player->getColonizeStationByUID(42);
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(wornOf(*station), (std::vector<std::pair<std::uint8_t, std::int32_t>>{{5, 70}, {2, 71}}));
  EXPECT_EQ(station->equipments.find(5)->get()->sid, 951);
}

TEST(StationEquipment, UnknownRowsAreSkippedWithTheirBytesAndANegativeCountReadsNothing) {
  player_tests::PlayerRig rig;
  testing_support::LogCapture log;
  Bytes bytes;
  bytes.i16(2).i16(999).i32(80).u8(1).i16(951).i32(81).u8(3).u8(0x7F);
  ByteBuffer b(std::vector<std::uint8_t>(bytes.data()));
  const auto worn = ReadStationEquipments(b);
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(worn.find(3)->get()->UID, 81);
  EXPECT_EQ(b.readByte_(), 0x7F);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "999"), 1);

  Bytes negative;
  negative.i16(-3).u8(0x11);
  ByteBuffer nb(std::vector<std::uint8_t>(negative.data()));
  EXPECT_TRUE(ReadStationEquipments(nb).empty());
  EXPECT_EQ(nb.readByte_(), 0x11);
}

}  // namespace
