// The animated switch between the colony ship's shapes: the editor's units fly off, the
// hull body slides while the animator transforms, the mounts change battery at the
// keyframe, and in the editor the units come back and are pushed apart. The server hears
// the new shape half a second after the last switch.
#include <cmath>

#include <fmt/format.h>

#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "ui/services/sound/SoundKit.h"

namespace {

void moveUnitsAlongZ(const std::vector<plat::Ref<plat::GameObject>>& units, float step) {
  for (const auto& unit : units) {
    if (!unit) continue;
    plat::Vector3 p = unit->transform().localPosition();
    p.z += step;
    unit->transform().setLocalPosition(p);
  }
}

// Scales and sets the trigger flag together, because the two phases of the push-apart need both:
// doubled solid boxes first, halved trigger boxes afterwards.
void forEachUnitBox(const std::vector<plat::Ref<plat::GameObject>>& units, float scale, bool trigger) {
  for (const auto& unit : units) {
    if (!unit) continue;
    if (auto* box = unit->GetComponent<plat::phys::BoxCollider>()) {
      box->setSize(box->size() * scale);
      box->setIsTrigger(trigger);
    }
  }
}

}  // namespace

void ColonizeShipBehaviour::SetAnimatorInt(const char* name, int value) {
  if (m_Animator) m_Animator->SetInteger(name, value);
}

// Types 1 to 3 index the prefix table from 0, so type 2 on the way to defend plays
// "tq_AttackToDefend". Other types are logged and play nothing.
void ColonizeShipBehaviour::PlaySound(std::int32_t type, bool attackToDefend) {
  static constexpr const char* kPrefix[] = {"yz", "tq", "hm"};
  if (type < 1 || type > 3) {
    plat::log::error(fmt::format("colonizeship type is error type{}", type));
    return;
  }
  SoundKit::playSound(fmt::format("{}_{}", kPrefix[type - 1], attackToDefend ? "AttackToDefend" : "DefendToAttack"));
}

// Starts a switch and returns at once. AnimationFrameEvent does the middle part, and the end comes
// from there, from SetColliderSmall, from SwitchTimeout or from OnDisable.
void ColonizeShipBehaviour::SetColnizeShipAnimator(bool defendEditor) {
  if (!colonizeStation) return;
  // The skin effect is hidden while the hull transforms; the keyframe arranges it again.
  CloseSkin();
  // The editor gets the state of the shape being left, so this must come before colonizeState is
  // changed below.
  if (defendEditor && defendEdit) defendEdit->EditEnd(true, colonizeStation->colonizeState);
  ShipLeave();
  // Drops the wait of an earlier switch, so that quick repeated switches send only the last shape.
  StopRoutine("SendShipState");
  // Read before currentstate_ is overwritten: the target is the opposite of the present shape.
  bool toDefend = currentstate_ != ShipState::Defend;
  SetAnimatorInt("changeInt", toDefend ? 5 : 10);
  PlaySound(colonizeStation->type, toDefend);
  SetRefine("changeInt", toDefend ? 5 : 10);
  BattleManager::isTranslating = true;
  switching_ = true;
  currentstate_ = toDefend ? ShipState::Defend : ShipState::Attack;
  if (defendBatteryTran) defendBatteryTran->SetActive(toDefend);
  if (attackBatteryTran) attackBatteryTran->SetActive(!toDefend);
  colonizeStation->colonizeState = toDefend ? 0 : 1;
  plat::GameObject* flame = toDefend ? defendFlameTran.get() : attackFlameTran.get();
  ShipMove(flame ? flame->transform().localPosition() : plat::Vector3::zero);
  // Set before the wait starts, so that a model disabled within the half second can still send its
  // shape from OnDisable.
  shapeSendPending_ = true;
  StartRoutine("SendShipState", SendShipStateRoutine());
  if (toDefend) {
    SetAnimatorInt("state", 0);
    SetRefine("state", 0);
  }
  // Both flames stay dark during the change; SetTurretPos lights the one of the new shape at the
  // keyframe.
  if (defendFlameTran) defendFlameTran->SetActive(false);
  if (attackFlameTran) attackFlameTran->SetActive(false);
  StartRoutine("SwitchTimeout", SwitchTimeout());
}

void ColonizeShipBehaviour::ShipLeave() {
  StopRoutine("ChangeShipLeave");
  StartRoutine("ChangeShipLeave", ChangeShipLeave());
}

void ColonizeShipBehaviour::ShipCome() {
  StopRoutine("ChangeShipCome");
  StartRoutine("ChangeShipCome", ChangeShipCome());
}

plat::Routine ColonizeShipBehaviour::ChangeShipLeave() {
  for (int move = 1; move <= kLeaveFrames; ++move) {
    // The first 11 frames move 0.2 each, 2.2 in all, and later ones 0.5, so frame 12 ends at 2.7.
    // The editor and its list are read anew each frame, since either can change between frames.
    if (defendEdit) moveUnitsAlongZ(defendEdit->Units(), move <= 11 ? 0.2f : 0.5f);
    co_await plat::NextFrame{};
  }
  if (defendEdit) defendEdit->ClearUnits();
}

void ColonizeShipBehaviour::ShipMove(const plat::Vector3& target) {
  StopRoutine("shipChangeMove");
  if (!ShipBodyTrans) return;
  float z = ShipBodyTrans->transform().localPosition().z;
  // A body within 1 unit of the target stays where it is and no slide starts.
  if (std::abs(z - target.z) > 1.0f) StartRoutine("shipChangeMove", shipChangeMove(z, target.z));
}

plat::Routine ColonizeShipBehaviour::shipChangeMove(float startZ, float endZ) {
  float t = 0.0f;
  co_await plat::NextFrame{};
  while (t <= 1.0f) {
    if (ShipBodyTrans) ShipBodyTrans->transform().setLocalPosition({0.0f, 0.0f, startZ + (endZ - startZ) * t});
    t += kSlidePerFrame;
    co_await plat::NextFrame{};
  }
  // The loop ends once t has passed 1, normally without a step at exactly 1, so the end position
  // is set explicitly.
  if (ShipBodyTrans) ShipBodyTrans->transform().setLocalPosition({0.0f, 0.0f, endZ});
}

plat::Routine ColonizeShipBehaviour::SendShipStateRoutine() {
  co_await plat::WaitForSeconds{0.5f};
  SendPendingShape();
}

// Both the delayed routine and OnDisable come here. The flag is cleared before sending, so
// whichever is first sends and the other finds nothing to do.
void ColonizeShipBehaviour::SendPendingShape() {
  if (!shapeSendPending_ || !colonizeStation) return;
  shapeSendPending_ = false;
  if (sendShipState) sendShipState(colonizeStation->uid, colonizeStation->colonizeState);
}

// Reached by name through ReceiveMessage. currentstate_ already holds the new shape, so the skin
// effect and the mounts are both arranged for the target.
void ColonizeShipBehaviour::AnimationFrameEvent() {
  plat::log::info("AnimationFrameEvent");
  ChangeHMSkin();
  SetTurretPos(currentstate_ != ShipState::Defend);
  // With the editor shown the switch isn't over yet: it ends in SetColliderSmall, after the units
  // have come back. Otherwise it ends here.
  if (defendEdit && defendEdit->IsShown()) {
    defendEdit->RebuildLowered();
    ShipCome();
    return;
  }
  EndTranslating(true);
}

plat::Routine ColonizeShipBehaviour::ChangeShipCome() {
  for (int move = 1; move <= kComeFrames; ++move) {
    if (defendEdit) moveUnitsAlongZ(defendEdit->Units(), 0.5f);
    co_await plat::NextFrame{};
  }
  ResetShipPos(false);
}

void ColonizeShipBehaviour::ResetShipPos(bool isBroad) {
  // Decides whether SetColliderSmall ends the switch: false, as after ChangeShipCome, ends it and
  // true leaves the switch flags alone.
  IsBroad = isBroad;
  StopRoutine("SetShipPos");
  StartRoutine("SetShipPos", SetShipPos());
}

plat::Routine ColonizeShipBehaviour::SetShipPos() {
  co_await plat::WaitForSeconds{0.5f};
  if (defendEdit) {
    for (const auto& unit : defendEdit->Units()) {
      if (!unit) continue;
      if (auto* body = unit->GetComponent<plat::phys::Rigidbody>()) {
        // Only rotation stays frozen, so that overlapping units can slide away from each other
        // once their boxes turn solid; the drag brakes them.
        body->setMass(1.0f);
        body->setDrag(10.0f);
        body->setAngularDrag(0.0f);
        body->setConstraints(plat::phys::kFreezeRotation);
        body->setPushApart(true);
      }
    }
  }
  SetColliderBig();
}

void ColonizeShipBehaviour::SetColliderBig() {
  // Doubled boxes leave a gap between the units: a box of 3 pushes as 6 and returns to 3 when
  // SetColliderSmall halves it.
  if (defendEdit) forEachUnitBox(defendEdit->Units(), 2.0f, false);
  StopRoutine("SetColliderSmall");
  StartRoutine("SetColliderSmall", SetColliderSmall());
}

plat::Routine ColonizeShipBehaviour::SetColliderSmall() {
  co_await plat::WaitForSeconds{1.0f};
  // Comes before the editor check, so that the switch ends even if the editor has gone during the
  // wait.
  if (!IsBroad) EndTranslating(true);
  if (!defendEdit) co_return;
  auto units = defendEdit->Units();
  forEachUnitBox(units, 0.5f, true);
  for (const auto& unit : units) {
    if (!unit) continue;
    if (auto* body = unit->GetComponent<plat::phys::Rigidbody>()) {
      // Freezes the units where the pushing left them.
      body->setConstraints(plat::phys::kFreezeAll);
      body->setPushApart(false);
    }
  }
}

plat::Routine ColonizeShipBehaviour::SwitchTimeout() {
  const std::int64_t startFrame = plat::Engine::current().time().frameCount();
  const float startTime = plat::Engine::current().time().time();
  for (;;) {
    co_await plat::NextFrame{};
    const auto& time = plat::Engine::current().time();
    // Both limits must have passed, so neither a single long frame nor a burst of short frames
    // ends the switch early.
    if (time.frameCount() - startFrame >= kSwitchTimeoutFrames && time.time() - startTime >= kSwitchTimeoutSeconds) {
      break;
    }
  }
  if (switching_) {
    plat::log::warning("colonize ship shape switch timed out; taps are allowed again");
    // Calls FinishTranslating directly, because EndTranslating would stop "SwitchTimeout", the
    // routine that is running here.
    FinishTranslating(true);
  }
}

void ColonizeShipBehaviour::EndTranslating(bool announce) {
  StopRoutine("SwitchTimeout");
  FinishTranslating(announce);
}

// Clears the model's own flag and the shared BattleManager one together. The event is left out
// when announce is false, as when the model is being disabled.
void ColonizeShipBehaviour::FinishTranslating(bool announce) {
  switching_ = false;
  BattleManager::isTranslating = false;
  if (announce) Messenger::Broadcast(EGameEvent::E_Translating_Over);
}

void ColonizeShipBehaviour::OnDisable() {
  ColonizeFight::OnDisable();
  RemoveListeners();
  // A model that leaves mid-switch still tells the server its shape and frees the taps.
  SendPendingShape();
  // Only a model that is itself switching clears the shared flag, so disabling another one doesn't
  // cut a running switch short.
  if (switching_) FinishTranslating(false);
}
