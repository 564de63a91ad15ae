#pragma once
// Small components that animate the look of scene objects and templates: fades,
// a particle effect's starting size, scrolling and flickering textures, a drawn
// circle, a flashing outline, and the registry of the home scene's two asteroid
// fields. Tuning comes with the scene unless a value is given here.
#include <cstdint>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "scene/camera/CameraEffect.h"

// Fades the materials of its direct children in or out once FadeOut changes.
class AlphaBehaviour : public plat::Behaviour {
 public:
  bool fadeOut = false;
  bool fadeOver = true;
  float startTime = 0.0f;
  float alpha = 0.0f;
  float duration = 5.0f;

  bool FadeOut() const { return fadeOut; }
  // A different value restarts the fade from now; the same value changes nothing.
  void FadeOut(bool out);
  void Update() override;
};

// Starts its particle effect at startSize each time it is enabled. The reactions
// after the effect's duration (states 0 to 2 with speed) are kept as data only.
class ScaleChange : public plat::Behaviour {
 public:
  plat::Ref<plat::ParticleSystem> p;
  std::int32_t states = 0;
  float speed = 0.0f;
  float startSize = 1.0f;
  float duration = 0.0f;
  float startTime = 0.0f;

  void OnEnable() override;

 private:
  static plat::Routine Change();
};

// Scrolls the "_MainTex" offset of its renderer's shared material with game time.
class UVAnimate : public plat::Behaviour {
 public:
  float UVSpeedX = -6.0f;
  float UVSpeedY = -6.0f;
  float UVOffsetX = 0.0f;
  float UVOffsetY = 0.0f;
  std::shared_ptr<plat::Material> targetMaterial;

  void Awake() override;
  void Update() override;
};

// Flickers the "_MainTex" offset of its line renderer's materials every flashTime.
// Draws from the visual generator: the flicker follows the frame rate.
class FlashLine : public plat::Behaviour {
 public:
  float flashTime = 0.1f;
  float RandomRangeOffset = 0.5f;
  float mAccTime = 0.0f;

  void Update() override;
};

// Draws a circle of segments + 1 points, starting and closing at 20 degrees.
class CircleRender : public plat::Behaviour {
 public:
  std::int32_t segments = 100;
  float scale = 2.0f;
  float width = 1.0f;
  plat::Ref<plat::LineRenderer> line;

  void Start() override { Draw(); }
  void Update() override { Draw(); }
  void Draw();
};

// A flashing outline on its object while enabled; the camera's outline effect switches it.
class HighlighterColor : public HighlightSwitch {
 public:
  static constexpr plat::Color kFlashingEnd{0.684f, 0.956f, 1.0f, 0.1f};

  bool m_seeThrough = false;
  plat::Color m_color = plat::Color::white;
  plat::Ref<plat::Highlighter> m_h;
  float flashingFrequency = 0.3f;
  plat::Color flashingEndColor = plat::Color::black;

  void Awake() override;
  void OnEnable() override { Apply(); }
  // Applies edited settings (see-through and flashing) to the highlighter.
  void Apply();
  void EnableHightlighter() override;
  void DisableHighlighter() override;
};

class BgBehavior : public plat::Behaviour {
 public:
  plat::Ref<plat::GameObject> bg;
};

// The home scene's two asteroid fields: entry 0 around the planet, entry 1 around
// the station.
class AsteroidFieldInstance : public plat::Behaviour {
 public:
  static inline plat::Ref<plat::GameObject> planetAsteroidField;
  static inline plat::Ref<plat::GameObject> spaceStationField;

  std::vector<plat::Ref<plat::GameObject>> asteroidFields;

  void Awake() override;
};
