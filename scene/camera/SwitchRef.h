#pragma once
// Switches a referenced behaviour on or off; nothing when it is missing.
#include "platform/core/Ref.h"

namespace Corvane::Camera {

template <class T>
void setOn(const plat::Ref<T>& behaviour, bool on) {
  if (T* found = behaviour.get()) found->setEnabled(on);
}

}  // namespace Corvane::Camera
