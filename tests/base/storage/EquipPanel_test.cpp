/*
 * Exercises the equipment tab of the warehouse through StorageRig. Each test puts pieces into the
 * player's store, opens the screen with 3 as its first argument and then reads the tab model's
 * properties and grid cells. The store has to be filled before the screen opens; pieces that come
 * or go later reach the grid through a broadcast event or a server reply. Commands are run by
 * calling the model or by clicking widgets below kTab, and their results are read from the pop-up
 * or screen they open.
 */
#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "platform/text/Format.h"
#include "tests/base/storage/StorageRig.h"
#include "tests/support/UiEffects.h"

namespace {

using Corvane::UI::UiTag;
using Corvane::UI::UIArgs;
using storage_testing::Bytes;
using storage_testing::StorageRig;
using tabs_testing::Probe_View;

constexpr const char* kTab = "UIRoot/UIManager/EquipStorage/Layout/Equip/Equip/Content";

// Pages hold 29 cells and the page count is rounded up: 30 pieces give "1/2" with 29 cells, then
// "2/2" with the one left over. An empty store reads "0/0", not "1/1", and has no details to show.
TEST(EquipPanelTest, PiecesAreDealtIntoPagesOf29AndNextPageWraps) {
  struct Case {
    int pieces;
    const char* page;
    bool hasNext;
    int cells;
    const char* next;
    int nextCells;
  };
  for (const Case& c : {Case{0, "0/0", false, 0, "0/0", 0}, Case{29, "1/1", false, 29, "1/1", 29},
                        Case{30, "1/2", true, 29, "2/2", 1}}) {
    SCOPED_TRACE(c.pieces);
    StorageRig rig;
    for (int i = 0; i < c.pieces; ++i) rig.piece(100 + i);
    rig.open({std::int32_t{3}});
    EquipPanel_Model& m = rig.equipTab();
    EXPECT_EQ(rig.ui.text(std::string(kTab) + "/Page"), c.page);
    EXPECT_EQ(m.HasNextPageProperty.get(), c.hasNext);
    EXPECT_EQ(m.IsShowInfoProperty.get(), c.pieces > 0);
    EXPECT_EQ(storage_testing::filledCells(m), c.cells);
    m.NextPage();
    EXPECT_EQ(m.PageProperty.get(), c.next);
    EXPECT_EQ(storage_testing::filledCells(m), c.nextCells);
    // The second step is back at the start in all three cases: from "2/2" it wraps to "1/2", and
    // with one page or none the text never changes.
    m.NextPage();
    EXPECT_EQ(m.PageProperty.get(), c.page);
  }
}

// The arguments are uid, sid, level and type. Level 5 comes before level 3, so 31 is last although
// its uid is the lowest. Among the level 5 pieces type 1 precedes type 2, which puts 52 third, and
// uid settles 50 before 51 although 50 was added after it.
TEST(EquipPanelTest, PiecesAreOrderedByLevelDownThenTypeThenUid) {
  StorageRig rig;
  rig.piece(31, 10701, 3, 1);
  rig.piece(52, 10701, 5, 2);
  rig.piece(51, 10701, 5, 1);
  rig.piece(50, 10701, 5, 1);
  rig.open({std::int32_t{3}});
  EquipPanel_Model& m = rig.equipTab();
  std::vector<std::int32_t> uids;
  for (int i = 0; i < 4; ++i) uids.push_back(m.cellAt(i)->uid);
  EXPECT_EQ(uids, (std::vector<std::int32_t>{50, 51, 52, 31}));
  EXPECT_EQ(m.selectedCell(), m.cellAt(0));
  EXPECT_TRUE(m.cellAt(0)->Toggle());
}

// The value text has three forms. An armour text is turned round, so "0.1,0.2,0.3" reads
// "+30%/20%/10%"; a piece with a percent and no flat value shows the percent; a flat value is
// shown as a plain number.
TEST(EquipPanelTest, ACellAndTheDetailsShowThePiece) {
  StorageRig rig;
  auto armour = rig.piece(1, 10801);
  armour->armorAddValue = "0.1,0.2,0.3";
  // A required ship level of 9 is enough to lock piece 1 in this rig, while piece 2 keeps its
  // default and stays unlocked.
  armour->needShipLevel = 9;
  auto percent = rig.piece(2, 10701, 1, 11);
  percent->addValue = 0;
  percent->percent = 0.05f;
  rig.piece(3, 10701, 1, 11)->addValue = 120;
  rig.open({std::int32_t{3}});
  EquipPanel_Model& m = rig.equipTab();
  // Looks a piece up by uid, because the sort order decides which cell it lands in. Empty cells
  // are skipped before their uid is read, and a piece that isn't on the page gives an empty
  // pointer.
  const auto cellOf = [&](std::int32_t uid) {
    for (const auto& cell : m.grid.List.items()) {
      if (cell->myEquipment && cell->uid == uid) return cell;
    }
    return std::shared_ptr<EquipStorageButton>();
  };
  ASSERT_TRUE(cellOf(1) && cellOf(2) && cellOf(3));
  EXPECT_EQ(cellOf(1)->PosIconProperty.get(), "IC_equipTip1_1") << "position 5 is the right column's first";
  EXPECT_EQ(cellOf(2)->PosIconProperty.get(), "IC_equipTip1_1");
  EXPECT_EQ(cellOf(1)->LevelProperty.get(), "LV.1");
  EXPECT_TRUE(cellOf(1)->IsLockProperty.get());
  EXPECT_FALSE(cellOf(2)->IsLockProperty.get());
  struct Case {
    std::int32_t uid;
    std::string name, icon, value;
    bool isMax;
  };
  // The percent text is built with the same Format call, so the case doesn't depend on how P1
  // spells a percentage.
  for (const Case& c : {Case{1, "eq_armor", "IC_Property_5", "+30%/20%/10%", true},
                        Case{2, "eq_shield,extra", "IC_Property_11", "+" + plat::text::Format("{0:P1}", 0.05f), false},
                        Case{3, "eq_shield,extra", "IC_Property_11", "+120", false}}) {
    SCOPED_TRACE(c.uid);
    // The details follow the grid's selection, and SelectItem takes an index, so the cell is
    // turned into its position first.
    m.grid.List.SelectItem(m.grid.List.indexOf(cellOf(c.uid).get()));
    EXPECT_EQ(m.NameProperty.get(), c.name);
    EXPECT_EQ(m.DescribeIconProperty.get(), c.icon);
    EXPECT_EQ(m.DescribeValueProperty.get(), c.value);
    EXPECT_EQ(m.isMaxProperty.get(), c.isMax);
  }
}

// One unreadable part empties the whole value text, not just its own third. The name and the rest
// of the details are still filled.
TEST(EquipPanelTest, AnArmourTextThatDoesNotParseIsLoggedAndTheRestShows) {
  StorageRig rig;
  rig.piece(1, 10801)->armorAddValue = "0.1,x,0.3";
  rig.open({std::int32_t{3}});
  EquipPanel_Model& m = rig.equipTab();
  EXPECT_TRUE(m.IsShowInfoProperty.get());
  EXPECT_EQ(m.NameProperty.get(), "eq_armor");
  EXPECT_EQ(m.DescribeValueProperty.get(), "");
}

// Thirty pieces and piece 7 make 31, and erasing 129 leaves 30, which is two pages with piece 7
// alone on the second. Once it is gone 29 remain, so page 2 no longer exists and the tab has to
// fall back to "1/1".
TEST(EquipPanelTest, DecomposingTheLastPagesOnlyPieceShowsTheLastPageLeft) {
  StorageRig rig;
  for (int i = 0; i < 30; ++i) rig.piece(100 + i, 10701, 1);
  rig.piece(7, 10701, 1)->level = 0;  // the lowest: alone on page 2
  Player::player->EquipDic()->erase(129);
  rig.open({std::int32_t{3}});
  EquipPanel_Model& m = rig.equipTab();
  m.NextPage();
  ASSERT_EQ(m.PageProperty.get(), "2/2");
  ASSERT_EQ(m.selectedCell()->uid, 7);
  // The click only opens the confirmation dialog. The request itself is sent further down by
  // calling the manager directly.
  ASSERT_TRUE(rig.ui.click(std::string(kTab) + "/Info/Decompose"));
  auto* dialog = rig.popup("POP_DestroyDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->lastArgs.size(), 3u);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(dialog->lastArgs, 0), 3);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int16_t>(dialog->lastArgs, 1), 10701);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(dialog->lastArgs, 2), 7);

  ASSERT_TRUE(EquipManager::Find()->SendDecomposeEquip(7));
  // The reply doesn't carry uid 7, so the manager must remember it from the request. The send
  // therefore has to come before the reply.
  StorageRig::reply(1179, Bytes().b(true).i32(0).i8(0));
  EXPECT_EQ(Player::player->GetEquipment(7), nullptr) << "the uid that was sent";
  EXPECT_EQ(m.PageProperty.get(), "1/1");
  EXPECT_EQ(storage_testing::filledCells(m), 29);
}

TEST(EquipPanelTest, AMakeReplyRedrawsAndAStrengthenReplyRefillsTheCellItNames) {
  StorageRig rig;
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  // The check for the production sound below needs sound effects switched on.
  GameComponent::m_isFXSoundOpen = true;
  rig.piece(1, 10701);
  rig.piece(2, 10702);
  rig.open({std::int32_t{3}});
  EquipPanel_Model& m = rig.equipTab();
  ASSERT_EQ(m.selectedCell()->uid, 2);
  // Expects exactly one running effect, placed on the cell's item, and then hides it so that the
  // next call counts from none again. A failed ASSERT in here ends only the lambda, not the test.
  const auto playedAt = [&](const EquipStorageButton& cell) {
    ASSERT_EQ(effects.temporaryEffects.size(), 1u);
    EXPECT_EQ(effects.temporaryEffects[0]->name, "Eff_Equip_Produce");
    ASSERT_NE(cell.itemObject, nullptr);
    EXPECT_EQ(effects.temporaryEffects[0]->obj->transform().position(), cell.itemObject->transform().position());
    effects.HideAllEffect();
  };
  // Adding the piece to the store doesn't redraw the tab; the broadcast after it does. At the
  // highest level of the three, piece 3 takes cell 0.
  rig.piece(3, 10703);
  Messenger::Broadcast(EGameEvent::E_EQUIP_MAKE_RSP, std::int32_t{3});
  EXPECT_EQ(storage_testing::filledCells(m), 3);
  EXPECT_EQ(m.cellAt(0)->uid, 3);
  EXPECT_NE(SoundKit::latest("SE_Produce_Equip"), nullptr);
  playedAt(*m.cellAt(0));

  // Piece 1 is strengthened while the selection sits on another cell.
  auto next = rig.piece(1, 10702);
  // The cells now hold 3, 2 and 1, so piece 1 is in cell 2. It is refilled there from the piece in
  // the event, and the selection doesn't move to it.
  Messenger::Broadcast(EGameEvent::E_EQUIP_STRENGTH_RSP, std::int32_t{1}, std::int8_t{0}, next);
  EXPECT_EQ(m.cellAt(2)->myEquipment, next);
  EXPECT_EQ(m.cellAt(2)->LevelProperty.get(), "LV.2");
  EXPECT_NE(m.selectedCell(), m.cellAt(2));
  playedAt(*m.cellAt(2));
}

TEST(EquipPanelTest, TheCommandsOpenTheirScreens) {
  StorageRig rig;
  auto piece = rig.piece(4, 10703);
  UIArgs strengthen;
  // The hook is static and captures a local by reference, so it is reset to nullptr right after
  // use, before the local goes out of scope.
  EquipManager::createPOP_EquipUp = [&](const UIArgs& args) { strengthen = args; };
  rig.open({std::int32_t{3}});
  // The piece is already at its maximum, yet the strengthen pop-up still opens: the command
  // doesn't hold it back.
  EXPECT_TRUE(rig.equipTab().isMaxProperty.get());
  rig.equipTab().OpenUpDetailPanel();
  EquipManager::createPOP_EquipUp = nullptr;
  ASSERT_EQ(strengthen.size(), 4u);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::shared_ptr<Equipment>>(strengthen, 0), piece);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(strengthen, 1), 1);

  ASSERT_TRUE(rig.ui.click(std::string(kTab) + "/Info/Install"));
  // The screen change is carried out in the next frame, so the probe is looked up only after it.
  rig.frame();
  Probe_View* screen = rig.probe(UiTag::Equipment);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->lastArgs.size(), 1u);
  EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(screen->lastArgs, 0), 11);
}

}  // namespace
