/*
 * Runs whole frames on a Harness engine and checks which callbacks a frame makes, in what order
 * and on which clock. Probes write labelled lines to a CallList; take() returns the lines gathered
 * so far and empties the list, so calling it just before a frame isolates that frame. Engine hooks
 * and a probe's onCall inject work into a chosen phase, such as a scene load, a new object or an
 * exception. A CallList has to be declared before its Harness, because tearing down the Harness
 * still runs OnDisable and OnDestroy, and these write to the list.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"
#include "tests/support/HarnessProbe.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::CallList;
using testing_support::Harness;
using testing_support::Probe;

// Records one line each time one of its routines passes its wait.
class Waiter : public Probe {
 public:
  using Probe::Probe;
  void Start() override {
    Probe::Start();
    // The three routines differ only in what they wait for, so the position of their lines in the
    // list shows where in the frame each kind of wait resumes.
    StartRoutine(loop<plat::WaitForFixedStep>("routine after fixed step"));
    StartRoutine(loop<plat::NextFrame>("routine next frame"));
    StartRoutine(loop<plat::WaitForEndOfFrame>("routine end of frame"));
  }

 private:
  // The text is taken by value because the coroutine keeps its parameters across suspensions; a
  // reference would dangle once the temporary string made from the literal is gone.
  template <class WaitKind>
  plat::Routine loop(std::string what) {
    for (;;) {
      // The wait comes before the record, so starting a routine adds no line by itself.
      co_await WaitKind{};
      record(what);
    }
  }
};

TEST(FrameRunner, RunsEveryPointOfAFrameInOneOrder) {
  CallList list;
  Harness h;
  plat::Engine& engine = h.engine();
  engine.CreateObject("a").AddComponent<Waiter>(list, "A");
  // This frame gets A's Start over and leaves its routines waiting. B is created after it, so the
  // examined frame shows B.Start but no A.Start.
  h.frames(1);

  engine.scenes().Register("next", [&](plat::Engine&) { list.add("scene built"); });
  engine.hooks().input = [&](plat::Engine&) { list.add("input"); };
  engine.hooks().uiEvents = [&](plat::Engine& e) {
    list.add("ui events");
    // The load is requested in the middle of the frame, yet both behaviours still get Update and
    // LateUpdate. The old objects are destroyed and the new scene is built only after the
    // end-of-frame routine.
    e.scenes().LoadScene("next");
  };
  engine.hooks().render = [&](plat::Engine&) { list.add("render"); };
  engine.hooks().audio = [&](plat::Engine&) { list.add("audio"); };
  engine.CreateObject("b").AddComponent<Probe>(list, "B");
  engine.application().QueuePause(true);
  list.take();

  h.frames(1);

  std::vector<std::string> expected = {
      "A.OnApplicationPause(true)",
      "input",
      "B.Start",
      "A.FixedUpdate",
      "B.FixedUpdate",
      "A.routine after fixed step",
      "ui events",
      "A.Update",
      "B.Update",
      "A.routine next frame",
      "A.LateUpdate",
      "B.LateUpdate",
      "render",
      "audio",
      "A.routine end of frame",
      "A.OnDisable",
      "A.OnDestroy",
      "B.OnDisable",
      "B.OnDestroy",
      "scene built",
  };
  // Comparing the whole list also catches surplus calls, for instance a second fixed step or a
  // routine that resumes twice.
  EXPECT_EQ(list.calls, expected);
}

TEST(FrameRunner, WakesAtOnceAndStartsBeforeTheFirstUpdate) {
  CallList list;
  Harness h;
  h.engine().CreateObject("a").AddComponent<Probe>(list, "A");
  // Awake and OnEnable have run by the time AddComponent returns, while Start waits for a frame.
  EXPECT_EQ(list.take(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  h.frames(1);
  EXPECT_EQ(list.take(), (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST(FrameRunner, ABehaviourAddedDuringAFrameStartsOnTheNextFrame) {
  CallList list;
  Harness h;
  auto& spawner = h.engine().CreateObject("spawner").AddComponent<Probe>(list, "S");
  spawner.onCall = [&](Probe& self, std::string_view call) {
    // The child count check limits the spawning to one child. Without it the second frame would
    // add another C, whose Awake and OnEnable would spoil the last comparison.
    if (call == "Update" && self.gameObject().childCount() == 0) {
      h.engine().CreateObject("child", &self.gameObject()).AddComponent<Probe>(list, "C");
    }
  };
  h.frames(1);
  // Until it has had its Start, the child gets no phase calls, not even the LateUpdate that
  // follows its creation in the same frame.
  EXPECT_EQ(list.of("C."), (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
  list.take();
  h.frames(1);
  EXPECT_EQ(list.of("C."), (std::vector<std::string>{"C.Start", "C.FixedUpdate", "C.Update", "C.LateUpdate"}));
}

// Lower orders run first: -100 puts this type ahead of the plain Probes, and the 50 of Late puts
// that one behind them, whatever the order of creation.
class Early : public Probe {
 public:
  static constexpr int executionOrder = -100;
  using Probe::Probe;
};
class Late : public Probe {
 public:
  static constexpr int executionOrder = 50;
  using Probe::Probe;
};

TEST(FrameRunner, RunsByExecutionOrderThenByFirstEnabled) {
  CallList list;
  Harness h;
  plat::Engine& engine = h.engine();
  auto& first = engine.CreateObject("1").AddComponent<Probe>(list, "first");
  engine.CreateObject("2").AddComponent<Late>(list, "late");
  engine.CreateObject("3").AddComponent<Probe>(list, "second");
  engine.CreateObject("4").AddComponent<Early>(list, "early");
  // Re-enabling keeps the place of the first enabling.
  first.setEnabled(false);
  first.setEnabled(true);
  // The first frame uses up the Start calls, so the compared one holds nothing but the three
  // phases, each finished for all four behaviours before the next begins.
  h.frames(1);
  list.take();
  h.frames(1);
  EXPECT_EQ(list.calls, (std::vector<std::string>{
                            "early.FixedUpdate", "first.FixedUpdate", "second.FixedUpdate", "late.FixedUpdate",
                            "early.Update", "first.Update", "second.Update", "late.Update",
                            "early.LateUpdate", "first.LateUpdate", "second.LateUpdate", "late.LateUpdate"}));
}

TEST(FrameRunner, FixedStepsFollowGameTimeAndAreCappedPerFrame) {
  struct Case {
    float frameSeconds;
    float timeScale;
    std::int64_t stepsPerTenFrames;
  };
  // 0.02 s steps: a 0.05 s frame owes 2.5 steps, a 2 s frame is capped at 1/3 s (16 steps).
  const Case cases[] = {{0.02f, 1.0f, 10}, {0.05f, 1.0f, 25}, {0.01f, 1.0f, 5}, {2.0f, 1.0f, 166}, {0.02f, 0.5f, 5}, {0.02f, 0.0f, 0}};
  for (const Case& c : cases) {
    Harness h(c.frameSeconds);
    h.engine().time().setTimeScale(c.timeScale);
    h.frames(10);
    EXPECT_EQ(h.engine().time().fixedStepCount(), c.stepsPerTenFrames) << c.frameSeconds << " s frames at scale " << c.timeScale;
  }
}

TEST(FrameRunner, InsideAFixedStepTimeReadsThePhysicsClock) {
  CallList list;
  Harness h(0.05f);
  std::vector<std::pair<float, float>> seen;
  auto& probe = h.engine().CreateObject("p").AddComponent<Probe>(list, "P");
  probe.onCall = [&](Probe&, std::string_view call) {
    // The vector is destroyed before the Harness, whose teardown still reaches onCall; the test on
    // the name keeps those late calls away from it.
    if (call == "FixedUpdate") seen.emplace_back(h.engine().time().time(), h.engine().time().deltaTime());
  };
  h.frames(1);
  // A 0.05 s frame holds two whole steps, ending at 0.02 and 0.04, with 0.01 s left over. After
  // the frame the same getters read the frame clock again.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[0].first, 0.02f);
  EXPECT_FLOAT_EQ(seen[1].first, 0.04f);
  EXPECT_FLOAT_EQ(seen[1].second, 0.02f);
  EXPECT_FLOAT_EQ(h.engine().time().time(), 0.05f);
  EXPECT_FLOAT_EQ(h.engine().time().deltaTime(), 0.05f);
}

TEST(FrameRunner, DeliversPauseResumeAndQuitAtTheHostEventsPoint) {
  CallList list;
  Harness h;
  std::vector<std::chrono::system_clock::time_point> wallAtCall;
  auto& probe = h.engine().CreateObject("p").AddComponent<Probe>(list, "P");
  probe.onCall = [&](Probe&, std::string_view call) {
    if (call.starts_with("OnApplicationPause")) wallAtCall.push_back(h.engine().time().wallNow());
  };
  h.frames(1);
  list.take();

  h.pause(25.0f);
  EXPECT_EQ(list.of("P.OnApplication"), (std::vector<std::string>{"P.OnApplicationPause(true)", "P.OnApplicationPause(false)"}));
  ASSERT_EQ(wallAtCall.size(), 2u);
  // The wall clock has already moved on by the 25 s when the resume callback runs, so a behaviour
  // can measure its absence there.
  EXPECT_GE(wallAtCall[1] - wallAtCall[0], std::chrono::seconds(25));
  EXPECT_FALSE(h.engine().application().isPaused());

  // Quit only files a request: the engine counts as running until the next frame has delivered
  // OnApplicationQuit.
  h.engine().application().Quit();
  EXPECT_TRUE(h.engine().running());
  h.frames(1);
  EXPECT_EQ(list.of("P.OnApplicationQuit").size(), 1u);
  EXPECT_FALSE(h.engine().running());
}

TEST(FrameRunner, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
  testing_support::LogCapture log;
  CallList list;
  Harness h;
  auto& failing = h.engine().CreateObject("broken").AddComponent<Probe>(list, "F");
  failing.onCall = [](Probe&, std::string_view call) {
    if (call == "Update") throw std::runtime_error("bad reply");
  };
  h.engine().CreateObject("other").AddComponent<Probe>(list, "O");
  h.engine().hooks().render = [](plat::Engine&) { throw std::runtime_error("no screen"); };
  h.frames(2);
  EXPECT_EQ(list.of("O.Update").size(), 2u);
  // A throw from Update does not disable the behaviour, so its LateUpdate still runs in both
  // frames.
  EXPECT_EQ(list.of("F.LateUpdate").size(), 2u);
  // The logged line names the callback, the type and the object; two frames give two lines.
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "Update of testing_support::Probe on \"broken\" failed: bad reply"), 2);
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "no screen"), 2);
}

TEST(FrameRunner, StepInsideAFrameIsRefused) {
  testing_support::LogCapture log;
  CallList list;
  Harness h;
  auto& probe = h.engine().CreateObject("p").AddComponent<Probe>(list, "P");
  probe.onCall = [&](Probe&, std::string_view call) {
    if (call == "Update") h.engine().Step();
  };
  h.frames(1);
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "inside a frame"), 1);
  // The refused call must not disturb the frame around it, which still runs to its end and clears
  // the flag.
  EXPECT_FALSE(h.engine().inFrame());
}

}  // namespace
