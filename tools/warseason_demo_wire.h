#pragma once
// The war seasons' demo on a hub rig over a loopback socket to the stand-in game server:
// the login (3000 -> 1001: the player "pilot" of corps "A", the corps record set as the
// corps replies would leave it), every request printed as "main/sub" with its body's
// bytes, every reply by its id with its bytes, every panel the manager opens by its name.
// It waits on applied answers, never on time: a frame, then every request out, the
// server idle and each of its answers applied, a frame after each round of answers.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/rows/Corps.h"
#include "net/ByteBuffer.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "tests/hub/LoopbackHubRig.h"
#include "tests/support/AnsweredPump.h"
#include "tests/support/CorpsRecords.h"
#include "tests/support/HexBytes.h"
#include "tests/support/MapWarScript.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/TableRows.h"
#include "tools/DemoLabels.h"
#include "ui/shell/UiTag.h"

namespace warseason_demo {

using Corvane::UI::UiTag;

inline std::string hexAfter(const std::vector<std::uint8_t>& bytes, std::size_t from) {
  if (bytes.size() <= from) return "(none)";
  return testing_support::hexOf(std::string(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end()));
}

class SeasonWire {
 public:
  static constexpr int kMostFrames = 600;

  // Made last in the rig's constructor: what the rig's own set-up asked is answered
  // before the printing starts.
  SeasonWire(hub_testing::LoopbackHubRig& rig, std::chrono::milliseconds wait) : rig_(rig), wait_(wait) {
    rig_.server.onFrames(testing_support::FakeGameServer::kPlayerLoginReq, testing_support::ServerRequest::kNoSub,
                         {testing_support::FakeGameServer::loginReply(snapshot())});
    printWire();
    drainUnprinted();
    shown_ = current();
  }
  // The rig's own sender and reply lookup back.
  ~SeasonWire() {
    SetGameRequestSender(carried_);
    connection().hooks().findHandler = lookup_;
  }
  SeasonWire(const SeasonWire&) = delete;
  SeasonWire& operator=(const SeasonWire&) = delete;

  // 3000 -> 1001: the player read from the snapshot, the corps record set; false when
  // it was not.
  bool login(SampleFactory& tables) {
    std::printf("== login\n");
    loggedIn_ = false;
    GeneralManager::RegistProtocal(testing_support::FakeGameServer::kPlayerLoginRsp,
                                   [this, &tables](std::int16_t, Corvane::Net::ByteBuffer& b) {
                                     if (!b.readBool()) return;
                                     Player::player = std::make_shared<Player>();
                                     Player::ReadSnapshot(b, SnapshotSource::Login);
                                     // The campaign's guide reads the player's missions.
                                     Player::player->Missions(std::make_shared<Player::MissionMap>());
                                     setCorpsRecord(tables);
                                     loggedIn_ = true;
                                   });
    Corvane::Net::ByteBuffer request;
    request.writeShort(testing_support::FakeGameServer::kPlayerLoginReq);
    GameRequestSender()(request, 0, 0);
    if (!settleUntil([this] { return loggedIn_; })) return false;
    std::printf("player %s, corps %s\n", Player::player->UserId().c_str(), CorpsManager::myCorp->uid.c_str());
    return true;
  }

  // A frame, then until every answer is applied (see above); false when a wait ran out.
  bool settle() {
    for (int round = 0; round < kMostFrames; ++round) {
      rig_.frame();
      noteShownPanel();
      const std::size_t before = replies_;
      if (!testing_support::pumpUntilQuiet(connection(), rig_.server, replies_,
                                           [this](const auto& done) { return pumpUntil(done); })) {
        return false;
      }
      noteShownPanel();
      if (replies_ == before) return true;
    }
    return false;
  }
  // Settles until the condition holds; false after `frames` settles.
  template <class Done>
  bool settleUntil(const Done& done, int frames = kMostFrames) {
    for (int i = 0; i < frames; ++i) {
      if (!settle()) return false;
      if (done()) return true;
    }
    return false;
  }
  // Settles for that long on the fake clock.
  bool settleFor(float seconds) {
    const int frames = static_cast<int>(seconds / rig_.h.frameSeconds() + 0.5f);
    for (int i = 0; i < frames; ++i) {
      if (!settle()) return false;
    }
    return true;
  }

  // A click on the object at the path, then settled; false when it did not answer.
  bool click(const std::string& path) { return static_cast<bool>(rig_.ui.click(path)) && settle(); }

  UiTag current() const { return rig_.manager->currentTag; }

  // The shown labels of the manager's panel of that tag.
  void printPanel(UiTag tag) {
    std::printf("texts of %s\n", Corvane::UI::UiTagName(tag).c_str());
    if (const plat::GameObject* shown = rig_.manager->GetUIObject(tag)) demo_support::printLabels(*shown);
  }

  // The step that failed, and the log the rig kept from the console on stderr.
  int fail(const std::string& why) {
    std::printf("FAILED: %s\n", why.c_str());
    for (const auto& line : rig_.log.lines()) {
      std::fprintf(stderr, "[%s] %s\n", plat::logLevelName(line.level), line.text.c_str());
    }
    return 1;
  }

 private:
  Corvane::Net::GameTcpClient& connection() { return *rig_.wire.connection; }

  static testing_support::SnapshotValues snapshot() {
    testing_support::SnapshotValues values;
    values.userId = values.roleName = "pilot";
    values.corpsId = testing_support::MapWarScript::kSelf;
    // The elite campaign opens once the normal campaign's first star is held.
    values.newestUnlockedStar = 101;
    return values;
  }

  // The player's corps as the corps replies would leave it: corps "A", the player its
  // master, the master's position row among the tables.
  static void setCorpsRecord(SampleFactory& tables) {
    auto corps = std::make_shared<Corps>();
    corps->uid = testing_support::MapWarScript::kSelf;
    corps->corpsName = "Alpha";
    corps->memberList.push_back(testing_support::memberOf(Player::player->UserId(), CorpsPosition::MASTER));
    CorpsManager::myCorp = corps;
    if (!tables.corpsPositionSample.getInstance(CorpsPosition::MASTER)) {
      auto master = testing_support::row<CorpsPosition>(CorpsPosition::MASTER);
      master->sortid = 30;
      tables.corpsPositionSample.Add(master);
    }
  }

  // Requests printed as the client hands them to its connection, replies as they reach
  // their handlers (the connection's heartbeat goes unprinted: its time is the wall's).
  void printWire() {
    carried_ = GameRequestSender();
    SetGameRequestSender([carried = carried_](Corvane::Net::ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
      const auto bytes = payload.byteArry();
      const int main = bytes.size() > 1 ? bytes[0] | (bytes[1] << 8) : 0;
      if (bytes.size() > 2) {
        std::printf("-> %d/%d  %s\n", main, bytes[2], hexAfter(bytes, 3).c_str());
      } else {
        std::printf("-> %d\n", main);
      }
      if (carried) carried(payload, mainId, subId);
    });
    lookup_ = connection().hooks().findHandler;
    connection().hooks().findHandler = [inner = lookup_, this](std::int16_t id) -> Corvane::Net::ReplyHandler {
      Corvane::Net::ReplyHandler handler = inner ? inner(id) : nullptr;
      return [this, id, handler](std::int16_t replyId, Corvane::Net::ByteBuffer& b) {
        ++replies_;
        if (id == testing_support::FakeGameServer::kPingRsp) ++pongs_;
        if (printing_) printReply(id, b);
        if (handler) handler(replyId, b);
      };
    };
  }

  static void printReply(std::int16_t id, const Corvane::Net::ByteBuffer& b) {
    if (id == testing_support::FakeGameServer::kPlayerLoginRsp) {
      std::printf("<- %d  (snapshot, %d bytes)\n", id, b.remaining());
    } else if (id != testing_support::FakeGameServer::kPingRsp) {
      std::printf("<- %d  %s\n", id, hexAfter(b.byteArry(), static_cast<std::size_t>(b.position())).c_str());
    }
  }

  // What the rig's own set-up asked is answered and dispatched unprinted: a heartbeat
  // sent after the server has answered the rest comes back after every earlier reply.
  void drainUnprinted() {
    rig_.server.waitIdle();
    Corvane::Net::ByteBuffer ping;
    ping.writeShort(testing_support::FakeGameServer::kPing);
    connection().Send(ping, 0, 0);
    pongs_ = 0;
    pumpUntil([this] { return pongs_ > 0; });
    rig_.server.waitIdle();
    replies_ = rig_.server.framesSent();
    printing_ = true;
  }

  void noteShownPanel() {
    if (current() == shown_) return;
    shown_ = current();
    std::printf("panel %s\n", Corvane::UI::UiTagName(shown_).c_str());
  }

  template <class Done>
  bool pumpUntil(const Done& done) {
    const auto deadline = std::chrono::steady_clock::now() + wait_;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      connection().waitForIncoming(std::chrono::milliseconds(2));
      connection().Update();
    }
    return true;
  }

  hub_testing::LoopbackHubRig& rig_;
  std::chrono::milliseconds wait_;
  RequestSender carried_;
  Corvane::Net::HandlerLookup lookup_;
  std::size_t replies_ = 0;
  std::size_t pongs_ = 0;
  bool loggedIn_ = false;
  bool printing_ = false;
  UiTag shown_ = UiTag::None;
};

}  // namespace warseason_demo
