/*
 * Covers the solo map's guide conditions and its own-view action. The conditions read the Slg
 * singleton, so each case builds a small model that resets it, adds own ships as the case asks and
 * resets it again at the end. The action is followed through a recording request sender, which
 * shows what it would send to the server and that its follow-up stays unrun.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tables/rows/Refinery.h"
#include "core/tables/rows/ColonizeStation.h"
#include "guide/trigger/GetSoloOurView.h"
#include "guide/trigger/MoveSlgCameraToPos.h"
#include "guide/trigger/SlgColonizeConditions.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapWire.h"

namespace {

using Corvane::Trigger::ConditionFactory;

// Resetting at both ends keeps one case's ships out of the next.
struct GuideModel {
  GuideModel() {
    Slg::ResetForTests();
    RegisterMapGuideConditions();
  }
  ~GuideModel() { Slg::ResetForTests(); }

  // An own colonize ship on the map whose station has, or has not, placed a refinery.
  void colonize(std::int32_t uid, bool placedRefinery) {
    auto station = std::make_shared<ColonizeStation>();
    station->uid = uid;
    auto refinery = std::make_shared<RefineBuilding>();
    // The refinery exists in the station either way; its position alone tells placed from not
    // placed, 12 against 0. A condition that merely looked for a building would fail the "idle"
    // case.
    refinery->positionX = placedRefinery ? 12.0f : 0.0f;
    station->buildings.insert_or_assign(std::int8_t{1}, refinery);
    auto march = std::make_shared<FleetMarch>(std::make_shared<FleetColon>(station, Player::CS_SLGMAP), 1);
    Slg::instance().slgColonMarth.insert_or_assign(uid, march);
  }

  // The tag decides which cast succeeds, so the flag reaches just the field of the condition that
  // was made.
  static bool check(std::int32_t tag, bool flag) {
    std::shared_ptr<Corvane::Trigger::Condition> condition = ConditionFactory::Create(tag);
    if (auto* ships = dynamic_cast<SlgHasColonizeShip*>(condition.get())) ships->needColonizeShip = flag;
    if (auto* refine = dynamic_cast<SlgColonizeHasRefine*>(condition.get())) refine->needRefine = flag;
    return condition->checkCondition();
  }
};

TEST(SlgSolo, TheColonizeConditionsCompareTheMapWithTheirFlag) {
  struct Case {
    const char* ships;  // "" none, "idle" a ship without a placed refinery, "refine" one with
    std::int32_t tag;
    bool flag;
    bool holds;
  };
  // A condition holds when the state of the map equals its flag. With no ships, "has a ship" is
  // false, so flag false holds and flag true does not.
  const Case cases[] = {
      {"", SlgHasColonizeShip::kTag, false, true},        {"", SlgHasColonizeShip::kTag, true, false},
      {"idle", SlgHasColonizeShip::kTag, true, true},     {"idle", SlgHasColonizeShip::kTag, false, false},
      {"", SlgColonizeHasRefine::kTag, true, false},      {"", SlgColonizeHasRefine::kTag, false, true},
      {"idle", SlgColonizeHasRefine::kTag, true, false},  {"refine", SlgColonizeHasRefine::kTag, true, true},
      {"refine", SlgColonizeHasRefine::kTag, false, false},
  };
  for (const Case& c : cases) {
    GuideModel model;
    // Copied to a string so that == compares the text and not the pointers.
    const std::string ships = c.ships;
    if (ships == "idle") model.colonize(3, false);
    // Ship 3 has no placed refinery and ship 4 has one: a single placed refinery among the ships
    // is enough.
    if (ships == "refine") {
      model.colonize(3, false);
      model.colonize(4, true);
    }
    EXPECT_EQ(GuideModel::check(c.tag, c.flag), c.holds) << c.tag << " ships '" << c.ships << "' flag " << c.flag;
  }
}

TEST(SlgSolo, TheConditionsNameThemselvesWithTheirFlag) {
  SlgHasColonizeShip ships;
  ships.needColonizeShip = true;
  SlgColonizeHasRefine refine;
  EXPECT_EQ(ships.ToString(), "SlgHasColonizeShip needColonizeShipTrue");
  EXPECT_EQ(refine.ToString(), "SlgColonizeHasRefine needRefineFalse");
}

TEST(SlgSolo, TheOwnViewActionAsksOnceAndRunsNoChain) {
  testing_support::installMapManager();
  std::vector<testing_support::MapRequest> sent;
  SetGameRequestSender([&sent](Corvane::Net::ByteBuffer& payload, std::int16_t main, std::int32_t) {
    sent.push_back(testing_support::decodeMapRequest(payload, main));
  });
  RegisterMapGuideActions();
  std::shared_ptr<Corvane::Trigger::Action> view = Corvane::Trigger::ActionFactory::Create(GetSoloOurView::kTag);
  ASSERT_NE(dynamic_cast<GetSoloOurView*>(view.get()), nullptr);
  struct Counted : Corvane::Trigger::Action {
    int runs = 0;
    void action() override { ++runs; }
  };
  auto next = std::make_shared<Counted>();
  // Attached only to show that it is not run: unlike the camera move, this action does not go on
  // to its follow-up.
  view->callBackAction = next;
  view->action();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].main, 5504);
  EXPECT_EQ(sent[0].sub, 3u);
  EXPECT_EQ(next->runs, 0);
  // The sender refers to the local list of requests, so it is taken out before that list goes
  // away.
  SetGameRequestSender({});
  testing_support::uninstallMapManager();
}

}  // namespace
