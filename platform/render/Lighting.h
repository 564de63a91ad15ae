#pragma once
// Lights and sky boxes as state: which light is on with what colour, and which sky box
// material the scene or a camera shows.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace plat {

class Light : public Behaviour {
 public:
  enum class Type { Spot, Directional, Point };

  Type type = Type::Directional;
  Color color = Color::white;
  float intensity = 1.0f;
  // Point and spot lights: reach in world units; spot lights: cone angle in degrees.
  float range = 10.0f;
  float spotAngle = 30.0f;
  // Layers lit (bit n = layer n); -1 lights all.
  int cullingMask = -1;
};

// The sky box a camera shows in place of the scene's (RenderSettings).
class Skybox : public Behaviour {
 public:
  std::shared_ptr<Material> material;
};

// Scene-wide lighting: the sky box and the ambient light.
class RenderSettings {
 public:
  static const std::shared_ptr<Material>& skybox() { return skybox_; }
  static void setSkybox(std::shared_ptr<Material> material) { skybox_ = std::move(material); }
  static const Color& ambientLight() { return ambient_; }
  static void setAmbientLight(const Color& color) { ambient_ = color; }
  // Back to no sky box and a black ambient light (a new scene, tests).
  static void Reset() {
    skybox_.reset();
    ambient_ = Color::black;
  }

 private:
  static inline std::shared_ptr<Material> skybox_;
  static inline Color ambient_ = Color::black;
};

}  // namespace plat
