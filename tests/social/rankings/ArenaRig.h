/*
 * Puts the static arena manager into a complete environment, so that a reply's bytes go in through
 * deliver and come out as recorded events, recorded requests and rows that can be compared as
 * text. The constructor sets up the player, tables and texts before starting the rig, then
 * registers the handlers and begins to listen. Tests of the manager alone need no more than that;
 * tests of the panel also call prepareArena, which creates the panel manager, and then enterArena.
 * The data lives in globals and statics, so resetOwn has to clear it between rigs.
 */
#pragma once
// The challenge arena over the shell's UI: the player "me" (Captain, head 4, honour row
// 2) with the arena station 77 (row 702) and a spare station, stations 701 and 702,
// military ranks 1 and 2, the award rows of tests/data/rankings, texts that show their
// key with their arguments, the manager's handlers and its events recorded.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/boot/GameComponent.h"
#include "core/GeneralManager.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Progress.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "social/rankings/ChallengeMainPanel.h"
#include "social/rankings/ChallengeRankPanel.h"
#include "social/rankings/RankChallenge_View.h"
#include "strategy/rankings/RankChallengeManager.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/HeardEvents.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RankWire.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace arena_testing {

using testing_support::Bytes;

// The uid of the player's arena station. A player reply that names ship 77 resolves to this
// station and so shows its level 3.
constexpr std::int32_t kArenaShip = 77;

inline std::shared_ptr<ColonizeStation> arenaStationRow(std::int16_t sid, std::int8_t type, std::int32_t level) {
  auto row = testing_support::row<ColonizeStation>(sid);
  row->type = type;
  row->level = level;
  return row;
}

// The arena's award rows from tests/data/rankings.
inline void addArenaAwards(SampleFactory& tables) {
  // The rows keep the order in which they are read, and that order decides awards: where several
  // rows cover a rank, the first one counts.
  for (const RankAward& award : testing_support::readFixtureRows<RankAward>("sample.rankaward.xml", "rankings")) {
    tables.rankAward.Add(std::make_shared<RankAward>(award));
  }
}

class ArenaRig : public testing_support::UiRig, public testing_support::HeardEvents {
 public:
  ArenaRig() : UiRig(&ArenaRig::resetOwn) {
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    Player::player->roleName = "Captain";
    Player::player->iconIndex = 4;
    Player::player->HonorSid(2);
    auto station = arenaStationRow(702, 1, 3);
    // The uid tells the player's stations apart, while 702 names the table row that gives type and
    // level.
    station->uid = kArenaShip;
    station->state = ColonizeStation::RANKING_Free;
    auto spare = arenaStationRow(701, 2, 1);
    spare->uid = 5;
    // The spare comes first in the list, so code that took the first station instead of matching
    // the uid would show level 1, not 3.
    Player::player->ColonizeStationList(std::make_shared<Player::StationList>(Player::StationList{spare, station}));

    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    // These are separate objects from the player's two stations, so a change to a station's uid or
    // state doesn't reach the table.
    tables->colonizeStation.Add(arenaStationRow(701, 2, 1));
    tables->colonizeStation.Add(arenaStationRow(702, 1, 3));
    for (std::int16_t sid = 1; sid <= 2; ++sid) {
      auto rank = testing_support::row<MilitaryRank>(sid);
      rank->rankIcon = "IC_Rank_" + std::to_string(sid) + "_arena";
      tables->miltaryRank.Add(rank);
    }
    addArenaAwards(*tables);
    SampleFactoryComponent::setTables(tables);

    // The keys in the first list show as themselves in angle brackets. Those in the second have
    // real texts, so a test sees the arguments as well: the recovery tip for 59 seconds becomes
    // "0:59".
    plat::ui::Localization::SetTable("EN", testing_support::markedTexts({"buyRankScoreTip", "section1", "section2", "section3", "section4"},
                                                                        {{"Robot_Name", "Drone"},
                                                                         {"Level", "Lv"},
                                                                         {"RankChallengeTime", "{0}d{1}h{2}m"},
                                                                         {"RankRecoverTip", "{0}:{1}"},
                                                                         {"RankValue", "#{0}"}}));
    requests.install();
    start();
    manager_.RegistNetHandler();
    listen();
  }

  // The panel manager on a probe main screen (and probe report and factory panels), the
  // arena's views known and the sound of the season's end playable; then enterArena
  // opens the package's template.
  void prepareArena() {
    // Has to run before enterArena, which uses the manager that startManager creates at the end.
    RankChallenge_View::Register();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* panel : {"MainScreen", "Commander", "ColonizeFactory", "Expedition_View"}) addProbePanel(panel, "Probe_View");
    // Without this the sound of the season's end would not be found by a test; resetOwn switches
    // it off again.
    GameComponent::m_isFXSoundOpen = true;
    startManager();
  }
  RankChallenge_View& enterArena() {
    manager->Enter(Corvane::UI::UiTag::RankChallenge);
    // The frame gives the new panel a turn before its view is looked up.
    frame();
    RankChallenge_View* view = manager->GetView<RankChallenge_View>(Corvane::UI::UiTag::RankChallenge);
    EXPECT_NE(view, nullptr);
    return *view;
  }
  static ChallengeMainPanel_Model& mainOf(RankChallenge_View& v) { return *v.mainPanel->m_model; }
  static ChallengeRankPanel_Model& rankOf(RankChallenge_View& v) { return *v.rankPanel->m_model; }
  // Stops the rig while the recorder and the manager below still exist; members are destroyed only
  // after this body.
  ~ArenaRig() { stop(); }

  // Its address is handed to the base constructor before this object's members exist, so it is
  // static and clears global state only.
  static void resetOwn() {
    GameComponent::m_isFXSoundOpen = false;
    SoundKit::ResetForTests();
    Player::player.reset();
    RankChallengeManager::ResetForTests();
    SampleFactoryComponent::setTables(nullptr);
    GeneralManager::ResetForTests();
  }

  // Runs no frame of its own: handlers and events are done when it returns, but a test that needs
  // the layout calls frame itself.
  void deliver(std::int16_t id, const Bytes& body) { testing_support::deliverReply(id, body); }
  std::vector<std::string> sentIds() const { return requests.ids(); }

  // The rows of a section as "rank name station military p|c".
  static std::vector<std::string> sectionRows(std::int32_t section) {
    std::vector<std::string> out;
    const RankChallengeManager::RankRowList* list = RankChallengeManager::RankList(section);
    // A section without a list gives no rows, just as an empty one would; a test that has to tell
    // them apart asks RankList for null.
    if (!list) return out;
    for (const auto& r : *list) {
      out.push_back(fmt::format("{} {} {} {} {}", r->rankValue, r->userName, r->colonizeSid, r->militaryRankSid,
                                r->isPlayer ? "p" : "c"));
    }
    return out;
  }

  testing_support::RequestRecorder requests;

 private:
  void listen() {
    using I = std::int32_t;
    // Each event is recorded as its short name with this text in brackets, so a full record reads
    // "open(20,3,1,77,0,4,2)".
    on<std::vector<I>>(EGameEvent::E_challenge_OpenMain, "open", [](const std::vector<I>& v) {
      return fmt::format("{}", fmt::join(v, ","));
    });
    on<std::int16_t, I>(EGameEvent::E_challenge_ChangeSuccess, "change",
                        [](std::int16_t left, I recover) { return fmt::format("{} {}", left, recover); });
    on<std::int16_t>(EGameEvent::E_challenge_BuyChallengeCountSuccess, "bought",
                     [](std::int16_t left) { return std::to_string(left); });
    on<>(EGameEvent::E_challenge_GetRankList, "list", [] { return std::string(); });
    on<I, bool, I>(EGameEvent::E_challenge_GetRankSeason, "season",
                   [](I id, bool running, I s) { return fmt::format("{} {} {}", id, running, s); });
  }

  // The object is needed to register the handlers; the data they store is static and is read
  // through the class.
  RankChallengeManager manager_;
};

}  // namespace arena_testing
