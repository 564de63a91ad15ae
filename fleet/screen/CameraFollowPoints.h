#pragma once
// The camera of the formation stage: one point per track, set with the scene; it
// glides toward the point of its index a fraction of the way each frame.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class CameraFollowPoints : public plat::Behaviour {
 public:
  float followSpeed = 1.0f;
  std::vector<plat::Ref<plat::GameObject>> followPoints;
  std::int32_t index = 0;
  plat::Vector3 idealPos;

  // The index clamped to the points; without points nothing changes.
  void SetIndex(std::int32_t i);
  void movePre() { SetIndex(index - 1); }
  void moveNext() { SetIndex(index + 1); }

  void Start() override;
  void RemapReferences(const plat::CloneMap& map) override;
  void Update() override;

 private:
  // The point's position, or none when the point has gone.
  bool pointPosition(std::int32_t i, plat::Vector3& out) const;
};
