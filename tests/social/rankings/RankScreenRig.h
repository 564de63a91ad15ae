#pragma once
// The leaderboard panel from the test package's "Rank" template under a panel manager:
// the player "me" (role "Ace", zone given), military rank rows 1 to N (level = sid,
// tier = sid, minScore = 1000 * (sid - 1), reward counts from the sid) with, past 6, one
// row of tier 9, a solo segment row 1, a few localised texts, the leaderboard manager's
// replies and every request recorded. The status bar's flag and tip are the rig's.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/Progress.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/rankings/RankViewManager.h"
#include "social/rankings/InstallRankScreen.h"
#include "social/rankings/Rank_View.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RankWire.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace rank_screen_testing {

using Corvane::UI::UiTag;

struct RankRigOptions {
  std::int16_t ranks = 7;
  std::int32_t zone = 0;
  // The device asks panels to set their anchors.
  bool needAnchors = false;
};

// Military rank rows 1 to `ranks` (level = sid, tier = sid, minScore = 1000 * (sid - 1),
// reward counts from the sid; past 6 a tier of 9) and the solo segment row 1.
inline void addRankScreenRows(SampleFactory& tables, std::int16_t ranks) {
  for (std::int16_t sid = 1; sid <= ranks; ++sid) {
    auto rank = testing_support::row<MilitaryRank>(sid);
    rank->name = "rank_" + std::to_string(sid);
    rank->level = sid;
    rank->subLevel = sid <= 6 ? sid : 9;
    rank->rankIcon = "IC_Rank_" + std::to_string(sid);
    rank->minScore = 1000 * (sid - 1);
    rank->rewardUicon = 10 * sid;
    rank->dailyRewardIntegral = 100 * sid;
    tables.miltaryRank.Add(rank);
  }
  auto segment = testing_support::row<SoloSlgSegment>(1);
  segment->name = "seg_1";
  segment->color = "c0c0c0";
  tables.soloSegment.Add(segment);
}

// The screen's few localised texts.
inline void setRankScreenTexts() {
  plat::ui::Localization::SetTable("EN", {{"Rank_norank", "none"},
                                          {"military_integral", "Integral"},
                                          {"slgtime_02", "war over"},
                                          {"worldslgtime_02", "world war over"},
                                          {"tip_key", "war tip"},
                                          {"lan_key", "Local label"},
                                          {"LV", "Lv"}});
}

class RankScreenRig : public testing_support::UiRig {
 public:
  explicit RankScreenRig(RankRigOptions options = {}) : UiRig(&RankScreenRig::resetOwn) {
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    Player::player->roleName = "Ace";
    Player::player->ZoneIndex(options.zone);
    Player::player->zoneName = "Zone of the login";
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    addRankScreenRows(*tables, options.ranks);
    SampleFactoryComponent::setTables(tables);
    InstallRankScreen();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("MainScreen", "Probe_View");
    processServices().needSetAnchor = [asks = options.needAnchors] { return asks; };
    setRankScreenTexts();
    Rank_Model::hooks = {.rankChange = [this] { return rankChange; },
                         .showRankTip = [this](std::int32_t tag, std::int32_t number) {
                           tips.emplace_back(tag, number);
                         }};
    requests.install();
    start();
    startManager();
    manager_.RegistNetHandler();
  }
  ~RankScreenRig() { stop(); }

  static void resetOwn() {
    Player::player.reset();
    RankViewManager::RankList.clear();
    RankViewManager::rankRefreshEvent.reset();
    Rank_Model::hooks = {};
    CorpsManager::myCorp.reset();
    BattleManager::pvpCountDownEvent.reset();
    BattleManager::pvpTips.clear();
    SampleFactoryComponent::setTables(nullptr);
  }

  // Enters the panel from the main screen with the arguments; its first frame has run.
  Rank_View& open(const Corvane::UI::UIArgs& args = {}) {
    manager->Enter(UiTag::MainScreen);
    frame();
    manager->Enter(UiTag::Rank, args);
    frame();
    return *view();
  }
  Rank_View* view() { return manager->GetView<Rank_View>(UiTag::Rank); }
  Rank_Model& model() { return *view()->model; }

  void deliver(const testing_support::Bytes& reply) {
    testing_support::deliverReply(reply);
    frame();
  }
  // The ids of the requests since the last call, as "main/sub".
  std::vector<std::string> takeRequests() {
    std::vector<std::string> out = requests.ids();
    requests.sent.clear();
    return out;
  }
  // The names of the rows shown.
  std::vector<std::string> shownRows() {
    std::vector<std::string> out;
    for (const auto& banner : model().RankList.items()) out.push_back(banner->PersonName.get());
    return out;
  }

  bool rankChange = false;
  std::vector<std::pair<std::int32_t, std::int32_t>> tips;
  testing_support::RequestRecorder requests;

 private:
  RankViewManager manager_;
};

}  // namespace rank_screen_testing
