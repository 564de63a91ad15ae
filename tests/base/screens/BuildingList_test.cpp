/*
 * Drives the building list through the UI manager and checks which kinds it lists, in what order
 * and state, and how it passes on to the upgrade panel and back. The fixture fills the building
 * table before the manager starts; a test then gives the player buildings, opens the screen and
 * reads the model's cells. From there, changes arrive as messages, as new resource amounts or by
 * advancing the clock, which runs the model's delayed actions. Building_Model::isInDetailPanel is
 * static and shared by all models, so tests use it to see whether the upgrade panel was entered.
 */
#include "base/buildings/list/Building_View.h"

#include <gtest/gtest.h>

#include "base/buildings/list/Building_Model.h"
#include "base/buildings/upgrade/DetailPanel.h"
#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "core/timer/TimeEventManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"
#include "tests/base/screens/ScreensRig.h"
#include "tests/support/AnchorEdges.h"
#include "tests/support/TableRows.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::row;
using Cell = BuildingListButton;

class BuildingListTest : public ::testing::Test {
 protected:
  // asksAnchors: the device asks for anchors when the panels wake.
  explicit BuildingListTest(bool asksAnchors = false) {
    // Must be set before startManager below, because the panels ask for it while they wake.
    if (asksAnchors) processServices().needSetAnchor = [] { return true; };
    // The kinds open one after another (centre, crystal store, hangar, metal
    // store, yard); the metal store needs centre level 4 here.
    addKind<StoreBuilding>(601, Building::BLD_STORE_CRYSTAL, 2, 1)->nextLevelSid = 602;
    // The crystal store's levels form a chain, 601 to 602 to 603, linked by nextLevelSid. addKind
    // makes each row level 1, so the higher levels are set by hand.
    auto second = addKind<StoreBuilding>(602, Building::BLD_STORE_CRYSTAL, 2, 1);
    second->level = 2;
    second->nextLevelSid = 603;
    second->levelUpMetal = 100;
    // Needs centre level 5, so a level 2 store under the level 3 centre of these tests cannot go
    // on to level 3.
    auto third = addKind<StoreBuilding>(603, Building::BLD_STORE_CRYSTAL, 2, 5);
    third->level = 3;
    third->levelUpMetal = 100;
    addKind<StoreBuilding>(701, Building::BLD_STORE_METAL, 1, 4);
    addKind<FactoryBuilding>(201, Building::BLD_SHIP_FACTORY, 5, 1);
    // The flagship dock and the transport track have the lowest sort id, 0. If they were listed at
    // all they would stand near the front, where the order checks would notice.
    addKind<FlagshipBuilding>(5101, Building::BLD_FLAGSHIP, 0, 1);
    addKind<PortalBuilding>(5201, Building::BLD_TRANSPORTTRACK_ONE, 0, 1);
    rig.startManager();
    // Plenty of everything, so that only level requirements block a building until a test lowers
    // an amount.
    rig.player().Metal(1000000);
    rig.player().Crystal(1000000);
    rig.player().Coin(100000);
  }

  // Returns the row it has just put into the table. The constructor goes on setting levels and
  // costs through that pointer, which relies on the table holding the same object.
  template <class Row>
  std::shared_ptr<Row> addKind(std::int16_t sid, std::int8_t type, std::int32_t sortid, std::int32_t needMain) {
    auto r = row<Row>(sid);
    r->type = type;
    r->level = 1;
    r->sortid = sortid;
    r->needMainLevel = needMain;
    r->name = "bld_" + std::to_string(type);
    rig.tables->buildingSample.Add(r);
    return r;
  }

  // Enters the screen and returns its view. The view and its model outlast hiding, so a test may
  // leave, call this again and keep using its earlier references.
  Building_View& open(const Corvane::UI::UIArgs& args = {}) {
    rig.manager->Enter(UiTag::Building, args);
    return *rig.panelComponent<Building_View>(UiTag::Building);
  }
  std::vector<std::int8_t> types(const Building_Model& m) {
    std::vector<std::int8_t> out;
    for (std::size_t i = 0; i < m.BuildingList.size(); ++i) out.push_back(m.BuildingList.at(i)->m_building->type);
    return out;
  }

  screens_testing::ScreensRig rig;
};

TEST_F(BuildingListTest, KindsAreListedBySortIdWithLockedKindsLast) {
  // Row 103 is the centre at level 3: enough for the kinds that need level 1, too little for the
  // metal store that needs 4.
  rig.own(103);  // centre level 3
  rig.own(601);
  rig.own(571);
  Building_View& view = open();
  const Building_Model& m = *view.model;
  // (sortid, row id): centre (0, 101), hangar (0, 571), crystal store (2); the
  // metal store (1) is locked; the yard is not open yet; no dock, no track.
  EXPECT_EQ(types(m), (std::vector<std::int8_t>{1, 57, 6, 7}));
  EXPECT_EQ(m.BuildingList.at(3)->StateProperty.get(), Cell::STATE_LOCKED);
  EXPECT_EQ(m.BuildingList.at(2)->StateProperty.get(), Cell::STATE_BUILDED);
  EXPECT_EQ(m.BuildingList.at(0)->LevelProperty.get(), 3);
  EXPECT_EQ(m.BuildingList.at(0)->LvTextProperty.get(), "3");
  EXPECT_EQ(m.GetBuildingBarIndex(Building::BLD_STORE_METAL), 3);
  // 0 is also the index of the centre's cell, so a caller cannot tell a missing kind from the
  // first one by this result alone.
  EXPECT_EQ(m.GetBuildingBarIndex(Building::BLD_SHIP_FACTORY), 0) << "no cell: 0";

  // Centre level 4: the next build unlocks the metal store and moves it ahead.
  rig.own(103)->level = 4;
  // The order is worked out when the list is shown, so the screen is left and opened again.
  rig.manager->Enter(UiTag::MainScreen);
  open();
  // Unlocked, the metal store sorts by its own id again, and its 1 comes before the crystal
  // store's 2.
  EXPECT_EQ(types(m), (std::vector<std::int8_t>{1, 57, 7, 6}));
  EXPECT_EQ(m.BuildingList.at(2)->StateProperty.get(), Cell::STATE_CANBUILD);
}

TEST_F(BuildingListTest, TheUpgradeMarkTellsWhatBlocksAFinishedBuilding) {
  rig.own(103);
  rig.own(601);
  Building_View& view = open();
  const std::shared_ptr<Cell> store = view.model->GetButton(Building::BLD_STORE_CRYSTAL);
  ASSERT_NE(store, nullptr);
  // The store is at level 1 and its next row, 602, needs centre level 1 and 100 metal, both of
  // which are there.
  EXPECT_EQ(store->UpgradeTypeProperty.get(), Cell::T_CAN_UPGRADE);
  // 10 is below the 100 metal that row 602 costs, so the level requirement is met and only the
  // resources are missing.
  rig.player().Metal(10);
  EXPECT_EQ(store->UpgradeTypeProperty.get(), Cell::T_LEVEL_OK) << "a metal change recomputes: metal is short";
  // Restored before the next step, so that metal cannot be what blocks the upgrade to level 3.
  rig.player().Metal(1000000);
  Messenger::Broadcast(EGameEvent::E_BuildOver, rig.own(602));
  EXPECT_EQ(store->StateProperty.get(), Cell::STATE_BUILDED);
  EXPECT_EQ(store->UpgradeTypeProperty.get(), Cell::T_NONE) << "level 3 needs centre level 5";
  EXPECT_EQ(store->LevelProperty.get(), 2);
}

TEST_F(BuildingListTest, WithoutACentreOnlyTheCentreIsBuildable) {
  // The metal store needs centre level 4, yet the requirement only locks it once a centre exists.
  EXPECT_EQ(Cell::getBuildingState(*rig.tables->buildingSample.getInstance(701)), Cell::STATE_CANBUILD) << "no centre: no lock";
  EXPECT_EQ(Cell::getBuildingState(*rig.tables->buildingSample.getInstance(101)), Cell::STATE_CANBUILD);
  auto centre = rig.own(101);
  auto yard = rig.own(201);
  // The last argument tells a first build from an upgrade: true reads as STATE_INBUILD, false as
  // STATE_UPGRADING.
  screens_testing::ScreensRig::startJob(*yard, 50, 100, true);
  EXPECT_EQ(Cell::getBuildingState(*yard), Cell::STATE_INBUILD);
  screens_testing::ScreensRig::startJob(*yard, 0, 100, false);
  EXPECT_EQ(Cell::getBuildingState(*yard), Cell::STATE_UPGRADING) << "over, not yet answered: still running";
}

TEST_F(BuildingListTest, OpeningWithATypeSelectsAtPointThreeAndEntersAtOneSecond) {
  rig.own(103);
  // The first argument is the kind to select, the second the target to enter, where 0 stands for
  // the upgrade panel.
  Building_View& view = open({std::int8_t{Building::BLD_STORE_CRYSTAL}, std::int32_t{0}});
  Building_Model& m = *view.model;
  // Both delays count from the opening. The checks fall at 0.2 s, before the selection at 0.3,
  // then at 0.4 s, after it, and at 1.1 s, after the entry at 1.
  rig.advance(0.2f);
  EXPECT_EQ(m.BuildingList.selectedItem(), nullptr);
  rig.advance(0.2f);
  ASSERT_NE(m.BuildingList.selectedItem(), nullptr);
  EXPECT_EQ(m.BuildingList.selectedItem()->m_building->type, Building::BLD_STORE_CRYSTAL);
  EXPECT_TRUE(m.BuildingList.selectedItem()->ToggleProperty.get());
  EXPECT_FALSE(view.detailPanel->shown());
  rig.advance(0.7f);
  EXPECT_TRUE(view.detailPanel->shown()) << "target 0: the upgrade panel, 1 s after the call";
  EXPECT_TRUE(Building_Model::isInDetailPanel);
}

TEST_F(BuildingListTest, DelayedActionsOfAGoneModelDoNothing) {
  rig.own(103);
  Building_View& view = open({std::int8_t{Building::BLD_STORE_CRYSTAL}, std::int32_t{0}});
  // The two are the selection and the entry into the panel.
  EXPECT_EQ(view.model->pendingActions(), 2u);
  // A weak pointer, so the test does not itself keep the model alive.
  std::weak_ptr<Building_Model> weak = view.model;
  // Counted after opening, so the number includes the model's two timers, and the count after
  // destruction must be lower by exactly those.
  const std::size_t timers = TimeEventManager::Instance().count();
  // Destroys the view at once. The view reference must not be used after this line; the checks
  // below go through the weak pointer and static state.
  rig.h.engine().DestroyImmediate(view.gameObject());
  rig.frame();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(TimeEventManager::Instance().count(), timers - 2) << "the model's delayed actions stopped with it";
  // Runs past both delays. An entry that still fired would set the static flag, even with the
  // model gone.
  rig.advance(1.2f);
  EXPECT_FALSE(Building_Model::isInDetailPanel);
}

TEST_F(BuildingListTest, EnteringStraightIntoTheUpgradePanelIsForgottenOnHide) {
  rig.own(103);
  const std::shared_ptr<Building> store = rig.tables->buildingSample.getInstance(601);
  // Given a building row and true, the screen opens with the upgrade panel already showing,
  // without the delays of the other way in.
  Building_View& view = open({store, true, UiTag::MainScreen});
  EXPECT_TRUE(view.isEnterDetail);
  EXPECT_TRUE(view.detailPanel->shown());
  rig.manager->Enter(UiTag::MainScreen);
  EXPECT_FALSE(view.isEnterDetail);
  EXPECT_FALSE(view.detailPanel->shown());
  EXPECT_FALSE(Building_Model::isInDetailPanel);
  // Opened without arguments, the screen must come back as a plain list; a leftover isEnterDetail
  // would send it into the panel again.
  open();
  EXPECT_TRUE(view.InfoVisible());
  EXPECT_FALSE(view.isEnterDetail);
}

TEST_F(BuildingListTest, TheStationIsDrawnBesideTheList) {
  plat::GameObject& cameraObject = rig.h.engine().CreateObject("Main Camera");
  cameraObject.setTag("MainCamera");
  plat::Camera& camera = cameraObject.AddComponent<plat::Camera>();
  // 1280 by 640 is a ratio of 2, which is 1.125 times 16:9, and the camera's left edge shrinks by
  // that factor to about 0.391. 960 by 640 is 1.5, narrower than 16:9, and keeps the full 0.44.
  plat::ui::Screen::setSize(1280, 640);
  open();
  EXPECT_NEAR(camera.rect().x, 0.44f / 1.125f, 1e-4f);
  rig.manager->Enter(UiTag::MainScreen);
  EXPECT_FLOAT_EQ(camera.rect().x, 0.0f);
  // The size changes while the list is hidden, and the next opening works out the camera's edge
  // afresh.
  plat::ui::Screen::setSize(960, 640);
  open();
  EXPECT_FLOAT_EQ(camera.rect().x, 0.44f);
}

TEST_F(BuildingListTest, AFinishedUpgradeRebuildsTheListAndReturnsHalfASecondLater) {
  rig.own(103);
  open();
  Messenger::Broadcast(EGameEvent::E_BuildCancelUpgrade, std::int8_t{6}, rig.tables->buildingSample.getInstance(601));
  // 0.7 s is longer than the half second after which a finished building returns to the main
  // screen, so a cancel that started the return would show here.
  rig.advance(0.7f);
  EXPECT_EQ(rig.manager->currentTag, UiTag::Building) << "a cancel only refreshes the cell";
  Messenger::Broadcast(EGameEvent::E_BuildOver, rig.own(601));
  // 0.3 s after the message is still before the return; the next advance brings it to 0.7 s.
  rig.advance(0.3f);
  EXPECT_EQ(rig.manager->currentTag, UiTag::Building);
  rig.advance(0.4f);
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
}

TEST_F(BuildingListTest, ACellShowsItsStateAndAnimatesARunningUpgrade) {
  rig.own(103);
  auto store = rig.own(602);
  // Half of the job is left, and without a last argument it counts as an upgrade.
  rig.startJob(*store, 30, 60);
  const Building_Model& m = *open().model;
  // Looks the cell up by type, since its position depends on the sort. It gives a null pointer
  // when the kind has no cell, which the assertion below catches.
  const auto cell = [&](std::int8_t type) {
    for (std::size_t i = 0; i < m.BuildingList.size(); ++i) {
      if (m.BuildingList.at(i)->m_building->type == type) return m.BuildingList.at(i);
    }
    return std::shared_ptr<Cell>();
  };
  const auto upgrading = cell(Building::BLD_STORE_CRYSTAL);
  const auto centre = cell(Building::BLD_COMMAND_CENTER);
  ASSERT_TRUE(upgrading && upgrading->itemObject && centre && centre->itemObject);
  ASSERT_EQ(upgrading->StateProperty.get(), Cell::STATE_UPGRADING);
  ASSERT_EQ(centre->StateProperty.get(), Cell::STATE_BUILDED);
  // Each state has its own mark, and the running upgrade's frames play in a loop.
  const auto shown = [](const Cell& c, const char* path) {
    // A missing child or widget counts as not shown. Each path is therefore also expected to be
    // shown on one of the two cells, so a wrong path cannot pass unnoticed.
    const plat::GameObject* o = c.itemObject->FindChild(path);
    const auto* mark = o ? o->GetComponent<plat::ui::Widget>() : nullptr;
    return mark && mark->enabled();
  };
  EXPECT_TRUE(shown(*upgrading, "STATE/Upgrading/Upgrading"));
  EXPECT_FALSE(shown(*upgrading, "STATE/Builded"));
  EXPECT_TRUE(shown(*centre, "STATE/Builded"));
  EXPECT_FALSE(shown(*centre, "STATE/Upgrading/Upgrading"));
  const PLEXOSpriteAnimate* frames = upgrading->m_upgradeAnim.get();
  ASSERT_NE(frames, nullptr);
  EXPECT_TRUE(frames->m_isPlay && frames->m_isLoop && frames->enabled());
  ASSERT_NE(centre->m_upgradeAnim.get(), nullptr);
  // The finished building has the animation component as well, but it stands still.
  EXPECT_FALSE(centre->m_upgradeAnim->m_isPlay);
}

class BuildingListAnchoredTest : public BuildingListTest {
 protected:
  // The choice has to be made during construction, before the manager wakes the panels, and TEST_F
  // builds its fixture without arguments; hence a class of its own.
  BuildingListAnchoredTest() : BuildingListTest(true) {}
};

TEST_F(BuildingListAnchoredTest, TheSideListIsAnchoredToTheRootWhenTheDeviceAsks) {
  Building_View& view = open();
  ASSERT_TRUE(view.leftListWidget);
  const auto* list = view.leftListWidget->GetComponent<plat::ui::Widget>();
  ASSERT_NE(list, nullptr);
  testing_support::ExpectAnchoredTo(*list, &view.gameObject(), {{0.0f, 726}, {0.0f, 728}, {0.0f, 375}, {1.0f, -375}});
}

}  // namespace
