#pragma once
// The corps joining road's stage: the no-corps screen and the corps main screen from
// their rigs' templates under one panel manager, the corps manager with its replies,
// the sample package's corps tables and a stand-in game server playing the corps
// script's joining road for the player "me", who logs in without a corps, and a game
// client on loopback to it that records each request ("main/sub" and its bytes) and
// each reply's id. Main thread only. The officer's road plays the same stage with "me"
// logged in to "c1" and the server playing the officer's script (CorpsRoad::officer()).
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/CorpsServices.h"
#include "net/GameTcpClient.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/InstallCorpsScreens.h"
#include "tests/social/corps/ApplyListTemplate.h"
#include "tests/social/corps/CorpsMainRig.h"
#include "tests/social/corps/NoCorpsRig.h"
#include "tests/support/BossRaidTables.h"
#include "tests/support/CorpsScript.h"
#include "tests/support/CorpsTables.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/HexBytes.h"
#include "tests/support/PlayerSampleTables.h"

namespace testing_support {

// The road the stand-in server plays, whether "me" logs in with the corps "c1" (and
// mineral enough to donate) and whether the boss raid's rows are in the tables.
struct CorpsRoad {
  bool inCorps = false;
  void (*install)(ScriptedServer&) = &CorpsScript::installJoinRoad;
  bool bossRows = false;
  // More rows for the road's tables, added after the sample package's; none when null.
  void (*addRows)(SampleFactory&) = nullptr;
  static CorpsRoad officer() { return {true, &CorpsScript::installOfficerRoad, true}; }
};

class CorpsJoinRoadRig : public UiRig {
 public:
  explicit CorpsJoinRoadRig(CorpsRoad road = {}) : UiRig(&NoCorpsRig::resetCorps), server{snapshot(road.inCorps)} {
    ProcessServices services = processServices();
    services.localize = [](std::string_view key) {
      return key == "Corps_Creation_Cost_Tip" ? std::string("Found for {0}?") : "<" + std::string(key) + ">";
    };
    setProcessServices(std::move(services));
    auto tables = playerSampleTables();
    addCorpsTables(*tables, "package");
    if (road.bossRows) addBossRaidRows(*tables);
    if (road.addRows) road.addRows(*tables);
    SampleFactoryComponent::setTables(tables);
    corpsRowServices().userId = [] { return std::string(CorpsScript::kUserId); };
    playerServices().setCorpsId = CorpsManager::SetCorpsIdFromSnapshot;
    InstallCorpsManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    InstallCorpsScreens();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
    if (!plat::ui::TemplateRegistry::Has("NoCorps_View")) NoCorps_View::Register();
    for (const char* name : {"MainScreen", "CorpsGuide"}) addProbePanel(name, "Probe_View");
    addTemplate("NoCorps", NoCorpsRig::panelTemplate());
    addTemplate("Corps", corps_screen_tests::corpsTemplate());
    addTemplate("POP_ApplyList", corps_screen_tests::applyListTemplate());
    road.install(server);
    start();
    startManager();
  }
  ~CorpsJoinRoadRig() {
    if (connection_) connection_->DisConnect();
    SetGameRequestSender({});
    corpsRowServices() = {};
    playerServices().setCorpsId = {};
    stop();
  }

  NoCorps_Model& model() { return *manager->GetView<NoCorps_View>(Corvane::UI::UiTag::NoCorps)->model; }
  // The uids of the list's rows in order.
  std::vector<std::string> rowUids() {
    std::vector<std::string> out;
    for (const auto& row : model().CorpsList.items()) out.push_back(row->corps ? row->corps->uid : "?");
    return out;
  }
  // The list's row showing the corps, or null.
  std::shared_ptr<CorpsButton> row(const std::string& uid) {
    for (const auto& r : model().CorpsList.items()) {
      if (r->corps && r->corps->uid == uid) return r;
    }
    return nullptr;
  }
  static std::string dialogText(bool confirm = false) { return NoCorpsRig::dialogText(confirm); }

  // Connects, sends every request through the connection and logs in; false when the
  // connection or the snapshot fails.
  bool login() {
    connection_ = std::make_unique<Corvane::Net::GameTcpClient>(hooks());
    const std::string port = std::to_string(server.port());
    if (connection_->PreConect(ScriptedServer::kHost, port) || connection_->Connect()) return false;
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& b, std::int16_t mainId, std::int32_t subId) {
      const std::vector<std::uint8_t> bytes = b.byteArry();
      const int main = bytes.size() > 1 ? bytes[0] | (bytes[1] << 8) : 0;
      sent.push_back({std::to_string(main) + "/" + std::to_string(bytes.size() > 2 ? bytes[2] : 0),
                      hexOf(std::string(bytes.begin(), bytes.end()))});
      connection_->Send(b, mainId, subId);
    });
    GeneralManager::RegistProtocal(FakeGameServer::kPlayerLoginRsp, [this](std::int16_t, Corvane::Net::ByteBuffer& b) {
      if (!b.readBool()) return;
      Player::player = std::make_shared<Player>();
      Player::ReadSnapshot(b, SnapshotSource::Login);
      loggedIn_ = true;
    });
    Corvane::Net::ByteBuffer request;
    request.writeShort(FakeGameServer::kPlayerLoginReq);
    connection_->Send(request, 0, 0);
    return pumpUntil([this] { return loggedIn_; });
  }

  // One frame, then every request out, answered by the server and applied, a frame
  // more after each round of answers; false when a wait ran out.
  bool settle() {
    for (;;) {
      frame();
      if (!pumpUntil([this] { return !connection_->writeInFlight() && connection_->queuedRequests() == 0; })) {
        return false;
      }
      if (!server.waitIdle()) return false;
      const std::size_t answered = server.framesSent();
      if (applied_ == answered) return true;
      if (!pumpUntil([&] { return applied_ == answered; })) return false;
    }
  }

  // Settles frame after frame until the condition holds; false after `frames` frames.
  template <class Done>
  bool settleUntil(const Done& done, int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      if (!settle()) return false;
      if (done()) return true;
    }
    return false;
  }

  // The requests and the reply ids since the last call.
  std::vector<std::string> takeRequests() {
    std::vector<std::string> out;
    for (const SentRequest& r : sent) out.push_back(r.ids);
    sent.clear();
    return out;
  }
  std::vector<std::int16_t> takeReplies() { return std::exchange(replies, {}); }

  struct SentRequest {
    std::string ids;  // "main/sub"
    std::string hex;  // the payload, ids included
  };
  std::vector<SentRequest> sent;
  std::vector<std::int16_t> replies;

  static SnapshotValues snapshot(bool inCorps) {
    SnapshotValues s;
    s.userId = CorpsScript::kUserId;
    s.roleName = "Me";
    s.mine = kMine;
    if (inCorps) {
      s.corpsId = CorpsScript::kCorpsId;
      s.mine = kOfficerMine;
    }
    return s;
  }

  // The player's own mineral; no command centre, so no cap.
  static constexpr std::int32_t kMine = 1500;
  // The officer's mineral, enough for a donation.
  static constexpr std::int32_t kOfficerMine = 40000;
  static constexpr const char* kNameInput = "UIRoot/UIManager/NoCorps/Layout/CreatePanel/EditName/Input";
  FakeGameServer server;
  std::chrono::milliseconds wait{10000};

 private:
  Corvane::Net::NetHooks hooks() {
    Corvane::Net::NetHooks h;
    h.findHandler = [this](std::int16_t id) -> Corvane::Net::ReplyHandler {
      auto handler = GeneralManager::FindHandler(id);
      return [this, id, handler](std::int16_t replyId, Corvane::Net::ByteBuffer& b) {
        replies.push_back(id);
        ++applied_;
        if (handler) handler(replyId, b);
      };
    };
    h.lookupName = [](const std::string&) -> std::vector<Corvane::Net::IpAddress> { return {}; };
    return h;
  }

  template <class Done>
  bool pumpUntil(const Done& done) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      connection_->waitForIncoming(std::chrono::milliseconds(20));
      connection_->Update();
    }
    return true;
  }

  std::unique_ptr<Corvane::Net::GameTcpClient> connection_;
  std::size_t applied_ = 0;  // every reply handed on, the login's included
  bool loggedIn_ = false;
};

}  // namespace testing_support
