#pragma once
// The war seasons' demo rigs, each the hub as the game installs it over a loopback socket
// to the stand-in game server with the demo's wire (tools/warseason_demo_wire.h) made last.
// The campaign's: the battle screens' rig (the scenario's tables, templates and battle
// scene, the battle scripted) with the campaign's rows, script and star map scene, the
// package's battle-mode hub and collection page, auto-combat, and the campaign's battle of the frontier star
// scripted: its request (3006/6, a defence star's 3006/35) readied by 1007, its start
// (3006/7, 3006/36) started by 1008, its end (the server's own once the defenders are
// down, or the time over 3006/5 judged as the fight stood) reported by 1012 with the stars
// and, when won, the star's record (1025 on the normal map, 1343 on the elite one).
// The wars': the map screens' rig (the map war scripted, corps "A") with the camp war
// scripted beside it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/FightBehavior.h"
#include "core/PveType.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "player/missions/MissionManager.h"
#include "strategy/campaign/StarBehaviour.h"
#include "strategy/campaign/StarMapBehaviour.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "tests/hub/BattleScreensWireRig.h"
#include "tests/hub/CollectionPages.h"
#include "tests/hub/MapScreensWireRig.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/CampWarScript.h"
#include "tests/support/CampaignScript.h"
#include "tests/support/CampaignTables.h"
#include "tests/support/StarMapScene.h"
#include "tools/warseason_demo_wire.h"
#include "ui/services/ResourcesLoader.h"

namespace warseason_demo {

// The normal campaign's frontier star; the elite campaign's first star and its defence star.
constexpr std::int16_t kFrontier = 101, kEliteStar = 201, kEliteDefence = 202;

// The units of the side still fighting.
inline int fighting(const std::vector<plat::Ref<FightBehavior>>& side) {
  int n = 0;
  for (const auto& unit : side) n += unit && !unit->destroying() && !unit->IsDead() ? 1 : 0;
  return n;
}

class CampaignRig : public hub_testing::BattleScreensWireRig {
 public:
  explicit CampaignRig(std::chrono::milliseconds wait) : tables_(testing_support::ScenarioTables()) {
    campaign.install(server);
    testing_support::addCampaignRows(*tables_);
    scriptTheStarBattle();
    // What the battle-mode hub asks on showing goes unanswered; scripted, the server reads
    // its sub ids.
    for (const auto& [mainId, subId] : {std::pair<std::int16_t, std::int32_t>{3048, 1}, {3043, 7}, {3063, 1}}) {
      server.onFrames(mainId, subId, {});
    }
    removeTemplate("Expedition_View");
    preloadPanels({"Expedition_View", "SelectStarMap"});
    testing_support::buildStarMapScene(h.engine());
    // Auto-combat, which the game's boot object carries.
    h.engine().CreateObject("AutomaticCombat").AddComponent<AutomaticCombatStateManager>();
    wire_ = std::make_unique<SeasonWire>(*this, wait);
  }
  ~CampaignRig() {
    hangUp();
    if (plat::GameObject* scene = h.engine().Find("Scene")) h.engine().DestroyImmediate(*scene);
    testing_support::resetStarMapScene();
    MissionManager::localGuideMissionDic.clear();
  }

  SeasonWire& season() { return *wire_; }

  // The login, then the attacking fleet's ship types held again as the player's ships
  // (the snapshot's shipyard has none).
  bool login() {
    if (!wire_->login(*tables_)) return false;
    auto ships = std::make_shared<ShipFactoryManager::ShipMap>();
    for (std::int8_t type = 1; type <= 3; ++type) {
      ships->emplace(type, tables_->shipSample.getInstance(testing_support::scenario::shipSid(type)));
    }
    if (ShipFactoryManager* yard = ShipFactoryManager::Find()) yard->ReplaceShips(std::move(ships));
    return true;
  }

  StarBehaviour* star(std::int16_t sid) { return testing_support::mapStar(sid); }
  std::vector<std::int32_t> collectionPages() { return hub_testing::collectionPageKinds(manager->gameObject()); }

  // The server ends the battle now: the report with the stars, then the star's record.
  void endTheBattle(std::int8_t stars) { server.push(battleEnd(stars)); }
  // The stars the time over would give, as the fight stands (0: the defenders held).
  void judgeTimeOver(std::int8_t stars) { timeOverStars_ = stars; }

  testing_support::CampaignScript campaign{kFrontier, kEliteStar};

 private:
  // The panels under the manager as its start preloads them (the package's battle-mode
  // hub, the region choice), and the manager's panels taken in again: the
  // battle screens' rig has started the manager before.
  void preloadPanels(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
      if (plat::GameObject* old = manager->gameObject().FindChild(path)) h.engine().DestroyImmediate(*old);
      plat::Ref<plat::GameObject> copy = ResourcesLoader::loadInstance(path);
      if (!copy) continue;
      copy->SetParent(&manager->gameObject(), true);
      copy->transform().setLocalScale(plat::Vector3::one);
      copy->setName(path);
    }
    manager->InitUI();
    advance(Corvane::UI::UIManager::kFirstPanelDelaySeconds + 0.1f);
  }

  // 1012, then for a won fight the record of the star fought: 1025 for a star of the
  // normal campaign, 1343 for one of the elite campaign. The tables are read only.
  std::vector<testing_support::Frame> battleEnd(std::int8_t stars) const {
    testing_support::ScenarioReport report;
    report.isWin = stars > 0;
    report.starLevel = stars;
    std::vector<testing_support::Frame> frames{
        testing_support::ScriptedServer::reply(1012, battle.scenario().body1012(report))};
    if (stars > 0) {
      const std::int16_t sid = star_.load();
      const auto row = tables_->fieldStarSample.get(sid);
      const std::int16_t replyId = row && row->field == static_cast<std::int32_t>(PveType::SaiNa) ? 1343 : 1025;
      const std::vector<std::uint8_t> record = testing_support::CampaignScript::starRecord(replyId, sid, stars);
      frames.push_back(testing_support::ScriptedServer::reply(
          replyId, std::vector<std::uint8_t>(record.begin() + 2, record.end())));
    }
    return frames;
  }

  // The attack (3006/6) and the defence (3006/35) of a star readied alike, and started
  // alike (3006/7, 3006/36); the star is the request's 16-bit row id.
  void scriptTheStarBattle() {
    using testing_support::Frame;
    using testing_support::ServerRequest;
    for (const std::int32_t sub : {6, 35}) {
      server.on(3006, sub, [this](const ServerRequest& request) {
        if (request.payload.size() >= 5) star_ = static_cast<std::int16_t>(request.payload[3] | (request.payload[4] << 8));
        return std::vector<Frame>{testing_support::ScriptedServer::reply(1007, battle.scenario().body1007())};
      });
    }
    for (const std::int32_t sub : {7, 36}) {
      server.on(3006, sub, [this](const ServerRequest&) {
        return std::vector<Frame>{testing_support::ScriptedServer::reply(1008, battle.scenario().body1008())};
      });
    }
    // The time over, judged as the fight stood.
    server.on(3006, 5, [this](const ServerRequest&) { return battleEnd(timeOverStars_.load()); });
  }

  std::shared_ptr<SampleFactory> tables_;
  std::atomic<std::int8_t> timeOverStars_{0};
  std::atomic<std::int16_t> star_{0};
  std::unique_ptr<SeasonWire> wire_;
};

class WarRig : public hub_testing::MapScreensWireRig {
 public:
  explicit WarRig(std::chrono::milliseconds wait) {
    camp.install(server);
    wire_ = std::make_unique<SeasonWire>(*this, wait);
  }
  ~WarRig() { GalaxyBattleManager::ResetForTests(); }

  SeasonWire& season() { return *wire_; }
  bool login() { return wire_->login(*tables); }

  testing_support::CampWarScript camp;

 private:
  std::unique_ptr<SeasonWire> wire_;
};

}  // namespace warseason_demo
