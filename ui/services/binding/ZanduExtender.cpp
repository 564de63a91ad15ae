/*
 * Creates a host component on demand and offers an easing routine that advances by frame time.
 */
#include "ui/services/binding/ZanduExtender.h"

#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"

ZanduExtender& ZanduExtender::Instance() {
  if (ZanduExtender* live = _instance.get(); live && !live->destroying()) return *live;
  plat::GameObject& host = plat::Engine::current().CreateObject("ZanduExtender");
  ZanduExtender& component = host.AddComponent<ZanduExtender>();
  _instance = component;
  return component;
}

plat::Routine ZanduExtender::Step(float seconds, std::function<void(float)> step) {
  float progress = 0.0f;
  for (;;) {
    const float delta = plat::Engine::current().time().deltaTime();
    progress = seconds > 0.0f ? plat::Mathf::Clamp01(progress + delta / seconds) : 1.0f;
    // At progress 0.25 this gives 0.0625 * 2.5 = 0.156, at 0.5 exactly 0.5: slow at both ends,
    // fastest midway.
    if (step) step(progress * progress * (3.0f - 2.0f * progress));
    if (progress >= 1.0f) co_return;
    co_await plat::NextFrame{};
  }
}
