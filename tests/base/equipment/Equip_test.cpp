/*
 * Drives the equipment screen of one station through model calls, taps, drags and broadcast
 * events, and checks the request bytes it sends and the state its replies leave. A screen test
 * writes table rows, gives items to the player with hold() or to the station with wear(), opens
 * the screen and acts on the model behind its view. Requests are read back as little-endian hex
 * under a main and a sub id; the test then delivers the reply itself. Equip_Model::shipIndex and
 * the switch set through BattleManager::isOpenColoAttack are static and outlive a rig, so the
 * tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "base/equipment/Equip_View.h"
#include "base/items/popups/POP_EquipPro.h"
#include "base/items/popups/POP_EquipUp.h"
#include "battle/session/BattleManager.h"
#include "core/ResourceDefine.h"
#include "platform/core/Engine.h"
#include "platform/ui/tween/PlayTween.h"
#include "tests/base/equipment/EquipRig.h"
#include "tests/support/TweenPlayed.h"
#include "tests/support/UiEffects.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;
using equip_testing::EquipRig;
using testing_support::Bytes;

// Opens the screen for station 77 and returns the model that its view holds. The component is
// dereferenced unchecked, so this suits tests where the screen stays open; the test with an
// unknown station calls Enter itself.
Equip_Model& open(EquipRig& rig) {
  rig.manager->Enter(UiTag::Equipment, {std::int32_t{77}});
  rig.frame();
  return *rig.panelComponent<Equip_View>(UiTag::Equipment)->model;
}

// The screen hidden and shown again with no arguments, as on the way back to it.
void showAgainWithoutArguments(EquipRig& rig) {
  Equip_View* view = rig.panelComponent<Equip_View>(UiTag::Equipment);
  // A failed ASSERT leaves just this helper, so the calling test would go on and fail at its own
  // checks.
  ASSERT_NE(view, nullptr);
  view->hide();
  view->show({});
}

// The screen's own tween plays on each show, the summary's when the summary opens.
TEST(EquipScreen, TheScreenAndItsSummaryTweenInAsTheyOpen) {
  EquipRig rig;
  Equip_Model& m = open(rig);
  plat::GameObject& root = rig.panelComponent<Equip_View>(UiTag::Equipment)->gameObject();
  plat::GameObject* info = root.FindChild("Info");
  ASSERT_NE(info, nullptr);
  // Both objects must carry a tween component, so that the check for "not played" below cannot
  // pass merely because the summary has none.
  for (plat::GameObject* object : {&root, info}) ASSERT_NE(object->GetComponent<plat::ui::PlayTween>(), nullptr) << object->name();
  EXPECT_TRUE(testing_support::tweenPlayedForward(root));
  EXPECT_FALSE(testing_support::tweenPlayedForward(*info)) << "the summary is still closed";
  m.InfoClick();
  EXPECT_TRUE(testing_support::tweenPlayedForward(*info));
}

// The unlock list "1,2,5,6" holds positions that run 1 to 4 down the left column and 5 to 8 down
// the right. Positions 3, 7 and 8 are missing from it and stay locked.
TEST(EquipScreen, UnlockListOpensItsLeftAndRightCells) {
  EquipRig rig;
  Equip_Model& m = open(rig);
  std::vector<bool> locked;
  for (std::int32_t pos = 1; pos <= 8; ++pos) locked.push_back(m.SlotCell(pos)->IsLocked());
  // Position 4 follows the station level (12), not the list.
  EXPECT_EQ(locked, (std::vector<bool>{false, false, true, false, false, false, true, true}));
  // SelectContainer takes the column (true for the right) and a zero-based row, so (false, 2) is
  // position 3. That slot is locked, and the tap leaves nothing selected.
  m.SelectContainer(false, 2);
  EXPECT_EQ(m.lastInstalledSelected, nullptr);
  EXPECT_EQ(m.SlotCell(6)->UnlockLevelProperty.get(), "LV6");
  EXPECT_EQ(m.SlotCell(6)->BGProperty.get(), "IC_equipBoxShading_2");
  EXPECT_EQ(m.SlotCell(8)->UnlockLevelProperty.get(), "");
}

// Higher levels come first and equal levels go by ascending type: 12 and 11 are both level 7 with
// types 1 and 2, then 10 with level 5. Row 13 has the highest level but equipType 2, so it is left
// out.
TEST(EquipScreen, ListSortsByLevelThenKindAndSkipsShipItems) {
  EquipRig rig;
  rig.addRow(10, "1", 5, 3);
  rig.addRow(11, "1", 7, 2);
  rig.addRow(12, "1", 7, 1);
  rig.addRow(13, "1", 9, 1)->equipType = 2;
  for (std::int16_t sid = 10; sid <= 13; ++sid) rig.hold(sid, 100 + sid);
  Equip_Model& m = open(rig);
  std::vector<std::int16_t> shown;
  for (const auto& cell : m.EquipList.items()) shown.push_back(cell->myEquipment->sid);
  EXPECT_EQ(shown, (std::vector<std::int16_t>{12, 11, 10}));
  // Building the list also selects its first cell, which is why other tests can call Operating
  // without picking an item.
  EXPECT_TRUE(m.EquipList.at(0)->ToggleProperty.get());
}

// Row 20 fits positions 2 and 6. It goes to 2 while that is free, to 6 when just 2 is taken, and
// back to 2 when both are taken. Row 21 lists position 7 alone, and its request carries position
// 0.
TEST(EquipScreen, OperatingPicksTheRightPartnerOnlyWhenTheLeftSlotIsTaken) {
  EquipRig rig;
  rig.addRow(20, "2,6");
  rig.addRow(21, "7");
  Equip_Model& m = open(rig);
  struct Case {
    const char* name;
    std::int16_t sid;
    bool leftTaken, rightTaken;
    std::uint8_t pos;
  };
  for (const Case& c : {Case{"free slot 2", 20, false, false, 2}, Case{"slot 2 taken", 20, true, false, 6},
                        Case{"both taken", 20, true, true, 2}, Case{"right only", 21, false, false, 0}}) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty station and an empty bag, or items from the case before would
    // change which slot counts as taken.
    rig.station->equipments = {};
    rig.player().EquipDic(std::make_shared<Player::EquipMap>());
    if (c.leftTaken) rig.wear(20, 500, 2);
    if (c.rightTaken) rig.wear(20, 501, 6);
    rig.hold(c.sid, 900);
    // The items changed behind the open screen, so the slots have to be read again for the taken
    // check, and the list rebuilt so that item 900 is its selected cell.
    m.InitColonizeStation(rig.station);
    m.RefreshEquipList();
    m.Operating();
    // The body is the station uid (4D is 77), the item uid (84 03 is 0x0384, 900) and one byte for
    // the position.
    EXPECT_EQ(rig.lastHex(3026, 4), fmt::format("4D 00 00 00 84 03 00 00 {:02X}", c.pos));
    EXPECT_EQ(m.curPos, c.pos);
    // The refusal ends the waiting wear. Without it the next case's Operating would be turned
    // down, and lastHex would still show this case's request.
    rig.reply(EquipManager::EQUIP_COL_WEAR_RSP, Bytes().b(false).text("refused"));
  }
}

// Follows item 900 from the bag to slot 6 and back again. Slot 2 already holds item 500, so
// Operating picks the partner position 6.
TEST(EquipScreen, AWearReplyMovesTheItemOntoTheStationItWasSentFor) {
  EquipRig rig;
  const auto row = rig.addRow(20, "2,6");
  rig.hold(20, 900);
  auto old = rig.wear(20, 500, 2);
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  Equip_Model& m = open(rig);
  m.SelectContainer(false, 1);
  m.SelectEquip(0);
  m.Operating();
  // A second wear while one waits is refused and keeps curPos.
  m.SelectContainer(false, 0);
  // Slot 1 is empty and unlocked, so tapping it with a list item selected would normally send a
  // wear to position 1. The count still at one and curPos still at 6 show that the tap did not
  // disturb the waiting request.
  EXPECT_EQ(rig.count(3026, 4), 1u);
  EXPECT_EQ(m.curPos, 6);
  rig.reply(EquipManager::EQUIP_COL_WEAR_RSP, Bytes().b(true));
  // find gives a pointer to the stored shared_ptr, or null for an empty slot, hence the null check
  // first and the double dereference after it.
  ASSERT_NE(rig.station->equipments.find(6), nullptr);
  EXPECT_EQ((*rig.station->equipments.find(6))->UID, 900);
  // The item is in one place at a time: the accepted wear takes it out of the player's bag as it
  // enters the slot, and the accepted removal below does the reverse.
  EXPECT_EQ(rig.player().GetEquipment(900), nullptr);
  EXPECT_EQ(m.SlotCell(6)->myEquipment->UID, 900);
  EXPECT_TRUE(testing_support::PlaysAt(effects, ResourceDefine::GetWearEquipEffect(row->quality),
                                       m.SlotCell(6)->itemObject.get()))
      << "the wear effect of the item's quality on its slot";
  EXPECT_EQ(m.EquipList.size(), 0u);
  // Right column, row 1 is position 6. With a filled slot selected, Operating sends the remove
  // request (sub id 6) instead of a wear, with the same body layout.
  m.SelectContainer(true, 1);
  m.Operating();
  EXPECT_EQ(rig.lastHex(3026, 6), "4D 00 00 00 84 03 00 00 06");
  rig.reply(EquipManager::EQUIP_COL_REMOVE_RSP, Bytes().b(true));
  EXPECT_EQ(rig.station->equipments.find(6), nullptr);
  EXPECT_NE(rig.player().GetEquipment(900), nullptr);
  EXPECT_EQ(m.EquipList.size(), 1u);
  EXPECT_EQ(old->UID, 500);
}

// The drop target is worked out from scene objects: the parent's name gives the column and the
// object's own name the zero-based row. "2" under "Right" is 4 + 2 + 1 = 7, and "2" under "Left"
// is 3.
TEST(EquipScreen, DropsReadTheSurfaceTagNameAndColumn) {
  EquipRig rig;
  // Position 7 is added to the unlock list so that the first drop is accepted; position 3 stays
  // off it for the locked drop.
  rig.station->unlockEquip = "1,2,5,6,7";
  rig.addRow(20, "7,2");
  rig.hold(20, 900);
  Equip_Model& m = open(rig);
  plat::GameObject& right = rig.h.engine().CreateObject("Right");
  plat::GameObject& surface = rig.h.engine().CreateObject("2", &right);
  surface.setTag("ERBASE");
  Messenger::Broadcast(EGameEvent::E_E_OnDragAndReleaseEquip, std::int32_t{0}, plat::Ref<plat::GameObject>(surface));
  EXPECT_EQ(rig.lastHex(3026, 4), "4D 00 00 00 84 03 00 00 07");
  // Ends the waiting wear, so that what stops the next drop is the locked slot and not a request
  // still under way.
  rig.reply(EquipManager::EQUIP_COL_WEAR_RSP, Bytes().b(false).text("no"));
  plat::GameObject& left = rig.h.engine().CreateObject("Left");
  plat::GameObject& locked = rig.h.engine().CreateObject("2", &left);
  locked.setTag("ELBASE");
  Messenger::Broadcast(EGameEvent::E_E_OnDragAndReleaseEquip, std::int32_t{0}, plat::Ref<plat::GameObject>(locked));
  EXPECT_EQ(testing_support::takeBannerWarning(), "Equip_Pos_Locked");
  // A surface name that is not a number gives no row, so the drop is ignored and the request count
  // stays at one.
  surface.setName("x");
  Messenger::Broadcast(EGameEvent::E_E_OnDragAndReleaseEquip, std::int32_t{0}, plat::Ref<plat::GameObject>(surface));
  EXPECT_EQ(rig.count(3026, 4), 1u);
  EXPECT_NE(&m, nullptr);
}

// The armour triple of a type 5 item is shown last value first with zeros left out: "0.1,0,0.05"
// becomes "5%/10%". The text for a fraction in percent has a space before the sign.
TEST(EquipScreen, InformationValues) {
  auto item = std::make_shared<Equipment>();
  item->type = 5;
  item->armorAddValue = "0.1,0,0.05";
  EXPECT_EQ(Equip_Model::EquipValText(*item), "5%/10%");
  item->type = 2;
  item->percent = 0.125f;
  EXPECT_EQ(Equip_Model::EquipValText(*item), "12.5 %");
  // percent is still 0.125 here, so the result also shows that a non-zero addValue wins over
  // percent and is printed as a plain number.
  item->addValue = 500.0f;
  EXPECT_EQ(Equip_Model::EquipValText(*item), "500");
}

// Slot 4 opens by station level, 10 or more, and not through the unlock list. At level 9 it is
// locked, shows "LV10", and selecting it does not open the strengthen page.
TEST(EquipScreen, SpecialSlotGatesAndFrames) {
  EquipRig rig;
  auto special = rig.addRow(70, "4", 23);
  special->effectSid = 9;
  rig.station->level = 9;
  Equip_Model& m = open(rig);
  EXPECT_TRUE(m.SlotCell(4)->IsLocked());
  EXPECT_EQ(m.SlotCell(4)->UnlockLevelProperty.get(), "LV10");
  m.SelectContainer(false, 3);
  EXPECT_FALSE(m.SpcUpUpProperty.get());

  rig.station->level = 10;
  // The level gate is now met, so the banner comes from the second gate, the switch for station
  // attacks. It is set here because an earlier test may have left it otherwise.
  BattleManager::isOpenColoAttack(false);
  // The lock state is worked out when the station is loaded into the model, so the new level needs
  // this call to show.
  m.InitColonizeStation(rig.station);
  EXPECT_FALSE(m.SlotCell(4)->IsLocked());
  m.SelectContainer(false, 3);
  EXPECT_EQ(testing_support::takeBannerWarning(), "BattleMode_warning");

  for (const auto& [level, frame] : std::vector<std::pair<std::int32_t, std::string>>{{23, "SK_equipBox_3"}, {45, "SK_equipBox_4"}}) {
    special->level = level;
    // wear() puts on a fresh copy of the table row, so it has to run again after each level
    // change; the copy from the round before keeps its old level.
    rig.wear(70, 600, 4);
    m.RefreshEquipContainer();
    EXPECT_EQ(m.SlotCell(4)->FrameProperty.get(), frame);
  }
  // The special item sits at position 4. A level-up reported for position 3 is answered with a log
  // line.
  m.OnShipUplevel(70, 3, 77);
  EXPECT_TRUE(rig.log.contains("equipment pos is error pos3"));
}

// Each line sums one kind over the station's slots: 0.05 + 0.1 gives "+15%", and the armour
// triples add up to 0.1, 0.2, 0.4, shown last first as plain numbers. Slots 3 and 7 are not on the
// unlock list, yet what they hold is counted.
TEST(EquipScreen, SummaryAddsUpWhatTheStationWears) {
  EquipRig rig;
  auto a = rig.addRow(80, "1");
  a->percent = 0.05f;
  auto b = rig.addRow(81, "2");
  b->percent = 0.1f;
  auto c = rig.addRow(82, "5", 1, 5);
  c->armorAddValue = "0.1,0.2,0.3";
  auto d = rig.addRow(83, "6", 1, 5);
  d->armorAddValue = "0,0,0.1";
  auto e = rig.addRow(84, "3", 1, 4);
  e->addValue = 500.0f;
  // A total of exactly 1 is a fraction: 100%.
  auto f = rig.addRow(85, "7", 1, 6);
  f->addValue = 0.25f;
  f->percent = 0.75f;
  Equip_Model& m = open(rig);
  m.InfoClick();
  EXPECT_EQ(m.attackValProperty.get(), "+0");
  EXPECT_EQ(m.DefenseAttributesProperty.get(), "+0/+0/+0");
  rig.wear(80, 1, 1);
  rig.wear(81, 2, 2);
  rig.wear(82, 3, 5);
  rig.wear(83, 4, 6);
  rig.wear(84, 5, 3);
  rig.wear(85, 6, 7);
  // The items went straight onto the station after the first click, so this second click is what
  // brings the totals up to date.
  m.InfoClick();
  const std::vector<std::pair<const plat::bind::Property<std::string>*, std::string>> lines = {
      {&m.attackValProperty, "+15%"},  {&m.DefenseAttributesProperty, "+0.4/+0.2/+0.1"},
      {&m.TurBloodValProperty, "+500"}, {&m.HangarValProperty, "+100%"},
      {&m.ColLifeValProperty, "+0"},    {&m.RefineValProperty, "+0"}};
  for (const auto& line : lines) EXPECT_EQ(line.first->get(), line.second) << line.second;
}

// Goes from an empty special slot to a bought first level. The preview needs player level 15,
// station level 10 and the attack switch, all set before the slot is selected.
TEST(EquipScreen, SpecialSlotPreviewsTheFirstLevelOfItsTypeOnceAttacksAreOpen) {
  EquipRig rig;
  rig.playerLevel(15);
  BattleManager::isOpenColoAttack(true);
  auto first = rig.addRow(10901, "4", 1);
  first->effectSid = 9;
  first->addValueStr = "0,0.05";
  first->needCrystal = 300;
  first->needGoods = "3001,2";
  first->nextSid = 10902;
  // Both rows get the same uniqueType from the rig, sid / 10 = 1090 for each (cut to 66 in a
  // byte), so they count as levels of one item.
  auto second = rig.addRow(10902, "4", 2);
  second->effectSid = 9;
  second->addValueStr = "0,0.1";
  rig.tables->propsSample.Add(testing_support::row<Props>(3001));
  rig.station->level = 10;
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  Equip_Model& m = open(rig);
  m.SelectContainer(false, 3);
  // Turned off as soon as the slot is selected, so that the static switch does not reach later
  // tests if an ASSERT below ends this one early.
  BattleManager::isOpenColoAttack(false);
  EXPECT_TRUE(m.SpcUpUpProperty.get());
  EXPECT_TRUE(m.IsLockProperty.get());
  // Nothing is owned yet, so the current bonus is 0% and the next one is the second number of the
  // first row's "0,0.05", 5%.
  EXPECT_EQ(m.SpcAtkAdditionProperty.get(), "AttackDouble_ATK+0%");
  m.OnClick_Show();
  EXPECT_EQ(m.NextAtkProperty.get(), "5%");
  // The price reads needed/held: the row asks for two of prop 3001 and the player has none, so the
  // enough flag is false.
  EXPECT_EQ(m.SmaterialNumProperty.get(), ":2/0");
  EXPECT_FALSE(m.MEnoughProperty.get());
  m.OnClick_UpLevel();
  EXPECT_EQ(rig.lastHex(3026, 8), "4D 00 00 00 04 00 00 00");
  // The effects play at the strengthen page's button and at the marks of its two bonuses.
  const plat::GameObject* page = m.view->gameObject().GetChild(0)->FindChild("ColonizeEquip/intensify");
  ASSERT_NE(page, nullptr);
  // An ASSERT, because the loop below indexes three entries; their order is checked too, the
  // button's effect first and then the two bonus marks.
  ASSERT_EQ(effects.temporaryEffects.size(), 3u);
  const std::pair<const char*, const char*> played[] = {{"Eff_shipEquip_LV_up", "Btn"},
                                                        {"Eff_Equip_Up-Access", "attackcurrent/Rise"},
                                                        {"Eff_Equip_Up-Access", "bValuecurrent/Rise"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(effects.temporaryEffects[i]->name, played[i].first);
    const plat::GameObject* at = page->FindChild(played[i].second);
    ASSERT_NE(at, nullptr) << played[i].second;
    EXPECT_EQ(effects.temporaryEffects[i]->obj->transform().position(), at->transform().position()) << played[i].second;
  }
  // The level-up reply lands on the station it was sent for.
  rig.reply(EquipStorageManager::UpLevel_ShipEquip_Back,
            testing_support::Bytes().b(true).i32(0).i32(4).i32(10901).i32(50).u8(0));
  ASSERT_NE(rig.station->equipments.find(4), nullptr);
  EXPECT_EQ((*rig.station->equipments.find(4))->sid, 10901);
  // The lock flag on this page means "not owned": it was true for the preview although the slot
  // itself was open, and it clears once the item is worn.
  EXPECT_FALSE(m.IsLockProperty.get());
  EXPECT_EQ(m.SpcTitleProperty.get(), "equip_10901+1");
  EXPECT_EQ(m.SlotCell(4)->FrameProperty.get(), "SK_equipBox_1");
}

TEST(EquipScreen, StrengthenReselectsItsSlotExceptPositions4And8) {
  EquipRig rig;
  rig.station->unlockEquip = "1,2,5,6,8";
  rig.addRow(20, "6,8");
  rig.wear(20, 500, 6);
  rig.wear(20, 501, 8);
  Equip_Model& m = open(rig);
  // Position 6 runs first and leaves a selection, so the null after position 8 shows that the old
  // selection is dropped and not just left alone.
  for (const auto& [pos, selected] : std::vector<std::pair<std::int8_t, bool>>{{6, true}, {8, false}}) {
    m.OnStrengthen(500, pos);
    EXPECT_EQ(m.lastInstalledSelected != nullptr, selected) << int(pos);
  }
}

// The request takes the tapped slot, position 1, and not the position 6 that the row lists. The
// list selection and the info panel are cleared on sending, before any reply arrives.
TEST(EquipScreen, TappingAnEmptySlotWithAListItemSelectedWearsIt) {
  EquipRig rig;
  rig.addRow(20, "6");
  rig.hold(20, 900);
  Equip_Model& m = open(rig);
  m.SelectEquip(0);
  m.SelectContainer(false, 0);
  EXPECT_EQ(rig.lastHex(3026, 4), "4D 00 00 00 84 03 00 00 01");
  EXPECT_EQ(m.lastEquipSelected, nullptr);
  EXPECT_FALSE(m.IsShowInfoProperty.get());
}

TEST(EquipScreen, AStationThePlayerLacksWarnsAndGoesBack) {
  EquipRig rig;
  rig.manager->Enter(UiTag::Equipment, {std::int32_t{5}});
  rig.frame();
  EXPECT_EQ(testing_support::takeBannerWarning(), "Equip_No_Station");
  EXPECT_NE(rig.manager->currentTag, UiTag::Equipment);
}

// Without a name the cell falls back to "No Name", and quality 5 gives an empty quality text. From
// the same "7,3" the list cell shows 7 and the component button shows 3.
TEST(EquipCells, NamesIconsAndQualities) {
  auto item = std::make_shared<Equipment>();
  item->path = "IC_item";
  item->quality = 5;
  item->pos = "7,3";
  EquipButton cell(item);
  EXPECT_EQ(cell.NameProperty.get(), "No Name");
  EXPECT_EQ(cell.IconProperty.get(), "capacitance_LV2");
  EXPECT_EQ(cell.QualityProperty.get(), "");
  EXPECT_EQ(cell.PosIconProperty.get(), "IC_equipTip1_7");
  EquipComponentButton component;
  component.SetEquipment(item);
  EXPECT_EQ(component.PosIconProperty.get(), "IC_equipTip1_3");
}


// Builds the slash-separated path from the root down to the object by putting each parent's name
// in front. The simulated clicks and drags find their targets by this path.
std::string pathOf(const plat::GameObject& object) {
  std::string path = object.name();
  for (const plat::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

TEST(EquipScreen, DraggingAListCellOntoARightSlotWearsIt) {
  EquipRig rig;
  rig.addRow(20, "5");
  rig.hold(20, 900);
  open(rig);
  plat::GameObject* panel = rig.manager->GetUIObject(UiTag::Equipment);
  ASSERT_NE(panel, nullptr);
  plat::GameObject* cell = panel->FindChild("List/Grid/0");
  plat::GameObject* slot = panel->FindChild("Slots/Right/0");
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(slot, nullptr);
  // The drag takes an offset and not an end point, so the cell's screen point is subtracted from
  // the slot's. Right column, row 0 is position 5.
  EXPECT_TRUE(rig.ui.drag(pathOf(*cell), rig.ui.screenPointOf(*slot) - rig.ui.screenPointOf(*cell)));
  EXPECT_EQ(rig.lastHex(3026, 4), "4D 00 00 00 84 03 00 00 05");
}

// Item 900 has level 2 and item 901 level 1, so the list puts 901 in row 1. The final tap on empty
// slot 1 sends it (85 03 is 901) and selects the slot without waiting for the reply.
TEST(EquipScreen, TapsOnListRowsAndSlotsSelectThem) {
  EquipRig rig;
  rig.addRow(20, "1", 2);
  rig.addRow(21, "1", 1);
  rig.hold(20, 900);
  rig.hold(21, 901);
  Equip_Model& m = open(rig);
  const std::string panel = pathOf(*rig.manager->GetUIObject(UiTag::Equipment));
  EXPECT_TRUE(rig.ui.click(panel + "/List/Grid/1"));
  ASSERT_NE(m.lastEquipSelected, nullptr);
  EXPECT_EQ(m.lastEquipSelected->uid, 901);
  EXPECT_TRUE(rig.ui.click(panel + "/Slots/Right/2"));  // locked: nothing changes
  EXPECT_EQ(m.lastEquipSelected->uid, 901);
  EXPECT_TRUE(rig.ui.click(panel + "/Slots/Left/0"));
  EXPECT_EQ(rig.lastHex(3026, 4), "4D 00 00 00 85 03 00 00 01");
  EXPECT_EQ(m.lastInstalledSelected, m.SlotCell(1));
}

// The fraction is cut off and not rounded: 3.7 adds 3, taking 10 to 13. Removal must subtract the
// same cut value, or wearing and removing would shift the energy each time.
TEST(EquipScreen, WearingAndRemovingAKind6ItemMovesTheStationsEnergy) {
  EquipRig rig;
  auto pop = rig.addRow(20, "1", 1, 6);
  pop->addValue = 3.7f;
  rig.hold(20, 900);
  rig.station->_popNum = 10;
  Equip_Model& m = open(rig);
  m.Operating();
  rig.reply(EquipManager::EQUIP_COL_WEAR_RSP, Bytes().b(true));
  EXPECT_EQ(rig.station->popNum(), 13);
  m.SelectContainer(false, 0);
  m.Operating();
  rig.reply(EquipManager::EQUIP_COL_REMOVE_RSP, Bytes().b(true));
  EXPECT_EQ(rig.station->popNum(), 10);
}

// The upgrade needs a row named by nextSid, a table row for prop 3001 and one such prop in the
// bag. The request names item 500 (F4 01) on its station slot, and the accepted reply turns row 20
// into row 21 there.
TEST(EquipScreen, UpgradeOfAWornItemStrengthensItOnItsStationSlot) {
  EquipRig rig;
  auto row = rig.addRow(20, "1");
  row->nextSid = 21;
  rig.addRow(21, "1", 2)->needGoods = "3001,1";
  rig.tables->propsSample.Add(testing_support::row<Props>(3001));
  rig.player().ModifyProps(3001, 1);
  rig.wear(20, 500, 1);
  Equip_Model& m = open(rig);
  m.SelectContainer(false, 0);
  m.Upgrade();
  auto* up = rig.popup<POP_EquipUp>("POP_EquipUp");
  ASSERT_NE(up, nullptr);
  up->m_model->UpgradeEquip();
  EXPECT_EQ(rig.lastHex(3026, 3), "02 4D 00 00 00 F4 01 00 00 01");
  rig.reply(EquipStorageManager::EQUIP_STRENGTH_RSP, Bytes().b(true).u8(2).i32(77).u8(1).i32(0).u8(0));
  EXPECT_EQ((*rig.station->equipments.find(1))->sid, 21);
  EXPECT_EQ(m.SlotCell(1)->myEquipment->sid, 21);
  // The strengthened slot is selected again because its position is neither 4 nor 8.
  EXPECT_EQ(m.lastInstalledSelected, m.SlotCell(1));
}

TEST(EquipScreen, ShownAgainWithoutArgumentsItReopensTheMakePopup) {
  EquipRig rig;
  rig.addRow(20, "1");
  Equip_Model& m = open(rig);
  m.GoToEquip();
  auto* make = rig.popup<POP_EquipPro>("POP_EquipPro");
  ASSERT_NE(make, nullptr);
  make->m_model->CloseDetail();
  // popup() runs a frame before it looks, which gives the closed pop-up time to go. This null
  // check makes the later find prove a reopening.
  EXPECT_EQ(rig.popup<POP_EquipPro>("POP_EquipPro"), nullptr);
  showAgainWithoutArguments(rig);
  EXPECT_NE(rig.popup<POP_EquipPro>("POP_EquipPro"), nullptr);
  EXPECT_EQ(m.targetStation, rig.station);
}

TEST(EquipScreen, ShownAgainWithoutArgumentsItReopensTheStrengthenPopupForTheSelectedSlot) {
  EquipRig rig;
  auto row = rig.addRow(20, "1");
  row->nextSid = 21;
  rig.addRow(21, "1", 2)->needGoods = "3001,1";
  rig.tables->propsSample.Add(testing_support::row<Props>(3001));
  rig.player().ModifyProps(3001, 1);
  rig.hold(20, 600);  // the list's first cell, selected by every rebuild of the list
  rig.wear(20, 500, 1);
  Equip_Model& m = open(rig);
  m.SelectContainer(false, 0);
  m.Upgrade();
  auto* up = rig.popup<POP_EquipUp>("POP_EquipUp");
  ASSERT_NE(up, nullptr);
  up->m_model->CloseDetail();
  ASSERT_EQ(rig.popup<POP_EquipUp>("POP_EquipUp"), nullptr);
  showAgainWithoutArguments(rig);
  // The earlier pointer belonged to the closed pop-up, so the new one has to be looked up before
  // use.
  up = rig.popup<POP_EquipUp>("POP_EquipUp");
  ASSERT_NE(up, nullptr);
  // The bytes tell the two items apart: F4 01 is the worn 500, while 58 02 would be the held 600
  // that the list rebuild selects.
  up->m_model->UpgradeEquip();
  EXPECT_EQ(rig.lastHex(3026, 3), "02 4D 00 00 00 F4 01 00 00 01") << "kind 2, station 77, item 500, slot 1";
}

TEST(EquipScreen, AMakeReplyRedrawsTheList) {
  EquipRig rig;
  rig.addRow(20, "1");
  Equip_Model& m = open(rig);
  EXPECT_EQ(m.EquipList.size(), 0u);
  // Nothing in the reply names row 20, just the new uid 900, so the request has to go first for
  // the service to know what was made.
  ASSERT_TRUE(EquipStorageManager::Find()->SendMakeEquip(20));
  rig.reply(EquipStorageManager::EQUIP_MAKE_RSP, Bytes().b(true).i32(900).i32(90).u8(0));
  ASSERT_EQ(m.EquipList.size(), 1u);
  EXPECT_EQ(m.EquipList.at(0)->uid, 900);
  EXPECT_TRUE(m.IsShowInfoProperty.get());
}

// Row 10901 is given no nextSid, so there is no next level to price: both material texts stay
// empty and the missing row is logged. The attack switch is on just around the selection, where it
// is needed.
TEST(EquipScreen, AnOwnedSpecialItemAtTheTopShowsNoPrice) {
  EquipRig rig;
  rig.playerLevel(15);
  auto top = rig.addRow(10901, "4", 30);
  top->effectSid = 9;
  top->addValueStr = "0,0.3";
  rig.wear(10901, 600, 4);
  Equip_Model& m = open(rig);
  BattleManager::isOpenColoAttack(true);
  m.SelectContainer(false, 3);
  BattleManager::isOpenColoAttack(false);
  EXPECT_EQ(m.SpcTitleProperty.get(), "equip_10901+30");
  EXPECT_EQ(m.SpcAtkAdditionProperty.get(), "AttackDouble_ATK+30%");
  m.OnClick_Show();
  EXPECT_EQ(m.SmaterialNumProperty.get(), "");
  EXPECT_EQ(m.CrystalSmaterialNumProperty.get(), "");
  EXPECT_TRUE(rig.log.contains("nextEquipment is null"));
}

}  // namespace

namespace {

// A second station of the player's, uid 78, of the level.
std::shared_ptr<ColonizeStation> secondStation(std::int32_t level) {
  auto station = std::make_shared<ColonizeStation>();
  station->sid = 601;
  station->uid = 78;
  station->level = level;
  return station;
}

TEST(EquipScreen, ArrowsStepThroughTheFactorysStations) {
  EquipRig rig;
  // ColonizeStationList() returns a reference, so this changes the player's own list; the rig's
  // factory hook copies that list anew on each call.
  rig.player().ColonizeStationList().push_back(secondStation(3));
  // The index is static, so it is set before opening and put back at the end for later tests.
  Equip_Model::shipIndex = 0;
  Equip_Model& m = open(rig);
  // Both ends stop without wrapping: left at index 0 stays on 77, and right at index 1 stays on
  // 78.
  m.ShipLeftClick();
  EXPECT_EQ(m.targetStation->uid, 77);
  m.ShipRightClick();
  EXPECT_EQ(m.targetStation->uid, 78);
  EXPECT_EQ(Equip_Model::shipIndex, 1);
  m.ShipRightClick();
  EXPECT_EQ(Equip_Model::shipIndex, 1);
  m.ShipLeftClick();
  EXPECT_EQ(m.targetStation->uid, 77);
  EXPECT_EQ(m.LevelProperty.get(), 12);
  Equip_Model::shipIndex = 0;
}

// The factory lists the station defending home first and names that row's place, which the
// player's list, the one the arrows step through, may hold elsewhere (a station of a higher
// level sorted before it): the arrows step on from the shown station.
TEST(EquipScreen, ArrowsStepOnFromTheShownStationWhereverTheFactoryListsIt) {
  EquipRig rig;
  auto& list = rig.player().ColonizeStationList();
  list.insert(list.begin(), secondStation(13));
  Equip_Model::shipIndex = 0;  // the factory's first row: the shown station, 77
  Equip_Model& m = open(rig);
  EXPECT_EQ(m.targetStation->uid, 77);
  // Opening replaces the given index 0 with the shown station's place in the player's list, [78,
  // 77]. Had it stayed 0, the right arrow would have landed on 77 again and the left one would not
  // have moved.
  EXPECT_EQ(Equip_Model::shipIndex, 1);
  m.ShipRightClick();
  EXPECT_EQ(m.targetStation->uid, 77) << "the last station: nothing to its right";
  m.ShipLeftClick();
  EXPECT_EQ(m.targetStation->uid, 78);
  EXPECT_EQ(m.LevelProperty.get(), 13);
  Equip_Model::shipIndex = 0;
}

}  // namespace
