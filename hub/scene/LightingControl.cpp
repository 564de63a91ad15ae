/*
 * Adds up frame time, feeds it to a curve and writes base plus offset to the light found at Start;
 * KeyedCurve builds such a curve from key points.
 */
#include "hub/scene/LightingControl.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void LightingControl::Start() { mlight_ = plat::Ref<Light>(gameObject().GetComponent<Light>()); }

void LightingControl::Update() {
  curTime += plat::Engine::current().time().deltaTime();
  if (mlight_) mlight_->intensity = baseValue + (curve ? curve(curTime) : 0.0f);
}

std::function<float(float)> KeyedCurve(std::vector<plat::Vector2> keys) {
  return [keys = std::move(keys)](float t) {
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const plat::Vector2& a = keys[i - 1];
      const plat::Vector2& b = keys[i];
      if (t > b.x) continue;
      // Keys (0, 0) and (2, 10) at t = 0.5 give 0 + 10 * 0.5 / 2 = 2.5.
      return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
  };
}
