#pragma once
// MultiRowWrapContent: a wrap-around list of rows (WrapList) that counts its positions
// along the axis as they lie: a vertical list's rows go down from position 0 to -1, -2 ...
// (x / itemSize for a horizontal one), and the row at position p shows entry -p.
// minIndex..maxIndex bound the positions, so a list of n entries going down takes
// minIndex 1 - n and maxIndex 0; equal bounds leave it unbounded, and rows scrolled
// back past the start are then told negative entries.
#include "platform/ui/WrapList.h"

namespace plat::ui {

class MultiRowWrapContent : public WrapList {
 protected:
  int positionOf(const Vector3& local) const override;
  int entryAt(int position) const override { return -position; }
};

}  // namespace plat::ui
