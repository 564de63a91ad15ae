#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"
#include "tests/support/HarnessProbe.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::CallList;
using testing_support::Harness;
using testing_support::Probe;
using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  Probe& add(std::string_view label, plat::GameObject* parent = nullptr) {
    return h.engine().CreateObject(std::string(label), parent).AddComponent<Probe>(list, std::string(label));
  }
  CallList list;
  Harness h;
};

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfThePhase) {
  Probe& killer = add("K");
  Probe& victim = add("V");
  plat::Ref<Probe> victimRef = victim;
  bool aliveRightAfter = false;
  h.frames(1);
  killer.onCall = [&](Probe&, std::string_view call) {
    if (call != "Update" || !victimRef) return;
    plat::Destroy(victimRef->gameObject());
    aliveRightAfter = static_cast<bool>(victimRef);
  };
  list.take();
  h.frames(1);
  EXPECT_TRUE(aliveRightAfter);
  EXPECT_EQ(list.calls, (Calls{"K.FixedUpdate", "V.FixedUpdate", "K.Update", "V.OnDisable", "V.OnDestroy", "K.LateUpdate"}));
  EXPECT_FALSE(victimRef);
  EXPECT_EQ(h.engine().Find("V"), nullptr);
  list.take();
  h.frames(1);
  EXPECT_TRUE(list.of("V.").empty());
}

TEST_F(LifecycleTest, DestroyImmediateRunsTheCallbacksNowEvenOnItself) {
  Probe& self = add("S");
  Probe& child = add("C", &self.gameObject());
  plat::Ref<plat::GameObject> childObject = child.gameObject();
  h.frames(1);
  self.onCall = [&](Probe& me, std::string_view call) {
    if (call == "Update") {
      plat::DestroyImmediate(me.gameObject());
      me.record(childObject ? "child alive" : "child gone");
    }
  };
  list.take();
  h.frames(1);
  EXPECT_EQ(list.calls, (Calls{"S.FixedUpdate", "C.FixedUpdate", "S.Update", "S.OnDisable", "C.OnDisable",
                               "S.OnDestroy", "C.OnDestroy", "S.child gone"}));
}

TEST_F(LifecycleTest, DestroyingEarlierAndLaterBehavioursDuringARunIsSafe) {
  Probe& first = add("A");
  Probe& middle = add("B");
  Probe& last = add("C");
  h.frames(1);
  middle.onCall = [&](Probe&, std::string_view call) {
    if (call != "Update") return;
    plat::DestroyImmediate(first.gameObject());
    plat::DestroyImmediate(last);
  };
  list.take();
  h.frames(1);
  EXPECT_EQ(list.of("C.Update").size(), 0u);
  EXPECT_EQ(list.of("B.LateUpdate").size(), 1u);
  EXPECT_NE(h.engine().Find("C"), nullptr);
  EXPECT_EQ(h.engine().Find("C")->GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, DestroyBetweenFramesAndDelayedDestroy) {
  plat::Ref<plat::GameObject> now = add("now").gameObject();
  add("later");
  plat::Destroy(*now);
  plat::Destroy(*h.engine().Find("later"), 0.1f);
  // Marked: hidden from lookups, still readable through a Ref until it takes effect.
  EXPECT_TRUE(now);
  EXPECT_EQ(h.engine().Find("now"), nullptr);
  h.frames(1);
  EXPECT_FALSE(now);
  EXPECT_EQ(list.of("now."), (Calls{"now.Awake", "now.OnEnable", "now.OnDisable", "now.OnDestroy"}));
  h.frames(3);
  EXPECT_NE(h.engine().Find("later"), nullptr);
  h.frames(1);  // game time reaches 0.1 s
  EXPECT_EQ(h.engine().Find("later"), nullptr);
  EXPECT_EQ(list.of("later.OnDestroy").size(), 1u);
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeParentsFirstAndStartRunsOnce) {
  Probe& parent = add("P");
  add("C", &parent.gameObject());
  h.frames(1);
  list.take();
  parent.gameObject().SetActive(false);
  EXPECT_EQ(list.take(), (Calls{"P.OnDisable", "C.OnDisable"}));
  EXPECT_FALSE(h.engine().Find("C"));
  h.frames(1);
  EXPECT_TRUE(list.take().empty());
  parent.gameObject().SetActive(true);
  EXPECT_EQ(list.take(), (Calls{"P.OnEnable", "C.OnEnable"}));
  h.frames(1);
  EXPECT_TRUE(list.of("P.Start").empty());
}

TEST_F(LifecycleTest, AnInactiveObjectWakesWhenFirstActivated) {
  plat::GameObject& holder = h.engine().CreateObject("holder");
  holder.SetActive(false);
  Probe& sleeper = holder.AddComponent<Probe>(list, "Z");
  h.frames(2);
  EXPECT_TRUE(list.calls.empty());
  holder.SetActive(true);
  EXPECT_EQ(list.take(), (Calls{"Z.Awake", "Z.OnEnable"}));
  sleeper.setEnabled(false);
  EXPECT_EQ(list.take(), (Calls{"Z.OnDisable"}));
  h.frames(1);
  EXPECT_TRUE(list.take().empty());
  sleeper.setEnabled(true);
  h.frames(1);
  EXPECT_EQ(list.take(), (Calls{"Z.OnEnable", "Z.Start", "Z.FixedUpdate", "Z.Update", "Z.LateUpdate"}));
}

class RemovedInAwake : public Probe {
 public:
  using Probe::Probe;
  void Awake() override {
    Probe::Awake();
    plat::Destroy(*this);
  }
};

// The second copy of a scene singleton removes its component in Awake: no OnEnable, no
// Start, and the object with its other components stays.
TEST_F(LifecycleTest, AComponentDestroyedInAwakeGetsNoFurtherCalls) {
  plat::GameObject& object = h.engine().CreateObject("boot");
  object.AddComponent<Probe>(list, "keep");
  object.AddComponent<RemovedInAwake>(list, "copy");
  h.frames(1);
  EXPECT_EQ(list.of("copy."), (Calls{"copy.Awake", "copy.OnDestroy"}));
  EXPECT_EQ(object.componentCount(), 1u);
  EXPECT_EQ(list.of("keep.Update").size(), 1u);
}

// Behaviours waiting for their Start drop out of the queue at once when destroyed or
// disabled; the rest start in the order they were queued, a re-enabled one at the end.
TEST_F(LifecycleTest, DroppedFromTheStartQueueBeforeTheFrame) {
  add("A");
  Probe& b = add("B");
  Probe& c = add("C");
  Probe& d = add("D");
  add("E");
  plat::DestroyImmediate(b.gameObject());
  plat::Destroy(d);
  c.setEnabled(false);
  c.setEnabled(true);
  list.take();
  h.frames(1);
  EXPECT_EQ(list.of(""), (Calls{"D.OnDisable", "D.OnDestroy", "A.Start", "E.Start", "C.Start", "A.FixedUpdate", "C.FixedUpdate", "E.FixedUpdate",
                                "A.Update", "C.Update", "E.Update", "A.LateUpdate", "C.LateUpdate", "E.LateUpdate"}));
}

// An object switched off and on again between frames, as a pooled object is, neither
// grows the start queue nor starts more than once.
TEST_F(LifecycleTest, SwitchingAnUnstartedObjectOffAndOnKeepsTheStartQueueShort) {
  Probe& a = add("A");
  for (int i = 0; i < 1000; ++i) {
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
  }
  EXPECT_EQ(h.engine().lifecycle().queuedStarts(), 1u);
  list.take();
  h.frames(1);
  EXPECT_EQ(list.of("A.Start"), (Calls{"A.Start"}));
}

// An activation made from an OnEnable (or a deactivation from an OnDisable) of another
// activation runs at once, with its whole tree, and the outer one then goes on with the
// rest of its own tree: a wide inner tree must not cost the outer its place.
TEST_F(LifecycleTest, ActivityChangedFromACallbackOfAnotherRunsInsideIt) {
  Probe& outer = add("P");
  Probe& first = add("C1", &outer.gameObject());
  add("C2", &outer.gameObject());
  Probe& inner = add("Q");
  for (int i = 0; i < 40; ++i) add("Q" + std::to_string(i), &inner.gameObject());
  outer.gameObject().SetActive(false);
  inner.gameObject().SetActive(false);
  first.onCall = [&](Probe&, std::string_view call) {
    if (call == "OnEnable") inner.gameObject().SetActive(true);
    if (call == "OnDisable") inner.gameObject().SetActive(false);
  };
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "on" : "off");
    list.take();
    outer.gameObject().SetActive(active);
    const std::string call = active ? ".OnEnable" : ".OnDisable";
    Calls expected{"P" + call, "C1" + call, "Q" + call};
    for (int i = 0; i < 40; ++i) expected.push_back("Q" + std::to_string(i) + call);
    expected.push_back("C2" + call);
    EXPECT_EQ(list.of(""), expected);
    EXPECT_EQ(h.engine().Find("C2") != nullptr, active);
    EXPECT_EQ(h.engine().Find("Q/Q39") != nullptr, active);
  }
}

// A Start that destroys or disables behaviours of its own batch: the destroyed ones are
// never reached again, a disabled one enabled again starts in its place, one left
// disabled starts once enabled, and one made meanwhile starts after the batch.
TEST_F(LifecycleTest, AStartDroppingOthersOfItsBatch) {
  Probe& first = add("A");
  Probe& gone = add("B");
  Probe& marked = add("C");
  Probe& flipped = add("D");
  Probe& resting = add("F");
  plat::Ref<Probe> goneRef = gone;
  first.onCall = [&](Probe&, std::string_view call) {
    if (call != "Start") return;
    plat::DestroyImmediate(gone.gameObject());
    plat::Destroy(marked.gameObject());
    flipped.setEnabled(false);
    flipped.setEnabled(true);
    resting.setEnabled(false);
    add("E");
  };
  h.frames(1);
  EXPECT_FALSE(goneRef);
  EXPECT_TRUE(list.of("B.Start").empty());
  EXPECT_TRUE(list.of("C.Start").empty());
  EXPECT_TRUE(list.of("F.Start").empty());
  Calls starts;
  for (const std::string& call : list.calls) {
    if (call.ends_with(".Start") || call.ends_with(".Update")) starts.push_back(call);
  }
  EXPECT_EQ(starts, (Calls{"A.Start", "D.Start", "E.Start", "A.Update", "D.Update", "E.Update"}));
  list.take();
  resting.setEnabled(true);
  h.frames(1);
  EXPECT_EQ(list.of("F."), (Calls{"F.OnEnable", "F.Start", "F.FixedUpdate", "F.Update", "F.LateUpdate"}));
}

TEST(Lifecycle, TeardownDestroysEverythingWithCallbacks) {
  CallList list;
  {
    Harness h;
    h.engine().CreateObject("a").AddComponent<Probe>(list, "A");
    plat::GameObject& kept = h.engine().CreateObject("b");
    kept.AddComponent<Probe>(list, "B");
    h.engine().DontDestroyOnLoad(kept);
    h.frames(1);
    list.take();
  }
  EXPECT_EQ(list.calls, (Calls{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
}

}  // namespace
