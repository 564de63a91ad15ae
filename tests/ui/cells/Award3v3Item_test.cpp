// The 3v3 award cell: icon, abbreviated count and quality colour, refreshed in place.
#include "ui/cells/Award3v3Item.h"

#include <gtest/gtest.h>

#include <string>

#include "proto/SlgObjProto.pb.h"

namespace {

Proto::WarEndAward award(const std::string& icon, std::int32_t count, std::int32_t quality) {
  Proto::WarEndAward a;
  a.set_icon_path(icon);
  a.set_count(count);
  a.set_quality(quality);
  return a;
}

TEST(Award3v3Item, ShowsTheAwardAndRefreshesInPlace) {
  struct Case {
    Proto::WarEndAward award;
    std::string count;
    bool showQuality;
    std::string quality;
  };
  // The counts bracket the abbreviation: 999 stays bare, 9999 only gains a separator, 12500
  // becomes 12.50K and 250000 becomes 250.0K, so a shortened count keeps four digits. Quality 0
  // hides the quality mark, while 9 shows it with an empty colour.
  const Case cases[] = {{award("icon_coin", 999, 0), "999", false, ""},
                        {award("icon_crystal", 250000, 3), "250.0K", true, "a348cf"},
                        {award("icon_box", 12, 9), "12", true, ""},
                        {award("icon_metal", 12500, 0), "12.50K", false, ""},
                        {award("icon_gear", 9999, 2), "9,999", true, "00a0e9"}};
  // One cell serves every case and starts from an unrelated award, so a property that Refresh
  // forgot to overwrite would keep the previous case's value and fail.
  Award3v3Item item(award("first", 1, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.award.icon_path());
    item.Refresh(c.award);
    EXPECT_EQ(item.IconProperty.get(), c.award.icon_path());
    EXPECT_EQ(item.CountProperty.get(), c.count);
    EXPECT_EQ(item.ShowQualityProperty.get(), c.showQuality);
    EXPECT_EQ(item.QualityProperty.get(), c.quality);
    // The constructor has to format exactly as Refresh does.
    const Award3v3Item made(c.award);
    EXPECT_EQ(made.CountProperty.get(), c.count) << "made and refreshed alike";
    EXPECT_EQ(made.QualityProperty.get(), c.quality);
  }
}

}  // namespace
