/*
 * Carries a blueprint skill from waiting, through its release, to its end. Init ties it to a ship
 * and subscribes it to the release and auto-combat broadcasts. A release then arrives either from
 * the broadcast or from the skill's own trigger through AutoTrigger, and both lead to
 * ReleaseBlueMap, which derived skills extend. What counts as armed depends on the side and the
 * kind of battle, and the static rules at the top decide it.
 */
#include <string>

#include "battle/buffs/BlueMapBuffs.h"
#include "battle/buffs/SphereBuffs.h"
#include "battle/ai/NoTargetStates.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/commands/BattleCommands.h"
#include "battle/units/ShipBehaviour.h"

bool BlueMapBuff::AutoReleaseAtSetUp(bool attacker) {
  if (!attacker || BattleManager::InAtkFleet()) return true;
  if (BattleManager::colonizeState != ColonizeAttackState::None) return true;
  AutomaticCombatStateManager* automatic = AutomaticCombatStateManager::Instance.get();
  return automatic && automatic->isAutomaticCombat();
}

bool BlueMapBuff::AutoReleaseOnSwitch(bool attacker, bool automatic) {
  if (!attacker || BattleManager::InAtkFleet()) return true;
  return automatic;
}

// True exactly where the first two tests of AutoReleaseAtSetUp fail, which leaves the auto-combat
// switch as the only thing that can arm the skill.
bool BlueMapBuff::ReleasesThroughRecord(bool attacker) {
  return attacker && !BattleManager::InAtkFleet() && BattleManager::colonizeState == ColonizeAttackState::None;
}

bool BlueMapBuff::Init() {
  BattleBuff::Init();
  IsActive(false);
  auto* ship = dynamic_cast<ShipBehaviour*>(Holder());
  // Any other holder still counts as set up, but with shipb empty the skill stays unsubscribed and
  // Refused turns down each release.
  if (!ship) return true;
  shipb = ship;
  if (const Ship* row = ship->ship()) bindBldType = row->bindBldType;
  isAttacker = ship->IsAttacker();
  AddListener();
  autoRelease = AutoReleaseAtSetUp(isAttacker);
  return true;
}

void BlueMapBuff::Destroy() {
  // The listeners capture this buff's raw pointer, so they must go before it does.
  RemoveListener();
  BattleBuff::Destroy();
}

void BlueMapBuff::AddListener() {
  if (!shipb) return;
  releaseListener_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_ReleaseBlueMap,
      Listener<std::int32_t>(this, "ReleaseBlueMap", [this](std::int32_t bindType) { OnRelease(bindType); })));
  automaticListener_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_Change_Automatic,
      Listener<bool>(this, "ChangeAutomatic", [this](bool automatic) { OnChangeAutomatic(automatic); })));
}

void BlueMapBuff::RemoveListener() {
  releaseListener_.reset();
  automaticListener_.reset();
}

void BlueMapBuff::OnRelease(std::int32_t bindType) {
  // A waiting skill whose holder is gone drops its subscriptions.
  if (!Holder()) {
    RemoveListener();
    return;
  }
  ReleaseBlueMap(bindType, nullptr);
}

void BlueMapBuff::OnChangeAutomatic(bool automatic) { autoRelease = AutoReleaseOnSwitch(isAttacker, automatic); }

bool BlueMapBuff::ReleaseBlueMap(std::int32_t bindType, Weapon* /*weapon*/) {
  // The refusal comes before any change, so an override can simply return on false. After true,
  // the ship and the holder were both present, which is why overrides dereference them without a
  // further test.
  if (bindType != bindBldType || Refused()) return false;
  ShipBehaviour* ship = ShipHolder();
  if (!buffData->releaserPath.empty()) {
    plat::Transform& pose = ship->transform();
    plat::Ref<plat::GameObject> effect =
        BattleEffectManager::InitEffect(buffData->releaserPath, pose.position(), pose.rotation(), ship->gameObject());
    if (plat::GameObject* shown = effect.get()) {
      // The row's zoom is an offset from 0.1, so a zoom of 1 gives a scale of 1.1 on each axis.
      float scale = buffData->zoom + 0.1f;
      shown->transform().setLocalScale({scale, scale, scale});
    }
  }
  if (StaysSubscribedWhenReleased()) {
    // Without this subscription autoRelease keeps its last value, so later switches of the
    // auto-combat no longer arm or disarm a released skill.
    automaticListener_.reset();
  } else {
    RemoveListener();
  }
  IsActive(true);
  Messenger::Broadcast(EGameEvent::E_Automatic_ThrowInBlueMap, bindType);
  return true;
}

bool BlueMapBuff::Refused() const {
  ShipBehaviour* ship = ShipHolder();
  if (!ship || !Holder()) return true;
  if (ship->GetAttrib<SphereShipBuff>()) return true;
  return ship->isFlivver && dynamic_cast<FlyState*>(ship->mAIState.get());
}

void BlueMapBuff::AutoTrigger(Weapon* weapon) {
  if (!ReleasesThroughRecord(isAttacker)) {
    ReleaseBlueMap(bindBldType, weapon);
    return;
  }
  // A trigger may hold for many steps before the recorded release comes back. Remembering the step
  // limits the requests to one per step, however often the trigger fires within it.
  const std::int64_t step = BattleSceneBehaviour::clock().steps();
  // A release the holder would refuse is not recorded for its fleet either.
  if (askedStep_ == step || Refused()) return;
  askedStep_ = step;
  BattleCommands::ReleaseBlueMap(bindBldType);
}

ShipBehaviour* BlueMapBuff::ShipHolder() const { return shipb.get(); }

Ship* BlueMapBuff::ShipRecord() const {
  ShipBehaviour* ship = ShipHolder();
  return ship ? ship->ship() : nullptr;
}

std::int32_t BlueMapBuff::ParamInt(int index) const {
  // Any index other than 1 or 2 reads parm3, while the error names the index that was passed.
  const std::string& text = index == 1 ? buffData->parm1 : index == 2 ? buffData->parm2 : buffData->parm3;
  std::int32_t value = 0;
  if (!ParseEffectInt(text, value)) {
    throw BattleEffectConfigError(buffData->sid, buffData->type, "parm" + std::to_string(index), text);
  }
  return value;
}

// Without a holder there is no attribute list to leave, so the skill destroys itself to drop its
// subscriptions. Callers that need the holder afterwards must fetch it first.
void BlueMapBuff::End() {
  if (FightBehavior* holder = Holder()) {
    holder->RemoveSelfAttrib(this);
  } else {
    Destroy();
  }
}
