/*
 * Exercises the material tab and the pop-up that resolves materials. Tests stock the player's
 * store, open the screen with 4 as first argument and read the grid, the details and the pop-up's
 * properties. Resolving runs from the selected cell through ResolveProp into the pop-up, then as a
 * request to the server, and the reply updates store, pop-up and page together. Requests are
 * compared as the hex text the rig records, and replies are fed in as bytes.
 */
#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "tests/base/storage/StorageRig.h"
#include "tests/support/UiEffects.h"

namespace {

using storage_testing::Bytes;
using storage_testing::StorageRig;

constexpr const char* kResolve = "UIRoot/UIManager/EquipStorage/Layout/Material/Material/MaterialResolve";

// Unheld entries count towards the pages but get no cell. With 29 held and 1 unheld there are 30
// entries, so the text reads "1/2" and the second page is empty.
TEST(MaterialPanelTest, PagesCountEveryEntryButPlaceOnlyHeldOnes) {
  struct Case {
    int held;
    int unheld;
    const char* page;
    int cells;
    const char* next;
    int nextCells;
  };
  for (const Case& c : {Case{0, 0, "0/0", 0, "0/0", 0}, Case{29, 0, "1/1", 29, "1/1", 29},
                        Case{30, 0, "1/2", 29, "2/2", 1}, Case{29, 1, "1/2", 29, "2/2", 0}}) {
    SCOPED_TRACE(std::to_string(c.held) + "+" + std::to_string(c.unheld));
    StorageRig rig;
    // The two loops use separate sid ranges, so no entry replaces another and the totals are
    // exact.
    for (int i = 0; i < c.held; ++i) rig.material(static_cast<std::int16_t>(5000 + i), 1);
    for (int i = 0; i < c.unheld; ++i) rig.material(static_cast<std::int16_t>(6000 + i), 0);
    rig.open({std::int32_t{4}});
    MaterialPanel_Model& m = rig.materialTab();
    EXPECT_EQ(m.PageProperty.get(), c.page);
    EXPECT_EQ(m.IsShowInfoProperty.get(), c.held > 0);
    EXPECT_EQ(storage_testing::filledCells(m), c.cells);
    m.NextPage();
    EXPECT_EQ(m.PageProperty.get(), c.next);
    EXPECT_EQ(storage_testing::filledCells(m), c.nextCells);
  }
}

// The sort id outranks the sid: 3002 with sort id 1 comes before 3001 with 2, although it was
// added later. The first cell is selected on opening, so its details are the first shown.
TEST(MaterialPanelTest, MaterialsAreOrderedBySortIdAndTheInfoListsTheEquipmentServed) {
  StorageRig rig;
  rig.material(3001, 4);  // sortid 2, serves 10701 and 10702
  rig.material(3002, 1);  // sortid 1, serves nothing
  rig.open({std::int32_t{4}});
  MaterialPanel_Model& m = rig.materialTab();
  EXPECT_EQ(m.cellAt(0)->mMaterial->sid, 3002);
  EXPECT_EQ(m.cellAt(0)->IconProperty.get(), "nuke_LV2");
  EXPECT_EQ(m.cellAt(1)->Number(), 4);
  EXPECT_EQ(m.NameProperty.get(), "mat_b");
  EXPECT_EQ(m.CanUpgradeList.size(), 0u);
  m.grid.List.SelectItem(1);
  EXPECT_EQ(m.NameProperty.get(), "mat_a");
  ASSERT_EQ(m.CanUpgradeList.size(), 2u);
  EXPECT_EQ(m.CanUpgradeList.at(0)->IconProperty.get(), "IC_eq_1");
  m.grid.List.SelectItem(5);
  EXPECT_EQ(m.NameProperty.get(), "mat_a") << "an empty cell keeps the selection";
  m.grid.List.SelectItem(0);
  EXPECT_EQ(m.CanUpgradeList.size(), 0u) << "emptied again after a material that had entries";
}

// The count always stays between 1 and the number held, whichever way it is entered. Destroy
// checks the held count once more before it sends.
TEST(MaterialPanelTest, TheResolveCountIsClampedAndDestroyIsRefusedBeyondTheHeldCount) {
  StorageRig rig;
  auto stack = rig.material(3001, 3);
  // Chosen to overflow: three units return 3 * 2^30 = 3221225472, which is above the 32-bit limit
  // of 2147483647.
  stack->returnIntegral = 1 << 30;
  rig.open({std::int32_t{4}});
  PropsResolve_Model& r = *rig.view().materialPanel->propResolveView->model;
  const auto none = rig.sent.size();
  r.Destroy();
  EXPECT_EQ(rig.sent.size(), none) << "no material: nothing sent";
  // Until this call hands over the selected stack, the pop-up has no material and Destroy does
  // nothing.
  rig.materialTab().ResolveProp();
  ASSERT_EQ(r.m_Props, stack);
  EXPECT_EQ(r.HaveProperty.get(), 3);
  struct Case {
    const char* input;
    std::int32_t count;
  };
  // The order matters: "x" follows "10", which left the count at 3, so the 1 shows that unreadable
  // text resets the count and doesn't leave it alone.
  for (const Case& c : {Case{"", 1}, Case{"0", 1}, Case{"2", 2}, Case{"10", 3}, Case{"x", 1}, Case{"-4", 1}}) {
    SCOPED_TRACE(c.input);
    r.InputCount(c.input);
    EXPECT_EQ(r.CountProperty.get(), c.count);
  }
  ASSERT_TRUE(rig.ui.type(std::string(kResolve) + "/Input", "2", true));
  EXPECT_EQ(r.CountProperty.get(), 2) << "a submitted input";
  ASSERT_TRUE(rig.ui.blur(std::string(kResolve) + "/Input"));
  EXPECT_EQ(r.CountProperty.get(), 2);
  // Input and count are set back first, so that neither can already be at the 3 typed next.
  rig.view().materialPanel->propResolveView->countInput->setValue("");
  r.SetCount(1);
  ASSERT_TRUE(rig.ui.type(std::string(kResolve) + "/Input", "3"));
  EXPECT_EQ(r.CountProperty.get(), 1) << "typing alone sets nothing";
  ASSERT_TRUE(rig.ui.blur(std::string(kResolve) + "/Input"));
  EXPECT_EQ(r.CountProperty.get(), 3) << "an input left by the focus";
  // From 2 the first step reaches 3, the number held, and the second has no effect.
  r.SetCount(2);
  r.AddCount();
  r.AddCount();
  EXPECT_EQ(r.CountProperty.get(), 3);
  EXPECT_EQ(r.ReturnMetalProperty.get(), 3LL << 30) << "multiplied in 64 bits";

  // Lowers the held number under a count of 3, as if units had gone while the pop-up was open.
  r.HaveProperty.set(2);
  const auto sends = rig.sent.size();
  r.Destroy();
  EXPECT_EQ(rig.sent.size(), sends) << "more than held: nothing sent";
}

TEST(MaterialPanelTest, ResolvingSendsOnceUntilTheReplyAndTheLastUnitsLeaveTheTable) {
  StorageRig rig;
  UIEffectManager& effects = testing_support::installEffects(rig);
  rig.material(3001, 2);
  rig.material(3002, 1);
  rig.open({std::int32_t{4}});
  // Index 1 is material 3001, because 3002 has the lower sort id.
  rig.materialTab().grid.List.SelectItem(1);
  ASSERT_TRUE(rig.ui.click(std::string("UIRoot/UIManager/EquipStorage/Layout/Material/Material/Content/Info/Resolve")));
  PropsResolve_Model& r = *rig.view().materialPanel->propResolveView->model;
  ASSERT_TRUE(r.UIState());
  r.AddCount();
  const auto sends = rig.sent.size();
  ASSERT_TRUE(rig.ui.click(std::string(kResolve) + "/Destroy"));
  ASSERT_EQ(rig.sent.size(), sends + 1);
  // The numbers are little-endian: B9 0B is 0x0BB9, or 3001, and 02 00 00 00 is the count of 2.
  EXPECT_EQ(rig.sent.back(), "DA 0B 02 B9 0B 02 00 00 00");
  EXPECT_FALSE(r.CanDestroyProperty.get());
  r.Destroy();
  EXPECT_EQ(rig.sent.size(), sends + 1) << "unwatched: one at a time";

  EXPECT_TRUE(effects.temporaryEffects.empty());
  // The 77 at the end is the new balance, shown by both the pop-up and the tab. Resolving 2 of 2
  // leaves none, so the entry is removed from the store and only 3002 stays on the page.
  StorageRig::reply(1283, Bytes().b(true).i16(3001).i32(0).i32(77));
  ASSERT_EQ(effects.temporaryEffects.size(), 1u) << "the success effect";
  EXPECT_EQ(effects.temporaryEffects[0]->name, "UI_Eff_ resource-yellow");
  // The search starts at the root object itself, so the path must not name UIRoot again.
  const plat::GameObject* have = rig.ui.root().FindChild(
      std::string(kResolve).substr(std::string("UIRoot/").size()) + "/Ship/Have/Value");
  ASSERT_NE(have, nullptr);
  EXPECT_EQ(effects.temporaryEffects[0]->obj->transform().position(), have->transform().position())
      << "at the held count";
  EXPECT_TRUE(r.CanDestroyProperty.get());
  EXPECT_EQ(r.HaveProperty.get(), 0);
  EXPECT_EQ(r.CountProperty.get(), 1);
  EXPECT_EQ(r.HaveJFProperty.get(), 77);
  EXPECT_EQ(Player::player->PropDic()->count(3001), 0u);
  EXPECT_EQ(rig.materialTab().PageProperty.get(), "1/1");
  EXPECT_EQ(storage_testing::filledCells(rig.materialTab()), 1);
  EXPECT_EQ(rig.materialTab().HaveJFProperty.get(), 77);

  // A refused resolve leaves the pop-up waiting no longer than two seconds.
  r.m_Props = Player::player->PropDic()->at(3002);
  r.HaveProperty.set(1);
  r.Destroy();
  StorageRig::reply(1283, Bytes().b(false).text("no"));
  EXPECT_FALSE(r.CanDestroyProperty.get());
  rig.h.advance(2.1f);
  EXPECT_TRUE(r.CanDestroyProperty.get());
}

// The selection is kept by material and not by position. Material 3001 takes cell 1 and pushes
// 3003 to cell 2, and the selection moves along with it.
TEST(MaterialPanelTest, ABuyOrStrengthenRedrawsThePageAndKeepsTheSelectedMaterial) {
  StorageRig rig;
  rig.material(3002, 1);
  rig.material(3003, 1);
  rig.open({std::int32_t{4}});
  MaterialPanel_Model& m = rig.materialTab();
  m.grid.List.SelectItem(1);
  ASSERT_EQ(m.selectedCell()->mMaterial->sid, 3003);
  // Goods 40 sell 3001 (sortid 2), which lands between the two.
  StorageRig::reply(1239, Bytes().i32(60).b(true).i32(10).i16(40).i32(4).i32(5));
  EXPECT_EQ(m.cellAt(1)->mMaterial->sid, 3001);
  EXPECT_EQ(m.cellAt(1)->Number(), 5);
  EXPECT_EQ(m.selectedCell()->mMaterial->sid, 3003);
  EXPECT_EQ(m.NameProperty.get(), "mat_c");

  // The stored number is changed without notice, so the new 7 can reach the cell only through the
  // redraw that the event brings. An event without a piece is enough for that.
  Player::player->PropDic()->at(3002)->number(7);
  Messenger::Broadcast(EGameEvent::E_EQUIP_STRENGTH_RSP, std::int32_t{1}, std::int8_t{0}, std::shared_ptr<Equipment>());
  EXPECT_EQ(m.cellAt(0)->Number(), 7);
  EXPECT_EQ(m.selectedCell()->mMaterial->sid, 3003);
}

TEST(MaterialPanelTest, LeavingTheTabClearsTheNewMarksOfThePageShown) {
  StorageRig rig;
  // The sort id rises with i, so 5000 to 5028 fill the first page and 5029 is alone on the second.
  for (int i = 0; i < 30; ++i) rig.material(static_cast<std::int16_t>(5000 + i), 1, i)->IsNew = true;
  rig.open({std::int32_t{4}});
  EXPECT_TRUE(rig.screen().MaterialNewProperty.get());
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/EquipTab"));
  EXPECT_FALSE(Player::player->PropDic()->at(5000)->IsNew);
  EXPECT_TRUE(Player::player->PropDic()->at(5029)->IsNew) << "on the page not shown";
  // The tab's mark stays up as long as one entry is still new, here 5029.
  EXPECT_TRUE(rig.screen().MaterialNewProperty.get());
}

}  // namespace
