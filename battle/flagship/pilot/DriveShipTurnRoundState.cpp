// The scripted turn back towards the battle centre: two arcs, about centres D and E,
// blended over four seconds, with a bank of 60 degrees at the half.
#include <algorithm>
#include <cmath>

#include "battle/flagship/DriveShip.h"
#include "battle/flagship/pilot/DriveShipStates.h"
#include "battle/session/BattleSceneBehaviour.h"

namespace {

constexpr float kBank = -60.0f;
// Shorter turn axes have no direction (as for an axis-angle rotation).
constexpr float kNoAxis = 1e-6f;

// The point of the line through start along direction on the plane (point, normal); the
// start itself for a line parallel to the plane.
plat::Vector3 onPlane(const plat::Vector3& start, const plat::Vector3& direction, const plat::Vector3& point,
                      const plat::Vector3& normal) {
  float along = plat::Vector3::Dot(direction, normal);
  if (std::fabs(along) < 1e-12f) return start;
  float t = plat::Vector3::Dot(point - start, normal) / along;
  return start + direction * t;
}

float bankLerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void DriveShipTurnRoundState::Plan(const plat::Vector3& position, const plat::Quaternion& rotation,
                                   const plat::Vector3& centre) {
  PointA = position;
  plat::Vector3 f = rotation * plat::Vector3::forward;
  plat::Vector3 up = rotation * plat::Vector3::up;
  plat::Vector3 v = PointA - centre;
  IsRightRotate = plat::Vector3::Dot(plat::Vector3::Cross(v, f), up) < 0.0f ? -1 : 1;
  VecU = plat::Vector3::Cross(f, -v);
  // Flying straight out from the centre leaves no plane to turn in: the flagship turns
  // about its own up instead of freezing with no forward and turning again at once.
  if (VecU.magnitude() < kNoAxis) VecU = up;
  plat::Vector3 turned = plat::Quaternion::AngleAxis(RotateAngle, VecU) * v;
  plat::Vector3 pointB = centre + turned;
  plat::Vector3 normal = PointA - pointB;
  PointD = onPlane(PointA, plat::Vector3::Cross(VecU, f), centre, normal);
  PointE = onPlane(pointB, plat::Vector3::Cross(VecU, -turned), centre, normal);
  AngleADB = plat::Vector3::Angle(PointA - PointD, pointB - PointD);
  if (plat::Vector3::Angle(f, pointB - PointA) >= 90.0f) AngleADB = 360.0f - AngleADB;
  AngleAEB = 360.0f - plat::Vector3::Angle(PointA - PointE, pointB - PointE);
  float roll = rotation.eulerAngles().z;
  PointAZ = roll > 180.0f ? roll - 360.0f : roll;
}

void DriveShipTurnRoundState::OnEnter() {
  SetCollider(false);
  if (std::shared_ptr<DriveShipCockpit> panel = cockpit()) panel->SetUIState(false);
  m_Timer = 0.0f;
  BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get();
  plat::GameObject* centre = scene ? scene->colonizeshipPoint.get() : nullptr;
  plat::Vector3 c = centre ? centre->transform().position() : plat::Vector3::zero;
  Plan(driveShip->transform().position(), driveShip->transform().rotation(), c);
}

void DriveShipTurnRoundState::OnFixedUpdate() {
  if (m_Timer > TurnRoundTime) {
    driveShip->SwitchDriveState(DriveShip::DriveMode::Manual);
    return;
  }
  float s = m_Timer / TurnRoundTime;
  plat::Vector3 pe = PointE + plat::Quaternion::AngleAxis(s * AngleAEB, VecU) * (PointA - PointE);
  plat::Vector3 pd = PointD + plat::Quaternion::AngleAxis(s * AngleADB, VecU) * (PointA - PointD);
  plat::Vector3 position = pd + (pe - pd) * s;
  plat::Transform& transform = driveShip->transform();
  transform.setPosition(position);
  plat::Vector3 forward = plat::Vector3::Cross(PointD + (PointE - PointD) * s - position, VecU);
  plat::Quaternion rotation = plat::Quaternion::LookRotation(forward);
  float bank = float(IsRightRotate) * kBank;
  float roll = m_Timer < 2.0f ? bankLerp(PointAZ, bank, m_Timer * 0.5f) : bankLerp(bank, 0.0f, (m_Timer - 2.0f) * 0.5f);
  transform.setRotation(plat::Quaternion::AngleAxis(roll, rotation * plat::Vector3::forward) * rotation);
  m_Timer += StepLength();
}

void DriveShipTurnRoundState::OnExit() {
  SetCollider(true);
  if (std::shared_ptr<DriveShipCockpit> panel = cockpit()) panel->SetUIState(true);
}
