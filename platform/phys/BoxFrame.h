#pragma once
// A box's rotated axes, half sizes and centre in double, as the box pair test uses them;
// the world builds one per placed box so each pair test reads it instead of rebuilding it.
#include "platform/phys/Shape.h"

namespace plat::phys {

struct BoxFrame {
  double axis[3][3];
  double half[3];
  double center[3];
};

BoxFrame MakeBoxFrame(const WorldShape& box);
// ClassifyBoxes on frames made by MakeBoxFrame; the same answer for the same boxes.
BoxPair ClassifyBoxFrames(const BoxFrame& a, const BoxFrame& b, double gap, double depth);

}  // namespace plat::phys
