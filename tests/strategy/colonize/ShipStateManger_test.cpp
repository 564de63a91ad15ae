/*
 * Feeds shape answers and shape lists to the ship state manager and checks what they do to the
 * shape map, the stations' units, the warnings and the shown model. The fixture builds a player
 * with stations 11 and 12, and points the manager's static hooks at its own members; most tests
 * then serialise a reply and deliver it as the network would. Managers, hooks, player and tables
 * are process-wide, so each set-up has a matching teardown. The last test does without the fixture
 * and runs a real ship model frame by frame, because its subject is an answer that arrives in
 * mid-switch.
 */
#include "strategy/colonize/ShipStateManger.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "player/Player.h"
#include "player/fleets/CombatUnit.h"
#include "proto/ColonizeStationProto.pb.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/battle/units/ColonizeShipRig.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SizedMessage.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"
#include "ui/shell/Banner_View.h"

namespace {

using namespace testing_support;
using ShipState = ColonizeStation::ShipState;

// The one guard row the fixture's tables hold; a guard with any other sid, such as 999, cannot be
// built.
constexpr std::int16_t kShapeGuard = 651;

class ShipStateMangerTest : public ::testing::Test {
 protected:
  // The reset comes first because an earlier test may have left managers behind, and the reply
  // handlers are registered last, once the managers exist. The guard row must be in the tables
  // before an answer is delivered, since guards are built from it by sid.
  ShipStateMangerTest() {
    GeneralManager::ResetForTests();
    InstallColonize();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    tables->guardSatelliteSample.Add(row<GuardSatellite>(kShapeGuard));
    SampleFactoryComponent::setTables(tables);
    Player::player = std::make_shared<Player>();
    auto list = std::make_shared<Player::StationList>();
    // Each station gets a refinery and a fort but no ships or guards, so the tests can tell what
    // an answer brought from what it had to leave alone.
    for (std::int32_t uid : {11, 12}) {
      auto s = row<ColonizeStation>(501);
      s->uid = uid;
      auto refine = row<RefineBuilding>(1501);
      refine->type = 3;
      // The key repeats the row's type, because answer() names the refinery to move by type 3.
      s->buildings.insert(3, refine);
      s->forts->insert(1, row<Fort>(601));
      list->push_back(s);
    }
    Player::player->ColonizeStationList(list);
    // Station 12 is the player's but has no entry here, which lets a test separate "has no shape
    // yet" from "is not the player's station".
    ShipStateManger::showShipsState = {{11, ShipState::Defend}};
    // The hooks capture this fixture and are static, so the destructor has to empty them before
    // the members they write to go away.
    ShipStateManger::hooks.warning = [this](const std::string& text) { warnings.push_back(text); };
    // Reads the member at call time, so a test may change the shown station after construction.
    ShipStateManger::hooks.shownStation = [this] { return shown; };
    ShipStateManger::hooks.refreshShownModel = [this] { ++refreshes; };
  }
  ~ShipStateMangerTest() override {
    ShipStateManger::hooks = {};
    ShipStateManger::showShipsState.clear();
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
    GeneralManager::ResetForTests();
  }

  std::shared_ptr<ColonizeStation> station(std::int32_t uid) { return Player::player->getColonizeStationByUID(uid); }

  // A successful answer with one unit of each kind that moves: ship 70, refinery type 3 at x 2 and
  // guard 44. Callers edit the returned message to make the refused or damaged variants.
  static Proto::LOGIC_CLIENT_CHANGE_SHAPE answer(std::int32_t uid, std::int32_t shape) {
    Proto::LOGIC_CLIENT_CHANGE_SHAPE m;
    m.mutable_result()->set_is_success(true);
    m.set_colouid(uid);
    m.set_shape(shape);
    auto* ship = m.add_defend_ship();
    ship->set_uid(70);
    ship->set_type(1);
    ship->set_z(5);
    auto* refine = m.add_defend_refine();
    refine->set_type(3);
    refine->set_x(2);
    auto* guard = m.add_defend_guard();
    guard->set_sid(kShapeGuard);
    guard->set_uid(44);
    return m;
  }

  std::shared_ptr<SampleFactory> tables;
  std::shared_ptr<ColonizeStation> shown;
  std::vector<std::string> warnings;
  int refreshes = 0;
  LogCapture log;
};

TEST_F(ShipStateMangerTest, TheSwitchIsSentAsASizedMessageAndWatched) {
  RequestRecorder sent;
  sent.install();
  ShipStateManger::SendShipState(11, 1);
  const RecordedRequest* r = sent.last(3012, 26);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->watched);
  Proto::CLIENT_LOGIC_CHANGE_SHAPE m;
  m.set_colouid(11);
  m.set_shape(1);
  // The expected bytes are built apart from the manager. Uid 11 and shape 1 differ, so swapped
  // fields would show.
  EXPECT_EQ(r->body, sizedMessage(m).data());
}

TEST_F(ShipStateMangerTest, AnAnswerRecordsTheShapeAndMovesTheNamedStationsUnits) {
  shown = station(11);
  // Shape 3 instead of 1 shows that the handler does not merely test for 1. The named station is
  // also the shown one, hence the single refresh below.
  deliverReply(ShipStateManger::Loggic_ColonizeState, sizedMessage(answer(11, 3)));
  EXPECT_EQ(ShipStateManger::showShipsState.at(11), ShipState::Attack) << "any shape but 0 is attack";
  auto s = station(11);
  ASSERT_EQ(s->fleets.size(), 1u);
  EXPECT_EQ(s->fleets[0]->uid, 70);
  EXPECT_EQ((*s->buildings.find(3))->positionX, 2.0f);
  ASSERT_EQ(s->guards.size(), 1u);
  EXPECT_EQ(s->guards[0]->uid, 44);
  EXPECT_EQ(s->forts->size(), 1u) << "turrets stay";
  EXPECT_EQ(refreshes, 1);
}

TEST_F(ShipStateMangerTest, FailedUnknownAndUnshownAnswers) {
  struct Case {
    const char* name;
    std::int32_t uid;
    bool success;
    std::shared_ptr<ColonizeStation> shownStation;
    bool moved;
    int refreshes;
  };
  // A refusal moves nothing and warns. Station 12 gets its units although the shape map lacks it,
  // but the refresh comes just when it is also the shown station. Uid 99 is no station of the
  // player, so there is nothing to move and no warning either.
  const Case cases[] = {
      {"failed", 11, false, station(11), false, 0},
      {"a station the shapes lack", 12, true, station(12), true, 1},
      {"another station shown", 12, true, station(11), true, 0},
      {"a station the player lacks", 99, true, station(11), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stations live through all rows of the table, so a ship placed by one case would be
    // counted again in the next without this.
    station(11)->fleets.clear();
    station(12)->fleets.clear();
    refreshes = 0;
    warnings.clear();
    shown = c.shownStation;
    auto m = answer(c.uid, 1);
    if (!c.success) {
      m.mutable_result()->set_is_success(false);
      m.mutable_result()->set_err_info("busy");
    }
    deliverReply(ShipStateManger::Loggic_ColonizeState, sizedMessage(m));
    EXPECT_EQ(warnings, c.success ? std::vector<std::string>{} : std::vector<std::string>{"busy"});
    const std::size_t moved = station(11)->fleets.size() + station(12)->fleets.size();
    EXPECT_EQ(moved, c.moved ? 1u : 0u);
    EXPECT_EQ(refreshes, c.refreshes);
    EXPECT_EQ(ShipStateManger::showShipsState.count(12), 0u) << "an unknown uid gains no entry";
  }
  // The one answer naming station 11 was the refused one. Its shape 1 would have turned this entry
  // to Attack.
  EXPECT_EQ(ShipStateManger::showShipsState.at(11), ShipState::Defend);
  // Comes from the cases for station 12: the missing entry is logged, yet the units are still
  // moved.
  EXPECT_TRUE(log.contains("not exist shipUid12"));
}

// The warning banner of the overlay, which a failed switch raises without a hook.
struct ShapeBannerRig : testing_support::UiRig {
  ShapeBannerRig() { start(); }
};

TEST_F(ShipStateMangerTest, AFailedSwitchShowsItsKeysTextOnTheBanner) {
  ShapeBannerRig ui;
  testing_support::ScopedTexts texts{{"colo_shape_busy", "The station is still moving"}};
  // With the hook empty the manager takes its own path to the banner; the fixture's hook would
  // have swallowed the text into warnings.
  ShipStateManger::hooks.warning = {};
  auto m = answer(11, 1);
  m.mutable_result()->set_is_success(false);
  m.mutable_result()->set_err_info("colo_shape_busy");
  deliverReply(ShipStateManger::Loggic_ColonizeState, sizedMessage(m));
  Banner_View* banner = Corvane::UI::UITopManager::warningView();
  ASSERT_TRUE(banner && banner->model);
  EXPECT_EQ(banner->model->Msg(), "The station is still moving");
  EXPECT_TRUE(station(11)->fleets.empty());
}

TEST_F(ShipStateMangerTest, TheShapeListReplacesEveryShapeAndAnEmptyOneLeavesNone) {
  Proto::LOGIC_CLIENT_REFRESH_COLO_SHAPE all;
  (*all.mutable_coloshape())[12] = 1;
  (*all.mutable_coloshape())[13] = 0;
  // The list replaces the map and is not merged into it: the fixture's entry for 11 disappears,
  // and 13 is stored although the player has no such station.
  deliverReply(ShipStateManger::Logic_All_Colonizestate, sizedMessage(all));
  EXPECT_EQ(ShipStateManger::showShipsState,
            (std::map<std::int32_t, ShipState>{{12, ShipState::Attack}, {13, ShipState::Defend}}));
  // A message without entries is a valid list of nothing, so it clears the map.
  deliverReply(ShipStateManger::Logic_All_Colonizestate, sizedMessage(Proto::LOGIC_CLIENT_REFRESH_COLO_SHAPE{}));
  EXPECT_TRUE(ShipStateManger::showShipsState.empty());
}

TEST_F(ShipStateMangerTest, AGuardRowTheTablesLackEndsTheGuardsAndANonFinitePlaceChangesNothing) {
  auto m = answer(11, 1);
  // The guards now read 651, 999, 651. One guard afterwards means the loop stopped at 999;
  // skipping just the unknown row would have left two.
  auto* unknown = m.add_defend_guard();
  unknown->set_sid(999);
  m.add_defend_guard()->set_sid(kShapeGuard);
  deliverReply(ShipStateManger::Loggic_ColonizeState, sizedMessage(m));
  EXPECT_EQ(station(11)->guards.size(), 1u);
  EXPECT_TRUE(log.contains("sid=999"));

  // A NaN in a single ship's x voids the whole answer, so the ships and guards placed by the first
  // answer stay.
  auto bad = answer(11, 0);
  bad.mutable_defend_ship(0)->set_x(std::numeric_limits<float>::quiet_NaN());
  deliverReply(ShipStateManger::Loggic_ColonizeState, sizedMessage(bad));
  EXPECT_EQ(station(11)->fleets[0]->uid, 70);
  EXPECT_EQ(station(11)->guards.size(), 1u);
}

// The answer comes half a second into a switch, before its keyframe: the model keeps
// the switch's placement, and the keyframe still brings the new shape.
TEST(ShipStateMangerShownModel, AShapeAnswerDuringASwitchLeavesTheSwitchAlone) {
  using colonize_ship_testing::ColonizeShipStage;
  ColonizeShipStage stage;
  // As the client registers it, so that later tests meet the same registration.
  plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour", ColonizeShipBehaviour::ReadTemplate);
  GeneralManager::ResetForTests();
  InstallColonize();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  ColonizeShipBehaviour::sendShipState = {};
  Player::player = std::make_shared<Player>();
  // The player's list holds the stage's own station object, so the uid in the answer leads to the
  // station the model is showing.
  Player::player->ColonizeStationList(std::make_shared<Player::StationList>(Player::StationList{stage.station}));
  ColonizeShipBehaviour& model = stage.Model();
  ColonizeShipBehaviour::current = &model;
  stage.frames(2);
  model.SetColnizeShipAnimator(false);
  // Thirty frames end inside the switch, which the next line confirms, and the thirty further down
  // carry it past its end.
  stage.frames(30);
  ASSERT_TRUE(BattleManager::isTranslating);
  // Taken before the answer is delivered, so any jump it causes shows in the comparison.
  const std::string battery = ColonizeShipStage::BatteryOf(*model.findBase(1));
  const float bodyZ = ColonizeShipStage::BodyZ(model);

  Proto::LOGIC_CLIENT_CHANGE_SHAPE m;
  m.mutable_result()->set_is_success(true);
  m.set_colouid(stage.station->uid);
  m.set_shape(1);
  deliverReply(ShipStateManger::Loggic_ColonizeState, sizedMessage(m));
  EXPECT_EQ(ColonizeShipStage::BatteryOf(*model.findBase(1)), battery);
  // Equality alone would also hold if the keyframe had already passed; the name proves it had not.
  EXPECT_EQ(battery, "BatteryOld");
  EXPECT_FALSE(model.attackFlameTran->activeSelf());
  EXPECT_FALSE(model.defendFlameTran->activeSelf());
  EXPECT_FLOAT_EQ(ColonizeShipStage::BodyZ(model), bodyZ);

  stage.frames(30);
  EXPECT_FALSE(BattleManager::isTranslating);
  EXPECT_EQ(ColonizeShipStage::BatteryOf(*model.findBase(1)), "BatteryNew");
  EXPECT_TRUE(model.attackFlameTran->activeSelf());
  // There is no fixture here to undo the static state, so the test clears it itself for those that
  // follow.
  ShipStateManger::hooks = {};
  ColonizeShipBehaviour::skinOf = {};
  Player::player.reset();
  GeneralManager::ResetForTests();
}

}  // namespace
