/*
 * Drives the login model through clicks on the opened panel and through direct calls, then
 * compares its properties with the calls the rig recorded. The cases cover what depends on
 * channel, region and language, the order of login requests, and how the progress bar moves.
 */
#include "login/screen/LoginScreen_Model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot/GameComponent.h"
#include "platform/ui/Localization.h"
#include "tests/login/screen/LoginScreenRig.h"

namespace {

using login_testing::LoginScreenRig;

TEST(LoginScreenModel, TipsAgeNoticeAndTopArtFollowChannelRegionAndLanguage) {
  struct Case {
    AccountPlatform channel;
    std::int32_t region;
    const char* language;
    bool tipText, art;
  };
  // Tip text needs region 1 and is off for haiwai. The top art is missing only for huawei in
  // English: the same channel and region in "CN" shows it.
  const Case cases[] = {
      {AccountPlatform::Brightmoor, 1, "EN", true, true},  {AccountPlatform::Brightmoor, 2, "EN", false, true},
      {AccountPlatform::haiwai, 1, "EN", false, true},     {AccountPlatform::huawei, 1, "EN", true, false},
      {AccountPlatform::huawei, 1, "CN", true, true},
  };
  for (const Case& c : cases) {
    // A new rig per case resets the shared statics, so a channel set by one row cannot leak into
    // the next.
    LoginScreenRig rig;
    rig.open();
    rig.region = c.region;
    plat::ui::Localization::SetTable(c.language, {{"LoginTips3", "Tip three"}});
    // Goes the whole way through the host callback: the panel parses the pair and the rig's hook
    // stores the second number as the account platform.
    rig.host->inject("SetPlatform", "2," + std::to_string(static_cast<int>(c.channel)));
    rig.nextTip = 3;
    ASSERT_TRUE(rig.ui.click(rig.at("Tips")));
    LoginScreen_Model& model = rig.model();
    const std::string where = std::string(c.language) + " channel " + std::to_string(static_cast<int>(c.channel));
    EXPECT_EQ(model.Tips(), "Tip three") << where;
    EXPECT_EQ(model.ShowTipsText(), c.tipText) << where;
    EXPECT_EQ(model.TopBg(), c.art) << where;
    // The button takes the click in every row; only whether the notice opens differs, and it
    // follows the same column as the art.
    ASSERT_TRUE(rig.ui.click(rig.at("Age")));
    EXPECT_EQ(model.ShowAgeNotice(), c.art) << where;
    if (c.art) {
      ASSERT_TRUE(rig.ui.click(rig.at("AgeNotice/Close")));
      EXPECT_FALSE(model.ShowAgeNotice());
    }
  }
}

TEST(LoginScreenModel, LoginButtonsDriveTheLoginManager) {
  LoginScreenRig rig;
  rig.open();
  LoginScreen_Model& model = rig.model();
  // Drops the getPlatForm call made at start, so the lists below hold nothing but what the clicks
  // cause.
  rig.host->clearCalls();

  ASSERT_TRUE(rig.ui.click(rig.at("Buttons/Enter")));
  EXPECT_EQ(rig.hostMethods(), (std::vector<std::string>{"qlmLogin"}));
  EXPECT_TRUE(model.ShowTips());
  // With channel info known, the second Enter still calls pressEnterGame but sends no further
  // qlmLogin.
  rig.channelInfo = true;
  ASSERT_TRUE(rig.ui.click(rig.at("Buttons/Enter")));
  EXPECT_EQ(rig.hostMethods().size(), 1u) << "a known channel login asks the host nothing more";

  ASSERT_TRUE(rig.ui.click(rig.at("Buttons/Guest")));
  EXPECT_FALSE(model.ShowLoginButton());
  EXPECT_FALSE(model.ShowTmpScreen()) << "no stored temporary user";

  rig.prefs->SetString("TMP_USER_ID", "t-7");
  LoginScreen_Model::TmpUserID("t-7");
  // Brings the login buttons back after the first Guest click hid them; otherwise the next click
  // would have no target.
  model.LoginBack();
  ASSERT_TRUE(rig.ui.click(rig.at("Buttons/Guest")));
  EXPECT_TRUE(model.ShowTmpScreen());
  EXPECT_EQ(rig.ui.text(rig.at("TmpScreen/UserId")), "t-7");
  ASSERT_TRUE(rig.ui.click(rig.at("TmpScreen/Continue")));
  EXPECT_FALSE(model.ShowTmpScreen());

  const std::vector<std::string> expected = {"pressEnterGame", "pressEnterGame", "touristLogin", "tempUserLogin t-7"};
  // Looks at the last four entries, because the start has already recorded calls of its own; those
  // also guarantee that end() - 4 stays inside the vector.
  std::vector<std::string> login(rig.calls.end() - 4, rig.calls.end());
  EXPECT_EQ(login, expected);

  ASSERT_TRUE(rig.ui.click(rig.at("Channel")));
  ASSERT_TRUE(rig.ui.click(rig.at("Channel")));
  EXPECT_EQ(model.ChannelClick(), 2);
}

TEST(LoginScreenModel, ProgressStepsAtMostOneHundredthAndReportsTheEnd) {
  LoginScreenRig rig;
  rig.open();
  LoginScreen_Model& model = rig.model();
  // The target 5.0 is far off, yet one call moves the bar from 0 to just 0.01.
  EXPECT_FALSE(model.refreshProgress(5.0f));
  EXPECT_FLOAT_EQ(model.Progress(), 0.01f);
  model.Progress(0.5f);
  EXPECT_FALSE(model.refreshProgress(-1.0f));
  EXPECT_FLOAT_EQ(model.Progress(), 0.49f) << "a lower percent moves the bar back by a step";
  // Only 0.005 is left, less than a full step, so the bar lands on exactly 1.0 and the call
  // returns true.
  model.Progress(0.995f);
  EXPECT_TRUE(model.refreshProgress(1.0f));
  EXPECT_FLOAT_EQ(model.Progress(), 1.0f);
}

}  // namespace
