#pragma once
// Guide actions that do their work at once: each runs its chained action right
// after its work, and skips the chain where it skips the work; the ones marked
// so never run it.
#include <cstdint>
#include <memory>
#include <string>

#include "guide/trigger/Action.h"
#include "guide/trigger/EnumRecords.h"
#include "guide/trigger/SerializableVector3.h"

// An action class of kind D: its field-by-field copy.
template <class D>
class AtOnceAction : public Corvane::Trigger::Action {
 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override {
    return std::make_shared<D>(static_cast<const D&>(*this));
  }
};

// 7: does nothing; never chains.
class RequestBattleReport : public AtOnceAction<RequestBattleReport> {
 public:
  static constexpr std::int32_t kTag = 7;
  void action() override {}
  static const plat::refl::Fields<RequestBattleReport>& fields();
};

// 8: the guide's open-mission request (3002/7, no body, no reply awaited).
class SendOpenMission : public AtOnceAction<SendOpenMission> {
 public:
  static constexpr std::int32_t kTag = 8;
  void action() override;
  static const plat::refl::Fields<SendOpenMission>& fields();
};

// 9: enters the panel toUI; nothing without the panel manager.
class SwitchUI : public AtOnceAction<SwitchUI> {
 public:
  static constexpr std::int32_t kTag = 9;
  Corvane::UI::UiTag toUI = Corvane::UI::UiTag::None;
  void action() override;
  static const plat::refl::Fields<SwitchUI>& fields();
};

// 10: a held mission's triggers removed and the mission dropped on the client only.
class RemoveMission : public AtOnceAction<RemoveMission> {
 public:
  static constexpr std::int32_t kTag = 10;
  std::int16_t sid = 0;
  void action() override;
  static const plat::refl::Fields<RemoveMission>& fields();
};

// 12: the corps screen's open request (3021/43, no body, no reply awaited).
class SendOpenCorpsUI : public AtOnceAction<SendOpenCorpsUI> {
 public:
  static constexpr std::int32_t kTag = 12;
  void action() override;
  static const plat::refl::Fields<SendOpenCorpsUI>& fields();
};

// 13 and 14: the battle paused or resumed.
class PauseBattleTime : public AtOnceAction<PauseBattleTime> {
 public:
  static constexpr std::int32_t kTag = 13;
  void action() override;
  static const plat::refl::Fields<PauseBattleTime>& fields();
};
class ResumeBattleTime : public AtOnceAction<ResumeBattleTime> {
 public:
  static constexpr std::int32_t kTag = 14;
  void action() override;
  static const plat::refl::Fields<ResumeBattleTime>& fields();
};

// 18: a local guide mission forgotten (no request).
class RemoveLocalMissionAction : public AtOnceAction<RemoveLocalMissionAction> {
 public:
  static constexpr std::int32_t kTag = 18;
  std::int16_t sid = 0;
  void action() override;
  static const plat::refl::Fields<RemoveLocalMissionAction>& fields();
};

// 19: asks the server to drop a held mission (3016/8 with its id).
class SendRemoveMission : public AtOnceAction<SendRemoveMission> {
 public:
  static constexpr std::int32_t kTag = 19;
  std::int16_t sid = 0;
  void action() override;
  std::string ToString() const;
  static const plat::refl::Fields<SendRemoveMission>& fields();
};

// 22: marks piloting guide step 1 to 4 done; never chains.
class ChangeDriveState : public AtOnceAction<ChangeDriveState> {
 public:
  static constexpr std::int32_t kTag = 22;
  std::int32_t guideIndex = 0;
  void action() override;
  std::string ToString() const;
  static const plat::refl::Fields<ChangeDriveState>& fields();
};

// 4: the active object at ObjectPath (de)activated with the scene-anchored UI on it;
// the chain runs whether it was found or not, and not at all for an empty path.
class SetObjectActive : public AtOnceAction<SetObjectActive> {
 public:
  static constexpr std::int32_t kTag = 4;
  std::string ObjectPath;
  bool isActive = false;
  void action() override;
  static const plat::refl::Fields<SetObjectActive>& fields();
};

// 15: aims the battle's orbit camera from pos with offset; a found object `name`
// moves pos to its world position, kept for later runs.
class MoveAndRotateCamera : public AtOnceAction<MoveAndRotateCamera> {
 public:
  static constexpr std::int32_t kTag = 15;
  std::string name;
  Corvane::Trigger::SerializableVector3 pos;
  float offset = 0;
  void action() override;
  static const plat::refl::Fields<MoveAndRotateCamera>& fields();
};

// Registers every class above with the action kind table.
void RegisterAtOnceActions();
