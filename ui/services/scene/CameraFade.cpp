/*
 * Each start builds a new object and works out a start colour, a target colour and a colour step
 * per second. From then on LateUpdate drives the fade: once the game clock passes the delay it
 * adds the step, scaled by the frame time, until the target is within reach. end() then sets the
 * exact target, runs the finish action and destroys the object, so the reference a start returns
 * must not be used after the fade has ended.
 */
#include "ui/services/scene/CameraFade.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Screen.h"

namespace Corvane::Effect {

CameraFade& CameraFade::StartAlphaFade(const plat::Color& color, bool isFadeIn, float duration) {
  return StartAlphaFade(color, isFadeIn, duration, 0.0f, {});
}

CameraFade& CameraFade::StartAlphaFade(const plat::Color& color, bool isFadeIn, float duration, float delay) {
  return StartAlphaFade(color, isFadeIn, duration, delay, {});
}

CameraFade& CameraFade::StartAlphaFade(const plat::Color& color, bool isFadeIn, float duration, float delay,
                                       std::function<void()> onFinish) {
  CameraFade& fade = plat::Engine::current().CreateObject("fade").AddComponent<CameraFade>();
  fade.begin(color, isFadeIn, duration, delay, std::move(onFinish));
  return fade;
}

void CameraFade::begin(const plat::Color& color, bool isFadeIn, float duration, float delay,
                       std::function<void()> onFinish) {
  gameObject().setName("fade");
  // The delay becomes an absolute game time: at clock 12 with a delay of 1.5, the colour starts
  // moving on the first pass after 13.5.
  m_FadeDelay = engine().time().time() + delay;
  m_OnFadeFinish = std::move(onFinish);
  const plat::Color clearOfColor{color.r, color.g, color.b, 0.0f};
  m_TargetScreenOverlayColor = isFadeIn ? clearOfColor : color;
  if (duration <= 0.0f) {
    // Nothing to ease over: the fade stands at its final colour and ends (running its
    // action) at the first pass after the delay.
    SetScreenOverlayColor(m_TargetScreenOverlayColor);
    return;
  }
  SetScreenOverlayColor(isFadeIn ? color : clearOfColor);
  // Both ends share red, green and blue, so only alpha has a step: with an opaque colour and a
  // duration of 2, it is +0.5 a second fading out and -0.5 fading in.
  m_DeltaColor = (m_TargetScreenOverlayColor - m_CurrentScreenOverlayColor) / duration;
}

void CameraFade::SetScreenOverlayColor(const plat::Color& color) {
  m_CurrentScreenOverlayColor = color;
  m_FadeTexture = color;
}

void CameraFade::LateUpdate() {
  drawn_ = false;
  if (isEnd) return;
  const float now = engine().time().time();
  const float delta = engine().time().deltaTime();
  if (now > m_FadeDelay) {
    // Ends as soon as the rest is no larger than this frame's step, so alpha cannot overshoot: at
    // 0.5 a second and a 0.1 s frame, a rest of 0.04 is under 0.05. A start without a duration has
    // a zero step and is already at its target, so it ends here too.
    const float remaining = std::fabs(m_CurrentScreenOverlayColor.a - m_TargetScreenOverlayColor.a);
    if (m_CurrentScreenOverlayColor == m_TargetScreenOverlayColor || remaining <= std::fabs(m_DeltaColor.a) * delta) {
      end();
      return;
    }
    SetScreenOverlayColor(m_CurrentScreenOverlayColor + m_DeltaColor * delta);
  }
  // Reached during the delay as well, so a fade-in covers the screen with its start colour while
  // it waits.
  if (m_CurrentScreenOverlayColor.a > 0.0f) {
    drawn_ = true;
    drawnRect_ = plat::Rect(-10.0f, -10.0f, static_cast<float>(plat::ui::Screen::width()) + 10.0f,
                            static_cast<float>(plat::ui::Screen::height()) + 10.0f);
  }
}

void CameraFade::end() {
  if (isEnd) return;
  SetScreenOverlayColor(m_TargetScreenOverlayColor);
  m_DeltaColor = plat::Color{0, 0, 0, 0};
  isEnd = true;
  if (m_OnFadeFinish) {
    // isEnd is already set and the action has left the member, so it cannot run a second time.
    std::function<void()> finish = std::move(m_OnFadeFinish);
    finish();
  }
  plat::Destroy(gameObject());
}

}  // namespace Corvane::Effect
