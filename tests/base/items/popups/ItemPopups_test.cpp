/*
 * Opens the make, strengthen and decompose pop-ups on a rig and works their models as a player's
 * taps would. The tests check what each pop-up lists, which request it sends and when it closes.
 * Requests are counted by service 3026 and message byte: 1 for make, 2 for decompose, 3 for
 * strengthen. Make and strengthen wait for a reply before they close or can send again, while a
 * decompose closes its dialog on confirming.
 */
#include <gtest/gtest.h>

#include "base/items/popups/POP_DestroyDialog.h"
#include "core/tables/rows/Refinery.h"
#include "base/items/popups/POP_EquipPro.h"
#include "base/items/popups/POP_EquipUp.h"
#include "tests/base/equipment/EquipRig.h"
#include "ui/shell/UIManager.h"

namespace {

using equip_testing::EquipRig;
using testing_support::Bytes;

TEST(EquipProPopup, OffersTheFirstNonShipRowOfEachLineButNeverLine125) {
  EquipRig rig;
  auto ship = rig.addRow(31, "1");
  ship->equipType = 2;  // a ship item of line 3 comes first in the table
  rig.addRow(32, "1");
  rig.addRow(33, "1");
  auto hidden = rig.addRow(1250, "1");
  hidden->uniqueType = 125;
  rig.addRow(41, "2", 4)->needShipLevel = 13;  // above the best station's 12
  EquipManager::CreatePOP_EquipPro({});
  auto* view = rig.popup<POP_EquipPro>("POP_EquipPro");
  ASSERT_NE(view, nullptr);
  const std::vector<std::pair<std::uint8_t, std::int16_t>> offered = {{3, 32}, {4, 41}};
  EXPECT_EQ(view->m_model->equipTemp, offered);
  ASSERT_EQ(view->m_model->ProduceEquipList.size(), 2u);
  // The first cell starts out selected, so confirming without a tap makes that line.
  EXPECT_TRUE(view->m_model->ProduceEquipList.at(0)->Toggle());
  // The warehouse's cells, each on a copy of its row.
  const auto& locked = *view->m_model->ProduceEquipList.at(1);
  EXPECT_EQ(locked.LevelProperty.get(), "LV.4");
  EXPECT_EQ(locked.PosIconProperty.get(), "IC_equipTip1_2");
  EXPECT_TRUE(locked.IsLockProperty.get());
  EXPECT_FALSE(view->m_model->ProduceEquipList.at(0)->IsLockProperty.get());
  EXPECT_NE(locked.myEquipment, rig.tables->equipmentSample.get(41));
}

TEST(EquipProPopup, AShortSecondMaterialSendsNothingARefusalKeepsItAndTheMakeReplyCloses) {
  EquipRig rig;
  auto row = rig.addRow(32, "1");
  row->needCrystal = 10;
  row->needGoods = "3001,1,3002,2";
  for (std::int16_t sid : {3001, 3002}) rig.tables->propsSample.Add(testing_support::row<Props>(sid));
  rig.player().Crystal(100);
  rig.player().ModifyProps(3001, 1);
  rig.player().ModifyProps(3002, 1);
  EquipManager::CreatePOP_EquipPro({});
  auto* view = rig.popup<POP_EquipPro>("POP_EquipPro");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->m_model->Upgradable());
  view->m_model->ProduceEquip();
  // needGoods is a list of sid and count pairs: one 3001 and two 3002. Only one 3002 is held, so
  // the second pair has to be checked as well as the first.
  EXPECT_EQ(rig.count(3026, 1), 0u);
  rig.player().ModifyProps(3002, 2);
  view->m_model->ProduceEquip();
  view->m_model->ProduceEquip();
  // Both materials now suffice, but the second click finds the first make still waiting, so one
  // request goes out.
  EXPECT_EQ(rig.count(3026, 1), 1u);
  // A refusal leaves the pop-up usable.
  rig.reply(EquipStorageManager::EQUIP_MAKE_RSP, Bytes().b(false).text("no"));
  view->m_model->ProduceEquip();
  EXPECT_EQ(rig.count(3026, 1), 2u);
  // The body reads uid 900, crystal 90 and no materials. The pop-up is looked up by name
  // afterwards, because view belongs to one that has closed.
  rig.reply(EquipStorageManager::EQUIP_MAKE_RSP, Bytes().b(true).i32(900).i32(90).u8(0));
  EXPECT_EQ(rig.popup<POP_EquipPro>("POP_EquipPro"), nullptr);
  EXPECT_NE(rig.player().GetEquipment(900), nullptr);
}

TEST(EquipProPopup, ATappedLineIsShownAndMade) {
  EquipRig rig;
  for (const auto& [sid, crystal] : {std::pair<std::int16_t, std::int32_t>{32, 10}, {41, 20}}) {
    auto row = rig.addRow(sid, "1");
    row->needCrystal = crystal;
    row->needGoods = "3001,1";
  }
  rig.tables->propsSample.Add(testing_support::row<Props>(3001));
  rig.player().ModifyProps(3001, 1);
  rig.player().Crystal(100);
  EquipManager::CreatePOP_EquipPro({});
  auto* view = rig.popup<POP_EquipPro>("POP_EquipPro");
  ASSERT_NE(view, nullptr);
  EquipPro_Model& model = *view->m_model;
  ASSERT_EQ(model.ProduceEquipList.size(), 2u);
  // A copy, so the text survives the change of selection. The rows cost 10 and 20 crystal so that
  // the two texts must differ.
  const std::string firstCost = model.CrystalValueProperty.get();
  // A tap on the second line selects it through the list, as the list's binding does.
  model.ProduceEquipList.SelectItem(1);
  EXPECT_FALSE(model.ProduceEquipList.at(0)->Toggle());
  EXPECT_TRUE(model.ProduceEquipList.at(1)->Toggle());
  EXPECT_NE(model.CrystalValueProperty.get(), firstCost);
  model.ProduceEquip();
  ASSERT_EQ(rig.count(3026, 1), 1u);
  // 0x29 is 41, the tapped row; a request that still followed the first cell would carry 32, or 20
  // 00.
  EXPECT_EQ(rig.lastHex(3026, 1), "29 00");
}

struct UpFixture {
  EquipRig rig;
  std::shared_ptr<Equipment> item;
  POP_EquipUp* view = nullptr;

  explicit UpFixture(std::int32_t kind = 3) {
    auto now = rig.addRow(50, "1", 1, kind);
    auto next = rig.addRow(51, "1", 2, kind);
    // The second strengthen, from 51 to 52, needs a materials text as well; the test that climbs
    // to the top relies on it.
    rig.addRow(52, "1", 3, kind)->needGoods = "3001,1";
    now->nextSid = 51;
    next->nextSid = 52;
    now->armorAddValue = "0.05,0.1,0.15";
    next->armorAddValue = "0.06,0.1,0.2";
    next->needCrystal = 10;
    next->needGoods = "3001,1";
    rig.tables->propsSample.Add(testing_support::row<Props>(3001));
    rig.player().Crystal(100);
    rig.player().ModifyProps(3001, 5);
    item = rig.hold(50, 900);
    // The 1 says the item is in storage and not on a station; it comes back as the first byte of
    // the request.
    EquipManager::CreatePOP_EquipUp({item, std::int32_t{1}, std::int32_t{0}, std::int32_t{0}});
    view = rig.popup<POP_EquipUp>("POP_EquipUp");
  }
};

TEST(EquipUpPopup, DefenceRisesAreListedThirdValueFirstWithoutZeroFractions) {
  UpFixture f(5);
  ASSERT_NE(f.view, nullptr);
  const std::string& text = f.view->m_model->DescribeNameProperty.get();
  // Going from 0.05, 0.1, 0.15 to 0.06, 0.1, 0.2 gives rises of 1, 0 and 5 percent. The text lists
  // the third value first, so it begins with 15%+5%, and a rise of zero is still shown.
  EXPECT_NE(text.find("15%[3f9f4b]+5%[-]/10%[3f9f4b]+0%[-]/5%[3f9f4b]+1%[-]"), std::string::npos) << text;
  // 0.06f minus 0.05f is not exactly 0.01, so the rise has to be rounded to read "1". From 0.1 to
  // 0.125 is 2.5 percent, where the fraction must be kept.
  const std::vector<std::pair<std::pair<float, float>, std::string>> rises = {
      {{0.05f, 0.06f}, "1"}, {{0.1f, 0.1f}, "0"}, {{0.1f, 0.125f}, "2.5"}};
  for (const auto& [values, expected] : rises) {
    EXPECT_EQ(EquipUP_Model::RiseText(values.first, values.second), expected);
  }
}

TEST(EquipUpPopup, TwoClicksSendOneRequestAndARefusalLeavesItUsable) {
  UpFixture f;
  ASSERT_NE(f.view, nullptr);
  f.view->m_model->UpgradeEquip();
  f.view->m_model->UpgradeEquip();
  EXPECT_EQ(f.rig.count(3026, 3), 1u);
  // Type 1, station 0 in four bytes, uid 900 (0x0384) in four bytes, then slot 0.
  EXPECT_EQ(f.rig.lastHex(3026, 3), "01 00 00 00 00 84 03 00 00 00");
  f.rig.reply(EquipStorageManager::EQUIP_STRENGTH_RSP, Bytes().b(false).text("no"));
  f.view->m_model->UpgradeEquip();
  EXPECT_EQ(f.rig.count(3026, 3), 2u);
}

TEST(EquipUpPopup, AStrengthenToTheTopLevelCloses) {
  UpFixture f;
  ASSERT_NE(f.view, nullptr);
  f.view->m_model->UpgradeEquip();
  f.rig.reply(EquipStorageManager::EQUIP_STRENGTH_RSP, Bytes().b(true).u8(1).i32(0).u8(0).i32(90).u8(0));
  // Row 51 still has 52 after it, so the pop-up stays open and moves on to the new item. The reply
  // also ended the wait, which lets the next click send.
  ASSERT_NE(f.rig.popup<POP_EquipUp>("POP_EquipUp"), nullptr);
  EXPECT_EQ(f.view->m_equipment->sid, 51);
  f.view->m_model->UpgradeEquip();
  f.rig.reply(EquipStorageManager::EQUIP_STRENGTH_RSP, Bytes().b(true).u8(1).i32(0).u8(0).i32(80).u8(0));
  // 52 is the last row of the line, so there is nothing left to offer and the pop-up closes
  // itself.
  EXPECT_EQ(f.rig.popup<POP_EquipUp>("POP_EquipUp"), nullptr);
}

TEST(EquipUpPopup, ANeedsTextThatDoesNotParseIsLoggedAndSendsNothing) {
  UpFixture f;
  ASSERT_NE(f.view, nullptr);
  // The table hands out const rows, so the cast is needed to spoil the text. It is done after
  // opening, so the click is what meets the bad text. Row 51 is changed because the price is read
  // from the next row, not from the held 50.
  std::const_pointer_cast<Equipment>(f.rig.tables->equipmentSample.get(51))->needGoods = "3001,x";
  // The parse error must be caught inside the click, then logged with the row's sid and followed
  // by no request.
  EXPECT_NO_THROW(f.view->m_model->UpgradeEquip());
  EXPECT_EQ(f.rig.count(3026, 3), 0u);
  EXPECT_TRUE(f.rig.log.contains("row 51"));
}

TEST(DestroyDialog, ListsCrystalMaterialsAndExperienceAndSendsTheUidGiven) {
  EquipRig rig;
  auto row = rig.addRow(60, "1");
  row->returnCrystal = "50";
  row->returnGoods = "2001,3,2002,1";
  row->totalexp = 7;
  for (std::int16_t sid : {2001, 2002}) rig.tables->propsSample.Add(testing_support::row<Props>(sid));
  rig.hold(60, 901);
  // Kind 3 is a piece of equipment; its row sid and the uid of the held item follow.
  rig.manager->Pop_DestroyDialog({std::int32_t{3}, std::int16_t{60}, std::int32_t{901}});
  auto* dialog = rig.popup<POP_DestroyDialog>("POP_DestroyDialog");
  ASSERT_NE(dialog, nullptr);
  std::vector<std::string> listed;
  for (const auto& entry : dialog->m_model->DecomposeReturnList.items()) {
    listed.push_back(std::to_string(entry->ReturnType) + ":" + (entry->m_props ? std::to_string(entry->m_props->sid) + "x" : "") +
                     entry->ReturnNumber());
  }
  // Each text is the return type, a colon, the material's sid if there is one, and the amount.
  // "2001,3,2002,1" therefore gives two cells, placed between the crystal and the experience.
  EXPECT_EQ(listed, (std::vector<std::string>{"1:50", "4:2001x3", "4:2002x1", "3:7"}));
  dialog->m_model->SendDecompose();
  // 0x0385 is 901, the uid given to the dialog, not the row sid 60.
  EXPECT_EQ(rig.lastHex(3026, 2), "85 03 00 00");
  // The dialog closes on confirming, without waiting for the reply.
  EXPECT_EQ(rig.popup<POP_DestroyDialog>("POP_DestroyDialog"), nullptr);
}

TEST(DestroyDialog, AColonizeShipReturnsItsHullAndRefineriesCrystalTheirMetalAndItsExperience) {
  EquipRig rig;
  rig.station->destroyCrystal = 40;
  rig.station->totalexp = 9;
  // Two refineries of different types, so the totals show that both are counted.
  for (std::int8_t type : {12, 13}) {
    auto refinery = testing_support::row<RefineBuilding>(1500);
    refinery->type = type;
    refinery->destroyCrystal = 5;
    refinery->destroyMetal = 7;
    rig.station->buildings.insert(type, refinery);
  }
  rig.manager->Pop_DestroyDialog({std::int32_t{4}, std::int16_t{601}, std::int32_t{77}});
  auto* dialog = rig.popup<POP_DestroyDialog>("POP_DestroyDialog");
  ASSERT_NE(dialog, nullptr);
  std::vector<std::string> listed;
  for (const auto& entry : dialog->m_model->DecomposeReturnList.items()) {
    listed.push_back(std::to_string(entry->ReturnType) + ":" + entry->ReturnNumber());
  }
  // The crystal is 40 for the hull plus 5 for each refinery, 50 in one cell. The metal is 7 and 7,
  // so 14, and the experience is the station's own 9.
  EXPECT_EQ(listed, (std::vector<std::string>{"1:50", "2:14", "3:9"}));
}

TEST(DestroyDialog, OneArgumentShowsAnEmptyDialogWhoseConfirmSendsNothing) {
  EquipRig rig;
  // With the sid and uid left out, the dialog must open without reading past the one argument.
  // Confirming then just closes it, as there is no uid to send.
  rig.manager->Pop_DestroyDialog({std::int32_t{3}});
  auto* dialog = rig.popup<POP_DestroyDialog>("POP_DestroyDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_model->DecomposeReturnList.size(), 0u);
  dialog->m_model->SendDecompose();
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_EQ(rig.popup<POP_DestroyDialog>("POP_DestroyDialog"), nullptr);
}

}  // namespace
