// The march display: placement on a cell, the march ticks and their registration,
// the end states of a leg, the transfer effect, ticks left behind by dropped records,
// the ship models on a fleet's model and the owner's name on a foreign arrow.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "platform/ui/template/Template.h"
#include "player/map/MarchDisplay.h"
#include "net/ByteBuffer.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "proto/SlgClient.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "platform/ui/Label.h"
#include "player/fleets/Formation.h"
#include "strategy/map/FleetOffset.h"
#include "strategy/map/MarchDisplayParts.h"
#include "strategy/map/MapUnit.h"
#include "strategy/map/RefreshFleetModel.h"
#include "strategy/map/SlgArrows.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MarchRig.h"
#include "tests/support/MapTickRig.h"
#include "tests/support/MapWire.h"
#include "ui/services/TemplateFiles.h"

namespace {

using testing_support::MarchRig;

// Fleets on one cell are spread by a third of the cell size so that their models do not overlap.
// The place depends on name and kind together: "01" stands in a corner for kind 1 and at an edge
// for kind 2, while "05" is the same for both. A name or kind without a place, such as "06" or
// kind 4, gives a zero offset.
TEST(SlgMarchDisplay, FleetsShareACellByNameAndKind) {
  const float a = SlgGrid::kDefaultCellSize / 3.0f;
  struct Case {
    const char* name;
    std::int32_t kind;
    plat::Vector3 offset;
  } cases[] = {
      {"01", 1, {-a, 20, -a}}, {"02", 1, {a, 20, -a}}, {"03", 1, {0, 20, 0}}, {"04", 1, {-a, 20, a}},
      {"05", 1, {a, 15, a}},   {"01", 2, {0, 11, -a}}, {"02", 2, {-a, 11, 0}}, {"03", 2, {a, 11, 0}},
      {"04", 2, {0, 11, a}},   {"05", 2, {a, 15, a}},  {"06", 1, {0, 0, 0}},   {"06", 2, {0, 0, 0}},
      {"", 4, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(FleetOffset::SetOffset(c.name, c.kind).Equals(c.offset)) << c.name << " kind " << c.kind;
  }
}

// Registration has to be repeatable, because a second subscription would advance a march twice per
// step. The march tick and the retreat tick are separate registrations, so a record in retreat
// accounts for two.
TEST(SlgMarchDisplay, AddTimeHandlerRegistersOnceAndOnlyWhileMarching) {
  MarchRig rig;
  auto standing = rig.attack(1, 1, {2, 2}, {2, 2}, 0);
  standing->AddTimeHandler();
  EXPECT_EQ(rig.ticks(), 0u) << "state 0 registers nothing";
  auto moving = rig.attack(2, 2, {2, 2}, {4, 2}, 10);
  moving->AddTimeHandler();
  moving->AddTimeHandler();
  EXPECT_EQ(rig.ticks(), 1u);
  moving->curState(3);
  moving->RepreatTime(0.1f);
  moving->AddRepreatTimeHandler(false);
  moving->AddRepreatTimeHandler(false);
  EXPECT_EQ(rig.ticks(), 2u);
  // Five steps of 0.02 s use up the retreat time of 0.1 s; the state falls back to 0 and the
  // second handler takes itself off.
  rig.h.fixedSteps(5);
  EXPECT_EQ(moving->curState(), 0) << "the retreat counted down";
  EXPECT_FALSE(moving->haveHandel2);
}

// How a leg ends depends on whose it is and how long it lasts. A leg of 0 s finishes on its first
// step, an own leg with a duration sends a check and waits for the answer, and a foreign one
// finishes by itself and takes its list entry and arrow with it.
TEST(SlgMarchDisplay, LegsFinishByKind) {
  MarchRig rig;
  std::vector<std::pair<std::int32_t, std::int32_t>> checks;
  // Records the checks as pairs of kind and uid, so the pair (1, 2) below is the attack fleet with
  // uid 2.
  FleetMarch::sendMarchCheck = [&](std::int32_t kind, std::int32_t uid) { checks.emplace_back(kind, uid); };
  int arrived = 0;
  auto heard = Messenger::AddListener(EGameEvent::E_SlgFleet_Arrive, Listener<>(&rig, "arrive", [&] { ++arrived; }));

  auto instant = rig.attack(1, 1, {2, 2}, {4, 2}, 0);
  // Set by hand because AddTimeHandler registers nothing for state 0, and the finish has to come
  // from a tick.
  instant->state = 1;
  instant->AddTimeHandler();
  rig.h.fixedSteps(1);
  EXPECT_TRUE(checks.empty()) << "a leg of 0 s finishes without a check";
  EXPECT_EQ(instant->startKey(), GridPostion::KeyOf(4, 2));
  EXPECT_EQ(arrived, 1);

  auto own = rig.attack(2, 2, {2, 2}, {4, 2}, 1);
  own->AddTimeHandler();
  // Fifty steps of 0.02 s make exactly 1 s, which is not yet past the leg's end; the check goes
  // out on the next step.
  rig.h.fixedSteps(50);
  EXPECT_TRUE(checks.empty());
  rig.h.fixedSteps(1);
  ASSERT_EQ(checks.size(), 1u) << "a 1 s leg checks on step 51";
  EXPECT_EQ(checks[0], std::make_pair(1, 2));
  rig.h.fixedSteps(100);
  EXPECT_EQ(checks.size(), 1u) << "one check while the answer is awaited";

  Proto::SlgMarch record;
  record.set_march_id("u9_1");
  record.set_end_x(3);
  record.set_total_time(1);
  auto foreign = std::make_shared<FleetMarch>(record);
  Slg::instance().OtherFleets.push_back(foreign);
  // Puts the arrow up first; without it, its absence at the end would prove nothing.
  rig.display().ShowOtherFleetModel();
  foreign->AddTimeHandler();
  rig.h.fixedSteps(51);
  EXPECT_EQ(checks.size(), 1u) << "a foreign march never checks";
  EXPECT_TRUE(Slg::instance().OtherFleets.empty()) << "it finished and left the list";
  EXPECT_FALSE(rig.display().otherFleet.contains("u9_1")) << "with its arrow";
}

// Collecting is state 2 and asks for all of it at once: an own cell, minerals on it, no base and
// no fortress. The last three rows have 5 minerals each, so it is the base, the fortress or the
// foreign corps that keeps the ship at state 0, not a lack of minerals.
TEST(SlgMarchDisplay, AColonizeShipCollectsOnlyOnAnOwnCellWithMinerals) {
  struct Case {
    const char* what;
    GridPostion cell;
    const char* corps;
    std::int32_t mineral;
    bool fortress;
    std::int32_t state;
  } cases[] = {{"own with mineral", {3, 3}, MarchRig::kCorps, 1, false, 2},
               {"own without", {3, 3}, MarchRig::kCorps, 0, false, 0},
               {"base", {0, 0}, MarchRig::kCorps, 5, false, 0},
               {"fortress", {3, 3}, MarchRig::kCorps, 5, true, 0},
               {"foreign", {3, 3}, "c2", 5, false, 0}};
  for (const Case& c : cases) {
    MarchRig rig;
    MarchRig::holdCell(c.cell.m_x, c.cell.m_y, c.corps)->set_mineral(c.mineral);
    if (c.fortress) Slg::instance().slgFortress.insert_or_assign(c.cell.key(), std::make_shared<Fortress>());
    auto station = std::make_shared<ColonizeStation>();
    station->uid = 40;
    auto march = std::make_shared<FleetMarch>(std::make_shared<FleetColon>(station, 2), 1);
    MarchRig::leg(*march, {1, 1}, c.cell, 5, 0.0f);
    // Called directly, so no ticks or listener are involved and only the choice of the end state
    // is tested.
    march->OnFinish();
    EXPECT_EQ(march->curState(), c.state) << c.what;
  }
}

// The flag selects both the effect and its time: false shows the space teleport for 2 s, true the
// gate teleport for more than 4 s. Playing it again must cancel the running wait, or the first
// wait would take the second effect away early.
TEST(SlgMarchDisplay, ATransferEffectEndsAfterItsTimeAndASecondStartsTheWaitAnew) {
  MarchRig rig;
  auto march = rig.attack(1, 1, {2, 2}, {4, 4}, 0);
  SlgArmyMarch& display = rig.display();
  display.PlayTransEffect(march, false);
  ASSERT_TRUE(display.transEffect.get());
  EXPECT_EQ(display.transEffect->name(), "shanguang_01");
  rig.h.advance(1.9f);
  EXPECT_TRUE(display.transEffect.get());
  rig.h.advance(0.2f);
  EXPECT_FALSE(display.transEffect.get()) << "2 s for a space teleport";

  display.PlayTransEffect(march, true);
  rig.h.advance(4.0f);
  display.PlayTransEffect(march, true);
  EXPECT_EQ(display.transEffect->name(), "Gate_Teleport_AttackTeam");
  // Eight seconds after the first gate effect but only four after the second, so the effect is
  // still there; at 4.6 s after the second it is gone.
  rig.h.advance(4.0f);
  EXPECT_TRUE(display.transEffect.get()) << "the wait started anew";
  rig.h.advance(0.6f);
  EXPECT_FALSE(display.transEffect.get());
}

// A march can outlive its place in the model through pointers held elsewhere. Both ways of
// dropping it, removing one fleet and emptying the whole model, therefore have to unsubscribe it,
// as losing the model's reference alone would not stop its tick.
TEST(SlgMarchDisplay, DroppedMarchesLeaveNoTicksBehind) {
  MarchRig rig;
  Slg& slg = Slg::instance();
  auto first = rig.attack(1, 1, {2, 2}, {4, 2}, 10);
  auto second = rig.attack(2, 2, {2, 2}, {4, 2}, 10);
  first->AddTimeHandler();
  second->AddTimeHandler();
  ASSERT_EQ(rig.ticks(), 2u);
  RemoveFleetFromMap(1, true, true);
  EXPECT_FALSE(slg.slgAtkMarth.contains(1));
  EXPECT_EQ(rig.ticks(), 1u) << "removed";
  slg.CleanAll();
  EXPECT_EQ(rig.ticks(), 0u) << "cleaned";
  EXPECT_FALSE(second->haveHandel);
  rig.h.fixedSteps(10);
  EXPECT_FLOAT_EQ(second->pastTime(), 0.0f) << "a dropped record held elsewhere stays still";
}

// Sends a withdrawal reply through the handler itself. Two marches with the same leg run side by
// side: after ten steps the withdrawn one still reads 0 while the kept one has advanced, so the
// removal went by uid and did not empty the tick.
TEST(SlgMarchDisplay, AWithdrawalTakesOffItsMarchsTicksAndLeavesTheOthersTicking) {
  MarchRig rig;
  auto withdrawn = rig.attack(1, 1, {2, 2}, {4, 2}, 10);
  auto kept = rig.attack(2, 2, {2, 2}, {4, 2}, 10);
  withdrawn->AddTimeHandler();
  kept->AddTimeHandler();
  ASSERT_EQ(rig.ticks(), 2u);
  Proto::LOGIC_CLIENT_REMOVE_FORMATION removal;
  removal.mutable_result_info()->set_is_success(true);
  removal.set_uid(1);
  removal.set_formation_type(FleetMarch::kAttack);
  Corvane::Net::ByteBuffer reply(testing_support::mapReply(4005, removal, testing_support::MapTail().flag(false).bytes()));
  SlgManager manager;
  manager.SLG_REMOVEFLEET_RSP(reply);
  EXPECT_FALSE(Slg::instance().slgAtkMarth.contains(1));
  EXPECT_EQ(rig.ticks(), 1u);
  rig.h.fixedSteps(10);
  EXPECT_FLOAT_EQ(withdrawn->pastTime(), 0.0f);
  EXPECT_GT(kept->pastTime(), 0.0f);
}

TEST(SlgMarchDisplay, WaitForShowFleetModleShowsTheModelsHalfASecondLater) {
  MarchRig rig;
  rig.attack(1, 3, {2, 2}, {2, 2}, 0);
  SlgArmyMarch& display = rig.display();
  display.StartRoutine(display.WaitForShowFleetModle());
  rig.h.advance(0.4f);
  EXPECT_FALSE(display.fleetATKModel.contains(1));
  rig.h.advance(0.2f);
  EXPECT_TRUE(display.fleetATKModel.contains(1));
}

// The map manager sends a model's march (5501/8 from the march's start cell) while it
// is initialised; after UnInitialize a descent sends nothing.
TEST(SlgMarchDisplay, AHiddenModelsMarchGoesOutThroughTheManagerUntilItIsUninitialised) {
  testing_support::MapTickRig rig;
  std::vector<testing_support::MapRequest> sent;
  // The sender keeps a reference to the local vector, which is why the test ends by setting an
  // empty one; a later request would otherwise write to a vector that is gone.
  SetGameRequestSender([&](Corvane::Net::ByteBuffer& payload, std::int16_t main, std::int32_t) {
    sent.push_back(testing_support::decodeMapRequest(payload, main));
  });
  auto march = std::make_shared<FleetMarch>(std::make_shared<AtkFleet>(), 7, 1);
  march->starX = 2;
  march->starY = 3;
  plat::GameObject& model = rig.scene.h.engine().CreateObject("7");
  // An inactive model cannot come down, so the march is sent at once and playDown stays false.
  model.SetActive(false);
  MapUnit& unit = MapUnit::InitMapUnit(model, ViewKind::ATK_FLEET_MODEL);
  unit.InitDelayDraw(march, 8, 9);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].sub, 8);
  const auto request = sent[0].as<Proto::CLIENT_LOGIC_SLG_MARCH>();
  // Packs the four one-digit coordinates into one number: start (2, 3) and target (8, 9) give 2000
  // + 300 + 80 + 9 = 2389, and a swapped pair would change it.
  EXPECT_EQ(request.x() * 1000 + request.y() * 100 + request.endx() * 10 + request.endy(), 2389);
  EXPECT_EQ(request.uid(), 7);
  EXPECT_EQ(request.formationtype(), FleetMarch::kAttack);
  EXPECT_FALSE(unit.playDown);

  GeneralManager::UnInitialize();
  // The same call as before, so the uninitialised manager is the only reason that the count stays
  // at 1.
  unit.InitDelayDraw(march, 8, 9);
  EXPECT_EQ(sent.size(), 1u);
  SetGameRequestSender({});
}

// Follows the display's containers through a round: own fleets become models keyed by uid, foreign
// ones arrows keyed by march id, and company lines are held under the same march id in a map of
// their own.
TEST(SlgMarchDisplay, RecordsShowAsModelsAndArrows) {
  MarchRig rig;
  Slg& slg = Slg::instance();
  auto resting = rig.attack(1, 3, {2, 2}, {2, 2}, 0);
  auto home = rig.attack(2, 1, {0, 0}, {0, 0}, 0);
  Proto::SlgMarch record;
  record.set_march_id("u9_1");
  // The colour mark belongs to the name here and must reach the arrow's key unchanged.
  record.set_role_name("[ff0000]Raider");
  record.set_start_x(5);
  record.set_end_x(6);
  record.set_total_time(30);
  slg.OtherFleets.push_back(std::make_shared<FleetMarch>(record));
  SlgArmyMarch& display = rig.display();
  display.ShowFleetModel();
  plat::GameObject* model = display.fleetATKModel[1].get();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->name(), "1");
  EXPECT_TRUE(model->activeSelf());
  // The offset (0, 20, 0) is the place of "03" of kind 1 in the offset table: above the cell's
  // centre at height 20.
  EXPECT_TRUE(model->transform().localPosition().Equals(SlgArmyMarch::CellCenter(2, 2) + plat::Vector3{0, 20, 0}));
  EXPECT_FLOAT_EQ(model->transform().localScale().x, 12.0f);
  // A fleet resting at the base keeps its model, but inactive; a missing entry would mean
  // something else to the code that sends marches.
  EXPECT_FALSE(display.fleetATKModel[2]->activeSelf()) << "hidden on the base cell";
  plat::GameObject* arrow = display.otherFleet["u9_1"].get();
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->GetComponent<SlgArrows>()->key, "[ff0000]Raider");
  display.DrawCompanyLine();
  EXPECT_TRUE(display.othermarchLines.contains("u9_1"));
  display.ChangeOtherLine(slg.OtherFleets[0]);
  EXPECT_FALSE(display.othermarchLines.contains("u9_1")) << "a turned-back line is dropped";
  // Splits a cell key into its coordinates: 1207 / 100 is 12 and the remainder is 7.
  display.SetTarpos(1207);
  EXPECT_EQ(display.tarPosx, 12);
  EXPECT_EQ(display.tarPosy, 7);
  display.ClearFleetModel();
  EXPECT_TRUE(display.fleetATKModel.empty());
  EXPECT_TRUE(display.otherFleet.contains("u9_1")) << "foreign arrows end with their marches";
}

}  // namespace

namespace {

// The map manager made and running, its march requests (5501/8) recorded.
struct MarchRequests {
  // The managers are brought up before the sender is set, and the sender holds this object's
  // address, so a MarchRequests must stay where it was made for as long as it records.
  MarchRequests() {
    GeneralManager::InitManager();
    GeneralManager::Initialize();
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t main, std::int32_t) {
      const testing_support::MapRequest request = testing_support::decodeMapRequest(payload, main);
      if (request.main == 5501 && request.sub == 8) sent.push_back(request.as<Proto::CLIENT_LOGIC_SLG_MARCH>());
    });
  }
  // Takes the sender away before the managers are reset, so a request sent during the reset cannot
  // reach this object's vector.
  ~MarchRequests() {
    SetGameRequestSender({});
    GeneralManager::ResetForTests();
  }
  std::vector<Proto::CLIENT_LOGIC_SLG_MARCH> sent;
};

// An active model first comes down and its march is sent on landing; with an inactive model or
// none at all the march goes out at once. In each case one order must yield exactly one request,
// hence the running count from 1 to 4.
TEST(SlgMarchDisplay, AMarchIsSentWhenItsModelHasComeDownOrAtOnceWhenItCannotDescend) {
  MarchRig rig;
  MarchRequests requests;
  const std::vector<Proto::CLIENT_LOGIC_SLG_MARCH>& sent = requests.sent;
  SlgArmyMarch& display = rig.display();
  auto hovering = rig.attack(1, 3, {2, 2}, {2, 2}, 0);
  auto home = rig.attack(2, 1, {0, 0}, {0, 0}, 0);
  display.ShowFleetModel();
  // Sets the target that DrwaLineFoward uses: key 405 is the cell (4, 5), found again as endx 4
  // and endy 5.
  display.SetTarpos(405);

  display.DrwaLineFoward(hovering);
  MapUnit& unit = *display.fleetATKModel[1]->GetComponent<MapUnit>();
  EXPECT_TRUE(unit.playDown);
  int steps = 0;
  // The limit of 200 steps ends the loop if the model never lands, and the size check then reports
  // it.
  while (sent.empty() && steps < 200) {
    rig.h.fixedSteps(1);
    ++steps;
  }
  ASSERT_EQ(sent.size(), 1u);
  // The count fits a step that takes 4 percent of the height still left: 20 * 0.96^73 is about
  // 1.02 and 20 * 0.96^74 about 0.98, the first value below 1, where the march is sent.
  EXPECT_NEAR(steps, 74, 1) << "from height 20 by 0.04 a step";
  EXPECT_LT(display.fleetATKModel[1]->transform().position().y, 1.0f);
  EXPECT_TRUE(sent[0].uid() == 1 && sent[0].endx() == 4 && sent[0].endy() == 5);
  EXPECT_FALSE(unit.playDown);
  // The sending step has cleared playDown, so further steps must not send the march again.
  rig.h.fixedSteps(10);
  EXPECT_EQ(sent.size(), 1u) << "once";

  display.DrwaLineFoward(home);
  EXPECT_EQ(sent.size(), 2u) << "a model hidden at the base sends at once";

  // Starts another descent from a new cell and cuts it short: SendMoveMsg sends the waiting march
  // without the landing. The unit taken earlier is used again, so showing the fleets a second time
  // has to keep the model and not build a new one.
  hovering->starX = 3;
  display.ShowFleetModel();
  display.DrwaLineFoward(hovering);
  unit.SendMoveMsg();
  EXPECT_EQ(sent.size(), 3u) << "leaving the map sends a descending model's march";

  // Added after the last ShowFleetModel, so this fleet has a record but no model.
  auto unmodelled = rig.attack(3, 2, {2, 2}, {2, 2}, 0);
  display.DrwaLineFoward(unmodelled);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[3].uid(), 3) << "no model: no descent";
}

}  // namespace

namespace {

// The package's fleet model holds anchors for each count of formations, one to six (one
// per transport track), and a foreign fleet's arrow pins a label with its owner's name.
TEST(SlgMarchDisplay, TheFleetModelHoldsShipAnchorsAndTheArrowNamesItsOwner) {
  // Catches warnings from building the models; the test demands none at its end.
  testing_support::LogCapture log;
  MarchRig rig;
  rig.attack(1, 1, {2, 2}, {2, 2}, 0);
  Proto::SlgMarch record;
  record.set_march_id("u9_1");
  record.set_role_name("Raider");
  record.set_start_x(5);
  record.set_end_x(6);
  record.set_total_time(30);
  Slg::instance().OtherFleets.push_back(std::make_shared<FleetMarch>(record));
  SlgArmyMarch& display = rig.display();
  display.ShowFleetModel();
  rig.h.frames(1);

  plat::GameObject* model = display.fleetATKModel[1].get();
  ASSERT_TRUE(model);
  auto* ships = model->GetComponent<RefreshFleetModel>();
  ASSERT_NE(ships, nullptr);
  ASSERT_EQ(ships->Pos.size(), 6u);
  ASSERT_NE(ships->Temp.get(), nullptr);
  // Entry n serves n + 1 formations, so the first holds one anchor and the sixth holds six.
  for (std::size_t n = 0; n < ships->Pos.size(); ++n) {
    ASSERT_NE(ships->Pos[n].get(), nullptr) << n;
    EXPECT_EQ(ships->Pos[n]->childCount(), n + 1) << "anchors for " << n + 1 << " formations";
  }
  for (int i = 0; i < 3; ++i) ships->useFleet.emplace_back(&rig.h.engine().CreateObject("ship_22_01"));
  // The argument is an index, not a count: 2 selects the anchors for three formations, and the
  // third ship goes to the child named "3".
  ships->SetParent(2);
  EXPECT_EQ(ships->useFleet[2]->transform().parent(), &ships->Pos[2]->FindChild("3")->transform());

  plat::GameObject* arrow = display.otherFleet["u9_1"].get();
  ASSERT_TRUE(arrow);
  const SlgArrows& marker = *arrow->GetComponent<SlgArrows>();
  ASSERT_NE(marker.m_mark.get(), nullptr) << "the arrow's label carries the owner's name";
  ASSERT_NE(marker.m_mark->nameLabel.get(), nullptr);
  // The label shows the plain role name of the record, so text and record are linked all the way
  // from the model to the screen.
  EXPECT_EQ(marker.m_mark->nameLabel->text, "Raider");
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

// The scale is looked up by the model's name. It can be 0, as for "m_ship_01_01", so callers
// cannot count on a visible size.
TEST(SlgMarchDisplay, ShipModelsTakeTheScaleOfTheFirstRowNamingThem) {
  const std::pair<const char*, float> cases[] = {{"m_ship_03_01", 0.9f}, {"xl_ship_09_02", 0.7f}, {"ship_19_01", 0.7f},
                                                 {"flagship_3_01", 0.6f}, {"xl_ship_10_01", 0.5f}, {"ship_23_02", 1.0f},
                                                 {"m_ship_01_01", 0.0f}};
  for (const auto& [name, scale] : cases) EXPECT_FLOAT_EQ(RefreshFleetModel::ScaleFor(name), scale) << name;
}

// The package's fleet model sets the anchors per formation count and the parking place;
// a count past its entries places nothing, and a copy keeps its own anchors and models.
TEST(SlgMarchDisplay, ShipModelsGoOnTheTemplatesAnchorsAndParkUnderItsTemp) {
  testing_support::LogCapture log;
  MarchRig rig;
  const std::shared_ptr<const plat::ui::Template> pattern = LoadTemplateFromPackage("SLG_CS_01");
  ASSERT_NE(pattern, nullptr);
  plat::GameObject& model = pattern->Instantiate(rig.h.engine());
  ASSERT_NE(model.GetComponent<RefreshFleetModel>(), nullptr);
  auto& ships = *model.GetComponent<RefreshFleetModel>();
  ASSERT_EQ(ships.Pos.size(), 6u);
  // Entry 1 points at "Anchors/2": the nodes are named by count, starting at 1, while the list
  // starts at 0.
  EXPECT_EQ(ships.Pos[1].get(), model.FindChild("Anchors/2"));
  EXPECT_EQ(ships.Temp.get(), model.FindChild("Temp"));

  for (const char* name : {"m_ship_03_01", "ship_22_01"}) {
    ships.useFleet.emplace_back(&rig.h.engine().CreateObject(name));
  }
  // Two ships, hence index 1. Ship i goes to the child named i + 1, and its scale comes from its
  // name, 0.9 for "m_ship_03_01".
  ships.SetParent(1);
  EXPECT_EQ(ships.useFleet[0]->transform().parent(), &model.FindChild("Anchors/2/1")->transform());
  EXPECT_EQ(ships.useFleet[1]->transform().parent(), &model.FindChild("Anchors/2/2")->transform());
  EXPECT_FLOAT_EQ(ships.useFleet[0]->transform().localScale().x, 0.9f);
  ships.SetParent(6);  // no anchors for seven formations: the models stay
  EXPECT_EQ(ships.useFleet[0]->transform().parent(), &model.FindChild("Anchors/2/1")->transform());

  // Copying must turn references inside the original into references inside the copy. If they
  // still pointed at the original, arranging ships on one fleet would move those of another.
  plat::GameObject& copy = plat::Instantiate(model);
  const auto& copied = *copy.GetComponent<RefreshFleetModel>();
  EXPECT_EQ(copied.Pos[0].get(), copy.FindChild("Anchors/1"));
  EXPECT_EQ(copied.useFleet[1].get(), copy.FindChild("Anchors/2/2/ship_22_01"));

  // Clearing does not destroy the ships: they move from useFleet to notUseFleet, hang under Temp
  // and are hidden by a scale of 0, ready to be taken up by a later refresh.
  ships.Clear();
  ASSERT_EQ(ships.notUseFleet.size(), 2u);
  for (const auto& parked : ships.notUseFleet) {
    EXPECT_EQ(parked->transform().parent(), &ships.Temp->transform());
    EXPECT_FLOAT_EQ(parked->transform().localScale().x, 0.0f);
  }
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

// The player's ship factory holding the given ship rows, registered as the client does.
struct OwnedShips {
  // The order matters: the factory has to be installed before InitManager, and only then does Find
  // give a manager to fill. Rows are stored by type, so a second row of the same type would
  // replace the first.
  explicit OwnedShips(const std::vector<std::shared_ptr<Ship>>& rows) {
    GeneralManager::ResetForTests();
    InstallShipFactoryManager();
    GeneralManager::InitManager();
    auto owned = std::make_shared<ShipFactoryManager::ShipMap>();
    for (const auto& row : rows) owned->insert_or_assign(row->type, row);
    ShipFactoryManager::Find()->ReplaceShips(owned);
  }
  // Resets the manager registry, so the ships given here do not reach the next test.
  ~OwnedShips() { GeneralManager::ResetForTests(); }
};

// Builds a formation whose first units, as many as ships says, carry the ship type. With 0 ships
// the type is still set on the formation but no unit has one, which is how an empty track looks.
// The count must not exceed the number of units, as it is used as an index.
std::shared_ptr<Formation> formation(std::uint8_t track, std::int8_t shipType, int ships) {
  auto made = std::make_shared<Formation>();
  made->bindBldType = static_cast<std::int8_t>(track);
  made->useShipType = shipType;
  for (int i = 0; i < ships; ++i) made->units[static_cast<std::size_t>(i)]->ShipType(shipType);
  return made;
}

// A fleet on the map shows one ship model per formation with ships, on the anchors of the
// package's model for that many formations; a refresh with fewer formations parks the rest
// and reuses a parked model of the same name.
TEST(SlgMarchDisplay, AFleetOnTheMapShowsItsShipsOnTheModelsAnchors) {
  // Both rows share one path and differ in model level, so the name must be made from path and
  // level: "scenario_hull_01" and "scenario_hull_02". This keeps the test independent of real ship
  // data.
  MarchRig rig;
  auto hull = std::make_shared<Ship>();
  hull->type = 1;
  hull->path = "scenario_hull";
  auto big = std::make_shared<Ship>();
  big->type = 2;
  big->path = "scenario_hull";
  big->modelLevel(2);
  OwnedShips owned({hull, big});
  auto march = rig.attack(1, 1, {2, 2}, {2, 2}, 0);
  march->slgATK->formationsDic.insert(1, formation(1, 1, 3));
  march->slgATK->formationsDic.insert(2, formation(2, 0, 0));  // an empty track shows nothing
  march->slgATK->formationsDic.insert(3, formation(3, 2, 1));
  SlgArmyMarch& display = rig.display();
  display.ShowFleetModel();

  plat::GameObject* model = display.fleetATKModel[1].get();
  ASSERT_TRUE(model);
  ASSERT_NE(model->GetComponent<RefreshFleetModel>(), nullptr) << "the package's model carries the ship anchors";
  auto& ships = *model->GetComponent<RefreshFleetModel>();
  // Three tracks are filled but the second has no ships, so two models appear and the anchors for
  // two formations are used. Counting the empty track would choose "Anchors/3".
  ASSERT_EQ(ships.useFleet.size(), 2u);
  const char* const names[] = {"scenario_hull_01", "scenario_hull_02"};
  for (std::size_t i = 0; i < 2; ++i) {
    const plat::GameObject* anchor = model->FindChild(fmt::format("Anchors/2/{}", i + 1));
    ASSERT_TRUE(anchor);
    ASSERT_TRUE(ships.useFleet[i].get());
    EXPECT_EQ(ships.useFleet[i]->name(), names[i]);
    EXPECT_EQ(ships.useFleet[i]->transform().parent(), &anchor->transform()) << names[i];
  }

  const plat::GameObject* first = ships.useFleet[0].get();
  // One formation is left, so the remaining ship has to move to the anchors for one, while the
  // model of level 2 is parked under Temp.
  march->slgATK->formationsDic.erase(3);
  display.RefreshAtkModel(march);
  ASSERT_EQ(ships.useFleet.size(), 1u);
  // Compares the object, not just the name: a newly made model of that name would pass a name
  // check but waste the parked one.
  EXPECT_EQ(ships.useFleet[0].get(), first) << "the parked model of that name is used again";
  EXPECT_EQ(first->transform().parent(), &model->FindChild("Anchors/1/1")->transform());
  ASSERT_EQ(ships.notUseFleet.size(), 1u);
  EXPECT_EQ(ships.notUseFleet[0]->transform().parent(), &ships.Temp->transform());
}

}  // namespace

namespace {

// An area push (4012) of the scripted war's kind with the marches and cells given.
void push(std::int32_t number, const std::vector<Proto::SlgMarch>& marches, const std::vector<Proto::SlgGrid>& cells = {}) {
  Proto::LOGIC_CLIENT_AOI_INFO message;
  message.set_info_num(number);
  for (const Proto::SlgMarch& march : marches) *message.add_march_info() = march;
  for (const Proto::SlgGrid& cell : cells) *message.add_grid_info() = cell;
  Corvane::Net::ByteBuffer reply(testing_support::mapReply(4012, message));
  // A new manager handles each push, so whatever carries over from one push to the next lives in
  // the model or in static members.
  SlgManager manager;
  manager.REFRESH_INFO_MARCH(reply);
}

// The id is fixed, so two calls with different cells describe the same march at two moments, and
// not two marches. The corps "c2" is not the player's; tests that need another owner overwrite the
// fields.
Proto::SlgMarch foreignMarch(GridPostion from, GridPostion to) {
  Proto::SlgMarch march;
  march.set_march_id("u9_1");
  march.set_role_name("Raider");
  march.set_corps_id("c2");
  march.set_start_x(from.m_x);
  march.set_start_y(from.m_y);
  march.set_end_x(to.m_x);
  march.set_end_y(to.m_y);
  march.set_total_time(30);
  return march;
}

// Covers what one push sets in motion: the record joins the model and ticks, the display adds an
// arrow and a company line, and the mining markers are refreshed. A second push with the same id
// must update the record, not add another.
TEST(SlgMarchDisplay, AreaPushesShowForeignMarchesWithArrowsAndLinesAndKeepMiningMarkers) {
  MarchRig rig;
  Slg& slg = Slg::instance();
  slg.CurSlgType = SlgType::Slg3V3War;
  MarchRig::holdCell(4, 4, MarchRig::kCorps)->set_mineral(3);
  auto station = std::make_shared<ColonizeStation>();
  station->uid = 40;
  station->icon = "1";
  auto ship = std::make_shared<FleetMarch>(std::make_shared<FleetColon>(station, 2), 2);
  // Start and end are the same cell, so the ship rests on the own cell with minerals and has a
  // mining marker.
  MarchRig::leg(*ship, {4, 4}, {4, 4}, 0, 0.0f);
  slg.slgColonMarth.insert_or_assign(40, ship);
  SlgArmyMarch& display = rig.display();
  display.ShowFleetModel();
  ASSERT_TRUE(display.fleetCOLONModel.contains(40));
  // Hidden on purpose: the push lists nothing about this ship, so only the refresh that follows it
  // can make the marker active again.
  display.minings[40]->SetActive(false);

  push(1, {foreignMarch({5, 4}, {6, 4})});
  ASSERT_EQ(slg.OtherFleets.size(), 1u);
  EXPECT_TRUE(slg.OtherFleets[0]->haveHandel) << "ticking";
  ASSERT_TRUE(display.otherFleet.contains("u9_1"));
  ASSERT_TRUE(display.othermarchLines.contains("u9_1")) << "its company line";
  EXPECT_TRUE(display.minings[40]->activeSelf()) << "markers refreshed after the push";
  // Watches the first line's object, since the map entry is filled again under the same id and
  // could not show that the old line is gone.
  const plat::Ref<plat::GameObject> first = display.othermarchLines["u9_1"];

  // Start and end are swapped, as for a fleet turning back; the line drawn for the old direction
  // no longer holds.
  push(2, {foreignMarch({6, 4}, {5, 4})});
  EXPECT_EQ(slg.OtherFleets.size(), 1u) << "the same march updated";
  rig.h.frames(1);
  EXPECT_FALSE(first.get()) << "the turned-back line was dropped";
  EXPECT_TRUE(display.othermarchLines["u9_1"].get()) << "and drawn anew";
}

// The foreign fleets and the corps' lines are redrawn after every push, one that lists
// no march too, while the march display is active.
TEST(SlgMarchDisplay, APushOfCellsAloneStillShowsTheForeignFleetsAndLines) {
  Proto::SlgGrid cell;
  cell.set_x(7);
  cell.set_y(7);
  cell.set_corps_id("c2");
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "display active" : "display inactive");
    MarchRig rig;
    Slg& slg = Slg::instance();
    slg.CurSlgType = SlgType::Slg3V3War;
    // Held from an earlier push, not yet shown.
    slg.OtherFleets.push_back(std::make_shared<FleetMarch>(foreignMarch({5, 4}, {6, 4})));
    SlgArmyMarch& display = rig.display();
    // Both passes apply the same push; only the display's state differs, and an inactive display
    // must get neither arrow nor line.
    display.gameObject().SetActive(active);

    // The number is static and outlives the rig. Both passes push number 1, so without this the
    // second pass would start from what the first one left.
    SlgManager::Info_num = 0;  // as the map panel leaves it on showing
    push(1, {}, {cell});
    // Needed for the inactive pass: the stored cell proves that the push was handled, so the
    // missing arrow is not due to an ignored push.
    ASSERT_NE(slg.GetGridInfo(707), nullptr) << "the push was applied";
    EXPECT_EQ(display.otherFleet.contains("u9_1"), active) << "its arrow";
    EXPECT_EQ(display.othermarchLines.contains("u9_1"), active) << "its company line";
  }
}

// An arrow names its march's owner, a corps mate's as another's; the player's own march
// shows as its fleet model, never as an arrow.
TEST(SlgMarchDisplay, PushedArrowsNameTheirOwnersAndThePlayersOwnMarchGetsNone) {
  MarchRig rig;
  struct Pilot {
    // Keeps the current player before putting the test's own in place; the destructor puts it back
    // even when an assertion leaves the test early.
    Pilot() : kept(Player::player) {
      Player::player = std::make_shared<Player>();
      Player::player->UserId("pilot");
    }
    ~Pilot() { Player::player = kept; }
    std::shared_ptr<Player> kept;
  } pilot;
  Slg::instance().CurSlgType = SlgType::Slg3V3War;
  MarchRig::holdCell(4, 4, MarchRig::kCorps);  // the marches' cells in sight
  struct Case {
    const char* id;
    const char* owner;
    const char* corps;
    bool arrow;
  };
  // The last two rows share the player's corps, so the corps cannot decide who gets an arrow. They
  // differ in id and owner, and "pilot_2" starts with the user id set above.
  const Case cases[] = {{"u9_1", "Raider", "c2", true}, {"mate_3", "Wingman", MarchRig::kCorps, true},
                        {"pilot_2", "Pilot", MarchRig::kCorps, false}};
  std::vector<Proto::SlgMarch> marches;
  for (const Case& c : cases) {
    Proto::SlgMarch march = foreignMarch({5, 4}, {6, 4});
    march.set_march_id(c.id);
    march.set_role_name(c.owner);
    march.set_corps_id(c.corps);
    marches.push_back(march);
  }
  SlgManager::Info_num = 0;
  push(1, marches);
  rig.h.frames(1);

  SlgArmyMarch& display = rig.display();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    plat::GameObject* arrow = display.otherFleet[c.id].get();
    if (!c.arrow) {
      EXPECT_EQ(arrow, nullptr);
      // The own march must stay out of the list of foreign fleets as well, or the next redraw
      // would give it an arrow.
      EXPECT_EQ(Slg::instance().OtherFleets.find(c.id), nullptr);
      continue;
    }
    ASSERT_TRUE(arrow);
    const SlgArrows& marker = *arrow->GetComponent<SlgArrows>();
    ASSERT_TRUE(marker.uiobj.get()) << "the arrow pins its label";
    EXPECT_TRUE(marker.uiobj->activeSelf());
    ASSERT_NE(marker.m_mark.get(), nullptr);
    ASSERT_NE(marker.m_mark->nameLabel.get(), nullptr);
    EXPECT_EQ(marker.m_mark->nameLabel->text, c.owner);
  }
}

}  // namespace

namespace {

// Types 1 and 5 share one effect, 2 has its own, 3 and 4 show none. The last row repeats type 1 on
// (9, 9): only (1, 1) is held, so that cell is out of sight and the effect must not appear.
TEST(SlgMarchDisplay, SkillEffectsShowByTypeOnVisibleCellsOnly) {
  struct Case {
    std::int32_t type;
    GridPostion cell;
    const char* effect;
  } cases[] = {{1, {1, 1}, "shanguang_01"}, {5, {1, 1}, "shanguang_01"}, {2, {1, 1}, "slg_biangeng_1"},
               {3, {1, 1}, nullptr},        {4, {1, 1}, nullptr},        {1, {9, 9}, nullptr}};
  for (const Case& c : cases) {
    MarchRig rig;
    MarchRig::holdCell(1, 1, MarchRig::kCorps);
    rig.display().PlaySkillAoi(c.type, c.cell.m_x, c.cell.m_y);
    for (const char* effect : {"shanguang_01", "slg_biangeng_1"}) {
      // The null test comes first because a std::string must not be built from a null pointer,
      // which the rows without an effect hold.
      const bool expected = c.effect && std::string(c.effect) == effect;
      // A template id other than 0 tells that the effect was loaded. This works only if a new rig
      // starts with none loaded, since the rows for types 3 and 4 come after rows that used both
      // effects.
      EXPECT_EQ(ResourcesLoader::templateId(effect) != 0, expected) << effect << " type " << c.type << " at " << c.cell.key();
    }
  }
}

}  // namespace
