/*
 * Runs tweens on objects of a test engine and looks at what they leave behind: the values
 * reported, the final position and the number of tweens still attached. Time moves only when the
 * harness is told to advance, so the tests choose whether a tween has finished or is still
 * running.
 */
#include "platform/tween/ValueTween.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::tween::ValueTween;

TEST(ValueTweenTest, RunsAValueToItsEndThenCompletes) {
  testing_support::Harness h(0.1f);
  plat::GameObject& camera = h.engine().CreateObject("Camera");
  std::vector<float> values;
  int completed = 0;
  plat::tween::ValueParams params;
  params.from = 0.2f;
  params.to = 0.8f;
  params.ease = plat::tween::Ease::Linear;
  // Both callbacks refer to locals of this test, which must outlive the tween; the two seconds
  // below let it finish first.
  params.onUpdate = [&](float v) { values.push_back(v); };
  params.onComplete = [&] { ++completed; };
  ValueTween::Value(camera, params);
  h.advance(2.0f);
  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(values.back(), 0.8f);
  // The tolerance admits about 0.2 to 0.32, so a first update at the starting value passes as well
  // as one a little later.
  EXPECT_NEAR(values.front(), 0.26f, 0.061f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(ValueTween::Count(camera), 0) << "a finished tween removes itself";
}

TEST(ValueTweenTest, MovesShakesAndStops) {
  testing_support::Harness h(0.1f);
  plat::GameObject& ship = h.engine().CreateObject("Ship");
  ship.transform().setPosition({0, 0, 0});
  plat::tween::MoveParams move;
  move.to = {10, 0, 0};
  move.time = 0.5f;
  move.ease = plat::tween::Ease::EaseInOutCubic;
  ValueTween::MoveTo(ship, move);
  h.advance(1.0f);
  EXPECT_EQ(ship.transform().position(), (plat::Vector3{10, 0, 0}));

  // Ten seconds of shaking against one second of running leaves the tween active when Stop is
  // called.
  ValueTween::ShakePosition(ship, {0, 100, 0}, 10.0f);
  h.advance(1.0f);
  EXPECT_NE(ship.transform().localPosition(), (plat::Vector3{10, 0, 0}));
  ValueTween::Stop(ship);
  // A tween that survived Stop could move the ship again during this frame.
  h.frames(1);
  EXPECT_EQ(ship.transform().localPosition(), (plat::Vector3{10, 0, 0})) << "stopping a shake puts it back";
  EXPECT_EQ(ValueTween::Count(ship), 0);
}

TEST(ValueTweenTest, ACallbackThatThrowsEndsItsTween) {
  testing_support::LogCapture log;
  testing_support::Harness h(0.1f);
  plat::GameObject& object = h.engine().CreateObject("Object");
  int calls = 0;
  plat::tween::ValueParams params;
  params.onUpdate = [&](float) {
    ++calls;
    throw std::runtime_error("bad step");
  };
  ValueTween::Value(object, params);
  h.advance(1.0f);
  // Time went on after the throw, so a single call shows that the tween was dropped and not
  // retried, and that the exception stayed out of the test.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "bad step"), 1);
}

}  // namespace
