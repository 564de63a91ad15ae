/*
 * Switches an AR camera object on and off against a fake session and checks the small ship copy it
 * places. The fixture builds the scene the component acts on: a main camera, a UI camera, and a
 * planet whose colony ship has a line renderer on a child. Activating arObject swaps the cameras
 * and runs the session if the device supports it; frames and anchors are then delivered by hand.
 * The first anchor makes the copy, which gestures scale, move and turn. Deactivating arObject
 * undoes all of this.
 */
#include "hub/scene/ARIOSComponent.h"

#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "hub/scene/ARIOSConfig.h"
#include "hub/scene/PlanetBehaviour.h"
#include "platform/gesture/Recognizers.h"
#include "platform/ui/UiCamera.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

class ArTest : public ::testing::Test {
 protected:
  ArTest() {
    // The fake is made current before any test activates the component, so the component finds it
    // instead of a real session.
    session = std::make_shared<plat::ar::FakeArSession>();
    plat::ar::SetCurrentSession(session);
    plat::GameObject& main = h.engine().CreateObject("Main Camera");
    main.setTag("MainCamera");
    mainCamera = &main.AddComponent<plat::Camera>();
    uiCamera = &h.engine().CreateObject("UICamera").AddComponent<plat::ui::UiCamera>();
    uiCamera->cullingMask = 1 << 8;
    plat::GameObject& planetObject = h.engine().CreateObject("homeworld");
    auto& planet = planetObject.AddComponent<PlanetBehaviour>();
    plat::GameObject& ship = h.engine().CreateObject("colony");
    plat::GameObject& beam = h.engine().CreateObject("beam", &ship);
    auto& line = beam.AddComponent<plat::LineRenderer>();
    line.setPositionCount(2);
    // The far point at z 10 gives the pinch test a length to see scaled.
    line.SetPosition(1, {0, 0, 10});
    planet.playerColonialShip = plat::Ref<ColonizeShipBehaviour>(&ship.AddComponent<ColonizeShipBehaviour>());
    parent = &h.engine().CreateObject("share");
    // Away from the origin, so that the checks for no parent and position zero show a real change.
    parent->transform().setPosition({5, 5, 5});
    arObject = &h.engine().CreateObject("ARCamera", parent);
    // Switched off before the component is added, so nothing starts until a test activates the
    // object.
    arObject->SetActive(false);
    arObject->AddComponent<plat::Camera>();
    ar = &arObject->AddComponent<ARIOSComponent>();
  }
  // The selected planet and the current session are static and would outlive the fixture's
  // objects.
  ~ArTest() override {
    PlanetBehaviour::selectedPlanet.reset();
    plat::ar::SetCurrentSession(nullptr);
  }

  // Declared before the harness and so destroyed after it, which keeps the capture in place while
  // the engine is torn down.
  testing_support::LogCapture log;
  testing_support::Harness h;
  std::shared_ptr<plat::ar::FakeArSession> session;
  plat::Camera* mainCamera = nullptr;
  plat::ui::UiCamera* uiCamera = nullptr;
  plat::GameObject* parent = nullptr;
  plat::GameObject* arObject = nullptr;
  ARIOSComponent* ar = nullptr;
};

TEST_F(ArTest, OneSmallCopyOnLayer18AndTheSecondAnchorIgnored) {
  arObject->SetActive(true);
  EXPECT_FALSE(mainCamera->gameObject().activeSelf());
  EXPECT_FALSE(uiCamera->gameObject().activeSelf());
  EXPECT_EQ(arObject->parent(), nullptr);
  EXPECT_EQ(arObject->transform().position(), plat::Vector3::zero);
  ASSERT_EQ(session->runs, 1);
  EXPECT_TRUE(session->lastResetTracking && session->lastRemoveAnchors);
  EXPECT_EQ(session->lastConfiguration.planeDetection, plat::ar::kPlaneHorizontal | plat::ar::kPlaneVertical);
  EXPECT_TRUE(session->lastConfiguration.getPointCloud);

  session->pose.position = {0, 1, -2};
  session->DeliverFrame();
  EXPECT_TRUE(ar->sessionStarted);
  EXPECT_EQ(ar->rayMask, 1 << 18);
  // The pose reaches the camera object on the next engine frame, not on delivery.
  h.frames(1);
  EXPECT_EQ(arObject->transform().localPosition(), session->pose.position);

  int shown = 0;
  auto handle = Messenger::AddListener(EGameEvent::E_ShowShip_Success, Listener<>(this, "shown", [&shown] { ++shown; }));
  // Declared after the counter, so the subscription ends before the counter it writes to goes out
  // of scope.
  Messenger::Subscription keep(handle);
  session->DeliverAnchor({"a", {1, 0, 3}});
  // Placed at another x, so a copy moved to the second anchor would fail the position check as
  // well.
  session->DeliverAnchor({"b", {7, 0, 3}});
  ASSERT_TRUE(ar->m_ShowObject);
  EXPECT_EQ(shown, 1);
  plat::GameObject& copy = *ar->m_ShowObject;
  EXPECT_EQ(copy.transform().position(), (plat::Vector3{1, 0, 3}));
  EXPECT_FLOAT_EQ(copy.transform().localScale().x, 0.1f);
  EXPECT_EQ(copy.layer(), 18);
  // The layer has to reach the children too: the beam is a separate object under the ship.
  EXPECT_EQ(copy.GetChild(0)->layer(), 18);
  // Two are the original ship and its one copy.
  EXPECT_EQ(h.engine().FindObjectsOfType<ColonizeShipBehaviour>().size(), 2u) << "the second anchor adds no copy";

  arObject->SetActive(false);
  // The copy's destruction shows after a frame; the count below is then back to the original ship.
  h.frames(1);
  EXPECT_TRUE(mainCamera->gameObject().activeSelf());
  EXPECT_TRUE(uiCamera->gameObject().activeSelf());
  EXPECT_EQ(session->pauses, 1);
  EXPECT_EQ(h.engine().FindObjectsOfType<ColonizeShipBehaviour>().size(), 1u);
  // The fixture still holds the session, so a handler left in it could go on calling a component
  // that is switched off.
  EXPECT_EQ(session->frameUpdated.size() + session->anchorAdded.size(), 0u);
}

TEST_F(ArTest, PinchClampsScaleAndLinesFollowAndDragsMoveOrTurn) {
  arObject->SetActive(true);
  session->DeliverFrame();
  session->DeliverAnchor({"a", {0, 0, 0}});
  ASSERT_TRUE(ar->m_ShowObject);
  plat::GameObject& copy = *ar->m_ShowObject;
  auto* line = copy.GetComponentInChildren<plat::LineRenderer>(true);
  plat::Gesture pinch;
  // Far beyond what the range allows, so the result is the limit itself: 0.3 at the top, and 0.05
  // for the negative delta below.
  pinch.delta = 1.0e6f;
  ar->OnPinch(pinch);
  EXPECT_FLOAT_EQ(copy.transform().localScale().x, 0.3f);
  // The line follows the scale relative to its starting 0.1: 0.3 / 0.1 = 3, so the far point goes
  // from 10 to 30. At 0.05 the factor is 0.5.
  EXPECT_FLOAT_EQ(line->widthMultiplier, 3.0f);
  EXPECT_NEAR(line->GetPosition(1).z, 30.0f, 1e-3f);
  pinch.delta = -1.0e6f;
  ar->OnPinch(pinch);
  EXPECT_FLOAT_EQ(copy.transform().localScale().x, 0.05f);
  EXPECT_NEAR(line->widthMultiplier, 0.5f, 1e-5f);

  const plat::Vector3 before = copy.transform().position();
  plat::Gesture drag;
  drag.deltaMove = {100, 0};
  ar->OnDefaultDrag(drag);
  // Checks the distance alone, whatever the direction: 100 units of drag move the copy by 0.05 at
  // this scale.
  EXPECT_NEAR((copy.transform().position() - before).magnitude(), 0.05f, 1e-5f);

  const plat::Vector3 yawBefore = copy.transform().eulerAngles();
  // Equal parts in x and y form the tie between the two turning axes, so this pins down which one
  // wins.
  drag.deltaMove = {10, 10};
  ar->OnDefaultDrag2(drag);
  const plat::Vector3 after = copy.transform().eulerAngles();
  EXPECT_NEAR(after.y, yawBefore.y, 1e-3f) << "an exactly diagonal drag turns about x";
  EXPECT_GT(std::abs(after.x - yawBefore.x), 1.0f);
}

TEST_F(ArTest, UnsupportedDeviceSwitchesCamerasWithoutASession) {
  // Has to be set before activation, which is when the component decides whether to run the
  // session.
  session->supported = false;
  arObject->SetActive(true);
  EXPECT_EQ(session->runs, 0);
  EXPECT_FALSE(mainCamera->gameObject().activeSelf());
  // Set by hand, since the component did not run the session; the anchor that follows must still
  // make no copy.
  session->running = true;
  session->DeliverAnchor({"a", {0, 0, 0}});
  EXPECT_FALSE(ar->m_ShowObject);
}

// The copy's gestures are on the AR camera object: one-finger drag, two-finger drag, pinch.
TEST_F(ArTest, TheCopysGesturesAreListened) {
  arObject->SetActive(true);
  struct Case {
    const char* event;
    int fingers;
  };
  for (const Case& c : {Case{"OnDefaultDrag", 1}, Case{"OnDefaultDrag2", 2}}) {
    const plat::DragRecognizer* found = nullptr;
    for (auto* drag : arObject->GetComponents<plat::DragRecognizer>()) {
      // Compares by event name, because both drags use the same recognizer class and differ in
      // their finger count.
      if (drag->eventName == c.event) found = drag;
    }
    ASSERT_NE(found, nullptr) << c.event;
    EXPECT_EQ(found->fingers, c.fingers) << c.event;
  }
  auto pinches = arObject->GetComponents<plat::PinchRecognizer>();
  ASSERT_EQ(pinches.size(), 1u);
  EXPECT_EQ(pinches.front()->eventName, "OnPinch");
}

}  // namespace
