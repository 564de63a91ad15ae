#pragma once
// GestureDriver: touches for gesture recognisers, on the harness's fake clock. It
// installs the UI runtime (whose gesture feed the recognisers read) and steps the frames
// each gesture takes.
//
//   testing_support::Harness h;
//   testing_support::GestureDriver fingers(h);
//   fingers.tap({480, 320}, 2);                  // a double tap
//   fingers.drag({100, 100}, {300, 100}, 5);     // five moves, then release
//   fingers.pinch({480, 320}, 100, 300, 4);      // the gap grows from 100 to 300 px
#include "platform/math/Vector2.h"
#include "tests/support/Harness.h"

namespace plat::ui {
class UiRuntime;
}

namespace testing_support {

class GestureDriver {
 public:
  explicit GestureDriver(Harness& harness);

  plat::ui::UiRuntime& runtime() { return *runtime_; }

  // count quick taps at the point: press and release, one frame each.
  void tap(plat::Vector2 point, int count = 1);
  // One finger down at from, `moves` frames of equal moves to to, then up.
  void drag(plat::Vector2 from, plat::Vector2 to, int moves);
  // Two fingers level about the centre, their gap going from one value to the other in
  // `moves` frames, then both up.
  void pinch(plat::Vector2 centre, float fromGap, float toGap, int moves);

 private:
  void runQueued();

  Harness* harness_;
  plat::ui::UiRuntime* runtime_;
  int nextFinger_ = 1;
};

}  // namespace testing_support
