/*
 * Runs guide actions that do their work at once and checks three things: the effect on the game
 * state, the request sent, and whether the chained action ran. The fixture installs a player,
 * missions and a recording request sender in static state, and its destructor clears them again.
 * Tests go through chains(), which attaches a note, runs the action and looks for that note in the
 * journal. Several case tables run on shared state, so the order of their rows is part of the
 * test.
 */
#include "guide/trigger/AtOnceActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "tests/guide/trigger/TriggerRig.h"
#include "tests/support/Harness.h"

namespace {

using trigger_tests::journal;

std::shared_ptr<Mission> actionMission(std::int16_t sid) {
  auto m = std::make_shared<Mission>();
  m->sid = sid;
  m->type = 1;
  return m;
}

// A player holding mission 2001 and local guide mission 2025; requests recorded as "main/sub:body bytes".
class TriggerActions : public ::testing::Test {
 protected:
  TriggerActions() {
    journal().clear();
    Player::player = std::make_shared<Player>();
    Player::player->Missions(std::make_shared<Player::MissionMap>());
    Player::player->Missions()->insert(2001, actionMission(2001));
    MissionManager::localGuideMissionDic.insert(2025, actionMission(2025));
    // The sender keeps `this`, so it must be removed before the fixture is gone. It records each
    // request as text in place of sending it.
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
      const auto bytes = payload.byteArry();
      // The main number is two bytes, low byte first, and the sub number is the third. Bytes 186,
      // 11, 7 give 186 + 11 * 256 = 3002, recorded as "3002/7".
      std::string line = std::to_string(static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8))) + "/" + std::to_string(bytes[2]);
      // Only what follows the three leading bytes counts as body, so a payload of five bytes ends
      // in ":2" and one of three gets no suffix.
      if (bytes.size() > 3) line += ":" + std::to_string(bytes.size() - 3);
      sent.push_back(line);
    });
  }
  ~TriggerActions() override {
    SetGameRequestSender({});
    Player::player.reset();
    MissionManager::localGuideMissionDic.clear();
    BattleSceneBehaviour::PauseTime(false);
    // This flag is the one the piloting test leaves set, so it is cleared for the tests that
    // follow.
    BattleManager::driveShipguide2 = false;
  }

  // Runs the action with a chained note; true when the chain ran.
  bool chains(const std::shared_ptr<Corvane::Trigger::Action>& action) {
    // Clearing first means that any entry found afterwards comes from this run. An action that
    // does not chain leaves the journal empty and gives false.
    journal().clear();
    action->callBackAction = trigger_tests::note("chained");
    action->action();
    return !journal().empty();
  }

  std::vector<std::string> sent;
};

template <class A>
std::shared_ptr<A> actionWith(std::int16_t sid) {
  auto a = std::make_shared<A>();
  a->sid = sid;
  return a;
}

TEST_F(TriggerActions, RequestsAndMissionRemovalsChainOnlyWhenTheyDidTheirWork) {
  struct Case {
    const char* name;
    std::shared_ptr<Corvane::Trigger::Action> action;
    bool chains;
    std::vector<std::string> sent;
  };
  // The rows share one player and run in order. Mission 2001 is first removed at the server and
  // later dropped locally; the later row still chains, which shows that the request alone left the
  // mission in the player's map.
  const Case cases[] = {
      {"open mission", std::make_shared<SendOpenMission>(), true, {"3002/7"}},
      {"open corps", std::make_shared<SendOpenCorpsUI>(), true, {"3021/43"}},
      {"remove a held mission at the server", actionWith<SendRemoveMission>(2001), true, {"3016/8:2"}},
      {"remove an unheld mission at the server", actionWith<SendRemoveMission>(7), false, {}},
      {"forget an unheld local mission", actionWith<RemoveLocalMissionAction>(7), false, {}},
      {"forget a local mission", actionWith<RemoveLocalMissionAction>(2025), true, {}},
      {"drop an unheld mission", actionWith<RemoveMission>(7), false, {}},
      {"drop a held mission", actionWith<RemoveMission>(2001), true, {}},
      {"a battle report is never asked", std::make_shared<RequestBattleReport>(), false, {}},
      {"no panel manager to switch", std::make_shared<SwitchUI>(), false, {}},
  };
  for (const Case& c : cases) {
    // A row that expects no request compares against an empty list, so the requests of the row
    // before must be gone.
    sent.clear();
    EXPECT_EQ(chains(c.action), c.chains) << c.name;
    EXPECT_EQ(sent, c.sent) << c.name;
  }
  EXPECT_FALSE(Player::player->Missions()->contains(2001)) << "dropped on the client";
  EXPECT_FALSE(MissionManager::localGuideMissionDic.contains(2025));
}

TEST_F(TriggerActions, BattleTimeAndPilotingGuideSteps) {
  EXPECT_TRUE(chains(std::make_shared<PauseBattleTime>()));
  EXPECT_TRUE(BattleSceneBehaviour::PauseTime());
  EXPECT_TRUE(chains(std::make_shared<ResumeBattleTime>()));
  EXPECT_FALSE(BattleSceneBehaviour::PauseTime());

  // Indexes 0 and 5 match no guide flag and change nothing; 2 sets driveShipguide2 alone. None of
  // the three runs its chain, even when a flag was set.
  for (std::int32_t index : {0, 5, 2}) {
    auto drive = std::make_shared<ChangeDriveState>();
    drive->guideIndex = index;
    EXPECT_FALSE(chains(drive)) << "never chains";
  }
  EXPECT_TRUE(BattleManager::driveShipguide2);
  EXPECT_FALSE(BattleManager::driveShipguide1 || BattleManager::driveShipguide3 || BattleManager::driveShipguide4);
  auto text = std::make_shared<ChangeDriveState>();
  text->guideIndex = 3;
  EXPECT_EQ(text->ToString(), "ChangeDriveState(3)");
}

TEST_F(TriggerActions, SceneObjectsAreSwitchedAndTheCameraKeepsTheLastFoundPlace) {
  testing_support::Harness h;
  plat::GameObject& root = h.engine().CreateObject("Root");
  plat::GameObject& arrow = h.engine().CreateObject("Arrow", &root);
  plat::GameObject& mark = h.engine().CreateObject("Mark");
  mark.transform().setLocalPosition({1, 2, 3});
  auto setActive = [](const char* path, bool on) {
    auto a = std::make_shared<SetObjectActive>();
    a->ObjectPath = path;
    a->isActive = on;
    return a;
  };
  struct Case {
    const char* name;
    std::shared_ptr<SetObjectActive> action;
    bool chains;
    bool arrowActive;
  };
  // Arrow carries over from row to row. The third row switches it off, and the last cannot switch
  // it on again because the lookup skips inactive objects; the chain runs all the same.
  const Case cases[] = {
      {"an empty path does nothing", setActive("", false), false, true},
      {"a missing object still chains", setActive("Nothing", false), true, true},
      {"found by path and switched off", setActive("Root/Arrow", false), true, false},
      {"an inactive object is not found", setActive("Root/Arrow", true), true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chains(c.action), c.chains) << c.name;
    EXPECT_EQ(arrow.activeSelf(), c.arrowActive) << c.name;
  }

  auto camera = std::make_shared<MoveAndRotateCamera>();
  camera->name = "Mark";
  camera->offset = 4;
  EXPECT_TRUE(chains(camera)) << "no battle scene to aim: the chain still runs";
  EXPECT_EQ(static_cast<plat::Vector3>(camera->pos), (plat::Vector3{1, 2, 3}));
  // Once inactive, the mark is no longer found, so the second run must leave the position from the
  // first in `pos` and not reset it.
  mark.SetActive(false);
  EXPECT_TRUE(chains(camera));
  EXPECT_EQ(static_cast<plat::Vector3>(camera->pos), (plat::Vector3{1, 2, 3})) << "the found place is kept";
  auto copy = std::dynamic_pointer_cast<MoveAndRotateCamera>(camera->Clone());
  EXPECT_EQ(copy->pos, camera->pos);
}

}  // namespace
