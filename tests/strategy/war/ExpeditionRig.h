/*
 * Gives a test a complete hub environment built on process-wide state, and clears that state
 * through resetHub. The constructor fills in the managers, tables, request sender, player and
 * probe panels before it starts the UI, because the hub reads them once it is shown. A test then
 * calls open, which stores the hub pointer that model relies on. Requests leave through the
 * installed sender into sent, where requests filters them by id, so tests check traffic without a
 * connection.
 */
#pragma once
// The battle-mode hub from its template in the test package under a panel manager
// whose other panels are probes (the first panel, the main screen, open), with the map manager installed, a player at a level
// row of the rig's tables and every request recorded by its ids and body.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/raid/CorpsBossManager.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitServices.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "strategy/map/Slg_Model.h"
#include "strategy/rankings/RankChallengeManager.h"
#include "strategy/war/Expedition_View.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/ProbeView.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"
#include "tests/support/PlayerViewStub.h"

namespace expedition_tests {

struct Request {
  std::int16_t main = 0;
  std::uint8_t sub = 0;
  std::vector<std::uint8_t> body;
  // Both ids must match, as the same main id carries several sub ids: 5500 is used with 9, 13 and
  // 18.
  bool is(std::int16_t m, std::uint8_t s) const { return main == m && sub == s; }
};

class ExpeditionRig : public testing_support::UiRig {
 public:
  testing_support::PlayerViewStub playerScreens;
  // The sid is the key of the level row and kLevel the value inside it; locks compare against 20,
  // not 7.
  static constexpr std::int16_t kLevelSid = 7;
  static constexpr std::int32_t kLevel = 20;
  static constexpr std::int32_t kPvpMetal = 300;

  // resetHub is static, so the base can be handed it before the members of this class exist.
  ExpeditionRig() : UiRig(&resetHub) {
    InstallCorpsBossManager();
    testing_support::installMapManager();
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    tables->colonizeStation.Add(testing_support::row<ColonizeStation>(601));
    auto level = testing_support::row<PlayerLevel>(kLevelSid);
    level->level = kLevel;
    level->searchPvPNeedMetal = kPvpMetal;
    tables->playerLevelSample.Add(level);
    SampleFactoryComponent::setTables(tables);
    plat::ui::Localization::SetTable("EN", {{"Locked_Level", "Lv.{0}"}});
    // The sender captures this rig, so it must not outlive it; resetHub puts an empty one in its
    // place.
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
      std::vector<std::uint8_t> bytes = payload.byteArry();
      // The first three bytes are the main id and the sub id, so a payload must hold at least
      // three; with exactly three the body is empty.
      Corvane::Net::ByteBuffer ids(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 3));
      Request request;
      request.main = ids.readShort();
      request.sub = ids.readByte_();
      request.body.assign(bytes.begin() + 3, bytes.end());
      sent.push_back(std::move(request));
    });
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    // Selects the row added above, which gives the player level 20 and a PvP price of 300.
    Player::player->LevelSid(kLevelSid);
    playerScreens.popCoinBuyRes = [this](std::int32_t, std::int32_t metal) { missingMetal = metal; };
    // Registration outlasts a single rig, so later rigs in the process find the name present and
    // skip it.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "SelectStarMap", "StarMap", "NoCorps", "SLG", "Battle",
                             "MatchingInterface", "RankChallenge", "BossView", "GalaxyBattle_View"}) {
      addProbePanel(name, "Probe_View");
    }
    start();
    startManager();
  }
  // Stopped here rather than left to the base, while sent and playerScreens, which the callbacks
  // use, are still alive.
  ~ExpeditionRig() { stop(); }

  // The registered boss raid manager.
  CorpsBossManager& boss() {
    CorpsBossManager* found = CorpsBossManager::Find();
    if (!found) throw std::logic_error("the boss raid manager is not registered");
    return *found;
  }

  static void resetHub() {
    Slg::ResetForTests();
    Slg_Model::ResetForTests();
    GalaxyBattleManager::ResetForTests();
    RankChallengeManager::ResetForTests();
    unitServices().inBossBattle = {};
    Expedition_Model::hooks = {};
    CorpsManager::myCorp.reset();
    CorpsManager::corpsId.clear();
    BattleManager::battleMode = BattleType::NONE;
    BattleManager::sceneState = BattleState::BATTLE_END;
    BattleManager::pvpCountDownEvent.reset();
    BattleManager::pvpIsOpen = false;
    // A limit of 0 locks nothing for a level 20 player, so tests set limits after building the
    // rig.
    BattleManager::soloLimitLevel = BattleManager::slgLimitLevel = BattleManager::rankLimitLevel = 0;
    Player::player.reset();
    testing_support::uninstallMapManager();
    SetGameRequestSender({});
  }

  // The hub entered with the arguments and its first frame run.
  Expedition_View& open(const Corvane::UI::UIArgs& args = {}) {
    manager->Enter(Corvane::UI::UiTag::Expedition_View, args);
    // The panel is looked up only after a frame has run, and a missing one throws instead of
    // leaving hub null.
    frame();
    hub = panelComponent<Expedition_View>(Corvane::UI::UiTag::Expedition_View);
    if (!hub) throw std::runtime_error("the hub's template did not load");
    return *hub;
  }
  Expedition_Model& openModel(const Corvane::UI::UIArgs& args = {}) { return *open(args).model; }
  // Needs an earlier open, as hub is null until then.
  Expedition_Model& model() { return *hub->model; }

  // The requests of these ids sent so far.
  std::vector<Request> requests(std::int16_t main, std::uint8_t sub) const {
    std::vector<Request> found;
    for (const Request& r : sent) {
      if (r.is(main, sub)) found.push_back(r);
    }
    return found;
  }

  void joinCorps() {
    CorpsManager::myCorp = std::make_shared<Corps>();
    CorpsManager::corpsId = "c1";
  }

  std::vector<Request> sent;
  std::int32_t missingMetal = 0;
  Expedition_View* hub = nullptr;
};

}  // namespace expedition_tests
