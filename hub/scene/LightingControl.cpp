#include "hub/scene/LightingControl.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void LightingControl::Start() { mlight_ = plat::Ref<Light>(gameObject().GetComponent<Light>()); }

void LightingControl::Update() {
  curTime += plat::Engine::current().time().deltaTime();
  if (mlight_) mlight_->intensity = baseValue + (curve ? curve(curTime) : 0.0f);
}
