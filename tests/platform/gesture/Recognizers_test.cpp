/*
 * Feeds simulated finger strokes to tap, drag, pinch, swipe and finger event recognisers and
 * checks which object receives each report and what it carries. A logging behaviour sits on a
 * camera object and on a ship object; a report arrives there by method name and is stored in order
 * of arrival. The picker and the pick camera are static settings of the recogniser class, so the
 * fixture installs its picker on construction and clears both settings on destruction. One last
 * test runs without a gesture driver, to check the warning a recogniser then gives.
 */
#include "platform/gesture/Recognizers.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/math/Quaternion.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"
#include "tests/support/GestureDriver.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::Gesture;
using plat::Vector2;

// Records the gestures that reach its object, and the tap time its recogniser shows then.
class GestureLog : public plat::Behaviour {
 public:
  struct Seen {
    std::string event;
    Gesture gesture;
    float lastTapTime;
    // Engine time at which the report arrived, compared later with the tap time the recogniser
    // shows.
    float time;
  };
  std::vector<Seen> seen;
  // Left null unless a test sets it; taps then record 0 as their last tap time.
  plat::TapRecognizer* tapper = nullptr;

  bool ReceiveGesture(std::string_view method, const Gesture& gesture) override {
    // One table serves all instances, since it holds member pointers and the object is passed to
    // Invoke. An event missing here would not be logged, so a new kind of gesture needs its own
    // entry.
    static const plat::MessageTable<GestureLog> table{{"OnTap", &GestureLog::OnTap},
                                                      {"OnDrag", &GestureLog::Record},
                                                      {"OnPinch", &GestureLog::Record},
                                                      {"OnSwipe", &GestureLog::Record},
                                                      {"OnFingerDown", &GestureLog::Record},
                                                      {"OnFingerUp", &GestureLog::Record}};
    return table.Invoke(*this, method, gesture);
  }
  void OnTap(const Gesture& gesture) {
    // LastTapTime is read while the handler is running, because the recogniser moves it on to the
    // current tap once the handlers are done; reading it after the stroke would lose the previous
    // value.
    seen.push_back({gesture.eventName, gesture, tapper ? tapper->LastTapTime() : 0.0f, engine().time().time()});
  }
  void Record(const Gesture& gesture) { seen.push_back({gesture.eventName, gesture, 0.0f, engine().time().time()}); }

  std::vector<std::string> events() const {
    std::vector<std::string> names;
    for (const Seen& s : seen) names.push_back(s.event);
    return names;
  }
};

class GestureTest : public ::testing::Test {
 protected:
  GestureTest() : fingers(h) {
    plat::GameObject& cameraObject = h.engine().CreateObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.AddComponent<plat::Camera>();
    // Most recognisers in these tests are added to this same object, so it is also where a report
    // goes when nothing is picked.
    scene = &cameraObject.AddComponent<GestureLog>();
    plat::GameObject& shipObject = h.engine().CreateObject("Ship");
    ship = &shipObject.AddComponent<GestureLog>();
    // Stands in for the physics ray query: the ship fills the right half of the view.
    plat::GestureRecognizer::setPicker([this](const plat::Ray& ray) -> std::optional<plat::GesturePick> {
      // A ray straight ahead has x = 0 and counts as a miss. With the view centre at x = 480, a
      // tap at x = 800 picks the ship and one at x = 100 picks nothing.
      if (ray.direction.x <= 0.0f) return std::nullopt;
      return plat::GesturePick{ship->gameObject(), ray.GetPoint(10.0f)};
    });
  }
  ~GestureTest() override {
    // The picker is static and captures this fixture, so leaving it installed would let a later
    // test call into a destroyed object.
    plat::GestureRecognizer::setPicker(nullptr);
    plat::GestureRecognizer::setPickCamera(nullptr);
  }

  testing_support::Harness h;
  // Constructed from the harness, so it must stay declared after it.
  testing_support::GestureDriver fingers;
  GestureLog* scene;
  GestureLog* ship;
};

TEST_F(GestureTest, TapsGoToTheSelectionOrTheirOwnObject) {
  auto& taps = plat::EnsureGesture<plat::TapRecognizer>(scene->gameObject(), "OnTap");
  // A second call with the same event name returns the existing recogniser instead of adding
  // another, which would report each tap twice.
  EXPECT_EQ(&plat::EnsureGesture<plat::TapRecognizer>(scene->gameObject(), "OnTap"), &taps) << "found by name";
  taps.sendToSelection = true;
  fingers.tap({800, 320});
  fingers.tap({100, 320});
  ASSERT_EQ(ship->seen.size(), 1u);
  EXPECT_EQ(ship->seen[0].gesture.selection.get(), &ship->gameObject());
  EXPECT_GT(ship->seen[0].gesture.hitPoint.x, 0.0f);
  ASSERT_EQ(scene->seen.size(), 1u) << "nothing picked: the recogniser's own object";
  EXPECT_EQ(scene->seen[0].gesture.selection.get(), nullptr);

  // With this off, the target is the recogniser's own object even when something is picked; the
  // pick is still made and handed over in the gesture.
  taps.sendToSelection = false;
  fingers.tap({800, 320});
  ASSERT_EQ(scene->seen.size(), 2u);
  EXPECT_EQ(scene->seen[1].gesture.selection.get(), &ship->gameObject()) << "the handler still sees the pick";
  EXPECT_EQ(ship->seen.size(), 1u);
}

// Without a replacement the pick is the physics world's nearest hit along the camera ray.
TEST_F(GestureTest, TheDefaultPickIsThePhysicsWorldsNearestHit) {
  plat::GestureRecognizer::setPicker(nullptr);
  plat::GameObject& target = h.engine().CreateObject("Target");
  target.transform().setPosition({0, 0, 10});
  target.AddComponent<plat::phys::BoxCollider>().setSize({4, 4, 1});
  auto& taps = plat::EnsureGesture<plat::TapRecognizer>(scene->gameObject(), "OnTap");
  taps.sendToSelection = true;
  auto& targetLog = target.AddComponent<GestureLog>();
  fingers.tap({480, 320});  // the centre of the view
  fingers.tap({10, 10});    // beside the box
  ASSERT_EQ(targetLog.seen.size(), 1u);
  EXPECT_EQ(targetLog.seen[0].gesture.selection.get(), &target);
  // The box is 1 deep and centred at z = 10, so the ray from the origin meets its near face at
  // 9.5.
  EXPECT_NEAR(targetLog.seen[0].gesture.hitPoint.z, 9.5f, 1e-4f);
  // The tap beside the box picked nothing and fell back to the recogniser's object.
  EXPECT_EQ(scene->seen.size(), 1u);
}

// A map seen from above through its own camera: a tap reaches the cell through the cell's
// root collider, the model's disabled colliders taking no part; once that camera is gone
// the pick is the main camera's again.
TEST_F(GestureTest, ThePickCastsThroughTheSetCameraAndSkipsDisabledColliders) {
  plat::GestureRecognizer::setPicker(nullptr);
  plat::GameObject& mapCamera = h.engine().CreateObject("BossMapCamera");
  mapCamera.transform().setPosition({100, 50, 0});
  // Pitched down 90 degrees from a height of 50, this camera has the cell at the centre of its
  // view.
  mapCamera.transform().setRotation(plat::Quaternion::Euler(90, 0, 0));
  mapCamera.AddComponent<plat::Camera>();
  plat::GameObject& cell = h.engine().CreateObject("BossMapGrid");
  cell.transform().setPosition({100, 0, 0});
  cell.AddComponent<plat::phys::BoxCollider>().setSize({10, 1, 10});
  auto& cellLog = cell.AddComponent<GestureLog>();
  plat::GameObject& model = h.engine().CreateObject("Model", &cell);
  auto& modelCollider = model.AddComponent<plat::phys::BoxCollider>();
  // Larger than the cell's collider and reaching up to y = 4, this box would be hit first if
  // disabled colliders counted.
  modelCollider.setSize({20, 8, 20});
  modelCollider.setEnabled(false);
  auto& taps = plat::EnsureGesture<plat::TapRecognizer>(scene->gameObject(), "OnTap");
  taps.sendToSelection = true;

  fingers.tap({480, 320});
  EXPECT_TRUE(cellLog.seen.empty()) << "the main camera looks past the map";
  // The same screen point now gives a ray from the map camera, while the recogniser itself stays
  // on the main camera's object.
  plat::GestureRecognizer::setPickCamera(mapCamera.GetComponent<plat::Camera>());
  EXPECT_EQ(plat::GestureRecognizer::PickCamera(), mapCamera.GetComponent<plat::Camera>());
  fingers.tap({480, 320});
  ASSERT_EQ(cellLog.seen.size(), 1u);
  EXPECT_EQ(cellLog.seen[0].gesture.selection.get(), &cell) << "the root, not the model";
  // The cell's box is 1 high around y = 0, so its top is at 0.5; a hit on the model would give 4.
  EXPECT_NEAR(cellLog.seen[0].gesture.hitPoint.y, 0.5f, 1e-4f);

  // The setting is not cleared by hand: the pick has to notice by itself that its camera is gone.
  // The mapCamera reference must not be used after this.
  h.engine().DestroyImmediate(mapCamera);
  EXPECT_EQ(plat::GestureRecognizer::PickCamera(), plat::Camera::main());
  fingers.tap({480, 320});
  EXPECT_EQ(cellLog.seen.size(), 1u);
  // The taps before the map camera was set and after it was destroyed both missed the cell and
  // went to the recogniser's object.
  EXPECT_EQ(scene->seen.size(), 2u);
}

TEST_F(GestureTest, TapCountsRunsAndLastTapTimeIsThePreviousTap) {
  auto& taps = plat::EnsureGesture<plat::TapRecognizer>(scene->gameObject(), "OnTap");
  scene->tapper = &taps;
  fingers.tap({100, 100}, 3);
  h.advance(1.0f);
  fingers.tap({100, 100});
  fingers.tap({300, 100});  // too far away for the same run
  ASSERT_EQ(scene->seen.size(), 5u);
  std::vector<int> counts;
  for (const auto& s : scene->seen) counts.push_back(s.gesture.taps);
  // Three quick taps count up to 3; the pause of one second starts a new run at 1, and so does the
  // last tap, 200 pixels away.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 1, 1}));
  // Before the first tap there is no earlier time, and minus infinity makes the interval since
  // then longer than any limit.
  EXPECT_EQ(scene->seen[0].lastTapTime, -std::numeric_limits<float>::infinity());
  for (std::size_t i = 1; i < scene->seen.size(); ++i) {
    // Each tap sees the time of the report before it, whether or not the two belong to the same
    // run.
    EXPECT_EQ(scene->seen[i].lastTapTime, scene->seen[i - 1].time) << "tap " << i;
    EXPECT_LT(scene->seen[i].lastTapTime, scene->seen[i].time);
  }
  EXPECT_EQ(taps.LastTapTime(), scene->seen.back().time) << "kept once the handlers ran";

  // Only the second tap of a run reports when two are required.
  scene->seen.clear();
  taps.requiredTaps = 2;
  h.advance(1.0f);
  fingers.tap({100, 100}, 3);
  ASSERT_EQ(scene->seen.size(), 1u);
  EXPECT_EQ(scene->seen[0].gesture.taps, 2);

  // A drag is no tap.
  scene->seen.clear();
  h.advance(1.0f);
  fingers.drag({100, 100}, {200, 100}, 3);
  EXPECT_TRUE(scene->seen.empty());
}

TEST_F(GestureTest, DragPinchAndFingerEventsReportTheirPhases) {
  plat::EnsureGesture<plat::DragRecognizer>(scene->gameObject(), "OnDrag");
  plat::EnsureGesture<plat::PinchRecognizer>(scene->gameObject(), "OnPinch");
  scene->gameObject().AddComponent<plat::FingerEvents>();
  fingers.drag({100, 100}, {200, 150}, 5);
  std::vector<Gesture> drags;
  for (const auto& s : scene->seen) {
    if (s.event == "OnDrag") drags.push_back(s.gesture);
  }
  // Five steps give six reports, the first one Started and the last one Ended.
  ASSERT_EQ(drags.size(), 6u);
  EXPECT_EQ(drags.front().phase, plat::GesturePhase::Started);
  EXPECT_EQ(drags.back().phase, plat::GesturePhase::Ended);
  Vector2 sum;
  for (const Gesture& g : drags) sum += g.deltaMove;
  // The deltas add up to the whole stroke, so a handler that only sums deltaMove loses none of the
  // movement.
  EXPECT_NEAR(sum.x, 100.0f, 1e-3f);
  EXPECT_NEAR(sum.y, 50.0f, 1e-3f);
  EXPECT_NEAR(drags.back().totalMove.x, 100.0f, 1e-3f);
  // The finger events enclose the gesture: down comes before the first drag report and up after
  // the last.
  EXPECT_EQ(scene->events().front(), "OnFingerDown");
  EXPECT_EQ(scene->events().back(), "OnFingerUp");

  scene->seen.clear();
  fingers.pinch({480, 320}, 100.0f, 300.0f, 4);
  float spread = 0.0f;
  int pinches = 0;
  int downs = 0;
  for (const auto& s : scene->seen) {
    if (s.event == "OnPinch") {
      spread += s.gesture.delta;
      ++pinches;
      EXPECT_EQ(s.gesture.fingerCount, 2);
    }
    if (s.event == "OnFingerDown") ++downs;
    EXPECT_NE(s.event, "OnDrag") << "two fingers are no one-finger drag";
  }
  // As with the drag, four steps give five reports.
  EXPECT_EQ(pinches, 5);
  // The distance between the fingers grows from 100 to 300 pixels, and the deltas sum to that 200.
  EXPECT_NEAR(spread, 200.0f, 1e-3f);
  EXPECT_EQ(downs, 2);
}

TEST_F(GestureTest, SwipesReportOnceOnReleaseWithTheirDirection) {
  auto& swipes = plat::EnsureGesture<plat::SwipeRecognizer>(scene->gameObject(), "OnSwipe");
  struct Case {
    Vector2 from, to;
    plat::SwipeDirection direction;
  };
  // The strokes need not be straight: 200 across with 20 up is still Right, and 200 up with 10
  // across is still Up. Screen y grows upwards. At 200 by 200 neither axis wins, and the swipe is
  // still reported, with None.
  const Case strokes[] = {
      {{400, 300}, {200, 300}, plat::SwipeDirection::Left},   {{200, 300}, {400, 320}, plat::SwipeDirection::Right},
      {{300, 100}, {310, 300}, plat::SwipeDirection::Up},     {{300, 300}, {300, 100}, plat::SwipeDirection::Down},
      {{100, 100}, {300, 300}, plat::SwipeDirection::None},  // between the axes
  };
  for (const Case& c : strokes) {
    scene->seen.clear();
    fingers.drag(c.from, c.to, 4);
    ASSERT_EQ(scene->seen.size(), 1u) << c.to.x;
    EXPECT_EQ(scene->seen[0].gesture.direction, c.direction) << c.to.x << "," << c.to.y;
    // The total runs from press to release, not just from where the stroke was recognised.
    EXPECT_EQ(scene->seen[0].gesture.totalMove, c.to - c.from);
  }
  scene->seen.clear();
  fingers.drag({400, 300}, {370, 300}, 4);  // too short
  EXPECT_TRUE(scene->seen.empty());
  // The next stroke is 300 pixels long, so only its duration can rule it out.
  swipes.maxDuration = 0.001f;
  fingers.drag({400, 300}, {100, 300}, 4);  // too slow
  EXPECT_TRUE(scene->seen.empty());
}

TEST_F(GestureTest, DisabledRecognisersHearNothing) {
  auto& taps = plat::EnsureGesture<plat::TapRecognizer>(scene->gameObject(), "OnTap");
  taps.setEnabled(false);
  fingers.tap({100, 100});
  EXPECT_TRUE(scene->seen.empty());
  taps.setEnabled(true);
  fingers.tap({100, 100});
  EXPECT_EQ(scene->seen.size(), 1u);
  // Destroys the component alone; its object and the log on it remain, so an unchanged count means
  // that nothing was sent. The taps reference is dead from here.
  h.engine().DestroyImmediate(taps);
  fingers.tap({100, 100});
  EXPECT_EQ(scene->seen.size(), 1u);
}

// Every report of every recogniser also reaches the observers, right after the handler it
// went to, carrying its recogniser's kind; a dropped subscription hears no more.
TEST_F(GestureTest, EveryReportReachesTheObserversAfterItsHandlerWithItsKind) {
  plat::EnsureGesture<plat::TapRecognizer>(scene->gameObject(), "OnTap");
  plat::EnsureGesture<plat::DragRecognizer>(scene->gameObject(), "OnDrag");
  plat::EnsureGesture<plat::PinchRecognizer>(scene->gameObject(), "OnPinch");
  plat::EnsureGesture<plat::SwipeRecognizer>(scene->gameObject(), "OnSwipe");
  scene->gameObject().AddComponent<plat::FingerEvents>();
  struct Observed {
    std::string event;
    plat::GestureKind kind;
    // The observer reads the log's size as it is called: handler first gives i + 1 for report i,
    // observer first would give i.
    std::size_t handled;  // reports the handler had had by then
  };
  std::vector<Observed> observed;
  // The callback writes to locals by reference, so the subscription is declared after them and is
  // released before they go.
  plat::bind::Subscription watching = plat::GestureRecognizer::ObserveAll(
      [&](const Gesture& g) { observed.push_back({g.eventName, g.kind, scene->seen.size()}); });
  fingers.tap({100, 100});
  fingers.drag({100, 100}, {300, 100}, 4);  // a drag, then a swipe on release
  fingers.pinch({480, 320}, 100.0f, 300.0f, 3);

  using K = plat::GestureKind;
  const std::map<std::string, K> kinds{{"OnTap", K::Tap},     {"OnDrag", K::Drag},         {"OnPinch", K::Pinch},
                                       {"OnSwipe", K::Swipe}, {"OnFingerDown", K::Finger}, {"OnFingerUp", K::Finger}};
  // Equal sizes let the two lists be compared entry by entry below.
  ASSERT_EQ(observed.size(), scene->seen.size());
  std::set<std::string> heard;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    EXPECT_EQ(observed[i].event, scene->seen[i].event) << i;
    EXPECT_EQ(observed[i].handled, i + 1) << "after its handler: " << observed[i].event;
    // An event name outside the table makes at() throw, so an unexpected report fails the test
    // too.
    EXPECT_EQ(observed[i].kind, kinds.at(observed[i].event)) << observed[i].event;
    heard.insert(observed[i].event);
  }
  // The loop would also pass if one recogniser had stayed silent; six distinct names rule that
  // out.
  EXPECT_EQ(heard.size(), kinds.size()) << "every recogniser was heard";

  watching.reset();
  const std::size_t before = observed.size();
  fingers.tap({100, 100});
  EXPECT_EQ(observed.size(), before);
}

// Uses a plain harness with no gesture driver. The log capture starts before the component is
// added, and no frame runs before the check, so the warning has to come from adding it.
TEST(GestureWithoutRuntimeTest, ARecogniserWithNoUiRuntimeWarns) {
  testing_support::Harness h;
  testing_support::LogCapture log;
  h.engine().CreateObject("Planet").AddComponent<plat::TapRecognizer>();
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "OnTap on Planet hears nothing"), 1);
}

}  // namespace
