#pragma once
// The rankings road's stage: the leaderboard screen ("Rank") and the arena panel
// ("RankChallenge") from the test package under one panel manager on a probe main screen
// (probe record, factory and battle panels where the arena leads), the leaderboard, arena,
// corps boss and battle managers with their replies, the rank screen's military rows, the
// arena's stations and award rows, and a stand-in game server playing the rankings script
// for the player "me", with the loopback road client to it, which records each request
// ("main/sub" and its bytes) and each reply's id and body. Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/raid/CorpsBossManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionReset.h"
#include "fleet/formation/FleetBattleSides.h"
#include "social/rankings/RankChallenge_View.h"
#include "tests/social/rankings/ArenaRig.h"
#include "tests/social/rankings/RankScreenRig.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LoopbackGameClient.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/RankScript.h"
#include "tests/support/RoadRecord.h"

namespace rank_road_testing {

using Corvane::UI::UiTag;

class RankingsRoadRig : public testing_support::UiRig, public testing_support::RoadRecord {
 public:
  RankingsRoadRig() : UiRig(&RankingsRoadRig::resetOwn) {
    using testing_support::RankScript;
    auto tables = testing_support::playerSampleTables();
    rank_screen_testing::addRankScreenRows(*tables, 7);
    tables->colonizeStation.Add(arena_testing::arenaStationRow(701, 2, 1));
    tables->colonizeStation.Add(arena_testing::arenaStationRow(RankScript::kArenaStation, 1, 3));
    arena_testing::addArenaAwards(*tables);
    SampleFactoryComponent::setTables(tables);
    rank_screen_testing::setRankScreenTexts();
    InstallRankScreen();
    RankChallenge_View::Register();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* panel : {"MainScreen", "Commander", "ColonizeFactory", "Battle"}) addProbePanel(panel, "Probe_View");
    InstallFleetBattleSides();
    start();
    startManager();
    leaderboard_.RegistNetHandler();
    arena_.RegistNetHandler();
    bosses_.RegistNetHandler();
    battles_.RegistNetHandler();
    RankScript::install(server);
  }
  ~RankingsRoadRig() {
    client_.reset();
    stop();
  }

  static void resetOwn() {
    rank_screen_testing::RankScreenRig::resetOwn();
    arena_testing::ArenaRig::resetOwn();
    ResetBattleSession();
  }

  // Connects, sends every request through the connection and logs in; false when the
  // connection or the snapshot fails.
  bool login() {
    client_ = recordingClient(std::chrono::seconds(10));
    if (!client_->connect(server.address()) || !client_->logIn()) return false;
    manager->Enter(UiTag::MainScreen);
    frame();
    return true;
  }

  // Frames until every request is out, answered and applied, and the counts of
  // requests and replies since the last take have come; false when a wait ran out.
  bool settleFor(std::size_t requestCount, std::size_t replyCount) {
    return client_->settleThenShow(server, [this] { frame(); }, [&] {
      return requests.size() >= requestCount && replies.size() >= replyCount;
    });
  }

  std::string warning() { return testing_support::takeBannerWarning(); }

  // The screens while they are current, or null.
  Rank_Model* rank() {
    auto* view = manager->GetView<Rank_View>(UiTag::Rank);
    return view && manager->currentTag == UiTag::Rank ? view->model.get() : nullptr;
  }
  RankChallenge_View* arena() {
    auto* view = manager->GetView<RankChallenge_View>(UiTag::RankChallenge);
    return view && manager->currentTag == UiTag::RankChallenge ? view : nullptr;
  }
  ChallengeMainPanel_Model* arenaMain() {
    ChallengeMainPanel* page = arena() ? arena()->mainPanel.get() : nullptr;
    return page ? page->m_model.get() : nullptr;
  }
  ChallengeRankPanel_Model* arenaRanks() {
    ChallengeRankPanel* page = arena() ? arena()->rankPanel.get() : nullptr;
    return page ? page->m_model.get() : nullptr;
  }

  testing_support::FakeGameServer server{testing_support::RankScript::snapshot()};

 private:
  RankViewManager leaderboard_;
  RankChallengeManager arena_;
  CorpsBossManager bosses_;
  BattleManager battles_;
  std::unique_ptr<testing_support::LoopbackGameClient> client_;
};

}  // namespace rank_road_testing
