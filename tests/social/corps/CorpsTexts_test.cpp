// The package's own texts carry every key the corps screens and replies look up, and
// those the friend and share screens beside them do; a key without a text would show
// as the bare key.
#include <gtest/gtest.h>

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
  plat::ui::Localization::Reset();
}

}  // namespace
