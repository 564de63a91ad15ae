/*
 * Checks that touches set by the input hook are visible to FixedUpdate in the same frame, and that
 * reading a touch outside the list throws.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"
#include "tests/support/HarnessProbe.h"

namespace {

// Touches set at the input point are what the fixed steps of the same frame read.
TEST(Input, TouchesFromTheInputPointAreReadInsideFixedSteps) {
  testing_support::CallList list;
  testing_support::Harness h;
  std::vector<int> seen;
  auto& probe = h.engine().CreateObject("p").AddComponent<testing_support::Probe>(list, "P");
  probe.onCall = [&](testing_support::Probe&, std::string_view call) {
    if (call == "FixedUpdate") seen.push_back(h.engine().input().touchCount());
  };
  h.engine().hooks().input = [](plat::Engine& e) {
    e.input().SetTouches({{3, {10.0f, 20.0f}, plat::TouchPhase::Began}});
  };
  h.frames(1);
  // A single 1 means one fixed step ran, after the hook; a 0 would mean it ran before.
  EXPECT_EQ(seen, std::vector<int>{1});
  const plat::Touch& touch = h.engine().input().GetTouch(0);
  EXPECT_EQ(touch.fingerId, 3);
  EXPECT_FLOAT_EQ(touch.position.y, 20.0f);
  // The argument is an index, not a finger id: finger 3 sits at 0, so 1 is already past the end.
  EXPECT_THROW(h.engine().input().GetTouch(1), std::out_of_range);
  EXPECT_THROW(h.engine().input().GetTouch(-1), std::out_of_range);
}

}  // namespace
