/*
 * Checks the solo map's energy texts and its tap-to-select guide. The text tests put ships into
 * the shared Slg instance, build a SoloEnergyItem from a collection record and read the bound
 * texts back; record and ship are joined by uid alone. The tap test runs a map scene instead and
 * compares the selected plane with the cell hit by a ray through the same screen point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/tables/rows/ColonizeStation.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "platform/phys/Physics.h"
#include "strategy/map/SoloEnergyItem.h"
#include "strategy/map/SoloGuidePos.h"
#include "tests/support/MapSceneRig.h"

namespace {

struct SoloModel {
  // Slg is one shared instance, so it is reset on both sides; a ship left behind would otherwise
  // reach the next test.
  SoloModel() { Slg::ResetForTests(); }
  ~SoloModel() { Slg::ResetForTests(); }

  // An own colonize ship on the map, collecting or not.
  void colonize(std::int32_t uid, bool collecting) {
    auto station = std::make_shared<ColonizeStation>();
    station->uid = uid;
    station->m_customName = "Hawk";
    station->icon = "cs2";
    auto march = std::make_shared<FleetMarch>(std::make_shared<FleetColon>(station, Player::CS_SLGMAP), 1);
    // State 2 is what the item reads as collecting; 0 gives the not_collect text.
    march->state = collecting ? 2 : 0;
    Slg::instance().slgColonMarth.insert_or_assign(uid, march);
  }
};

Proto::SlgMarchCollectionInfo collectionRecord(std::int32_t uid, std::int32_t count, std::int32_t capacity, double speed) {
  Proto::SlgMarchCollectionInfo r;
  r.set_uid(uid);
  r.set_resource_count(count);
  r.set_resource_capacity(capacity);
  r.set_collection_speed(speed);
  return r;
}

TEST(SlgSolo, ACollectingShipShowsItsSpeedPerFiveSecondsRoundedToEven) {
  SoloModel model;
  model.colonize(7, true);
  struct Case {
    double perHour;
    const char* shown;
  };
  // An hour holds 720 five-second spans: 2700 / 720 = 3.75 shows 4, while 1800 / 720 = 2.5 falls
  // on a tie and shows the even 2.
  for (const Case& c : {Case{2700, "4"}, Case{1800, "2"}, Case{0, "0"}}) {
    SoloEnergyItem item(collectionRecord(7, 50, 200, c.perHour));
    EXPECT_EQ(item.info1Property.get(), "In_The_Collection  " + std::string(c.shown) + "/5s") << c.perHour;
    EXPECT_EQ(item.coloneNameProperty.get(), "Hawk");
    EXPECT_EQ(item.colonizeIconProperty.get(), "ColonizeShip_cs2");
    EXPECT_EQ(item.info2Property.get(), "25.00 %");
    EXPECT_EQ(item.info3Property.get(), "50");
  }
  // Converting NaN or an out-of-range double to int is undefined in C++, so the helper is expected
  // to give 0 or the nearest int limit.
  EXPECT_EQ(SoloEnergyItem::SpeedPerFiveSeconds(std::nan("")), 0);
  EXPECT_EQ(SoloEnergyItem::SpeedPerFiveSeconds(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(SoloEnergyItem::SpeedPerFiveSeconds(-1e300), std::numeric_limits<int>::min());
}

TEST(SlgSolo, AnIdleShipAnEmptyCapacityAndAnUnknownShip) {
  SoloModel model;
  model.colonize(7, false);
  SoloEnergyItem idle(collectionRecord(7, 30, 0, 900));
  EXPECT_EQ(idle.info1Property.get(), "not_collect");
  EXPECT_EQ(idle.info2Property.get(), "0.00 %") << "no capacity: an empty share, not a full or undefined one";
  EXPECT_EQ(idle.info3Property.get(), "30");
  EXPECT_EQ(SoloEnergyItem::FillRatio(30, -5), 0.0f);

  // No ship with uid 8 was added, so even the figures the record could supply stay blank.
  SoloEnergyItem unknown(collectionRecord(8, 30, 100, 900));
  for (const auto* text : {&unknown.coloneNameProperty, &unknown.colonizeIconProperty, &unknown.info1Property,
                           &unknown.info2Property, &unknown.info3Property}) {
    EXPECT_TRUE(text->get().empty());
  }
}

TEST(SlgSolo, ATapOnTheGuideHighlightSelectsTheCellBeneathIt) {
  testing_support::MapSceneRig rig(100, 100);
  plat::GameObject* highlight = rig.h.engine().Find("Button");
  ASSERT_NE(highlight, nullptr);
  const plat::Vector2 point = testing_support::MapSceneRig::kWidgetPoint;
  rig.fingers.tap(point);
  rig.h.frames(1);
  EXPECT_FALSE(rig.grid().selectPlane) << "a tap over a plain widget selects nothing";

  // Only this component differs between the two taps, so the selection can be put down to it.
  highlight->AddComponent<SoloGuidePos>();
  rig.fingers.tap(point);
  rig.h.frames(1);
  plat::phys::RaycastHit hit;
  ASSERT_TRUE(plat::phys::Physics::Raycast(rig.lens().ScreenPointToRay({point.x, point.y, 0.0f}), hit));
  const plat::Vector3 centre = rig.grid().GetCellCenter(rig.grid().GetCell(hit.point));
  ASSERT_TRUE(rig.grid().selectPlane);
  EXPECT_NEAR(rig.grid().selectPlane->transform().position().x, centre.x, 0.01f);
  EXPECT_NEAR(rig.grid().selectPlane->transform().position().z, centre.z, 0.01f);
}

}  // namespace
