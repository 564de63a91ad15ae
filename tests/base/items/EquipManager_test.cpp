/*
 * Drives EquipManager through its requests and feeds it raw replies, then checks the bytes sent,
 * the player's holdings and the events broadcast. Decompose, wear and take-off replies do not name
 * the item, so the manager keeps a record of what it sent and finishes the job from it. Wear and
 * take-off share one such record. The last test covers the cells that show what a decompose
 * returns.
 */
#include "base/items/EquipManager.h"

#include <gtest/gtest.h>

#include "base/items/DecomposeReturnGoods.h"
#include "core/tools/NumberTexts.h"
#include "tests/base/items/ItemsRig.h"

namespace {

using base_tests::BaseRig;
using base_tests::ItemsRig;
using testing_support::Bytes;

class EquipManagerTest : public ::testing::Test {
 protected:
  Player& p() { return *Player::player; }
  ItemsRig rig;
};

TEST_F(EquipManagerTest, RequestsCarryTheirFields) {
  EXPECT_TRUE(rig.equipment().SendDecomposeEquip(5001));
  // D2 0B is 3026, low byte first, then the message byte 02, then uid 5001 (0x1389) as four bytes.
  EXPECT_EQ(rig.lastSent(), "D2 0B 02 89 13 00 00");
  EXPECT_TRUE(rig.equipment().SendWearEquip(77, 5001, 2));
  EXPECT_EQ(rig.lastSent(), "D2 0B 04 4D 00 00 00 89 13 00 00 02");
  // This reply frees the record that wear and take-off share; without it the next send would be
  // refused.
  BaseRig::reply(1181, Bytes().b(true));
  EXPECT_TRUE(rig.equipment().SendRemoveEquip(77, 5001, 2));
  EXPECT_EQ(rig.lastSent(), "D2 0B 06 4D 00 00 00 89 13 00 00 02");
  // One byte of ship type, two of unique type, not watched.
  EquipManager::SendEquipmentUp(5, 265);
  EXPECT_EQ(rig.lastSent(), "D2 0B 05 05 09 01");
  EXPECT_FALSE(rig.sent.back().watched);
}

TEST_F(EquipManagerTest, DecomposeRemovesTheUidThatWasSentAndSetsTheReturnedCounts) {
  p().AddEquipment(rig.held(10701, 5001));
  p().AddEquipment(rig.held(10701, 5002));
  p().ModifyProps(3001, 4);
  ASSERT_TRUE(rig.equipment().SendDecomposeEquip(5001));
  // The reply has no uid, so a second request must wait or the manager could not tell which item
  // to remove.
  EXPECT_FALSE(rig.equipment().SendDecomposeEquip(5002));
  // Held 3001 gets the count sent (not the sum), even below 1; 3002 is added; 3999 is unknown.
  BaseRig::reply(1179, Bytes().b(true).i32(1500).i8(3).i16(3001).i32(0).i16(3002).i32(6).i16(3999).i32(1));
  EXPECT_EQ(p().Crystal(), 1500);
  EXPECT_EQ(p().GetEquipment(5001), nullptr);
  EXPECT_NE(p().GetEquipment(5002), nullptr);
  // The 4 held become 0 and the entry stays in the map, whereas a strengthen reply with a count
  // below 1 removes it.
  EXPECT_EQ(p().PropDic()->at(3001)->number(), 0);
  EXPECT_EQ(p().PropDic()->at(3002)->number(), 6);
  EXPECT_FALSE(p().PropDic()->count(3999));
  EXPECT_EQ(rig.events, std::vector<std::string>{"decompose 5001"});

  // Nothing waiting: only the crystal; a negative count reads no entry.
  rig.events.clear();
  BaseRig::reply(1179, Bytes().b(true).i32(1400).i8(-2));
  EXPECT_EQ(p().Crystal(), 1400);
  EXPECT_NE(p().GetEquipment(5002), nullptr);
  EXPECT_EQ(rig.events, std::vector<std::string>{"decompose 0"});

  // A refusal keeps the item and clears the record.
  rig.events.clear();
  ASSERT_TRUE(rig.equipment().SendDecomposeEquip(5002));
  BaseRig::reply(1179, Bytes().b(false).text("no"));
  EXPECT_NE(p().GetEquipment(5002), nullptr);
  EXPECT_TRUE(rig.events.empty());
  EXPECT_FALSE(rig.equipment().DecomposePending());
}

TEST_F(EquipManagerTest, AWearOrTakeOffWhileOneWaitsIsRefusedAndTheReplyCarriesTheRecordSent) {
  ASSERT_TRUE(rig.equipment().SendWearEquip(77, 5001, 2));
  EXPECT_FALSE(rig.equipment().SendWearEquip(77, 5002, 3));
  EXPECT_FALSE(rig.equipment().SendRemoveEquip(77, 5003, 1));
  EXPECT_EQ(rig.sent.size(), 1u);
  // The refused calls must leave the first record as it was, or the reply would announce the wrong
  // item.
  EXPECT_EQ(rig.equipment().PendingWear()->itemUid, 5001);
  BaseRig::reply(1181, Bytes().b(true));
  ASSERT_TRUE(rig.equipment().SendRemoveEquip(78, 5003, 1));
  BaseRig::reply(1183, Bytes().b(true));
  // A refused one broadcasts nothing; one with nothing waiting neither.
  ASSERT_TRUE(rig.equipment().SendWearEquip(77, 5004, 5));
  BaseRig::reply(1181, Bytes().b(false).text("no"));
  BaseRig::reply(1183, Bytes().b(true));
  EXPECT_FALSE(rig.equipment().PlacementPending());
  // The reply bodies hold just a flag, so station, uid and slot in these texts can come from the
  // record alone.
  EXPECT_EQ(rig.events, (std::vector<std::string>{"wear 77 5001 2", "remove 78 5003 1"}));
}

TEST(DecomposeReturnGoodsCell, IconsAndAmountsByKind) {
  auto withPath = std::make_shared<Props>();
  withPath->path = "IC_mat";
  withPath->quality = 2;
  auto noPath = std::make_shared<Props>();
  struct Case {
    std::int32_t kind;
    std::int64_t amount;
    std::shared_ptr<const Props> material;
    const char* icon;
    std::string number;
    const char* quality;
  };
  // Metal is abbreviated while a material of the same 123456 is written in full. A material
  // without a path falls back to a fixed icon, and an unknown kind such as 9 leaves the icon empty
  // but still shows its number.
  const std::vector<Case> cases = {
      {DecomposeReturnGoods::Type_Crystal, 120, nullptr, "IC_crystal_01", "120", ""},
      {DecomposeReturnGoods::Type_Metal, 123456, nullptr, "IC_mineral", NumberTexts::GetNumberAbbreviation(123456), ""},
      {DecomposeReturnGoods::Type_Exp, 50, nullptr, "IC_exp", "50", ""},
      {DecomposeReturnGoods::Type_Material, 123456, withPath, "IC_mat", "123456", "00a0e9"},
      {DecomposeReturnGoods::Type_Material, 3, noPath, "nuke_LV2", "3", ""},
      {9, 3, nullptr, "", "3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    DecomposeReturnGoods cell(c.kind, c.amount, c.material);
    EXPECT_EQ(cell.ReturnIconProperty.get(), c.icon);
    EXPECT_EQ(cell.ReturnNumber(), c.number);
    EXPECT_EQ(cell.ReturnMaterialQualityProperty.get(), c.quality);
  }
}

}  // namespace
