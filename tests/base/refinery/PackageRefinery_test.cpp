// The package's refineries as a station shows them: the home station's row names the
// crystal and the metal refinery rows, each row names the refinery model, and that model
// carries the refinery object whose dredgers, one per refinery ship of the row, fly from
// its start point with the ship row's repair value.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/refinery/Aircraft.h"
#include "base/refinery/DredgerBehaviour.h"
#include "base/refinery/RefineBehaviour.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Refinery.h"
#include "platform/core/GameObject.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "tests/base/refinery/DredgerStage.h"
#include "tests/support/FixtureRows.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using testing_support::DredgerStage;
using testing_support::readFixtureRows;

constexpr std::int16_t kHomeStation = 1101, kDredgerShip = 23001;

TEST(PackageRefinery, TheHomeStationsRowsNameTwoRefineriesOfTheRefineryModel) {
  const auto stations = readFixtureRows<ColonizeStation>("sample.colonizestation.xml", "package");
  const auto home = stations.get(kHomeStation);
  ASSERT_TRUE(home);
  EXPECT_EQ(home->unlockRefineStr, "1501,1502");

  const auto refineries = readFixtureRows<RefineBuilding>("sample.refinebuilding.xml", "package");
  struct Expected {
    std::int16_t sid;
    std::int8_t type;
    std::int32_t refineType;
  };
  for (const Expected& e : {Expected{1501, 31, RefineBuilding::REFINE_TYPE_CRYSTAL},
                            Expected{1502, 32, RefineBuilding::REFINE_TYPE_METAL}}) {
    SCOPED_TRACE(e.sid);
    const auto row = refineries.get(e.sid);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type, e.type);
    EXPECT_EQ(row->refineType, e.refineType);
    EXPECT_EQ(row->path, DredgerStage::kRefineryTemplate);
    EXPECT_GT(row->resourceCap, 0);
    EXPECT_GT(row->shipCount, 0);
  }
}

TEST(PackageRefinery, TheModelCarriesTheRefineryAndReleasesADredgerPerShip) {
  DredgerStage stage;
  const auto refineries = readFixtureRows<RefineBuilding>("sample.refinebuilding.xml", "package");
  const auto ships = readFixtureRows<RefineShip>("sample.refineship.xml", "package");
  const auto shipRow = ships.get(kDredgerShip);
  ASSERT_TRUE(shipRow);
  ASSERT_GT(shipRow->repairValue, 0) << "a dredger repairs in battle only with a repair value";

  // The refinery as the station record installs it: a copy of the row with its ships.
  auto row = refineries.getInstance(1501);
  ASSERT_TRUE(row);
  for (std::int32_t uid = 1; uid <= row->shipCount; ++uid) {
    auto ship = std::make_shared<RefineShip>(*shipRow);
    ship->uid = uid;
    row->refineShips.push_back(ship);
  }

  plat::GameObject* object = ResourcesLoader::rentObject(row->path).get();
  ASSERT_TRUE(object) << "the package holds the model the row names";
  auto* refinery = object->GetComponent<RefineBehaviour>();
  ASSERT_TRUE(refinery);
  ASSERT_TRUE(refinery->dredgerStartPoint) << RefineBehaviour::kStartPoint;
  EXPECT_TRUE(refinery->collider);
  EXPECT_TRUE(object->GetComponent<Corvane::Camera::TBOrbitAdapter>()) << "the camera's hold on the refinery";
  EXPECT_TRUE(refinery->animator);
  EXPECT_TRUE(object->GetComponent<DUIAdapter>()) << "the stock bar's adapter";
  // The station's shape switch drives the refinery's animator by both of its parameters.
  for (const char* parameter : {"state", "changeInt"}) {
    SCOPED_TRACE(parameter);
    refinery->SetAnimator(parameter, 10);
    EXPECT_EQ(refinery->animator->GetInteger(parameter), 10);
  }

  refinery->InitBuilding(row, true);
  ASSERT_EQ(refinery->dredgers.size(), static_cast<std::size_t>(row->shipCount));
  for (std::int32_t uid = 1; uid <= row->shipCount; ++uid) {
    SCOPED_TRACE(uid);
    DredgerBehaviour* dredger = refinery->getDredgerByUID(uid);
    ASSERT_TRUE(dredger);
    EXPECT_EQ(dredger->gameObject().name(), "Dredger_" + std::to_string(uid));
    EXPECT_EQ(dredger->gameObject().parent(), object);
    EXPECT_TRUE(dredger->airway) << "the dredger's steering";
    EXPECT_TRUE(dredger->laser);
    EXPECT_EQ(dredger->fixCountPerSec, shipRow->repairValue);
    EXPECT_EQ(dredger->transform().position(), refinery->dredgerStartPoint->transform().position());
  }
}

}  // namespace
