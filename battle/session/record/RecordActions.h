#pragma once
// The battle record's action classes that are no unit death of the battle units: the end
// marker, a fleet sent in, the two destroy bases, the station deaths, a tactical-weapon
// shot, the formation types and a blueprint release. Type bytes as on the wire.
#include <cstdint>
#include <memory>

#include "battle/session/ReAction.h"
#include "platform/math/Vector3.h"

class CombatUnit;

// Type 1: a replay leaves the battle screen here.
class ReplayEnd : public ReAction {
 public:
  static constexpr std::uint8_t kType = 1;
  ReplayEnd() : ReAction(kType) {}
  void replayAction() override;
};

// Type 2: the attacking player's fleet of that formation slot jumps in at the point.
class FleetJumpReAction : public ReAction {
 public:
  static constexpr std::uint8_t kType = 2;
  FleetJumpReAction() : ReAction(kType) {}
  FleetJumpReAction(std::int32_t index, bool master, const plat::Vector3& point);

  std::int32_t fleetIndex = 0;
  bool isMaster = false;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  plat::Vector3 jumpPosition() const { return {x, y, z}; }
  void jumpPosition(const plat::Vector3& point);
  void replayAction() override;

 protected:
  void bodyWrite(Corvane::Net::ByteBuffer& buffer) const override;
  bool bodyRead(Corvane::Net::ByteBuffer& buffer) override;
};

// A death named by a formation cell: build track, layer, row, column, ship type and side.
class DestoryAction : public ReAction {
 public:
  std::int32_t buildingType = 0;
  std::int32_t H = 0;
  std::int32_t L = 0;
  std::int32_t W = 0;
  std::int32_t shipType = 0;
  bool isAttacker = false;

  // Handed to the driver's dispatcher.
  void replayAction() override;

 protected:
  DestoryAction() = default;
  DestoryAction(std::int32_t bldType, std::int32_t z, std::int32_t x, std::int32_t y, std::int32_t type, bool attacker)
      : buildingType(bldType), H(z), L(x), W(y), shipType(type), isAttacker(attacker) {}
  // Sets the type; the constructors call it last.
  virtual void ResetType() {}
  void bodyWrite(Corvane::Net::ByteBuffer& buffer) const override;
  bool bodyRead(Corvane::Net::ByteBuffer& buffer) override;
};

// A death named by the unit's number within its side's station (ship uid, building type,
// turret slot, guard uid, the station's own uid) and its side.
class NormalDestoryAction : public ReAction {
 public:
  std::int32_t uid = 0;
  bool isAttacker = false;

  // Handed to the driver's dispatcher.
  void replayAction() override;

 protected:
  NormalDestoryAction(std::uint8_t actionType, std::int32_t unitUid, bool attacker)
      : ReAction(actionType), uid(unitUid), isAttacker(attacker) {}
  void bodyWrite(Corvane::Net::ByteBuffer& buffer) const override;
  bool bodyRead(Corvane::Net::ByteBuffer& buffer) override;
};

// Type 6: a refinery building of a colonize station, by its building type.
class BuildDestoryAction : public NormalDestoryAction {
 public:
  static constexpr std::uint8_t kType = 6;
  BuildDestoryAction() : NormalDestoryAction(kType, 0, false) {}
  BuildDestoryAction(std::int32_t buildingType, bool attacker) : NormalDestoryAction(kType, buildingType, attacker) {}
};

// Type 8: a colonize station itself.
class ColDestoryAction : public NormalDestoryAction {
 public:
  static constexpr std::uint8_t kType = 8;
  ColDestoryAction() : NormalDestoryAction(kType, 0, false) {}
  ColDestoryAction(std::int32_t stationUid, bool attacker) : NormalDestoryAction(kType, stationUid, attacker) {}
};

// Type 10: a tactical-weapon shot along the aiming ray; up is carried, not used.
class UseAmmoAction : public ReAction {
 public:
  static constexpr std::uint8_t kType = 10;
  UseAmmoAction() : ReAction(kType) {}
  UseAmmoAction(std::int16_t sid, const plat::Vector3& from, const plat::Vector3& direction, const plat::Vector3& upward)
      : ReAction(kType), weaponSid(sid), origin(from), dir(direction), up(upward) {}

  std::int16_t weaponSid = 0;
  plat::Vector3 origin;
  plat::Vector3 dir;
  plat::Vector3 up;

  void replayAction() override;

 protected:
  void bodyWrite(Corvane::Net::ByteBuffer& buffer) const override;
  bool bodyRead(Corvane::Net::ByteBuffer& buffer) override;
};

// Type 11: the formation types of the defending and the attacking side.
class FormationTypeAction : public ReAction {
 public:
  static constexpr std::uint8_t kType = 11;
  FormationTypeAction() : ReAction(kType) {}
  FormationTypeAction(std::int8_t defend, std::int8_t attacker) : ReAction(kType), m_defend(defend), m_attacker(attacker) {}

  std::int8_t m_defend = 0;
  std::int8_t m_attacker = 0;

  void replayAction() override;

 protected:
  void bodyWrite(Corvane::Net::ByteBuffer& buffer) const override;
  bool bodyRead(Corvane::Net::ByteBuffer& buffer) override;
};

// Type 12: the blueprint skill of that build track is released.
class ReleaseBlueMapAction : public ReAction {
 public:
  static constexpr std::uint8_t kType = 12;
  ReleaseBlueMapAction() : ReAction(kType) {}
  explicit ReleaseBlueMapAction(std::int32_t bindBldType) : ReAction(kType), m_bindBldType(bindBldType) {}

  std::int32_t m_bindBldType = 0;

  void replayAction() override;

 protected:
  void bodyWrite(Corvane::Net::ByteBuffer& buffer) const override;
  bool bodyRead(Corvane::Net::ByteBuffer& buffer) override;
};

class ReactionFactory {
 public:
  ReactionFactory() = delete;
  static std::shared_ptr<FleetJumpReAction> Create(bool IsMasterMode, const plat::Vector3& jumpPoint,
                                                   std::int32_t fleetIndex);
};
