// The shipyard screen over the client's home scene: opened, it finds the player's station
// below the scene and hands each yard's queue the yard's building there, on which the
// queue shows the ship it builds.
#include <gtest/gtest.h>

#include "base/buildings/BuildingBehaviour.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "hub/main/MainScreen_View.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "tests/hub/HubRoadRig.h"
#include "tests/support/ShipyardWire.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace shipyard_station_tests {
namespace {

using Corvane::UI::UiTag;

constexpr std::int16_t kCentre = 101;
constexpr std::int16_t kSmallYard = 201;

testing_support::SnapshotValues player() {
  testing_support::SnapshotValues values;
  values.buildings = {{.sid = kCentre}, {.sid = kSmallYard}};
  testing_support::Bytes queues;
  testing_support::writeShipyardQueueSet(queues, {{0, ShipFactoryManager::kSmallYard, {}}});
  values.shipyardQueues = queues.data();
  return values;
}

// The station's building object of the row, if one stands there.
BuildingBehaviour* stationBuilding(std::int16_t sid) {
  SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
  if (!station) return nullptr;
  for (BuildingBehaviour* building : station->gameObject().GetComponentsInChildren<BuildingBehaviour>()) {
    if (building->m_building && building->m_building->sid == sid) return building;
  }
  return nullptr;
}

TEST(ShipyardStation, OpeningTheShipyardHandsTheYardsQueueItsBuildingOnTheStation) {
  hub_testing::HubRoad road(true, player());
  ASSERT_TRUE(road.started);
  ASSERT_TRUE(road.runUntil([&] { return road.road->finished(); }));
  ASSERT_TRUE(road.runUntil([] { return MainScreen_View::Ready(); }));
  BuildingBehaviour* yard = stationBuilding(kSmallYard);
  ASSERT_NE(yard, nullptr);
  const auto queue = ShipFactoryManager::Find()->Pipeline(ShipFactoryManager::kSmallYard);
  ASSERT_NE(queue, nullptr);

  Corvane::UI::UIManager::Instance()->Enter(UiTag::Shipyard);
  road.runUntil([] { return false; }, 10);
  ASSERT_EQ(Corvane::UI::UIManager::Instance()->currentTag, UiTag::Shipyard);
  EXPECT_EQ(queue->factory.get(), yard);
}

}  // namespace
}  // namespace shipyard_station_tests
