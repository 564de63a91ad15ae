/*
 * Connects the battle session to the parts that call it through hooks, factories and registries.
 * The wire functions store small callables that look up the current driver, sides, station or ammo
 * when they are called, so they can be installed before any battle exists and keep working from
 * one battle to the next. The scene components are registered by name, with readers that fill
 * their fields from a template. InstallBattleSession runs all of it once.
 */
#include "battle/session/BattleWiring.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ammo/AmmoManager.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/effects/BattleEffectRegistry.h"
#include "battle/flagship/FlagshipComponents.h"
#include "battle/flagship/panel/DriveShipPanel2.h"
#include "battle/raid/CorpsBossManager.h"
#include "battle/screens/result/BattleEnd_View.h"
#include "battle/screens/BattleScreen_View.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleTimers.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/ReplayReport.h"
#include "battle/session/commands/BattleCommands.h"
#include "battle/session/fightlog/FightLog.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "battle/session/record/ReplayServices.h"
#include "battle/session/scripts/SceneScriptComponents.h"
#include "battle/session/spawn/SharedStation.h"
#include "battle/session/spawn/SpawnServices.h"
#include "battle/session/station/ColonizeFight.h"
#include "core/GeneralManager.h"
#include "core/tables/rows/Items.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/template/FieldReader.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/fleets/AtkFleet.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/AudioAdapter.h"

namespace {

// Runs the call on the running driver, if any.
template <class Call>
void onDriver(Call call) {
  // The driver is looked up at each call, so a hook called while no battle scene is running does
  // nothing.
  if (BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get()) call(*driver);
}

// Returns a reference to the manager's own pointer, which changes when the manager's side does.
// Copy it to keep the side alive across further calls.
const std::shared_ptr<AtkFleet>& sideOf(bool attacker) {
  return attacker ? BattleManager::m_attacker : BattleManager::m_defender;
}

ColonizeFight* stationInScene(bool attacker) {
  // Null both when the side has no station in the scene and when the station there is not a
  // ColonizeFight, so callers need a single check.
  const auto& station = attacker ? BattleSceneBehaviour::attackColonizeShip : BattleSceneBehaviour::defenderColonizeShip;
  return dynamic_cast<ColonizeFight*>(station.get());
}

void wireDriver() {
  BattleSessionHooks& hooks = battleSessionHooks();
  hooks.battleReady = [] { onDriver([](BattleSceneBehaviour& d) { d.battleReady(); }); };
  hooks.clearBattleScene = [] {
    // Clearing has to work without a driver too. The scene's static state is then cleared first
    // and the effect manager is told afterwards; with a driver, its own method is called instead.
    if (BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get()) {
      driver->clearBattleScene();
    } else {
      BattleSceneBehaviour::ClearScene();
      BattleEffectManager::SceneCleared();
    }
  };
  hooks.setCameraToFarest = [](bool farest) { onDriver([farest](BattleSceneBehaviour& d) { d.SetCameraToFarest(farest); }); };
  hooks.showAllFightInfo = [](bool shown) { onDriver([shown](BattleSceneBehaviour& d) { d.ShowAllFightInfo(shown); }); };
  hooks.showFightInfo = [](bool isAttacker, bool shown) {
    onDriver([isAttacker, shown](BattleSceneBehaviour& d) { d.ShowFightInfo(isAttacker, shown); });
  };
  hooks.initColonizeShipEffect = [] { onDriver([](BattleSceneBehaviour& d) { d.InitColonizeShipEffect(); }); };
  hooks.initDefender = [] { onDriver([](BattleSceneBehaviour& d) { d.initDefender(); }); };
  hooks.initAttackEditor = [] { onDriver([](BattleSceneBehaviour& d) { d.initAttack_Editor(); }); };
  hooks.initDefendEditor = [] { onDriver([](BattleSceneBehaviour& d) { d.initDefend_Editor(); }); };
  // Without a record the buffer is left unread, so its position does not move past the computer
  // actions.
  hooks.readComputerActions = [](Corvane::Net::ByteBuffer& b) {
    if (BattleSceneBehaviour::record) BattleSceneBehaviour::record->BytesReadComputerAction(b);
  };
  hooks.clearEffects = [] { BattleEffectManager::ClearEffects(); };
  hooks.automaticCombatOff = [] {
    if (AutomaticCombatStateManager* manager = AutomaticCombatStateManager::Instance.get()) manager->isAutomaticCombat(false);
  };
  // The pools learn what a battle rents, which its clearing then empties: the next battle
  // starts from no copy of this one.
  ResourcesLoader::SetBattleSceneHook([] { return BattleManager::InBattleScene(); });
  // In a battle the camera's pitch limits are the settings object's.
  Corvane::Camera::TBOrbitAdapter::inBattleScene = [] { return BattleManager::InBattleScene(); };
}

// A sound rented during a battle belongs to it: the battle's end takes it back.
void wireSounds() {
  // Sounds ask InBattle, while the pools and the camera above ask InBattleScene; the two questions
  // are separate and should not be swapped. The answer is taken when a sound asks, not at
  // installation.
  AudioAdapter::SetHooks({.inBattle = [] { return BattleManager::InBattle(); },
                          .addBattleEffect = [](const std::string& id, plat::GameObject& copy) {
                            BattleEffectManager::AddEffect(id, plat::Ref<plat::GameObject>(copy));
                          }});
}

void wireReplay() {
  ReplayServices& replay = replayServices();
  replay.quitBattleScreen = [] { BattleManager::QuitBattleScreen(); };
  // The type is narrowed to eight bits, so it has to lie between -128 and 127; 300 would arrive as
  // 44.
  replay.useAmmo = [](std::int32_t type) { AmmoManager::UseAmmo(static_cast<std::int8_t>(type)); };
  // Hands out a copy of three fields rather than the ammo itself, so a later change of selection
  // does not alter what the replay already took. An empty optional means no ammo is selected.
  replay.battleUseAmmo = []() -> std::optional<ReplayServices::SelectedAmmo> {
    const std::shared_ptr<Ammo>& ammo = AmmoManager::battleUseAmmo;
    if (!ammo) return std::nullopt;
    return ReplayServices::SelectedAmmo{ammo->sid, ammo->weaponSid, ammo->type};
  };
}

void wireStations() {
  SpawnServices& spawn = spawnServices();
  spawn.hasSide = [](bool attacker) { return sideOf(attacker) != nullptr; };
  // A missing side also gives 0, so a caller that must tell it from a side of type 0 asks hasSide.
  spawn.formationType = [](bool attacker) -> std::int8_t {
    const auto& side = sideOf(attacker);
    return side ? side->formationType : std::int8_t(0);
  };
  spawn.createForFight = [](bool attacker, plat::GameObject& parent, const plat::Vector3& point) {
    // The side is passed as it stands at the moment of the call, null included.
    return SideStationFight(sideOf(attacker), attacker, parent, point);
  };
  // A shared layout is shown as a defending side of its own.
  spawn.createSharedStation = [](const SharedLayout& layout, plat::GameObject& parent, const plat::Vector3& point) {
    return SideStationFight(SharedSide(layout), false, parent, point);
  };
  // The effects of the side's station equipment: its worn pieces in their order, 0 for a
  // piece without one.
  spawn.equipmentEffects = [](bool attacker) {
    std::vector<std::int32_t> sids;
    // These are copies, not references, so the side and its station stay alive until the list is
    // built.
    const std::shared_ptr<AtkFleet> side = sideOf(attacker);
    const std::shared_ptr<ColonizeStation> station = side ? side->guard : nullptr;
    if (!station) return sids;
    // The 0 keeps the list in step with the pieces: with effects 7 and 9 on the first and third
    // piece and none on the second, the result is 7, 0, 9.
    for (const auto& [position, item] : station->equipments) sids.push_back(item ? item->effectSid : 0);
    return sids;
  };
  spawn.setColonizeSkill = [](bool attackStation, bool release, ColonizeSkill skill) {
    // The release flag picks which of the two skill slots is written. With no such station in the
    // scene the skill is dropped, not kept for one that appears later.
    if (ColonizeFight* fight = stationInScene(attackStation)) {
      (release ? fight->colonizeSkill_Release : fight->colonizeSkill_Get) = skill;
    }
  };
}

// The battle scene's template names its driver and fleet groups: the driver's anchors and
// attack-fleet groups are paths below it (the scene object is the template's root).
void registerSceneComponents() {
  using plat::ui::FieldReader;
  using plat::ui::TemplateRegistry;
  // The registered name is the key by which a template asks for the component, so it has to match
  // the templates' spelling, as do the field names read below.
  TemplateRegistry::Register<GroupBehaviour>("GroupBehaviour", [](GroupBehaviour& group, FieldReader& fields) {
    fields.read("fleetIndex", group.fleetIndex);
  });
  TemplateRegistry::Register<BattleSceneBehaviour>("BattleSceneBehaviour", [](BattleSceneBehaviour& driver,
                                                                               FieldReader& fields) {
    fields.read("colonizeshipPoint", driver.colonizeshipPoint);
    fields.read("ava_L", driver.ava_L);
    fields.read("ava_R", driver.ava_R);
    fields.read("attackers_showPoint", driver.attackers_showPoint);
    fields.read("slg_ava_view", driver.slg_ava_view);
    fields.read("colon_atk", driver.colon_atk);
    // A template without this key leaves the driver's present groups as they are.
    if (!fields.has("attackFleets")) return;
    const nlohmann::json& paths = fields.json().at("attackFleets");
    // Checked before the list is cleared, so a value of the wrong kind is reported and the
    // existing groups survive.
    if (!paths.is_array()) {
      fields.mismatch("attackFleets", "a list of paths");
      return;
    }
    // The template's list replaces the old one; without this, a second read would append to it.
    driver.attackFleets.clear();
    for (const nlohmann::json& path : paths) {
      // The reader works by field name, so each bare path is wrapped in an object with one field:
      // "A/B" becomes {"group": "A/B"}. The reference is then resolved against the same objects as
      // the driver's other fields.
      nlohmann::json field = nlohmann::json::object();
      field["group"] = path;
      FieldReader one(field, "BattleSceneBehaviour attackFleets", fields.object(), fields.object());
      plat::Ref<GroupBehaviour> group;
      one.read("group", group);
      // Added without a test of the reference, so the list keeps the order and positions of the
      // template's paths.
      driver.attackFleets.push_back(group);
    }
  });
}

}  // namespace

void InstallBattleSession() {
  // Only a maker is stored here; the manager is constructed when the factory is called.
  GeneralManager::SetFactory("BattleManager", [] { return std::make_unique<BattleManager>(); });
  InstallBattleEffectManager();
  InstallAmmoManager();
  BattleScreen_View::Register();
  BattleEnd_View::Register();
  BattleCommands::Install();
  wireDriver();
  wireSounds();
  wireReplay();
  wireStations();
  FightLog::InstallFightLog();
  InstallBattleTimerReplies();
  InstallMapWarReplies();
  InstallCorpsBossManager();
  InstallReplayReplies();
  RegisterSceneScriptComponents();
  registerSceneComponents();
  RegisterFlagshipComponents();
  DriveShipPanel2::Register();
}
