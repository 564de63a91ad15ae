#pragma once
// The corps workshop road's stage: the corps joining road's stage with "me" logged in as
// the master of "c1", the workshop's tech and colony-ship rows (tests/data/corps_workshop)
// added to the sample package's tables, the server playing the workshop's script
// (CorpsScript::installWorkshopRoad), the ship stage of the "universe" scene with its
// models, and the player's contribution; the "AllocateRes_View" pop-up is the package's. Each
// step runs an action and settles until the requests and replies it expects came; the
// tabs' models are reached through the corps screen. Main thread only.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/tables/SampleFactory.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Units.h"
#include "platform/ui/TextInput.h"
#include "proto/SlgObjProto.pb.h"
#include "social/corps/AllocateRes_View.h"
#include "social/corps/CorpsContributionStore.h"
#include "social/corps/CorpsShipPanel.h"
#include "social/corps/CorpsTechPanel.h"
#include "strategy/war/SlgContributionInfo.h"
#include "tests/social/corps/CorpsJoinRoadRig.h"
#include "tests/social/corps/CorpsShipRig.h"
#include "tests/social/corps/CorpsStoreRig.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

class CorpsWorkshopRoadRig : public CorpsJoinRoadRig {
 public:
  // The player's contribution, which no reply of the road carries before the purchase.
  static constexpr std::int32_t kContribution = 500;
  // The receiver of the map mineral and the player's map mineral.
  static constexpr const char* kReceiverName = "Kite";
  static constexpr const char* kReceiver = "u2";
  static constexpr std::int32_t kReceiverPortrait = 2, kMapMineral = 250000;

  CorpsWorkshopRoadRig() : CorpsJoinRoadRig(road()) {}
  ~CorpsWorkshopRoadRig() { corps_screen_tests::setMapMineral(0); }

  static CorpsRoad road() {
    CorpsRoad r{true, &CorpsScript::installWorkshopRoad, false};
    r.addRows = [](SampleFactory& tables) {
      tables.corpsTechSample.Combine(readFixtureRows<CorpsTech>("sample.corpstech.xml", CorpsScript::kWorkshopTables));
      tables.shipSample.Combine(readFixtureRows<CorpsShip>("sample.corpsship.xml", CorpsScript::kWorkshopTables));
    };
    return r;
  }

  // The login, then the player's contribution.
  bool loginWithContribution() {
    if (!login()) return false;
    Player::player->Contribute(kContribution);
    return true;
  }

  // What one step sent and received.
  struct Traffic {
    std::vector<SentRequest> requests;
    std::vector<std::int16_t> replies;
  };
  // Runs the action, then settles until at least `requests` requests and `replies`
  // replies came; false in `done` when a wait ran out.
  Traffic step(const std::function<void()>& action, std::size_t requests, std::size_t replies, bool& done) {
    action();
    done = settleUntil([&] { return sent.size() >= requests && this->replies.size() >= replies; });
    Traffic t{std::move(sent), takeReplies()};
    sent.clear();
    return t;
  }

  // The server pushes the end of the ship in production.
  // Returns once the server has written it; a settle then applies it.
  void pushShipFinished() {
    const std::size_t before = server.framesSent();
    server.push({framedPayload(CorpsScript::workshopShipFinished())});
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (server.framesSent() == before && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  }
  // Types into the exchange page's quantity input, as its text changes.
  void typeExchangeCount(const std::string& text) {
    tab<::CorpsContributionStore>(Corps_Model::TAB_STORE).countInput->setValue(text);
  }

  Corps_View* view() { return manager->GetView<Corps_View>(Corvane::UI::UiTag::Corps); }
  CorpsTechPanel_Model& tech() { return *tab<::CorpsTechPanel>(Corps_Model::TAB_TECH).model; }
  CorpsShipPanel_Model& ships() { return *tab<::CorpsShipPanel>(Corps_Model::TAB_SHIP).model; }
  CorpsContributionStore_Model& store() { return *tab<::CorpsContributionStore>(Corps_Model::TAB_STORE).model; }

  // The personal item of the tech type; null for none.
  std::shared_ptr<CorpsTechButton> personalTech(std::uint8_t type) {
    return tech().findTechButtonByKind(1, type);
  }
  // The store cell of the goods; null for none.
  std::shared_ptr<ConStoreItem> cell(std::int32_t sid) {
    for (const auto& c : store().StoreItemList.items()) {
      if (c->m_corpsStore && c->m_corpsStore->sid() == sid) return c;
    }
    return nullptr;
  }

  // The map war's contribution row of the receiver opens the hand-over pop-up; the
  // pop-up, or null.
  AllocateRes_View* openHandOver() {
    corps_screen_tests::setMapMineral(kMapMineral);
    Proto::SlgPlayerRankInfo record;
    record.set_role_name(kReceiverName);
    record.set_userid(kReceiver);
    record.set_portrait(kReceiverPortrait);
    SlgContributionInfo(record).Assign();
    const auto popUps = manager->gameObject().parent()->GetComponentsInChildren<AllocateRes_View>();
    return popUps.empty() ? nullptr : popUps.front();
  }

  corps_screen_tests::ShipStageScene scene{*this};

 private:
  template <class Tab>
  Tab& tab(std::int32_t t) {
    return *static_cast<Tab*>(view()->subPanel(t));
  }
};

}  // namespace testing_support
