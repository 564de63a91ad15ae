/*
 * Taps a small stage and checks where each tap ends: at the method of the object it hits, or as a
 * broadcast when it hits nothing. The fixture puts a cell under a camera of its own and counts
 * both outcomes, one through a behaviour on the cell, the other through a messenger listener. The
 * handler decides which camera picks, and that choice is static state shared beyond the fixture.
 */
#include "scene/input/TapSelectionHandler.h"

#include <gtest/gtest.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/gesture/Recognizers.h"
#include "platform/math/Quaternion.h"
#include "tests/support/GestureDriver.h"
#include "tests/support/StageRig.h"

namespace {

// The listener is a plain function, so its count lives outside the fixture, whose constructor sets
// it back to 0.
int emptyClicks = 0;
void countEmptyClick() { ++emptyClicks; }

class TapCount : public plat::Behaviour {
 public:
  int taps = 0;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override {
    static const plat::MessageTable<TapCount> table{{"OnTap", &TapCount::OnTap}};
    return table.Invoke(*this, method, gesture);
  }
  void OnTap(const plat::Gesture&) { ++taps; }
};

// A map cell seen from above through the map's own camera; the main camera looks away.
class TapSelectionHandlerTest : public testing::Test {
 protected:
  TapSelectionHandlerTest() : fingers(stage.harness()), subscription(Messenger::AddListener(EGameEvent::E_CLICK_3D_EMPTY, &countEmptyClick)) {
    emptyClicks = 0;
    plat::GameObject& cameraObject = stage.engine().CreateObject("BossMapCamera");
    // Straight above the cell, 50 up and pitched 90 degrees to look down on it.
    cameraObject.transform().setPosition({100, 50, 0});
    cameraObject.transform().setRotation(plat::Quaternion::Euler(90, 0, 0));
    mapCamera = &cameraObject.AddComponent<plat::Camera>();
    plat::GameObject& cell = stage.engine().CreateObject("BossMapGrid");
    cell.transform().setPosition({100, 0, 0});
    cell.AddComponent<plat::phys::BoxCollider>().setSize({10, 1, 10});
    cellTaps = &cell.AddComponent<TapCount>();
    handler = &stage.engine().CreateObject("SceneObj").AddComponent<TapSelectionHandler>();
  }
  // This body runs before the members go, so the static pick camera does not outlast the stage
  // that holds it.
  ~TapSelectionHandlerTest() override { plat::GestureRecognizer::setPickCamera(nullptr); }

  // Must stay declared before fingers, which is built from its harness.
  testing_support::StageRig stage;
  testing_support::GestureDriver fingers;
  Messenger::Subscription subscription;
  plat::Camera* mapCamera = nullptr;
  TapCount* cellTaps = nullptr;
  TapSelectionHandler* handler = nullptr;
};

TEST_F(TapSelectionHandlerTest, TapsReachThePickedCellAndTapsOnNothingAreBroadcast) {
  const plat::Vector2 centre{480, 320};
  fingers.tap(centre);
  EXPECT_EQ(cellTaps->taps, 0) << "the main camera sees no cell";
  EXPECT_EQ(emptyClicks, 1);

  handler->SetPickCamera(mapCamera);
  fingers.tap(centre);
  EXPECT_EQ(cellTaps->taps, 1);
  EXPECT_EQ(emptyClicks, 1) << "a hit is no empty click";
  // Far from the centre, the same camera misses the 10 by 10 cell.
  fingers.tap({5, 5});
  EXPECT_EQ(cellTaps->taps, 1);
  EXPECT_EQ(emptyClicks, 2);

  handler->setEnabled(false);
  EXPECT_EQ(plat::GestureRecognizer::PickCamera(), plat::Camera::main()) << "the camera is given back";
  handler->setEnabled(true);
  EXPECT_EQ(plat::GestureRecognizer::PickCamera(), mapCamera);
}

}  // namespace
