#pragma once
// A turret on a colonize ship's mount: it does not move, it aims by turning a yaw part
// about its vertical axis and a barrel (the pitch part) up and down within elevation
// limits. Its death is recorded for replays and reported by its mount's slot index.
#include <cstdint>

#include "battle/units/ArmerBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class TurretBehaviour : public ArmerBehavior {
 public:
  TurretBehaviour() { m_FightBehaviorType = FightBehaviorType::turret; }

  // The model's parts; when unset they are the children named "pivot", "yaw" and "pitch".
  // The pivot's forward is yaw zero, its up the reference of elevations.
  plat::Ref<plat::GameObject> pivot;
  plat::Ref<plat::GameObject> yaw;
  plat::Ref<plat::GameObject> pitch;
  // Degrees; yaw angles within -yawRange ... yawRange.
  float yawRange = 180.0f;
  // Degrees per second.
  float yawSpeed = 10.0f;
  // Radians per second.
  float pitchSpeed = 10.0f;
  // Greatest and least elevation, degrees.
  float pitchRange = 90.0f;
  float minPichRange = 0.0f;
  // Smoothing time of the yaw, seconds.
  float dampSpeed = 0.1f;
  float yawVelocity = 0.0f;
  bool isAimedTarget = false;

  // Whether angle lies on the arc from a to b (degrees, going up through 360).
  static bool AngleBetween(float angle, float a, float b);
  // 90 minus the angle between the pivot's up and the direction to the point.
  float Elevation(const plat::Vector3& point) const;
  // The first weapon fires missiles (attack type 3).
  bool IsMissileTurret() const { return isWeaponType(3); }

  void C_Awake() override;
  // The kind becomes turret.
  void C_Start() override;
  // Queues and records the death (unless replaying), reports it, leaves the defenders.
  void DieHandler() override;
  // The slot it stands on: its mount's index; a battle's turret stands on the station
  // itself, without a mount, and has its record's slot. Its death is recorded by it.
  std::int32_t Slot() const;
  // Missile turrets find everything; gun turrets what lies within the elevation limits.
  bool CanFind(FightBehavior& unit) const override;
  // One aiming step toward the point.
  void RotateToTarget(const plat::Vector3& point, bool immediately) override;
  // The weapons; then the least elevation from the settings, the speeds from the record.
  void BattleInit() override;
  bool IsAimTarget(FightBehavior* unit) const override;
  void RemapReferences(const plat::CloneMap& map) override;

 private:
  void findParts();
};
