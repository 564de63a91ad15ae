#pragma once
// The chat's road stage: the chat rig with the matching and battle managers' replies
// (the replay of a shared code among them), a stand-in game server playing the chat
// script for the player "me" and the loopback road client to it, which records each
// request ("main/sub" and its bytes) and each reply's id and body in the road record.
// Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionReset.h"
#include "battle/session/ReplayReport.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/formation/FleetBattleSides.h"
#include "fleet/formation/FormatManager.h"
#include "player/CommonManager.h"
#include "social/matching/MatchingManager.h"
#include "tests/social/chat/ChatRig.h"
#include "tests/support/ChatScript.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LoopbackGameClient.h"
#include "tests/support/RoadRecord.h"
#include "tests/support/TableRows.h"

namespace chat_testing {

// Managers and tables the shares reach, dropped after the rig.
struct ShareWorld {
  ShareWorld() {
    InstallFormatManager();
    InstallCommonManager();
    GeneralManager::InitManager();
    if (FormatManager* formats = FormatManager::Find()) formats->Initialize();
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    tables->colonizeStation.Add(testing_support::row<ColonizeStation>(602));
    SampleFactoryComponent::setTables(tables);
  }
  ~ShareWorld() {
    SampleFactoryComponent::setTables(nullptr);
    DefendManager::shareColoMsg.reset();
    BattleManager::shareColoMsg.reset();
    GeneralManager::ResetForTests();
  }
};

class ChatRoadRig : public ChatRig {
 public:
  ChatRoadRig() {
    testing_support::ChatScript::install(server);
    matching_.RegistNetHandler();
    InstallFleetBattleSides();
    BattleManager::RegistReply(1601, &ReplayReport::Bttle_Report);
    battles_.RegistNetHandler();
  }
  ~ChatRoadRig() {
    client_.reset();
    ResetBattleSession();
  }

  bool login() {
    client_ = road.recordingClient(std::chrono::seconds(10));
    return client_->connect(server.address()) && client_->logIn();
  }
  // Frames until the counts of requests and replies have come and all is applied:
  // lines pushed in the last frame go into the panel's lists as its next frame would
  // put them, with no time passing.
  bool settleFor(std::size_t requestCount, std::size_t replyCount) {
    const bool settled = client_->settleUntil(server, [this] { frame(); }, [&] {
      return road.requests.size() >= requestCount && road.replies.size() >= replyCount;
    });
    if (Chat_View* panel = view(); panel && panel->model) panel->model->ApplyPushes();
    return settled;
  }
  void push(std::int16_t id, const testing_support::Bytes& body) {
    server.push({testing_support::ChatScript::framed(id, body)});
  }
  std::string warning() { return testing_support::takeBannerWarning(); }

  // Since the last take (the chat rig's own recorder sees the requests' bodies).
  testing_support::RoadRecord road;
  testing_support::FakeGameServer server{testing_support::ChatScript::snapshot()};

 private:
  MatchingManager matching_;
  BattleManager battles_;
  std::unique_ptr<testing_support::LoopbackGameClient> client_;
};

}  // namespace chat_testing
