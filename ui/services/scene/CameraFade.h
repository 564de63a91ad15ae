#pragma once
// A full-screen colour overlay that fades in or out on the game clock after a delay,
// then runs a finish action and removes itself. Each start makes its own object
// "fade"; several fades can run at once, each drawing its own overlay.
#include <cstdint>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace Corvane::Effect {

class CameraFade : public plat::Behaviour {
 public:
  // Drawn above other immediate-mode drawing.
  static constexpr std::int32_t kFadeGUIDepth = -1000;

  // Fading in, the overlay starts at the colour and clears; fading out it starts clear
  // and reaches the colour. A duration of 0 or less stands at the final colour
  // (clear fading in, the colour fading out) and ends after the delay.
  static CameraFade& StartAlphaFade(const plat::Color& color, bool isFadeIn, float duration);
  static CameraFade& StartAlphaFade(const plat::Color& color, bool isFadeIn, float duration, float delay);
  static CameraFade& StartAlphaFade(const plat::Color& color, bool isFadeIn, float duration, float delay,
                                    std::function<void()> onFinish);

  // The overlay texture's one pixel.
  plat::Color m_FadeTexture = plat::Color::clear;
  plat::Color m_CurrentScreenOverlayColor{0, 0, 0, 0};
  plat::Color m_TargetScreenOverlayColor{1, 1, 1, 1};
  plat::Color m_DeltaColor{0, 0, 0, 0};
  std::int32_t m_FadeGUIDepth = kFadeGUIDepth;
  float m_FadeDelay = 0.0f;
  std::function<void()> m_OnFadeFinish;
  bool isEnd = false;

  // Whether the overlay was drawn in the last pass, and where.
  bool drawn() const { return drawn_; }
  plat::Rect drawnRect() const { return drawnRect_; }

  // The drawing pass, once a frame.
  void LateUpdate() override;

 private:
  void begin(const plat::Color& color, bool isFadeIn, float duration, float delay, std::function<void()> onFinish);
  void SetScreenOverlayColor(const plat::Color& color);
  void end();

  bool drawn_ = false;
  plat::Rect drawnRect_{};
};

}  // namespace Corvane::Effect
