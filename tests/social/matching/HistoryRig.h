/*
 * Stages a history screen on process-wide state: the rig fills the player, the sample tables and
 * the texts, then starts the interface and its manager. A test builds games with game(), stores
 * them with holdHistory() in the matching manager's static, and calls open() to enter the screen
 * and get its model. Nothing is passed from holdHistory() to the rig directly; the static is the
 * link between them. Because constructing a rig replaces the player and the tables, two rigs alive
 * at once would disturb each other.
 */
#pragma once
// The 3v3 history screen over the package's template: the player "me" (Captain),
// one segment row (4, "Gold"), texts that show their keys, the result screen and a
// probe main screen; games and held histories written as the manager holds them.
// Shared by the screen's tests and its benchmark.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "social/matching/InstallMatch3v3Screens.h"
#include "social/matching/Matching3V3History_View.h"
#include "social/matching/Matching3v3Result_View.h"
#include "social/matching/MatchingManager.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/MatchWire.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace history_testing {

using Corvane::UI::UiTag;
using testing_support::matchWar;

constexpr std::int16_t kGoldSegment = 4;

class HistoryRig : public testing_support::UiRig {
 public:
  // resetOwn is handed to the base before this class's own members exist, which is why it is
  // static and touches only statics.
  HistoryRig() : UiRig(&HistoryRig::resetOwn) {
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    Player::player->roleName = "Captain";
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    auto gold = std::make_shared<SoloSlgSegment>();
    gold->sid = kGoldSegment;
    gold->name = "seg_gold";
    gold->color = "ffd700";
    tables->soloSegment.Add(gold);
    SampleFactoryComponent::setTables(tables);
    setProcessServices(saved_);
    // The key seg_gold is the name of the segment row above, so that row's name resolves to
    // "Gold".
    plat::ui::Localization::SetTable("EN", testing_support::markedTexts(
                                               {"No_Rank"}, {{"slgindex", "<rank {0}>"}, {"Point", "pt"}, {"seg_gold", "Gold"}}));
    InstallMatch3v3Screens();
    Matching3v3Result_View::Register();
    // The registry can outlive a rig, so a later one in the same process may find the probe
    // already registered.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("MainScreen", "Probe_View");
    // Installed ahead of the start so that requests sent while starting are recorded too.
    requests.install();
    start();
    startManager();
  }
  // Stops the interface before the services are put back. The player, the tables and the history
  // are left to resetOwn.
  ~HistoryRig() {
    stop();
    setProcessServices(saved_);
  }

  static void resetOwn() {
    UninstallMatch3v3Screens();
    Player::player.reset();
    MatchingManager::ResetForTests();
    SampleFactoryComponent::setTables(nullptr);
  }

  // Runs one frame after entering, before the model is handed out. The reference points into the
  // view, so it must not be kept once the view is gone.
  Matching3V3History_Model& open() {
    manager->Enter(UiTag::Matching3V3History);
    frame();
    return *manager->GetView<Matching3V3History_View>(UiTag::Matching3V3History)->m_model;
  }

  testing_support::RequestRecorder requests;

 private:
  // Initialised after the base constructor and before this constructor's body, so it holds the
  // services as they stand once UiRig is built.
  ProcessServices saved_ = processServices();
};

// A game with its uid, score change, result and team sizes; heads numbered from `firstHead`.
inline Proto::WarEndSettleInfo game(const std::string& uid, std::int32_t change, std::int32_t result, int ours = 3,
                             int others = 3, std::int32_t firstHead = 1) {
  Proto::WarEndSettleInfo w = matchWar(uid, change, result);
  w.set_starttime(1700000000);
  w.set_duration(754);
  // One counter runs through both teams, so each head tells team and seat: by default ours are 1
  // to 3 and the others 4 to 6. A second game given firstHead 7 shares none of them.
  std::int32_t head = firstHead;
  for (int i = 0; i < ours; ++i) w.add_ourlist()->set_headicon(head++);
  for (int i = 0; i < others; ++i) w.add_enemylist()->set_headicon(head++);
  return w;
}

inline void holdHistory(std::int32_t rank, std::int32_t segment, const std::vector<Proto::WarEndSettleInfo>& games) {
  auto h = std::make_shared<MatchingManager::History>();
  h->set_rank(rank);
  h->set_sid(segment);
  h->set_score(1234);
  h->set_session("S3 10/12");
  h->set_corps_name("Nova");
  // Copied in the order given, so the caller's games may go away afterwards. With no games the
  // history is still held, with an empty list.
  for (const auto& g : games) h->add_history_list()->CopyFrom(g);
  MatchingManager::warEndSettleInfo = h;
}

}  // namespace history_testing
