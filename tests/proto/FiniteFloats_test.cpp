// The wire-float rule for messages: finding a float or double that is no
// finite number, at any depth, by its field path.
#include "proto/FiniteFloats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <google/protobuf/wrappers.pb.h>

#include "proto/Parse.h"
#include "proto/SlgClient.pb.h"
#include "proto/sendResource.pb.h"
#include "tests/support/HexBytes.h"

namespace {

TEST(FiniteFloats, NamesTheFirstFieldThatIsNoFiniteNumber) {
  google::protobuf::DoubleValue number;
  EXPECT_EQ(Proto::nonFiniteField(number), std::nullopt);
  number.set_value(std::numeric_limits<double>::max());
  EXPECT_EQ(Proto::nonFiniteField(number), std::nullopt);
  number.set_value(-std::numeric_limits<double>::infinity());
  EXPECT_EQ(Proto::nonFiniteField(number), "value");

  Proto::sendAdd gains;
  gains.add_incrgs()->set_x(-0.0f);
  gains.add_incrgs()->set_z(std::numeric_limits<float>::lowest());
  gains.add_incrblueprint()->add_attributevaluemap()->set_value(0.5f);
  EXPECT_EQ(Proto::nonFiniteField(gains), std::nullopt);
  gains.mutable_incrblueprint(0)->add_attributevaluemap()->set_value(NAN);
  EXPECT_EQ(Proto::nonFiniteField(gains), "incrBlueprint[0].attributeValueMap[1].value");
  gains.mutable_incrgs(1)->set_y(INFINITY);
  EXPECT_EQ(Proto::nonFiniteField(gains), "incrGs[1].y");  // fields in number order
}

// Lists of records that hold no float are passed over; a float among records of a
// type that holds some is still found, at any place of the list.
TEST(FiniteFloats, FindsAFloatBesideRecordsWithoutAny) {
  Proto::LOGIC_CLIENT_AOI_INFO push;
  for (int i = 0; i < 3; ++i) push.add_grid_info()->set_x(i);
  push.add_march_info()->set_speed(2.0);
  push.add_march_info()->set_speed(1.0);
  EXPECT_EQ(Proto::nonFiniteField(push), std::nullopt);
  push.mutable_march_info(1)->set_speed(NAN);
  EXPECT_EQ(Proto::nonFiniteField(push), "march_info[1].speed");
  push.mutable_march_info(1)->set_speed(1.0);
  push.set_march_speed(-INFINITY);
  EXPECT_EQ(Proto::nonFiniteField(push), "march_speed");
}

TEST(FiniteFloats, ParseKeepsANaNFromTheWireForTheCheckToFind) {
  // GuardSatellite.x (field 3, fixed32) with all bits set.
  const std::string bytes = testing_support::bytesFromHex("1D FF FF FF FF");
  Proto::GuardSatellite satellite;
  ASSERT_TRUE(Proto::parseBounded(satellite, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_TRUE(std::isnan(satellite.x()));
  EXPECT_EQ(Proto::nonFiniteField(satellite), "x");
}

}  // namespace
