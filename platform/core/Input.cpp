#include "platform/core/Input.h"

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

}  // namespace plat
