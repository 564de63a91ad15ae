/*
 * Checks that finger changes queued on an injector come out spread over frames, at most one change
 * per finger in each frame, and that the input object keeps the values set on it. The injector
 * tests queue presses, moves and releases first, then call Apply once for each simulated frame and
 * read the touches back from the same plat::Input. The last test works on the input object alone.
 */
#include "platform/input/TouchInjector.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using plat::TouchPhase;

TEST(TouchInjectorTest, ChangesOfOneFingerLandInSuccessiveFrames) {
  plat::input::TouchInjector injector;
  plat::Input input;
  injector.Press(1, {10, 10});
  injector.Press(2, {50, 50});
  injector.Move(1, {20, 10});
  injector.Release(1);
  injector.Release(2);

  struct Frame {
    std::vector<std::pair<int, TouchPhase>> touches;
  };
  // Finger 1 has three queued changes and finger 2 has two, so finger 1 ends in the third frame
  // and finger 2 in the second. The fourth frame checks that an ended touch is dropped rather than
  // reported again.
  const std::vector<Frame> expected = {
      {{{1, TouchPhase::Began}, {2, TouchPhase::Began}}},
      {{{1, TouchPhase::Moved}, {2, TouchPhase::Ended}}},
      {{{1, TouchPhase::Ended}}},
      {{}},
  };
  for (const Frame& frame : expected) {
    injector.Apply(input);
    std::vector<std::pair<int, TouchPhase>> got;
    for (const plat::Touch& t : input.touches()) got.emplace_back(t.fingerId, t.phase);
    EXPECT_EQ(got, frame.touches);
  }
  EXPECT_TRUE(injector.idle());

  injector.Move(3, {0, 0});
  injector.Apply(input);
  EXPECT_EQ(input.touchCount(), 0) << "a move of a finger that is not down changes nothing";
}

TEST(TouchInjectorTest, AHeldFingerStaysWhereItIs) {
  plat::input::TouchInjector injector;
  plat::Input input;
  injector.Press(1, {5, 6});
  injector.Apply(input);
  // Nothing is queued for this second frame, so the finger goes from Began to Stationary and stays
  // in the touch list.
  injector.Apply(input);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).position, (plat::Vector2{5, 6}));
}

}  // namespace

TEST(TouchInjectorTest, TapCountPressureAndDeltasAreInjected) {
  plat::input::TouchInjector injector;
  plat::Input input;
  injector.Press(1, {10, 10}, 2, 0.5f);
  injector.Move(1, {25, 5}, 0.8f);
  injector.Hold();
  injector.Apply(input);
  EXPECT_EQ(input.GetTouch(0).tapCount, 2);
  EXPECT_EQ(input.GetTouch(0).pressure, 0.5f);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, plat::Vector2{});
  injector.Apply(input);
  // The move from {10, 10} to {25, 5} gives {15, -5}; the press had no earlier position to differ
  // from.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (plat::Vector2{15, -5}));
  EXPECT_EQ(input.GetTouch(0).pressure, 0.8f);
  injector.Apply(input);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, plat::Vector2{}) << "a resting finger has no delta";
}

TEST(InputValuesTest, AxesMouseAndPressureSupportAreSetByTheBackend) {
  plat::Input input;
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  input.SetAxis("Horizontal", 0.25f);
  input.SetAxis("Vertical", -3.0f);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.25f);
  EXPECT_EQ(input.GetAxis("Vertical"), -1.0f) << "clamped";
  // NaN must reset the axis to 0 instead of leaving the -1 stored just before.
  input.SetAxis("Vertical", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
  EXPECT_FALSE(input.GetMouseButton(0));
  input.SetMouseButton(0, true);
  input.SetMouseButton(7, true);
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButton(7));
  EXPECT_FALSE(input.touchPressureSupported());
  input.setTouchPressureSupported(true);
  EXPECT_TRUE(input.touchPressureSupported());
}
