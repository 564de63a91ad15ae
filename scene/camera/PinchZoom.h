#pragma once
// A picture that one finger pans while zoomed, two fingers zoom about their midpoint,
// and a double tap restores. The zoom lives in a pivot object made at start.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class PinchZoom : public plat::Behaviour {
 public:
  float scale_factor = 0.07f;
  float MAXSCALE = 6.0f;
  float MIN_SCALE = 0.6f;
  bool isMousePressed = false;
  plat::Vector2 prevDist;
  plat::Vector2 curDist;
  plat::Vector2 midPoint;
  plat::Vector2 ScreenSize;
  plat::Vector3 originalPos;
  plat::Ref<plat::GameObject> parentObject;
  static inline plat::Vector3 prevPos;

  void checkForMultiTouch();
  void scaleFromPosition(const plat::Vector3& scale, const plat::Vector3& fromPos);

  void Start() override;
  void Update() override;

 private:
  void Restore();
  // The picture's position limited to the zoomed picture's bounds.
  void KeepInside(plat::Vector3 position);
  plat::Vector3 pivotScale() const;
};
