/*
 * Rounds a row's offset along the scroll axis to whole items: -240 at itemSize 100 gives -2.
 */
#include "platform/ui/MultiRowWrapContent.h"

#include <cmath>

namespace plat::ui {

int MultiRowWrapContent::positionOf(const Vector3& local) const {
  if (itemSize <= 0) return 0;
  const float along = horizontal() ? local.x : local.y;
  return static_cast<int>(std::lround(along / static_cast<float>(itemSize)));
}

}  // namespace plat::ui
