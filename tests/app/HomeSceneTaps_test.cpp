// A finger on the home scene as the running client wires it (the main job's road into the
// main screen): a tap on a station building where no widget lies opens its screen through
// the scene's tap recognition, and a tap on a button over the scene presses the button
// alone, for the boot's touch filter keeps the touch from the scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/buildings/BuildingBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "hub/main/MainScreen_View.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "platform/gesture/Recognizers.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCamera.h"
#include "tests/hub/HubRoadRig.h"
#include "tools/tour/TourTap.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UiTag;

constexpr std::int16_t kCentre = 101;
constexpr std::int16_t kShipyard = 201;

UiTag currentTag() {
  const Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  return manager ? manager->currentTag : UiTag::None;
}

// The home station's shipyard object, with a building.
plat::GameObject* shipyardObject() {
  SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
  if (!station) return nullptr;
  for (BuildingBehaviour* building : station->gameObject().GetComponentsInChildren<BuildingBehaviour>()) {
    if (building->m_building && building->m_building->sid == kShipyard) return &building->gameObject();
  }
  return nullptr;
}

// The pop-up (a "POP_" copy) whose widget lies over the point, if one does.
plat::GameObject* popupOver(plat::Vector2 point) {
  const std::optional<plat::ui::UiHit> hit = plat::ui::UiCamera::RaycastAllCameras(point);
  for (plat::GameObject* o = hit ? hit->object : nullptr; o;) {
    if (o->name().starts_with("POP_")) return o;
    plat::Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

struct HomeSceneTaps : ::testing::Test {
  HomeSceneTaps() : road(true, player()) {}
  static testing_support::SnapshotValues player() {
    testing_support::SnapshotValues values;
    values.buildings = {{.sid = kCentre}, {.sid = kShipyard}};
    return values;
  }
  // Taps the screen point and runs the frames after it.
  void tap(plat::Vector2 point) {
    ASSERT_TRUE(client_road::Tap(point));
    road.runUntil([] { return false; }, 30);
  }

  hub_testing::HubRoad road;
  int emptyTaps = 0;
  Messenger::Subscription emptyTapCount{Messenger::AddListener(
      EGameEvent::E_TBOrbitClickEmpty, Listener<>(this, "emptyTap", [this] { ++emptyTaps; }))};
};

TEST_F(HomeSceneTaps, ABuildingTappedWhereNoWidgetLiesOpensItsScreenAndAButtonOverTheSceneIsPressedAlone) {
  ASSERT_TRUE(road.started);
  ASSERT_TRUE(road.runUntil([&] { return road.road->finished(); }));
  ASSERT_EQ(currentTag(), UiTag::MainScreen);
  ASSERT_TRUE(road.runUntil([] { return MainScreen_View::Ready(); }))
      << "the main screen is ready, its mask lifted";
  road.runUntil([] { return false; }, 10);

  // The building's point on the screen, with no widget over it.
  plat::GameObject* shipyard = shipyardObject();
  ASSERT_NE(shipyard, nullptr);
  const plat::Camera* lens = plat::Camera::main();
  const plat::phys::Collider* collider = shipyard->GetComponent<plat::phys::Collider>();
  ASSERT_TRUE(lens && collider);
  const plat::Vector3 screen = lens->WorldToScreenPoint(collider->bounds().center);
  const plat::Vector2 point{screen.x, screen.y};
  ASSERT_TRUE(screen.z > 0.0f && lens->pixelRect().Contains(point));
  const std::optional<plat::GesturePick> pick = plat::GestureRecognizer::Pick(point);
  ASSERT_TRUE(pick && pick->object.get() == shipyard) << "the pick finds the shipyard there";
  // The pop-ups the road's level-up and notice open are put away.
  for (int i = 0; i < 5; ++i) {
    plat::GameObject* popup = popupOver(point);
    if (!popup) break;
    popup->SetActive(false);
    road.runUntil([] { return false; }, 10);
  }
  ASSERT_FALSE(plat::ui::UiCamera::IsOverUi(point)) << "no widget over the shipyard";
  tap(point);
  EXPECT_NE(currentTag(), UiTag::MainScreen) << "the shipyard's screen opens";
  EXPECT_EQ(emptyTaps, 0);

  // Back on the main screen, the Station button pressed over the scene: the station screen
  // opens and stays, for the camera hears no tap on empty space.
  Corvane::UI::UIManager::Instance()->Enter(UiTag::MainScreen);
  road.runUntil([] { return false; }, 30);
  ASSERT_EQ(currentTag(), UiTag::MainScreen);
  MainScreen_View* main = MainScreen_View::mainScreen.get();
  ASSERT_NE(main, nullptr);
  plat::GameObject* button = main->gameObject().FindChild("MenuBG/Station");
  ASSERT_NE(button, nullptr);
  plat::Vector2 buttonPoint;
  const std::optional<std::string> unreachable = client_road::Unreachable(*button, buttonPoint);
  ASSERT_FALSE(unreachable) << *unreachable;
  tap(buttonPoint);
  EXPECT_EQ(currentTag(), UiTag::Building) << "the station screen stays";
  EXPECT_EQ(emptyTaps, 0);
}

}  // namespace
