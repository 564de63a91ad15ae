// The package's own texts carry every key the corps screens and replies look up, and
// those the friend and share screens beside them do; a key without a text would show
// as the bare key, and a format without its placeholders would drop what it shows.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/ui/Localization.h"
#include "tests/support/SampleTexts.h"

namespace {

TEST(CorpsTexts, ThePackageTextsTheCorpsKeys) {
  testing_support::useSamplePackageTexts();
  const char* const keys[] = {
      // corps replies and screens
      "Successful_Ore_Distribution", "Tip_JoinConquerCorps_Confirm", "Tip_JoinPreNewCorps_Confirm", "Corps_noInfo",
      "Corps_MineralStorage_is_full", "Corps_Produce_Ship_Max", "Corps_coin", "Donate_Warning", "finish_build",
      "no_produce_ ship", " userid is null",
      // friend profile and share screens
      "Friend_Screenalready", "Friend_hasbeen", "Share_To_WeChat_Moment", "Share_To_WeiBo", "Share_To_Qzone",
      "Share_To_Facebook"};
  for (const char* key : keys) {
    EXPECT_TRUE(plat::ui::Localization::Exists(key)) << "'" << key << "'";
    EXPECT_NE(plat::ui::Localization::Get(key), key) << "'" << key << "'";
  }

  // The formats the tabs fill carry each placeholder they are given, and no other; the
  // warnings say what they warn of.
  struct Text {
    const char* key;
    int placeholders;
    const char* says;
  };
  const Text texts[] = {
      {"In_CorpsPanel_Corps_Tips", 5, ""},  // boss, living, total, "Remain_Time", duration
      {"Sure_Send_Donate", 1, ""},          // the count to donate
      {"Corps_Creation_Cost_Tip", 1, ""},   // the founding cost
      {"Corps_nomore", 0, "position is full"},
      {"Remain_Time", 0, ""},
  };
  for (const Text& t : texts) {
    SCOPED_TRACE(t.key);
    const std::string text = plat::ui::Localization::Get(t.key);
    ASSERT_NE(text, t.key);
    for (int i = 0; i <= t.placeholders; ++i) {
      const std::regex placeholder("\\{" + std::to_string(i) + "[,:}]");
      EXPECT_EQ(std::regex_search(text, placeholder), i < t.placeholders) << "{" << i << "} in '" << text << "'";
    }
    EXPECT_NE(text.find(t.says), std::string::npos) << "'" << text << "'";
  }
  plat::ui::Localization::Reset();
}

}  // namespace
