#pragma once
// The mailbox road's stage: the mailbox window's rig with a stand-in game server
// playing the mail script for the player "me" and the loopback road client to it,
// which records each request ("main/sub" and its bytes) and each reply's id and body;
// beside the window the package's profile pop-up with the profile manager's replies and
// the rows the profile's cells read, and the battle manager's replies to the road's
// battles (the replay, the revenge and the colonize ship's look) with their sides' reader.
// The wall clock stands a little after the reports' battles, so that they can still
// be replayed and shared. Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionReset.h"
#include "battle/session/ReplayReport.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "social/friends/FriendManager.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "fleet/formation/FleetBattleSides.h"
#include "social/friends/POP_PersonalInformation.h"
#include "tests/social/mail/CommanderRig.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/LoopbackGameClient.h"
#include "tests/support/MailBattleScript.h"
#include "tests/support/MailScript.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/TableRows.h"

namespace mailbox_testing {

class MailboxRoadRig : public CommanderRig {
 public:
  // With further ship rows beside the script's (another road's profile pages).
  explicit MailboxRoadRig(const std::vector<std::shared_ptr<Ship>>& moreShips = {}) {
    using testing_support::MailScript;
    auto tables = testing_support::playerSampleTables();
    tables->shipSample.Add(testing_support::row<Ship>(MailScript::kProfileShip));
    for (const auto& ship : moreShips) tables->shipSample.Add(ship);
    tables->ammoSample.Add(testing_support::row<Ammo>(MailScript::kProfileAmmo));
    tables->colonizeStation.Add(testing_support::row<ColonizeStation>(testing_support::scenario::kStation));
    SampleFactoryComponent::setTables(tables);
    POP_PersonalInformation::Register();
    profiles_.RegistNetHandler();
    InstallFleetBattleSides();
    BattleManager::RegistReply(1601, &ReplayReport::Bttle_Report);
    battles_.RegistNetHandler();
    MailScript::install(server);
    testing_support::MailBattleScript::install(server);
    h.clock().setWall(std::chrono::system_clock::time_point(std::chrono::seconds(kBattleClock)));
  }
  ~MailboxRoadRig() {
    client_.reset();
    OtherPlayerInfoManager::playerInfo.reset();
    OtherPlayerInfoManager::militaryData.reset();
    FriendManager::Reset();
    ResetBattleSession();
    SampleFactoryComponent::setTables(nullptr);
  }

  // Connects, sends every request through the connection and logs in; false when the
  // connection or the snapshot fails.
  bool login() {
    using testing_support::LoopbackGameClient;
    client_ = std::make_unique<LoopbackGameClient>(
        std::chrono::seconds(10),
        [this](const std::vector<std::uint8_t>& bytes, std::int16_t, std::int32_t) {
          sent.push_back(LoopbackGameClient::idsOf(bytes));
          sentHex.push_back(LoopbackGameClient::hex(bytes));
        },
        [this](std::int16_t id, Corvane::Net::ByteBuffer& b) {
          if (id == testing_support::FakeGameServer::kPlayerLoginRsp) return;
          replies.push_back(id);
          replyHex.push_back(LoopbackGameClient::bodyHex(b));
        });
    return client_->connect(server.address()) && client_->logIn();
  }

  // Frames until every request is out, answered and applied, and the counts of
  // requests and replies since the last take have come; false when a wait ran out.
  bool settleFor(std::size_t requestCount, std::size_t replyCount) {
    if (!client_->settleUntil(server, [this] { frame(); },
                              [&] { return sent.size() >= requestCount && replies.size() >= replyCount; })) {
      return false;
    }
    frame();
    return true;
  }

  // The profile pop-up's model while it is shown, or null.
  POP_PersonalInfo_Model* profile() {
    plat::GameObject* object = manager->gameObject().parent()->FindChild("POP_PersonalInformation(Clone)");
    auto* popup = object && object->activeInHierarchy() ? object->GetComponent<POP_PersonalInformation>() : nullptr;
    return popup ? popup->m_model.get() : nullptr;
  }

  // A moment shortly after the snapshot's battles.
  static constexpr std::int64_t kBattleClock = 600;

  // Since the last take: the requests ("main/sub") with their bytes, and the replies'
  // ids with their bodies.
  std::vector<std::string> sent, sentHex;
  std::vector<std::int16_t> replies;
  std::vector<std::string> replyHex;
  testing_support::FakeGameServer server{testing_support::MailScript::snapshot()};

 private:
  OtherPlayerInfoManager profiles_;
  BattleManager battles_;
  std::unique_ptr<testing_support::LoopbackGameClient> client_;
};

}  // namespace mailbox_testing
