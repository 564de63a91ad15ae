#pragma once
// The 3v3 road's stage: the matching rig's probes and events, the 3v3 loadout and solo
// managers with their replies, a stand-in game server playing the 3v3 script for the
// player "me" and a game client on loopback to it that records each request
// ("main/sub") and each reply's id. Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/GameTcpClient.h"
#include "player/match3v3/SoloManager.h"
#include "tests/social/matching/MatchRig.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/Match3v3Script.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/TableRows.h"
#include "tests/support/UnitTables.h"

namespace match_testing {

class Match3v3RoadRig : public MatchRig {
 public:
  Match3v3RoadRig() {
    auto tables = testing_support::playerSampleTables();
    tables->shipSample.Add(testing_support::unitShip(1001, Ship::KIND_NORMAL, 1));
    tables->shipSample.Add(testing_support::unitShip(6001, Ship::KIND_FLIVVER, 6));
    auto portal = testing_support::row<PortalBuilding>(testing_support::Match3v3Script::kPortal);
    portal->type = static_cast<std::int8_t>(testing_support::Match3v3Script::kPortal);
    tables->buildingSample.Add(portal);
    SampleFactoryComponent::setTables(tables);
    loadout_.RegistNetHandler();
    solo_.Initialize();
    testing_support::Match3v3Script::install(server);
  }
  ~Match3v3RoadRig() {
    if (connection_) connection_->DisConnect();
    SetGameRequestSender({});
    SampleFactoryComponent::setTables(nullptr);
  }

  // Connects, sends every request through the connection and logs in; false when the
  // connection or the snapshot fails.
  bool login() {
    connection_ = std::make_unique<Corvane::Net::GameTcpClient>(hooks());
    if (connection_->PreConect(testing_support::ScriptedServer::kHost, std::to_string(server.port())) ||
        connection_->Connect()) {
      return false;
    }
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& b, std::int16_t mainId, std::int32_t subId) {
      const std::vector<std::uint8_t> bytes = b.byteArry();
      const int main = bytes.size() > 1 ? bytes[0] | (bytes[1] << 8) : 0;
      requests.push_back(std::to_string(main) + "/" + std::to_string(bytes.size() > 2 ? bytes[2] : 0));
      requestHex.push_back(testing_support::hexOf(std::string(bytes.begin(), bytes.end())));
      connection_->Send(b, mainId, subId);
    });
    GeneralManager::RegistProtocal(testing_support::FakeGameServer::kPlayerLoginRsp,
                                   [this](std::int16_t, Corvane::Net::ByteBuffer& b) {
                                     if (!b.readBool()) return;
                                     Player::player = std::make_shared<Player>();
                                     Player::ReadSnapshot(b, SnapshotSource::Login);
                                     loggedIn_ = true;
                                   });
    Corvane::Net::ByteBuffer request;
    request.writeShort(testing_support::FakeGameServer::kPlayerLoginReq);
    connection_->Send(request, 0, 0);
    return pumpUntil([this] { return loggedIn_; });
  }

  // Frames until every request is out, answered and applied, and the counts of
  // requests and replies since the last take have come; false when a wait ran out or
  // after 30 frames.
  bool settleFor(std::size_t requestCount, std::size_t replyCount) {
    for (int i = 0; i < 30; ++i) {
      frame();
      if (!pumpUntil([this] { return !connection_->writeInFlight() && connection_->queuedRequests() == 0; })) {
        return false;
      }
      if (!server.waitIdle()) return false;
      const std::size_t answered = server.framesSent();
      if (!pumpUntil([&] { return applied_ == answered; })) return false;
      if (requests.size() >= requestCount && replies.size() >= replyCount) {
        frame();  // a panel entered by a reply shows on the next frame
        return true;
      }
    }
    return false;
  }

  // Since the last take: the requests ("main/sub") with their bytes, and the replies'
  // ids with their bodies.
  std::vector<std::string> requests, requestHex;
  std::vector<std::int16_t> replies;
  std::vector<std::string> replyHex;
  testing_support::FakeGameServer server{snapshot()};

 private:
  static testing_support::SnapshotValues snapshot() {
    testing_support::SnapshotValues s;
    s.userId = testing_support::Match3v3Script::kUserId;
    s.roleName = "Me";
    return s;
  }

  Corvane::Net::NetHooks hooks() {
    Corvane::Net::NetHooks h;
    h.findHandler = [this](std::int16_t id) -> Corvane::Net::ReplyHandler {
      auto handler = GeneralManager::FindHandler(id);
      return [this, id, handler](std::int16_t replyId, Corvane::Net::ByteBuffer& b) {
        if (id != testing_support::FakeGameServer::kPlayerLoginRsp) {
          const std::vector<std::uint8_t> bytes = b.byteArry();
          replies.push_back(id);
          replyHex.push_back(testing_support::hexOf(std::string(bytes.begin() + b.position(), bytes.end())));
        }
        ++applied_;
        if (handler) handler(replyId, b);
      };
    };
    h.lookupName = [](const std::string&) -> std::vector<Corvane::Net::IpAddress> { return {}; };
    return h;
  }

  template <class Done>
  bool pumpUntil(const Done& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      connection_->waitForIncoming(std::chrono::milliseconds(20));
      connection_->Update();
    }
    return true;
  }

  Slg3v3Manager loadout_;
  SoloManager solo_;
  std::unique_ptr<Corvane::Net::GameTcpClient> connection_;
  std::size_t applied_ = 0;  // every reply handed on, the login's included
  bool loggedIn_ = false;
};

}  // namespace match_testing
