/*
 * Builds battle reports byte by byte and reads them through three readers, for the full, the map
 * and the short form, which share their opening fields and then differ. Reading the full or the
 * map form also changes the shared player, whose held prop numbers are set from the drops. The
 * sections follow one another without markers, so an entry whose table row is missing must still
 * have its bytes consumed, or everything after it would be read from the wrong place.
 */
#include "player/BattleReport.h"

#include <gtest/gtest.h>

#include "core/tables/rows/Units.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SizedMessage.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using testing_support::Bytes;

using testing_support::over;

// Report opening of the full form up to the award (mask 0, none).
Bytes& fullOpening(Bytes& b) {
  return b.u8(BattleReport::ReportType_Pvp).b(true).i64(0x0102030405060708).b(true).b(false)
      .i32(77).text("red").text("blue").b(true).i8(3).i32(0);
}

// The full and the map form both carry this block. The tests find its 200 in MetalRefineAdd and
// its closing -5 in addScore, so a score change may be negative.
Bytes& gains(Bytes& b) { return b.i8(1).i32(100).i8(2).i32(200).i32(300).i32(400).i16(-5); }

TEST(BattleReport, FullFormSkipsAMissingShipRowAndReadsOnToItsIconsInPlace) {
  player_tests::PlayerRig rig;
  Player& player = rig.makePlayer();
  Proto::BattleReport icons;
  icons.add_icon()->set_count(4);
  const std::string iconBytes = icons.SerializeAsString();
  Bytes b;
  fullOpening(b);
  gains(b).i32(11).i32(12);
  // Three lost-ship entries, the middle one naming no row.
  b.i8(3).i16(401).i8(2).i16(4999).i8(7).i16(401).i8(5);
  // One material: its third number is the new held count.
  b.i8(1).i16(901).i16(2).i16(37);
  b.i16(9);
  b.i32(std::int32_t(iconBytes.size()));
  b.append(std::vector<std::uint8_t>(iconBytes.begin(), iconBytes.end()));
  testing_support::LogCapture log;
  auto buffer = over(b);
  auto r = BattleReport::bytesRead(buffer);
  EXPECT_TRUE(r->isMax);
  EXPECT_EQ(r->uid, 0x0102030405060708);
  EXPECT_EQ(r->leftTime, 77);
  EXPECT_EQ(r->defenderName, "blue");
  EXPECT_FALSE(r->award.has_value());
  EXPECT_EQ(r->MetalRefineAdd, 200);
  EXPECT_EQ(r->addScore, -5);
  EXPECT_EQ(r->contributeAdd, 12);
  ASSERT_EQ(r->ships.size(), 1u);
  EXPECT_EQ(r->ships.at(401)->count, 5) << "the later entry of a row replaces the earlier";
  // A lost-ship entry holds only a row id and a count, so the type has to come from the table row.
  EXPECT_EQ(r->ships.at(401)->type, 9);
  EXPECT_TRUE(log.contains("--->> erro shipSid = 4999"));
  ASSERT_EQ(r->materials.size(), 1u);
  // The 2 stays in the report as the amount dropped, while the 37 goes to the player as the new
  // total and is not added to the old one.
  EXPECT_EQ(r->materials[0].count, 2);
  EXPECT_EQ(player.GetPropNum(901), 37);
  EXPECT_EQ(r->addRanking, 9);
  ASSERT_EQ(r->icons.size(), 1u);
  EXPECT_EQ(r->icons[0].count(), 4);
  // The icons are parsed without moving the position, so the 4 bytes of their size and the message
  // itself still count as remaining.
  EXPECT_EQ(buffer.remaining(), std::int32_t(4 + iconBytes.size())) << "the icon bytes stay unread";
}

TEST(BattleReport, FullFormWithNothingLostReadsOnAndAnIconSizePastTheEndFails) {
  player_tests::PlayerRig rig;
  rig.makePlayer();
  // With both lists empty the ranking and the icon size follow at once. A size of 0 is a valid
  // empty icon list, while -1, or 3 with no bytes behind it, has to throw and not pass for an
  // empty one.
  for (std::int32_t size : {0, -1, 3}) {
    Bytes b;
    fullOpening(b);
    gains(b).i32(0).i32(0).i8(0).i8(0).i16(6).i32(size);
    auto buffer = over(b);
    if (size == 0) {
      auto r = BattleReport::bytesRead(buffer);
      EXPECT_EQ(r->addRanking, 6);
      EXPECT_TRUE(r->icons.empty());
      EXPECT_TRUE(r->ships.empty());
    } else {
      EXPECT_THROW(BattleReport::bytesRead(buffer), Corvane::Net::ByteBufferError) << size;
    }
  }
}

TEST(BattleReport, MapFormReadsPastAMissingRowToItsDrops) {
  player_tests::PlayerRig rig;
  rig.makePlayer();
  Bytes b;
  b.u8(5).i64(42).b(false).b(true).i32(8).text("a").text("d").b(false).i8(1).i32(0);
  gains(b).i32(500).i32(60).text("atkUser").text("defUser");
  b.i8(2).i16(4999).i8(1).i16(401).i8(3);
  b.i8(2).i16(901).i16(1).i16(10).i16(902).i16(4).i16(20);
  testing_support::LogCapture log;
  auto buffer = over(b);
  auto r = BattleReport::SlgBytesRead(buffer);
  // The map form ends with its drops and leaves nothing unread, unlike the full form with its
  // icons.
  EXPECT_EQ(buffer.remaining(), 0);
  EXPECT_TRUE(r->canRevenge);
  EXPECT_EQ(r->mineralAdd, 500);
  EXPECT_EQ(r->def_user_name, "defUser");
  ASSERT_EQ(r->ships.size(), 1u);
  EXPECT_EQ(r->ships.at(401)->count, 3);
  ASSERT_EQ(r->props.size(), 2u);
  EXPECT_EQ(r->props[1].sid, 902);
  EXPECT_EQ(Player::player->GetPropNum(902), 20);
}

TEST(BattleReport, ShortFormWithANegativeLostCountTakesTheNextShortAsRanking) {
  player_tests::PlayerRig rig;
  Bytes b;
  b.u8(14).i64(1).b(true).b(false).b(true).i32(3).text("x").text("y").b(true).i8(2).i32(0);
  // The lost-ship count of -2 means no entries and skips nothing, so the very next two bytes, -7,
  // are the ranking. Of 0x00010005 only the low part, 5, ends up in m_HeadIconBoxSid.
  b.u8(4).i16(12).i16(30).i8(-2).i16(-7).i32(0x00010005).text("u1").text("u2");
  auto buffer = over(b);
  auto r = BattleReport::bytesReadShowReport(buffer);
  EXPECT_EQ(buffer.remaining(), 0);
  EXPECT_EQ(r->iconIndex, 4);
  EXPECT_EQ(r->addScore, 30);
  EXPECT_TRUE(r->ships.empty());
  EXPECT_EQ(r->addRanking, -7);
  EXPECT_EQ(r->m_HeadIconBoxSid, 5);
  EXPECT_EQ(r->atk_user_name, "u1");
}

// The drops' held numbers are the battle's reward: set only once the whole report
// is read, so a report cut anywhere leaves the player's props as they were.
TEST(BattleReport, DropsAreSetOnlyOnceTheWholeReportIsRead) {
  Bytes full;
  fullOpening(full);
  // Nothing lost, two drops (901 then held 37, 902 held 8), the ranking and one icon.
  gains(full).i32(11).i32(12).i8(0).i8(2).i16(901).i16(2).i16(37).i16(902).i16(1).i16(8).i16(9);
  Proto::BattleReport icons;
  icons.add_icon()->set_count(4);
  full.append(testing_support::sizedMessage(icons).data());
  Bytes map;
  map.u8(5).i64(42).b(false).b(true).i32(8).text("a").text("d").b(false).i8(1).i32(0);
  gains(map).i32(500).i32(60).text("atkUser").text("defUser").i8(0);
  map.i8(2).i16(901).i16(1).i16(10).i16(902).i16(4).i16(20);
  struct Form {
    const char* name;
    const Bytes& bytes;
    std::shared_ptr<BattleReport> (*read)(Corvane::Net::ByteBuffer&);
    // The held numbers of props 901 and 902 that are expected after a complete read.
    std::int32_t first, second;
  };
  player_tests::PlayerRig rig;
  Player& player = rig.makePlayer();
  for (const Form& form : {Form{"full", full, &BattleReport::bytesRead, 37, 8},
                           Form{"map", map, &BattleReport::SlgBytesRead, 10, 20}}) {
    SCOPED_TRACE(form.name);
    // Both props start at 1, a number that neither report sets, so a write made too early shows
    // up. This also undoes what the previous form left.
    player.ModifyProps(901, 1);
    player.ModifyProps(902, 1);
    const std::vector<std::uint8_t>& whole = form.bytes.data();
    // Tries each length short of the whole, from 0 bytes up. The late cuts matter most: there the
    // drops have already been read, but the ranking, the icons or the last number is still
    // incomplete.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
      Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(cut)));
      EXPECT_THROW(form.read(buffer), Corvane::Net::ByteBufferError) << cut;
      ASSERT_EQ(player.GetPropNum(901), 1) << "cut at " << cut;
      ASSERT_EQ(player.GetPropNum(902), 1) << "cut at " << cut;
    }
    auto buffer = over(form.bytes);
    form.read(buffer);
    EXPECT_EQ(player.GetPropNum(901), form.first);
    EXPECT_EQ(player.GetPropNum(902), form.second);
  }
}

TEST(BattleReport, OrderIsBySmallerTimeLeftAndEqualTimesCompareLarger) {
  BattleReport a, b;
  a.leftTime = 3;
  b.leftTime = 5;
  EXPECT_EQ(a.CompareTo(b), -1);
  EXPECT_EQ(b.CompareTo(a), 1);
  // Equal times give 1 from both sides and not 0, so the result cannot tell a caller that two
  // reports are equal.
  b.leftTime = 3;
  EXPECT_EQ(a.CompareTo(b), 1);
  EXPECT_EQ(b.CompareTo(a), 1);
}

}  // namespace
