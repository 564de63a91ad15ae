#pragma once
// SlgCamera: the map's plain drag camera (the map camera carries Dravicam instead; this
// one is kept for scenes that set it). A one-finger drag ("OnDefaultDrag") moves it
// over the map at a height of at least 125, kept inside moveArea's box; a tap
// ("OnTap") that did not land on a widget selects the cell under it. It starts over the
// centre of the player's base cell. Debug builds log its position each physics step.
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Vector3.h"

namespace plat {
class Transform;
namespace phys {
class BoxCollider;
}
}  // namespace plat

class SlgCamera : public plat::Behaviour {
 public:
  static constexpr float kHeight = 125.0f;
  // MoveToTagetArea stands the camera this far before the point on z.
  static constexpr float kStandOff = 120.0f;
  static constexpr float kGlideRate = 6.0f;

  plat::Transform* cachedTransform = nullptr;
  plat::Ref<plat::phys::BoxCollider> moveArea;
  float sensitivity = 0.1f;
  float defaultSen = 0.0f;
  float defaultFov = 0.0f;
  float smoothSpeed = 0.0f;
  plat::Vector3 idealPos;
  std::optional<plat::Gesture> dragGesture;
  plat::Vector3 currentPos;
  plat::Vector3 lastPos;
  bool ifMove = false;

  plat::Vector3 ConstrainToMoveArea(plat::Vector3 p);
  void MoveToTagetArea(plat::Vector3 p);
  void OnDefaultDrag(const plat::Gesture& gesture);
  void OnTap(const plat::Gesture& gesture);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;

 private:
  plat::Vector3 clampToArea(plat::Vector3 p) const;
  void logPosition() const;
};
