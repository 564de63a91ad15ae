// The map screens against the stand-in game server over a loopback socket, as a player
// meets them: the corps war asked from the expedition panel, its entry opening the map
// panel and status bar; the attack list with the server's free slots, a fleet added and
// handed to the formation screen; a cell tapped, its HUD's move, the dispatch panel's
// nearest fleet confirmed, the model's descent, the march's leg to its arrival; an attack
// from the arrived cell refused by the server; and the leave, which with a list open
// takes two backs. Each phase is a function; every request is checked by its bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "fleet/formation/FormatManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "player/Player.h"
#include "player/map/FleetMarch.h"
#include "player/map/GridPostion.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgClient.pb.h"
#include "strategy/map/SLGStatusBar_Model.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgFleet_View.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/Slg_Model.h"
#include "strategy/map/UISelectUnit.h"
#include "tests/hub/MapScreensWireRig.h"
#include "tests/support/UiRig.h"

namespace map_screens_end_to_end {

using Corvane::UI::UiTag;
using hub_testing::MapScreensWireRig;
using testing_support::MapWarScript;

constexpr std::int16_t kMap = 5500, kFleets = 5501, kBattle = 3006;
constexpr const char* kPanel = "UIRoot/UIManager/SLG/Layout";
constexpr const char* kBar = "UIRoot/UIManager/SLGStatusBar/layout/bg";
// The entry's first fleet stands on (2, 1), its second on the base (1, 1); (4, 1) is an
// empty cell beside the own wormhole.
constexpr std::int32_t kFirstFleet = 11;
constexpr std::int32_t kTargetX = 4, kTargetY = 1;

template <class M>
M parsed(const std::vector<std::uint8_t>& body) {
  M m;
  if (body.size() >= 4) m.ParseFromArray(body.data() + 4, static_cast<int>(body.size() - 4));
  return m;
}

std::string path(const char* root, const std::string& child) { return std::string(root) + "/" + child; }

Slg_Model& panelModel(MapScreensWireRig& rig) { return *rig.panel()->model; }

// From the expedition panel: the war state 5500/9 (false: not the world war), its 4023,
// the entry 5500/1 and its 4001, whose E_INTO_SLG opens the map panel; the panel's view
// window 5500/3 and the area push it brings; the status bar over the map.
void enterTheWar(MapScreensWireRig& rig) {
  ASSERT_TRUE(rig.wire.connected);
  rig.manager->Enter(UiTag::Expedition_View);
  rig.step();
  ASSERT_EQ(rig.current(), UiTag::Expedition_View);
  SlgManager::Find()->GetSlgState(false);
  ASSERT_TRUE(rig.wire.arrived(kMap, 9));
  EXPECT_EQ(rig.wire.lastBody(kMap, 9), std::vector<std::uint8_t>{0});
  ASSERT_TRUE(rig.until([&] { return rig.current() == UiTag::SLG; }));
  EXPECT_EQ(rig.wire.lastBody(kMap, 1), std::vector<std::uint8_t>{0});
  const Slg& slg = Slg::instance();
  EXPECT_EQ(slg.WarID, MapWarScript::kWarId);
  EXPECT_TRUE(slg.InCorpsWar());
  EXPECT_EQ(slg.selfCorpsID, MapWarScript::kSelf);
  ASSERT_TRUE(rig.wire.arrived(kMap, 3));
  ASSERT_TRUE(rig.until([] { return SlgManager::Info_num == 1; })) << "the first area push applied";
  rig.step();
  EXPECT_TRUE(rig.map.root->activeSelf());
  EXPECT_FALSE(rig.home->activeSelf());
  ASSERT_NE(rig.statusBar(), nullptr);
  EXPECT_EQ(rig.ui.text(path(kBar, "occupancy")), "25.00 %");
  EXPECT_EQ(rig.ui.text(path(kBar, "killScore")), "1");
  EXPECT_EQ(rig.ui.text(path(kBar, "remainTime")), Player::getRemainTime(1800))
      << "the entry's time: the push's 1790 is within the drift the model lets pass";
}

// The attack list: 5501/19 without a body, its 4520's three free slots after the two
// fleets on the map, no buy slot.
void openTheAttackList(MapScreensWireRig& rig) {
  const std::size_t asked = rig.wire.sentCount(kFleets, 19);
  ASSERT_TRUE(rig.ui.click(path(kPanel, "AtkButton")));
  ASSERT_TRUE(rig.wire.arrived(kFleets, 19, asked + 1));
  EXPECT_TRUE(rig.wire.lastBody(kFleets, 19).empty());
  ASSERT_TRUE(rig.until([] { return Slg::instance().CanUseCount == MapWarScript::kFreeSlots; }));
  rig.step();
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slgAtk);
  std::vector<std::int32_t> kinds;
  for (const auto& entry : panelModel(rig).atkFleet.items()) kinds.push_back(entry->ShowIndex());
  EXPECT_EQ(kinds, (std::vector<std::int32_t>{2, 2, 0, 0, 0})) << "two fleets, three free slots";
}

// A free slot chosen: 5501/7 with nothing after its ids, the 4002's fleet on the map and
// the formation screen opened on it; back to the map.
void addAFleet(MapScreensWireRig& rig) {
  ASSERT_TRUE(rig.ui.selectRow(path(kPanel, "AtkList"), 2));
  ASSERT_TRUE(rig.wire.arrived(kFleets, 7));
  EXPECT_TRUE(rig.wire.lastBody(kFleets, 7).empty()) << "no body, not even a size word";
  ASSERT_TRUE(rig.until([&] { return rig.current() == UiTag::Formation; }));
  EXPECT_NE(Slg::instance().GetAtkFleetMarch(MapWarScript::kAddedFleet), nullptr);
  EXPECT_EQ(Slg::instance().CanUseCount, MapWarScript::kFreeSlots - 1);
  EXPECT_TRUE(FormationEditTarget::ifslg);
  EXPECT_EQ(FormationEditTarget::slgFleetUID, MapWarScript::kAddedFleet);
  rig.manager->Back();
  rig.step();
  ASSERT_EQ(rig.current(), UiTag::SLG);
}

// The cell just selected: the marker on it with its coordinates, the HUD bound to it.
UISelectUnit* selected(MapScreensWireRig& rig, std::int32_t x, std::int32_t y) {
  SelectMapUnit* marker = SlgGrid::instance() ? SlgGrid::instance()->tar.get() : nullptr;
  EXPECT_NE(marker, nullptr);
  if (marker && marker->position) {
    EXPECT_EQ(marker->position->text, "[" + std::to_string(x) + "," + std::to_string(y) + "]");
  }
  UISelectUnit* hud = rig.hud();
  EXPECT_NE(hud, nullptr);
  if (hud) {
    EXPECT_EQ(hud->cur().key(), GridPostion::KeyOf(x, y));
  }
  return hud;
}

// A tap on the cell through the touch injector.
UISelectUnit* tapTheCell(MapScreensWireRig& rig, std::int32_t x, std::int32_t y) {
  rig.tapCell(x, y);
  return selected(rig, x, y);
}

// The engine path of an object, as a click finds it.
std::string enginePath(const plat::GameObject& object) {
  std::string found = object.name();
  for (const plat::GameObject* up = object.parent(); up; up = up->parent()) found = up->name() + "/" + found;
  return found;
}

// A click on the HUD's shown button; the dispatch panel its command opens.
SlgFleet_Model* openDispatch(MapScreensWireRig& rig, plat::GameObject* button) {
  if (!button) {
    ADD_FAILURE() << "no such button";
    return nullptr;
  }
  EXPECT_TRUE(rig.ui.click(enginePath(*button)));
  rig.step();
  Slg_View* panel = rig.panel();
  auto* dispatch = panel ? dynamic_cast<SlgFleet_View*>(panel->dispatchPanel()) : nullptr;
  EXPECT_NE(dispatch, nullptr);
  return dispatch ? dispatch->model.get() : nullptr;
}

// Moves the nearest fleet to the cell: HUD, dispatch, confirm, the model's descent, 5501/8
// with the leg, its 4009; 5501/9 when the leg's time runs out and the arrival.
void marchToTheCell(MapScreensWireRig& rig) {
  UISelectUnit* hud = tapTheCell(rig, kTargetX, kTargetY);
  ASSERT_NE(hud, nullptr);
  // The player reads the HUD before choosing: past the first selection's HUD, which the
  // grid shows again 0.1 s after it made the marker.
  rig.stepFor(0.5f);
  SlgFleet_Model* dispatch = openDispatch(rig, hud->moveAtkBtn.get());
  ASSERT_NE(dispatch, nullptr);
  ASSERT_TRUE(dispatch->curFleet);
  EXPECT_EQ(dispatch->curFleet->uid(), kFirstFleet) << "the nearer of the two, on (2, 1)";
  EXPECT_EQ(dispatch->disProperty.get(), "2");
  EXPECT_EQ(dispatch->gridPosProperty.get(), "(4,1)");
  EXPECT_EQ(rig.ui.text(path(kPanel, "SlgFleetUI/Dis")), "2");

  ASSERT_TRUE(rig.ui.click(path(kPanel, "SlgFleetUI/Done")));
  ASSERT_GT(dispatch->atkFleet.size(), 0u) << "the other fleets stay listed";
  for (const auto& entry : dispatch->atkFleet.items()) EXPECT_NE(entry->uid(), kFirstFleet);
  ASSERT_TRUE(rig.ui.click(path(kPanel, "SlgFleetUI/Cancel")));
  const std::shared_ptr<FleetMarch> march = Slg::instance().GetAtkFleetMarch(kFirstFleet);
  ASSERT_NE(march, nullptr);
  plat::GameObject* model = SlgArmyMarch::instance()->ModelOf(*march);
  ASSERT_NE(model, nullptr) << "the fleet's model on the map";
  const float height = model->transform().position().y;
  rig.step();
  EXPECT_LT(model->transform().position().y, height) << "the model comes down";
  EXPECT_EQ(rig.wire.handedCount(kFleets, 8), 0u) << "nothing sent while it does";
  ASSERT_TRUE(rig.stepUntil(10.0f, [&] { return rig.wire.handedCount(kFleets, 8) == 1; })) << "sent once it is down";
  ASSERT_TRUE(rig.wire.arrived(kFleets, 8));
  const auto asked = parsed<Proto::CLIENT_LOGIC_SLG_MARCH>(rig.wire.lastBody(kFleets, 8));
  EXPECT_EQ(asked.uid(), kFirstFleet);
  EXPECT_EQ(asked.formationtype(), FleetMarch::kAttack);
  EXPECT_EQ(asked.x(), 2);
  EXPECT_EQ(asked.y(), 1);
  EXPECT_EQ(asked.endx(), kTargetX);
  EXPECT_EQ(asked.endy(), kTargetY);

  ASSERT_TRUE(rig.until([&] { return march->state == 1; })) << "the 4009 starts the leg";
  EXPECT_EQ(march->totalTime(), MapWarScript::kMarchSeconds);
  ASSERT_TRUE(rig.stepUntil(10.0f, [&] { return rig.wire.handedCount(kFleets, 9) == 1; })) << "the leg's time ran out";
  ASSERT_TRUE(rig.wire.arrived(kFleets, 9));
  const auto check = parsed<Proto::CLIENT_LOGIC_GET_MARCH_STATE>(rig.wire.lastBody(kFleets, 9));
  EXPECT_EQ(check.uid(), kFirstFleet);
  ASSERT_TRUE(rig.until([&] { return march->state != 1; })) << "the check's 4009 ends the leg";
  ASSERT_TRUE(rig.stepUntil(10.0f, [&] { return march->state == 0; })) << "at rest on the cell";
  EXPECT_EQ(march->starX, kTargetX);
  EXPECT_EQ(march->starY, kTargetY);
  EXPECT_FALSE(hud->moveAtkBtn->activeSelf()) << "the confirmed move hid the HUD until the next selection";
  EXPECT_FALSE(hud->atkBtn->activeSelf());
}

// From the arrived cell, which is not the player's: the HUD's attack, the dispatch
// panel's confirm, 3006/27 with the fleet and the cell; the server's refusal shown as
// its warning, the status bar shown again.
void attackFromTheCell(MapScreensWireRig& rig) {
  // A new selection decides the buttons over the fleet that now stands there.
  UISelectUnit* hud = tapTheCell(rig, kTargetX, kTargetY);
  ASSERT_NE(hud, nullptr);
  SlgFleet_Model* dispatch = openDispatch(rig, hud->atkBtn.get());
  ASSERT_NE(dispatch, nullptr);
  ASSERT_TRUE(dispatch->curFleet);
  EXPECT_EQ(dispatch->curFleet->uid(), kFirstFleet);
  EXPECT_TRUE(dispatch->IsAttackProperty.get());
  testing_support::takeBannerWarning();
  ASSERT_TRUE(rig.ui.click(path(kPanel, "SlgFleetUI/Done")));
  ASSERT_TRUE(rig.wire.arrived(kBattle, 27));
  const auto asked = parsed<Proto::CLIENT_LOGIC_GET_DEF_COLONIZE_OR_FORMATION>(rig.wire.lastBody(kBattle, 27));
  EXPECT_EQ(asked.formation_type(), FleetMarch::kAttack);
  EXPECT_EQ(asked.uid(), kFirstFleet);
  EXPECT_EQ(asked.x(), kTargetX);
  EXPECT_EQ(asked.y(), kTargetY);
  EXPECT_EQ(Slg_View::lastFid, kFirstFleet);
  std::string warning;
  ASSERT_TRUE(rig.until([&] { return !(warning = testing_support::takeBannerWarning()).empty(); }));
  EXPECT_EQ(warning, MapWarScript::kDefenderRefused);
  ASSERT_NE(rig.statusBar(), nullptr);
  EXPECT_TRUE(rig.statusBar()->model->UIState()) << "the refused battle leaves the map with its bar";
  EXPECT_EQ(rig.current(), UiTag::SLG);
}

TEST(MapScreensEndToEnd, AFleetAddedAndAnotherDispatchedToItsArrival) {
  MapScreensWireRig rig;
  ASSERT_NO_FATAL_FAILURE(enterTheWar(rig));
  ASSERT_NO_FATAL_FAILURE(openTheAttackList(rig));
  ASSERT_NO_FATAL_FAILURE(addAFleet(rig));
  ASSERT_NO_FATAL_FAILURE(marchToTheCell(rig));
}

TEST(MapScreensEndToEnd, AnAttackFromTheArrivedCellIsAskedAndRefused) {
  MapScreensWireRig rig;
  ASSERT_NO_FATAL_FAILURE(enterTheWar(rig));
  ASSERT_NO_FATAL_FAILURE(marchToTheCell(rig));
  ASSERT_NO_FATAL_FAILURE(attackFromTheCell(rig));
}

// With the attack list open the status bar's back first closes the list and sends
// nothing; the second leaves: 5500/2 without a body, the map put away, the expedition
// panel back.
TEST(MapScreensEndToEnd, LeavingWithAListOpenTakesTwoBacks) {
  MapScreensWireRig rig;
  ASSERT_NO_FATAL_FAILURE(enterTheWar(rig));
  ASSERT_NO_FATAL_FAILURE(openTheAttackList(rig));
  const std::string back = path(kBar, "back");
  ASSERT_TRUE(rig.ui.click(back));
  rig.stepFor(0.2f);
  EXPECT_EQ(Slg_Model::slgMode, SlgShowMode::slg) << "the list closed";
  EXPECT_EQ(rig.current(), UiTag::SLG);
  EXPECT_EQ(rig.wire.sentCount(kMap, 2), 0u);

  ASSERT_TRUE(rig.ui.click(back));
  ASSERT_TRUE(rig.wire.arrived(kMap, 2));
  EXPECT_TRUE(rig.wire.lastBody(kMap, 2).empty());
  EXPECT_EQ(rig.wire.sentCount(kMap, 12), 0u) << "the corps war is no drill war";
  ASSERT_TRUE(rig.until([&] { return rig.current() == UiTag::Expedition_View; }));
  EXPECT_FALSE(rig.map.root->activeSelf());
  EXPECT_FALSE(rig.map.camera->activeSelf());
  EXPECT_TRUE(rig.statusBar() == nullptr || !rig.statusBar()->model->UIState()) << "the bar went with the map";
}

}  // namespace map_screens_end_to_end
