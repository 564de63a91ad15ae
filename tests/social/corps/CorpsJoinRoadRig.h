#pragma once
// The corps joining road's stage: the no-corps screen and the corps main screen from
// their rigs' templates under one panel manager, the corps manager with its replies,
// the sample package's corps tables and a stand-in game server playing the corps
// script's joining road for the player "me", who logs in without a corps, and the
// loopback road client to it, which records each request ("main/sub" and its bytes)
// and each reply's id. Main thread only. The officer's road plays the same stage with "me"
// logged in to "c1" and the server playing the officer's script (CorpsRoad::officer()).
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/raid/CorpsBossManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/CorpsServices.h"
#include "platform/ui/Localization.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/InstallCorpsScreens.h"
#include "tests/social/corps/CorpsMainRig.h"
#include "tests/social/corps/NoCorpsRig.h"
#include "tests/support/BossRaidTables.h"
#include "tests/support/CorpsScript.h"
#include "tests/support/CorpsTables.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/LoopbackGameClient.h"
#include "tests/support/PlayerFeaturesStub.h"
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
    // The texts the roads show marked "<key>" (the cost tip as "Found for {0}?").
    plat::ui::Localization::SetTable(
        "EN", testing_support::markedTexts({"Corps_condition_nolimit", "master", "assistant", "commander", "member"},
                                           {{"Corps_Creation_Cost_Tip", "Found for {0}?"}}));
    auto tables = playerSampleTables();
    addCorpsTables(*tables, "package");
    if (road.bossRows) {
      addBossRaidRows(*tables);
      // The boss raid tip's texts, so that the tip shows its counts and time.
      plat::ui::Localization::AddTexts({{"In_CorpsPanel_Corps_Tips", "{0}: {1}/{2} alive, {3} {4}"},
                                        {"Remain_Time", "left"}});
    }
    if (road.addRows) road.addRows(*tables);
    SampleFactoryComponent::setTables(tables);
    corpsRowServices().userId = [] { return std::string(CorpsScript::kUserId); };
    features_.setCorpsId = CorpsManager::SetCorpsIdFromSnapshot;
    InstallCorpsManager();
    // The boss raid's manager, as the app has it: it reads 7072 for the notice tab's tip.
    InstallCorpsBossManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    InstallCorpsScreens();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
    if (!plat::ui::TemplateRegistry::Has("NoCorps_View")) NoCorps_View::Register();
    for (const char* name : {"MainScreen", "CorpsGuide"}) addProbePanel(name, "Probe_View");
    road.install(server);
    start();
    startManager();
  }
  ~CorpsJoinRoadRig() {
    connection_.reset();
    corpsRowServices() = {};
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
    connection_ = std::make_unique<LoopbackGameClient>(
        wait,
        [this](const std::vector<std::uint8_t>& bytes, std::int16_t, std::int32_t) {
          sent.push_back({LoopbackGameClient::idsOf(bytes), LoopbackGameClient::hex(bytes)});
        },
        [this](std::int16_t id, Corvane::Net::ByteBuffer&) { replies.push_back(id); });
    return connection_->connect(server.address()) && connection_->logIn();
  }

  // One frame, then every request out, answered by the server and applied, a frame
  // more after each round of answers; false when a wait ran out.
  bool settle() {
    return connection_->settle(server, [this] { frame(); });
  }

  // Settles frame after frame until the condition holds; false after `frames` frames.
  template <class Done>
  bool settleUntil(const Done& done, int frames = 30) {
    return connection_->settleUntil(server, [this] { frame(); }, done, frames);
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
  PlayerFeaturesStub features_;
  std::unique_ptr<LoopbackGameClient> connection_;
};

}  // namespace testing_support
