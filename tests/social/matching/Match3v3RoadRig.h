#pragma once
// The 3v3 road's stage: the matching rig with the road's real screens (room screen,
// invitation panel and pop-up, ready check, result and history screens) and probes
// where they lead (the map panel "SLG" real unless asked otherwise), the map manager whose entry reply
// moves the room into the war, the 3v3 loadout and solo managers with their replies, a
// stand-in game server playing the 3v3 script for the player "me" and the loopback
// road client to it, which records each request ("main/sub" and its bytes) and each
// reply's id and body. Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "player/match3v3/SoloManager.h"
#include "social/matching/InvatationPanel.h"
#include "social/matching/MapWarStates.h"
#include "social/matching/Matching3V3History_View.h"
#include "social/matching/Matching3V3_View.h"
#include "social/matching/Matching3v3Result_View.h"
#include "social/matching/POP_MatchingSuccess_View.h"
#include "social/matching/Pop_Invatation_View.h"
#include "player/map/Slg.h"
#include "strategy/map/Slg_Model.h"
#include "strategy/war/Expedition_Model.h"
#include "tests/social/matching/MatchRig.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LoopbackGameClient.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/Match3v3Script.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/RoadRecord.h"
#include "tests/support/TableRows.h"
#include "tests/support/UnitTables.h"

namespace match_testing {

// The requests and replies since the last take are the road record's.
class Match3v3RoadRig : public MatchRig, public testing_support::RoadRecord {
 public:
  // onTheMap: the real map panel "SLG" where the war is entered; else its probe.
  explicit Match3v3RoadRig(bool onTheMap = true) : MatchRig(onTheMap ? Screens::RoadOnTheMap : Screens::Road, &installMap) {
    auto tables = testing_support::playerSampleTables();
    tables->shipSample.Add(testing_support::unitShip(1001, Ship::KIND_NORMAL, 1));
    tables->shipSample.Add(testing_support::unitShip(6001, Ship::KIND_FLIVVER, 6));
    auto portal = testing_support::row<PortalBuilding>(testing_support::Match3v3Script::kPortal);
    portal->type = static_cast<std::int8_t>(testing_support::Match3v3Script::kPortal);
    tables->buildingSample.Add(portal);
    tables->colonizeStation.Add(testing_support::row<ColonizeStation>(601));
    SampleFactoryComponent::setTables(tables);
    sampleTables = tables;
    BattleManager::sceneState = BattleState::BATTLE_END;
    loadout_.RegistNetHandler();
    solo_.Initialize();
    testing_support::Match3v3Script::install(server);
  }
  ~Match3v3RoadRig() {
    client_.reset();
    stop();
    testing_support::uninstallMapManager();
    Slg::ResetForTests();
    Slg_Model::ResetForTests();
    Expedition_Model::hooks = {};
  }

  // Connects, sends every request through the connection and logs in; false when the
  // connection or the snapshot fails.
  bool login() {
    client_ = recordingClient(std::chrono::seconds(10));
    return client_->connect(server.address()) && client_->logIn();
  }

  // Frames until every request is out, answered and applied, and the counts of
  // requests and replies since the last take have come; false when a wait ran out or
  // after 30 frames.
  bool settleFor(std::size_t requestCount, std::size_t replyCount) {
    if (!client_->settleUntil(server, [this] { frame(); },
                              [&] { return requests.size() >= requestCount && replies.size() >= replyCount; })) {
      return false;
    }
    frame();  // a panel entered by a reply shows on the next frame
    return true;
  }

  // Settles until the step's requests and replies have come, then checks them and the
  // panel current after them; the hex of both is dropped.
  void expectStep(const std::vector<std::string>& wantRequests, const std::vector<std::int16_t>& wantReplies,
                  UiTag panel, const char* step) {
    ASSERT_TRUE(settleFor(wantRequests.size(), wantReplies.size()))
        << step << ": " << requests.size() << " requests, " << replies.size() << " replies";
    EXPECT_EQ(std::exchange(requests, {}), wantRequests) << step;
    EXPECT_EQ(std::exchange(replies, {}), wantReplies) << step;
    EXPECT_EQ(manager->currentTag, panel) << step;
    requestHex.clear();
    replyHex.clear();
  }

  // The road's screens, or null while they are not open.
  Matching3V3_Model* room() {
    auto* view = manager->GetView<Matching3V3_View>(UiTag::Matching3V3_View);
    return view ? view->m_model.get() : nullptr;
  }
  InvatationPanel_Model* invitations() {
    auto* view = manager->GetView<Matching3V3_View>(UiTag::Matching3V3_View);
    InvatationPanel* panel = view ? view->m_invatationPanel.get() : nullptr;
    return panel && panel->shown() ? panel->m_model.get() : nullptr;
  }
  // The model of a pop-up opened beside the panels while it is shown, or null.
  template <class View>
  decltype(std::declval<View&>().m_model.get()) popupModel(const std::string& name) {
    plat::GameObject* made = h.engine().Find("UIRoot/" + name + "(Clone)");
    View* view = made ? made->GetComponent<View>() : nullptr;
    return view && view->m_model && view->m_model->UIState() ? view->m_model.get() : nullptr;
  }
  POP_MatchingSuccess_Model* readyCheck() { return popupModel<POP_MatchingSuccess_View>("POP_MatchingSuccess"); }
  Pop_Invatation_Model* invitation() { return popupModel<Pop_Invatation_View>("Pop_Invatation"); }
  Matching3v3Result_Model* result() {
    auto* view = manager->GetView<Matching3v3Result_View>(UiTag::Matching3v3Result);
    return view && manager->currentTag == UiTag::Matching3v3Result ? view->m_model.get() : nullptr;
  }
  Matching3V3History_Model* history() {
    auto* view = manager->GetView<Matching3V3History_View>(UiTag::Matching3V3History);
    return view && manager->currentTag == UiTag::Matching3V3History ? view->m_model.get() : nullptr;
  }
  // The invitation panel's friend with the user id, or null.
  std::shared_ptr<MatchingPlayer> friendRow(const std::string& userId) {
    InvatationPanel_Model* panel = invitations();
    if (!panel) return nullptr;
    for (const auto& row : panel->FriendsList.items()) {
      if (row->m_data && row->m_data->user_name() == userId) return row;
    }
    return nullptr;
  }

  testing_support::FakeGameServer server{snapshot()};
  // The configuration tables in place, for a derived stage's further rows.
  std::shared_ptr<SampleFactory> sampleTables;

 private:
  // The map manager, and the room's state set by its entry reply as the game wires it.
  static void installMap() {
    testing_support::installMapManager();
    InstallMapWarStates();
  }
  static testing_support::SnapshotValues snapshot() {
    testing_support::SnapshotValues s;
    s.userId = testing_support::Match3v3Script::kUserId;
    s.roleName = "Me";
    return s;
  }

  Slg3v3Manager loadout_;
  SoloManager solo_;
  std::unique_ptr<testing_support::LoopbackGameClient> client_;
};

}  // namespace match_testing
