/*
 * Turns taps and auto-combat calls into recorded battle actions, and holds the code that later
 * carries those actions out. A tap goes from ReceiveGesture to OnTap to SendFleet, which queues an
 * action through AddAndRecord; InitAttack then does the jump when the hook set in Install is
 * called, so Install has to run before those hooks are used. Focus fire and the tactical weapon
 * are carried out here in the same way. The methods share the static Attackers and Defenders lists
 * of BattleSceneBehaviour. Reinforcements skip the record and act at once.
 */
#include "battle/session/commands/BattleCommands.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/ai/CureShipAIState.h"
#include "battle/ai/LockState.h"
#include "battle/ammo/AmmoAble.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleTimers.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/record/ReplayServices.h"
#include "battle/session/scripts/SceneLifetimes.h"
#include "battle/session/spawn/SpawnServices.h"
#include "battle/units/FleetServices.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/rows/Weapon.h"
#include "platform/core/Engine.h"
#include "platform/gesture/Recognizers.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/fleets/AtkFleet.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

// The hook may be unset, which counts as not aiming; calling an empty std::function would throw.
bool tacticalWeaponAimed() {
  const FleetServices& fleet = fleetServices();
  return fleet.tacticalWeaponAimed && fleet.tacticalWeaponAimed();
}

bool formationPanelShown() {
  const auto* ui = Corvane::UI::UIManager::Instance();
  return ui && ui->currentTag == Corvane::UI::UiTag::Formation;
}

bool automaticCombatOn() {
  const AutomaticCombatStateManager* manager = AutomaticCombatStateManager::Instance.get();
  return manager && manager->isAutomaticCombat();
}

// The camera stands in the jump view: far enough out and at the jump pitch.
bool inJumpView(const BattleOrbitCamera& camera) {
  // The small tolerances absorb float error from the camera's movement: a pitch 0.05 off
  // JUMP_PITCH still counts, one 0.2 off does not.
  return camera.Distance() >= BattleSceneBehaviour::JUMP_DISTANCE - 0.01f &&
         std::fabs(camera.Pitch() - BattleSceneBehaviour::JUMP_PITCH) < 0.1f;
}

// The fleet of the side as the groups read it.
std::shared_ptr<AtkFleet> sideFleet(bool attacker) {
  return attacker ? BattleManager::attacker() : BattleManager::defender();
}

// A ship needs both entries: Attackers is the list PointFire walks, and AddFightInfo registers the
// ship with the driver.
void joinBattle(ShipBehaviour& ship) {
  BattleSceneBehaviour::Attackers.emplace_back(ship);
  BattleSceneBehaviour::AddFightInfo(ship, ship);
}

// A hidden target the shot flies to when the cast found no unit.
plat::GameObject& fallbackTarget(const plat::Vector3& position) {
  plat::GameObject& target = plat::Engine::current().CreateObject("target");
  target.transform().setPosition(position);
  // Seen by nothing: no collider, so no query of the battle can meet it.
  target.AddComponent<plat::Renderer>().setEnabled(false);
  // The caller ties this component to the shot with Follow, and also uses its presence to tell a
  // helper target from a real unit.
  target.AddComponent<FollowDestroy>();
  if (BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get()) target.SetParent(&driver->gameObject(), true);
  return target;
}

}  // namespace

// Fills the function hooks through which the record and the spawning reach this code without
// including it. Nothing here touches a running battle, so no driver has to exist yet.
void BattleCommands::Install() {
  ReplayServices& replay = replayServices();
  replay.initAttack = [](std::int32_t fleetIndex, const plat::Vector3& point, bool isMaster) {
    InitAttack(fleetIndex, point, isMaster);
  };
  replay.sendBattleUseAmo = [](std::shared_ptr<Weapon> weapon, const plat::Vector3& origin, const plat::Vector3& dir) {
    // The record's hook passes no up vector. The constant is enough because SendBattleUseAmo
    // leaves that parameter unused.
    SendBattleUseAmo(std::move(weapon), plat::Ray(origin, dir), plat::Vector3::up);
  };
  SpawnServices& spawn = spawnServices();
  spawn.initFleet = [](GroupBehaviour& group, bool attackerSide, BattleCamp camp, bool visible) {
    // The shared_ptr keeps the fleet alive for the length of the call, since initFleet gets a raw
    // pointer.
    std::shared_ptr<AtkFleet> fleet = sideFleet(attackerSide);
    group.initFleet(fleet.get(), camp, visible);
  };
  spawn.groupShips = [](GroupBehaviour& group) {
    // Returns a new vector, so the caller can walk it while the group's own list changes.
    return std::vector<plat::Ref<ShipBehaviour>>(group.ships.begin(), group.ships.end());
  };
  spawn.clearGroup = [](GroupBehaviour& group) { group.clear(); };
  spawn.fleetIndex = [](const GroupBehaviour& group) { return group.fleetIndex; };
  AutomaticCombatStateManager::Install();
  plat::ui::TemplateRegistry::Register<BattleCommands>("BattleCommands");
}

void BattleCommands::OnTap(float sinceLastTap) {
  BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get();
  BattleOrbitCamera* camera = BattleOrbitCamera::main();
  // The null checks come first because the later conditions and the code below use driver and
  // camera. Any one of the other states swallows the tap without a warning.
  if (!driver || !camera || !camera->Active() || automaticCombatOn() || BattleManager::sceneState == BattleState::BATTLE_END ||
      formationPanelShown() || tacticalWeaponAimed() ||
      BattleManager::colonizeState == ColonizeAttackState::ColonizeDefend || BattleSceneBehaviour::ViewModel) {
    return;
  }
  const std::int32_t selected = BattleManager::SelectFleetIndex();
  // A negative index means that no fleet is selected. Nothing can be sent then, so this branch
  // ends in a return whether or not it warns.
  if (selected < 0) {
    if (BattleSceneBehaviour::inReplayMode || BattleManager::InAtkFleet() || BattleManager::CheckFleetSendOver() ||
        !BattleManager::InBattle()) {
      return;
    }
    if (sinceLastTap < CommonSetting::Tuning().战术武器读条时间 && BattleManager::battleMode != BattleType::EVP) {
      Corvane::UI::UITopManager::popWarning("Choose_Fleet");
    }
    return;
  }
  // The camera has to be centred on the driver's own object and the selected formation must have
  // ships left; a tap that fails either test has no effect, and the hand hint stays.
  if (camera->Target() != &driver->gameObject() || BattleManager::GetSelFormationShipRemain() == 0) return;
  Messenger::Broadcast(EGameEvent::E_HideHand);
  if (inJumpView(*camera)) SendFleet(camera->position(), selected);
}

void BattleCommands::SendFleet(const plat::Vector3& jumpPoint, std::int32_t fleetIndex) {
  // Read once, so that the recorded action and the server message carry the same mode even if
  // recording changes the selection.
  const bool isMaster = BattleManager::GetSelFormationMasterMode();
  BattleSceneBehaviour::AddAndRecord(ReactionFactory::Create(isMaster, jumpPoint, fleetIndex));
  BattleManager::SendFleetJumpToServer(isMaster);
}

void BattleCommands::Automatic_ThrowInShips() {
  const BattleOrbitCamera* camera = BattleOrbitCamera::main();
  if (!camera) return;
  SendFleet(camera->position(), BattleManager::SelectFleetIndex());
}

void BattleCommands::InitAttack(std::int32_t fleetIndex, const plat::Vector3& jumpPoint, bool isMaster) {
  Messenger::Broadcast(EGameEvent::E_HideHand);
  BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get();
  // The driver is tested before its list is read, and the negative test comes before the cast to
  // an unsigned type. With 3 attack fleets, indexes 0 to 2 pass.
  if (!driver || fleetIndex < 0 || std::size_t(fleetIndex) >= driver->attackFleets.size()) {
    plat::log::error(fmt::format("攻击编队Group不正确，传入Index: {}", fleetIndex));
    return;
  }
  GroupBehaviour* group = driver->attackFleets[std::size_t(fleetIndex)].get();
  plat::GameObject* point = driver->colonizeshipPoint.get();
  if (!group || !point) {
    plat::log::error(fmt::format("攻击编队Group不正确，传入Index: {}", fleetIndex));
    return;
  }
  group->InitGroup(jumpPoint, *point);
  // A group that already has a formation keeps its ships, so a later master-mode jump takes the
  // next call of JumpOneShip from the same group instead of building the fleet again. Ships built
  // for master mode start with visible set to false.
  if (!group->m_formation) {
    std::shared_ptr<AtkFleet> attacker = sideFleet(true);
    group->initFleet(attacker.get(), BattleCamp::Attacker, !isMaster);
  }
  if (isMaster) {
    // JumpOneShip may return null; then no ship joins, but the two broadcasts below still go out.
    if (ShipBehaviour* ship = group->JumpOneShip(*point)) joinBattle(*ship);
  } else {
    // Ships join the battle before JumpFleet runs, so this loop reads group->ships before the jump
    // can alter it.
    for (const plat::Ref<ShipBehaviour>& queued : group->ships) {
      if (ShipBehaviour* ship = queued.get()) joinBattle(*ship);
    }
    group->JumpFleet(*point);
  }
  Messenger::Broadcast(EGameEvent::E_sendFleet, group->fleetIndex);
  Messenger::Broadcast(EGameEvent::E_OnShipJump);
}

void BattleCommands::pointFireTarget(std::int32_t enemyShipUid) {
  // A copy: locking a ship may change the side's list.
  const std::vector<plat::Ref<FightBehavior>> defenders = BattleSceneBehaviour::Defenders;
  for (const plat::Ref<FightBehavior>& entry : defenders) {
    FightBehavior* unit = entry.get();
    if (!unit || unit->destroying() || unit->IsDead()) continue;
    const auto* ship = dynamic_cast<ShipBehaviour*>(unit);
    // Ships are matched by formationUid and guards by uid. The two kinds of id are compared with
    // the same number, so if a ship and a guard shared it, the one earlier in the list would win.
    const auto* guard = ship ? nullptr : dynamic_cast<GuardBehaviour*>(unit);
    if ((ship && ship->formationUid == enemyShipUid) || (guard && guard->uid == enemyShipUid)) {
      PointFire(*unit, enemyShipUid);
      return;
    }
  }
}

void BattleCommands::PointFire(FightBehavior& target, std::int32_t) {
  const std::vector<plat::Ref<FightBehavior>> attackers = BattleSceneBehaviour::Attackers;
  // Locking a ship can run code that ends the target, so the reference is tested again on each
  // pass before target is used.
  plat::Ref<FightBehavior> aim(target);
  for (const plat::Ref<FightBehavior>& entry : attackers) {
    auto* ship = dynamic_cast<ShipBehaviour*>(entry.get());
    if (!ship || ship->destroying() || !aim.get()) continue;
    Ship* record = ship->ship();
    if (!target.CanBeSelected(record)) continue;
    // A repair ship is recognised by its current AI state, not by its type. Switching it to
    // LockState would replace the state that does the repairing.
    if (dynamic_cast<CureShipAIState*>(ship->mAIState.get())) continue;
    // A ship without a record gets range 0, so any distance above 0 rules it out. With alert 300,
    // a target at 300 is still accepted and one at 301 is skipped.
    const float alert = record ? record->alert : 0.0f;
    if (plat::Vector3::Distance(ship->transform().position(), target.transform().position()) > alert) continue;
    // The old claim is released before SwitchState, while target() still gives the old unit. If
    // that is the same unit as the new target, the claim is taken away here and added again below.
    if (FightBehavior* old = ship->target(); old && !old->destroying()) old->RemoveBeselected(record);
    ship->SwitchState(std::make_shared<LockState>(&target));
    target.AddBeSelected(record);
    ship->Start_checkLinkTarget();
  }
}

void BattleCommands::SendBattleUseAmo(std::shared_ptr<Weapon> weapon, const plat::Ray& ray, const plat::Vector3&) {
  if (!weapon) return;
  // Normalised so that kFallbackDistance is a true distance: an aim from (0,0,0) along (0,0,2)
  // puts the helper target at (0,0,500), not at (0,0,1000).
  const plat::Vector3 d = ray.direction.normalized();
  plat::phys::RaycastHit hit;
  const float range = CommonSetting::Tuning().战术武器选取目标范围;
  // The weapon's cure value picks the side: 0 looks for defenders, anything else for units of the
  // attacking camp. A miss leaves hit empty, which the laser test below relies on.
  plat::GameObject* target = GetPredictTargets(weapon->cure == 0, range, ray, hit);
  // Without a unit the shot flies ahead of the recorded aim, never of the live camera.
  if (!target) target = &fallbackTarget(ray.origin + d * kFallbackDistance);
  plat::GameObject& shooter = plat::Engine::current().CreateObject("shooter");
  shooter.transform().setPosition(ray.origin);
  if (BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get()) shooter.SetParent(&driver->gameObject(), true);
  // A laser points at the spot the cast touched, other weapons at the target's own position. With
  // the helper target hit.collider is null, so a laser takes the second branch too.
  if (weapon->attackType == Weapon::LASER && hit.collider) {
    shooter.transform().LookAt(hit.point);
  } else {
    shooter.transform().LookAt(target->transform());
  }
  AmmoAble* shot = AmmoAble::Create(weapon, shooter, BattleCamp::Attacker, 1, target, nullptr, true);
  if (!shot) return;
  // The aim's helper objects go once the shot has ended.
  shooter.AddComponent<FollowDestroy>().Follow(shot->gameObject());
  // A real unit without FollowDestroy is left alone here; the helper made by fallbackTarget
  // carries it and so goes with the shot.
  if (auto* follower = target->GetComponent<FollowDestroy>()) follower->Follow(shot->gameObject());
}

plat::GameObject* BattleCommands::GetPredictTargets(bool defend, float range, const plat::Ray& ray,
                                                    plat::phys::RaycastHit& hit) {
  const BattleCamp wanted = defend ? BattleCamp::Defender : BattleCamp::Attacker;
  // The first match in the order SphereCastAll returns wins; distances are not compared here.
  for (const plat::phys::RaycastHit& each : plat::phys::Physics::SphereCastAll(ray.origin, range, ray.direction)) {
    if (!each.collider) continue;
    plat::GameObject& object = each.collider->gameObject();
    auto* unit = object.GetComponent<FightBehavior>();
    if (!unit || unit->destroying() || unit->m_FightBehaviorType == FightBehaviorType::colonizeShip) continue;
    if (unit->battleCamp() != wanted) continue;
    hit = each;
    return &object;
  }
  // Cleared so that a caller passing in a used hit can't mistake old contact data for a result.
  hit = {};
  return nullptr;
}

void BattleCommands::HandleBattleSupport(AtkFleet* fleet, const std::vector<plat::Vector3>& jumpPoints) {
  BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get();
  if (!driver) return;
  plat::GameObject* point = driver->colonizeshipPoint.get();
  const float distance = CommonSetting::Tuning().跃迁距离;
  for (std::size_t i = 0; i < jumpPoints.size(); ++i) {
    plat::GameObject& object = plat::Engine::current().CreateObject("supporter", &driver->gameObject());
    auto& group = object.AddComponent<GroupBehaviour>();
    group.fleetIndex = static_cast<std::int32_t>(i);
    object.transform().setPosition(jumpPoints[i]);
    group.initFleet(fleet, BattleCamp::Reinforcement, true);
    // The turn follows initFleet, so ships already placed below the group turn with it.
    object.transform().Rotate(plat::Vector3::up, -180.0f);
    // A copy, so that changes to group.ships during the jumps can't disturb the loop.
    std::vector<plat::Ref<ShipBehaviour>> queued(group.ships.begin(), group.ships.end());
    for (const plat::Ref<ShipBehaviour>& entry : queued) {
      ShipBehaviour* ship = entry.get();
      if (!ship) continue;
      plat::Transform& pose = ship->transform();
      // Detached with the flag that keeps the world pose, so the ship no longer moves with the
      // group object.
      ship->gameObject().SetParent(nullptr, true);
      // Facing the point comes before stepping back, because the step runs along the new forward.
      // A ship at z = 0 facing +z starts at z = -kJumpBack. Without a point it keeps its heading
      // and jumps towards a spot one unit ahead.
      if (point) pose.LookAt(point->transform());
      pose.setPosition(pose.position() - pose.forward() * GroupBehaviour::kJumpBack);
      joinBattle(*ship);
      group.shipJump(*ship, point ? point->transform().position() : pose.position() + pose.forward(), distance);
    }
    group.ships.clear();  // jumped ships belong to the battle
    driver->supporters.emplace_back(group);
  }
}

void BattleCommands::UseTacticalWeapon(std::int16_t weaponSid, const plat::Ray& aim, const plat::Vector3& up) {
  // In a replay the shots come from the record, so a live one would add an action the recorded
  // battle never had.
  if (BattleSceneBehaviour::inReplayMode) return;
  BattleSceneBehaviour::AddAndRecord(std::make_shared<UseAmmoAction>(weaponSid, aim.origin, aim.direction, up));
}

void BattleCommands::ReleaseBlueMap(std::int32_t bindBldType) {
  if (BattleSceneBehaviour::inReplayMode) return;
  BattleSceneBehaviour::AddAndRecord(std::make_shared<ReleaseBlueMapAction>(bindBldType));
}

void BattleCommands::Awake() {
  // The player's tap anywhere on the battle scene reaches OnTap on this object.
  plat::EnsureGesture<plat::TapRecognizer>(gameObject(), "OnTap");
  // The subscriptions are kept in listeners_ for as long as the component should hear these
  // events; OnDestroy gives them up.
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_Automatic_ThrowInShips, &BattleCommands::Automatic_ThrowInShips));
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_BattleSupport, &BattleCommands::HandleBattleSupportEvent));
}

void BattleCommands::HandleBattleSupportEvent(const std::shared_ptr<BattleSupporter>& supporter) {
  if (!supporter) return;
  HandleBattleSupport(supporter->fleet.get(), supporter->jumpPoints);
}

void BattleCommands::OnDestroy() { listeners_.clear(); }

bool BattleCommands::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  // Other gesture methods go to the base class, whose answer says whether they were handled.
  if (method != "OnTap") return Behaviour::ReceiveGesture(method, gesture);
  // Inside the handler the recogniser still holds the previous tap's time.
  const plat::TapRecognizer& tap = plat::EnsureGesture<plat::TapRecognizer>(gameObject(), "OnTap");
  OnTap(engine().time().time() - tap.LastTapTime());
  return true;
}
