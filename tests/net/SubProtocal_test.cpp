/*
 * Pins the number of sub ids, their unique names and their range of 1 to 47.
 */
#include "net/SubProtocal.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Corvane::Net::SubProtocal;

TEST(SubProtocal, TableHoldsEveryNameOnceWithinTheSignedByte) {
  const auto all = SubProtocal::all();
  std::set<std::string_view> names;
  for (const auto& e : all) {
    names.insert(e.name);
    EXPECT_GE(e.value, 1) << e.name;
    // 47 is well under 127, the most a signed byte can hold.
    EXPECT_LE(e.value, 47) << e.name;
  }
  EXPECT_EQ(all.size(), 202u);
  EXPECT_EQ(names.size(), 202u);
  static_assert(SubProtocal::SEND_FORMATION == 14);
  static_assert(SubProtocal::Relogin_Quick == 10 && SubProtocal::Relogin_MuMu == 15);
  static_assert(SubProtocal::GetLastInfo == 18 && SubProtocal::BackGame == 11);
  // Names must be unique but numbers need not be: both of these are 5.
  static_assert(SubProtocal::REFRESH_REPORT_SHARETIME == 5 && SubProtocal::SLG_ATK == 5);
  static_assert(SubProtocal::GUARD_PRODUCE_FINISH == 47 && SubProtocal::ApplyChangeZone == 47);
  static_assert(SubProtocal::SLG_FORTRESS_MARK == 3);
}

}  // namespace
