#pragma once
// The orbit camera of the battle view as the battle driver and commands see it: the scene
// kit's main orbit camera (TBOrbitBattleCamera), unless another is installed (the tests'
// fixed cameras). While no camera stands behind it, every camera operation of the battle
// does nothing and reads as no camera.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

class BattleOrbitCamera {
 public:
  virtual ~BattleOrbitCamera() = default;

  virtual plat::GameObject* Target() const = 0;
  virtual void Target(plat::GameObject* object) = 0;
  // The distance it is at now, its largest one and the one it moves to.
  virtual float Distance() const = 0;
  virtual float maxDistance() const = 0;
  virtual void IdealDistance(float value) = 0;
  // The pitch it is at now (degrees), the one it moves to, and its limits.
  virtual float Pitch() const = 0;
  virtual void IdealPitch(float value) = 0;
  virtual void IdealYaw(float value) = 0;
  virtual void PitchLimits(float minPitch, float maxPitch) = 0;
  // The camera's world position.
  virtual plat::Vector3 position() const = 0;
  // Switches the camera's own control on or off (the piloting panel drives the camera).
  virtual void Enabled(bool /*on*/) {}
  // Whether a camera stands behind the adapter now.
  virtual bool Present() const { return true; }
  // Whether the camera's object is active (a camera switched off takes no taps).
  virtual bool Active() const { return true; }

  // The installed camera, or else the main orbit camera, while one is present; none
  // otherwise.
  static BattleOrbitCamera* main();
  // Null goes back to the main orbit camera.
  static void Install(std::shared_ptr<BattleOrbitCamera> camera) { main_ = std::move(camera); }

 private:
  static inline std::shared_ptr<BattleOrbitCamera> main_;
};
