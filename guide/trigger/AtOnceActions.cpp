/*
 * Carries out the guide actions that finish within one call: requests to the server, panel
 * changes, mission removal, battle pausing, scene objects and the camera. RegisterAtOnceActions
 * enters each class in the kind table under its kTag, from which the factory creates it by number.
 * In the actions that chain, action() does its work and then calls the base, which runs the
 * chained action; a return before that call ends the chain there. Player, panel manager, trigger
 * engine and battle are looked up at each run rather than kept, as they may be absent.
 */
#include "guide/trigger/AtOnceActions.h"

#include "battle/session/BattleSceneBehaviour.h"
#include "guide/trigger/TriggerManager.h"
#include "platform/text/Format.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "ui/shell/UIManager.h"

namespace {

// False without a player or a mission list as well as for an unknown id, so callers need no null
// checks of their own before they give up.
bool holdsMission(std::int16_t sid) {
  const Player* player = Player::player.get();
  return player && player->Missions() && player->Missions()->contains(sid);
}

}  // namespace

const plat::refl::Fields<RequestBattleReport>& RequestBattleReport::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<RequestBattleReport>("RequestBattleReport");
  return f;
}

void SendOpenMission::action() {
  SendGameRequest(3002, 7, false);
  // The chained action runs straight after the send, so it cannot count on the server having
  // answered.
  Action::action();
}
const plat::refl::Fields<SendOpenMission>& SendOpenMission::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<SendOpenMission>("SendOpenMission");
  return f;
}

void SwitchUI::action() {
  Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  // Without the manager the chain stops too, so a step that needs the panel does not run without
  // it.
  if (!manager) return;
  manager->Enter(toUI);
  Action::action();
}
const plat::refl::Fields<SwitchUI>& SwitchUI::fields() {
  // The string is the name the field is listed under; renaming the C++ member does not change it.
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<SwitchUI>("SwitchUI").field("toUI", &SwitchUI::toUI);
  return f;
}

void RemoveMission::action() {
  if (!holdsMission(sid)) return;
  // Triggers go before the mission itself. Without a trigger engine this step is passed over, and
  // the mission is still dropped.
  if (auto* engine = Corvane::Trigger::TriggerManager::Instance()) engine->RemoveTrigger(sid);
  // The removal may have run player code: look the mission up again.
  if (Player* player = Player::player.get(); player && player->Missions()) player->Missions()->erase(sid);
  // Reached even if the mission or the player vanished during the trigger removal, since the check
  // at the top has already passed.
  Action::action();
}
const plat::refl::Fields<RemoveMission>& RemoveMission::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<RemoveMission>("RemoveMission").field("sid", &RemoveMission::sid);
  return f;
}

void SendOpenCorpsUI::action() {
  SendGameRequest(3021, 43, false);
  Action::action();
}
const plat::refl::Fields<SendOpenCorpsUI>& SendOpenCorpsUI::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<SendOpenCorpsUI>("SendOpenCorpsUI");
  return f;
}

void PauseBattleTime::action() {
  // Nothing here ends the pause: it takes a later PauseTime(false), such as the one in
  // ResumeBattleTime.
  BattleSceneBehaviour::PauseTime(true);
  Action::action();
}
const plat::refl::Fields<PauseBattleTime>& PauseBattleTime::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<PauseBattleTime>("PauseBattleTime");
  return f;
}

void ResumeBattleTime::action() {
  BattleSceneBehaviour::PauseTime(false);
  Action::action();
}
const plat::refl::Fields<ResumeBattleTime>& ResumeBattleTime::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<ResumeBattleTime>("ResumeBattleTime");
  return f;
}

void RemoveLocalMissionAction::action() {
  // erase returns how many entries it removed. An unknown sid gives 0 and ends the chain, so a
  // second run with the same sid does not chain again.
  if (!MissionManager::localGuideMissionDic.erase(sid)) return;
  Action::action();
}
const plat::refl::Fields<RemoveLocalMissionAction>& RemoveLocalMissionAction::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<RemoveLocalMissionAction>("RemoveLocalMissionAction").field("sid", &RemoveLocalMissionAction::sid);
  return f;
}

void SendRemoveMission::action() {
  if (!holdsMission(sid)) return;
  // This method erases nothing from the player's missions itself, so as long as the mission is
  // still held, another run passes the check and asks again.
  MissionManager::SendRemoveMission(sid);
  Action::action();
}
std::string SendRemoveMission::ToString() const { return plat::text::Format("SendRemoveMission{0}", sid); }
const plat::refl::Fields<SendRemoveMission>& SendRemoveMission::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<SendRemoveMission>("SendRemoveMission").field("sid", &SendRemoveMission::sid);
  return f;
}

void ChangeDriveState::action() {
  // Flags are only ever set here, never cleared. Index 3 sets driveShipguide3; 0, the default, and
  // 5 set nothing.
  switch (guideIndex) {
    case 1: BattleManager::driveShipguide1 = true; break;
    case 2: BattleManager::driveShipguide2 = true; break;
    case 3: BattleManager::driveShipguide3 = true; break;
    case 4: BattleManager::driveShipguide4 = true; break;
    default: break;
  }
}
std::string ChangeDriveState::ToString() const { return plat::text::Format("ChangeDriveState({0})", guideIndex); }
const plat::refl::Fields<ChangeDriveState>& ChangeDriveState::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<ChangeDriveState>("ChangeDriveState").field("guideIndex", &ChangeDriveState::guideIndex);
  return f;
}

void SetObjectActive::action() {
  if (ObjectPath.empty()) return;
  if (plat::GameObject* found = plat::GameObject::Find(ObjectPath)) {
    found->SetActive(isActive);
    // The adapters below the object get the same flag, so the anchored UI is switched along with
    // the object it belongs to.
    for (DUIAdapter* adapter : found->GetComponentsInChildren<DUIAdapter>()) adapter->IsVisiable(isActive);
  }
  Action::action();
}
const plat::refl::Fields<SetObjectActive>& SetObjectActive::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<SetObjectActive>("SetObjectActive")
                            .field("ObjectPath", &SetObjectActive::ObjectPath)
                            .field("isActive", &SetObjectActive::isActive);
  return f;
}

void MoveAndRotateCamera::action() {
  // An empty name means pos is used as stored, with no lookup and no log line.
  if (!name.empty()) {
    if (const plat::GameObject* found = plat::GameObject::Find(name)) {
      // Overwrites the action's own field. With pos (1, 2, 3) and the object at (10, 0, 5), this
      // run aims from (10, 0, 5), and so does a later run that no longer finds the object; a Clone
      // taken in between carries the new value too.
      pos = found->transform().position();
    } else {
      plat::log::info("can not find the obj with the name " + name);
    }
  }
  // Without a current battle no camera is moved, but pos keeps its new value and the chain still
  // runs.
  if (BattleSceneBehaviour* battle = BattleSceneBehaviour::current.get()) battle->SetCameraPosAndRotation(pos, offset);
  Action::action();
}
const plat::refl::Fields<MoveAndRotateCamera>& MoveAndRotateCamera::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<MoveAndRotateCamera>("MoveAndRotateCamera")
                            .field("name", &MoveAndRotateCamera::name)
                            .field("pos", &MoveAndRotateCamera::pos)
                            .field("offset", &MoveAndRotateCamera::offset);
  return f;
}

// Must run before actions of these kinds are created, as loadAction gives none for a kind that is
// not in the table. A new class needs its line here and a kTag that no other action uses.
void RegisterAtOnceActions() {
  using Corvane::Trigger::ActionFactory;
  ActionFactory::Register<RequestBattleReport>(RequestBattleReport::kTag);
  ActionFactory::Register<SendOpenMission>(SendOpenMission::kTag);
  ActionFactory::Register<SwitchUI>(SwitchUI::kTag);
  ActionFactory::Register<RemoveMission>(RemoveMission::kTag);
  ActionFactory::Register<SendOpenCorpsUI>(SendOpenCorpsUI::kTag);
  ActionFactory::Register<PauseBattleTime>(PauseBattleTime::kTag);
  ActionFactory::Register<ResumeBattleTime>(ResumeBattleTime::kTag);
  ActionFactory::Register<RemoveLocalMissionAction>(RemoveLocalMissionAction::kTag);
  ActionFactory::Register<SendRemoveMission>(SendRemoveMission::kTag);
  ActionFactory::Register<ChangeDriveState>(ChangeDriveState::kTag);
  ActionFactory::Register<SetObjectActive>(SetObjectActive::kTag);
  ActionFactory::Register<MoveAndRotateCamera>(MoveAndRotateCamera::kTag);
}
