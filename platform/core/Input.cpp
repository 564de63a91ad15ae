/*
 * Keeps the input state between the backend that writes it and the code that reads it, checking
 * indexes and bounding axis values.
 */
#include "platform/core/Input.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace plat {

const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("touch index " + std::to_string(index) + " out of range (" +
                            std::to_string(touchCount()) + " touches)");
  }
  return touches_[static_cast<std::size_t>(index)];
}

float Input::GetAxis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

void Input::SetAxis(std::string_view name, float value) {
  // Finiteness is tested first because NaN fails both comparisons and would be stored unchanged.
  // Infinity therefore gives 0, not 1, while 1.5 gives 1.
  const float clamped = std::isfinite(value) ? (value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value)) : 0.0f;
  axes_.insert_or_assign(std::string(name), clamped);
}

bool Input::GetMouseButton(int button) const { return button >= 0 && button < 3 && mouseButtons_[button]; }

void Input::SetMouseButton(int button, bool held) {
  if (button >= 0 && button < 3) mouseButtons_[button] = held;
}

}  // namespace plat
