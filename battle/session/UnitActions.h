#pragma once
// The recorded unit actions of a battle: a focus-fire order and the deaths of ships,
// turrets and formation cells. Carried out at their frame, live and in replays alike;
// the deaths through the driver's dispatcher.
#include <cstdint>
#include <memory>

#include "battle/session/ReAction.h"
#include "battle/session/record/RecordActions.h"

// Type 3. Every attacking ship that may select the target and has it within alert range
// drops its old target's claim, locks onto the target and starts its target line. Live
// and read orders alike find the defending ship by its uid.
class PointFireReAction : public ReAction {
 public:
  static constexpr std::uint8_t kType = 3;
  PointFireReAction() : ReAction(kType) {}
  explicit PointFireReAction(std::int32_t uid) : ReAction(kType), targetUid(uid) {}

  std::int32_t targetUid = 0;
  void replayAction() override;

 protected:
  void bodyWrite(Corvane::Net::ByteBuffer& buffer) const override;
  bool bodyRead(Corvane::Net::ByteBuffer& buffer) override;
};

// Type 4: the ship of a formation cell.
class FormationShipDestoryAction : public DestoryAction {
 public:
  static constexpr std::uint8_t kType = 4;
  FormationShipDestoryAction() { ResetType(); }
  // z, x, y become the cell's layer H, row L and column W.
  FormationShipDestoryAction(std::int32_t bldType, std::int32_t z, std::int32_t x, std::int32_t y,
                             std::int32_t shipType, bool attacker)
      : DestoryAction(bldType, z, x, y, shipType, attacker) {
    ResetType();
  }
  FormationShipDestoryAction(std::int32_t bldType, const CombatUnit& cell, std::int32_t shipType, bool attacker);

 protected:
  void ResetType() override { type = kType; }
};

// Type 5: a colonize station's ship, by its formation uid.
class ShipDestoryAction : public NormalDestoryAction {
 public:
  static constexpr std::uint8_t kType = 5;
  ShipDestoryAction() : NormalDestoryAction(kType, 0, false) {}
  ShipDestoryAction(std::int32_t formationUid, bool attacker) : NormalDestoryAction(kType, formationUid, attacker) {}
};

// Type 7: the turret on a station's turret slot, by the slot's index.
class FortDestoryAction : public NormalDestoryAction {
 public:
  static constexpr std::uint8_t kType = 7;
  FortDestoryAction() : NormalDestoryAction(kType, 0, false) {}
  FortDestoryAction(std::int32_t slot, bool attacker) : NormalDestoryAction(kType, slot, attacker) {}
};
