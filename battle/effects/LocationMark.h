#pragma once
// A flat ring drawn by the line renderer of its own object: the effect-range and alert
// rings round guards and ships. The points lie in the object's own space, one every
// m_Theta radians (accumulated in floats), the first repeated to close the ring.
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

class LocationMark : public plat::Behaviour {
 public:
  // Steps below this are raised to it.
  static constexpr float kMinTheta = 0.0001f;

  float m_Theta = 0.01f;
  float startWidth = 0.1f;
  float endWidth = 0.1f;

  float Radius() const { return m_Radius; }
  // Stores the radius and redraws the ring with the current widths.
  void Radius(float radius);
  // Without a line renderer on the object: a warning, nothing drawn.
  void drawLocationMark(float radius, float startLineWidth, float endLineWidth);
  // The colour "_Color" of the renderer's material.
  void setColor(const plat::Color& color);

  void Start() override;

 private:
  float m_Radius = 1.0f;
};
