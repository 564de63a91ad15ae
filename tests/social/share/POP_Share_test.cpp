// The share pop-up: the poster laid out per screen below, the capture a second later
// giving that screen back, the networks and award line by channel and flags, the
// share's confirmation closing it once, and a close before the capture.
#include "social/share/POP_Share.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Texture.h"
#include "platform/ui/Localization.h"
#include "tests/social/share/ShareRig.h"

namespace {

using share_testing::ShareRig;
using share_testing::UiTag;
using Strings = std::vector<std::string>;

// Each row sets the channel and the three flags, and gives the networks in display order, whether
// the QR code may be shown and which award line appears. In the Qlm row all flags are on, yet
// Facebook alone is offered and there is no QR code, so there the channel outweighs the flags.
TEST(SharePopup, NetworksFollowTheChannelAndTheHostsFlagsInOrder) {
  struct Case {
    const char* what;
    AccountPlatform channel;
    bool weChat, weibo, qzone;
    Strings networks;
    bool qrCode;
    const char* tips;
  };
  const std::vector<Case> cases{
      {"all three", AccountPlatform::Brightmoor, true, true, true, {"WeChatMoments", "SinaWeibo", "QZone"}, true,
       "shareAwardTips"},
      {"none", AccountPlatform::Brightmoor, false, false, false, {}, false, "shareAwardTips"},
      {"weibo alone", AccountPlatform::Brightmoor, false, true, false, {"SinaWeibo"}, false, "shareAwardTips"},
      {"Qlm", AccountPlatform::Qlm, true, true, true, {"Facebook"}, false, "QuillmereShareAwardTips"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShareRig rig;
    // The channel and flags must be set before the pop-up opens, because the QR code and logo are
    // checked right after opening, ahead of the capture.
    GameComponent::AccountPLATFORM_TYPE = c.channel;
    rig.flags(c.weChat, c.weibo, c.qzone);
    POP_Share* popup = rig.open(UiTag::SLG);
    ASSERT_NE(popup, nullptr);
    const POP_Share_Model& m = *popup->m_model;
    EXPECT_FALSE(m.ShowShare.get()) << "the poster first";
    EXPECT_EQ(m.CanShareQRcode.get(), c.qrCode);
    EXPECT_EQ(m.LogoType.get(), static_cast<std::int32_t>(c.channel));
    // Moves time just past the capture delay and then runs three frames; the file, the networks
    // and the share panel are checked after that.
    rig.capture();
    EXPECT_TRUE(m.ShowShare.get());
    EXPECT_EQ(rig.networks(), c.networks);
    EXPECT_EQ(m.ShareAwardTips.get(), c.tips);
    EXPECT_TRUE(std::filesystem::exists(rig.data / "share.png"));
    ASSERT_NE(popup->m_texture, nullptr);
    EXPECT_EQ(popup->m_texture->mainTexture, rig.share->curTexture()) << "the capture in the share panel";
  }

  // The login's award line wins on every channel.
  for (const AccountPlatform channel : {AccountPlatform::Brightmoor, AccountPlatform::Qlm}) {
    ShareRig rig;
    GameComponent::AccountPLATFORM_TYPE = channel;
    // Without this text the two channels would show different default lines. The square brackets
    // are expected back unchanged, so this text is not escaped.
    rig.common().shareAwardTips = "[b]20 coins";
    rig.open(UiTag::SLG);
    rig.capture();
    EXPECT_EQ(rig.popup()->m_model->ShareAwardTips.get(), "[b]20 coins");
  }
}

TEST(SharePopup, TheScreenBelowIsLaidOutForThePosterAndGivenBackByTheCapture) {
  {
    ShareRig rig;
    rig.open(UiTag::MainScreen);
    const POP_Share_Model& m = *rig.popup()->m_model;
    EXPECT_FALSE(m.ShowLeft.get());
    EXPECT_EQ(rig.events, Strings{"main hidden"});
    // Half a second is short of the capture delay, so the main screen must still be hidden.
    rig.advance(0.5f);
    EXPECT_EQ(rig.events, Strings{"main hidden"}) << "still the poster half a second on";
    rig.capture();
    EXPECT_EQ(rig.events, (Strings{"main hidden", "main shown"}));
    EXPECT_TRUE(m.ShowShare.get());
    // The capture has already shown the main screen again, so closing adds just the queue's
    // release and no second "main shown".
    rig.popup()->ExitPage();
    EXPECT_EQ(rig.events, (Strings{"main hidden", "main shown", "queue on"})) << "given back once";
  }

  // Over the colonize-ship screen its panel leaves the interface layer until the capture.
  ShareRig rig;
  plat::GameObject* panel = rig.enterColonizeShip();
  ASSERT_NE(panel, nullptr);
  // The panel goes in as the opener's argument, and it is this object whose layer the pop-up
  // changes.
  rig.open(UiTag::ColonizeShip, {panel});
  EXPECT_EQ(panel->layer(), POP_Share::kHiddenLayer);
  EXPECT_TRUE(rig.popup()->m_model->ShowLeft.get());
  EXPECT_EQ(rig.events, Strings{"status 0"});
  rig.capture();
  EXPECT_EQ(panel->layer(), POP_Share::kUiLayer);
  // Mode 0 comes with the poster and mode 1 with the capture, in step with the panel's move to the
  // hidden layer and back.
  EXPECT_EQ(rig.events, (Strings{"status 0", "status 1"}));
}

TEST(SharePopup, OverTheBattleResultThePosterShowsTheBattlesPicture) {
  ShareRig rig;
  auto shot = std::make_shared<plat::ui::Image>();
  shot->name = "battle";
  // The picture travels as the opener's argument, wrapped in a Screenshot. The checks below
  // compare pointers, so the poster must show this very image and not a copy.
  rig.open(UiTag::BattleResult, {Screenshot(shot)});
  POP_Share& popup = *rig.popup();
  EXPECT_TRUE(popup.m_model->IsBattle.get());
  EXPECT_TRUE(popup.m_model->ShowScrren.get());
  ASSERT_NE(popup.m_shootScreen, nullptr);
  EXPECT_EQ(popup.m_shootScreen->mainTexture, shot);
  rig.capture();
  EXPECT_TRUE(popup.m_model->ShowShare.get());
  EXPECT_EQ(popup.m_shootScreen->mainTexture, shot) << "still on the poster behind the share panel";
  EXPECT_TRUE(rig.events.empty()) << "nothing below to give back";
}

TEST(SharePopup, AConfirmedShareClosesThePopupOnceAndLetsTheQueueGoOn) {
  ShareRig rig;
  rig.flags(true, false, false);
  rig.open(UiTag::MainScreen);
  rig.capture();
  // Drops the "main hidden" and "main shown" of opening and capturing, so the lists below start at
  // the share itself.
  rig.events.clear();
  ASSERT_EQ(rig.networks(), Strings{"WeChatMoments"});
  rig.popup()->m_model->PlatformList.at(0)->HandleShare();
  ASSERT_EQ(rig.host->calls().size(), 1u);
  EXPECT_EQ(rig.host->calls()[0].method, "handleShare");
  // "WeChatMoments," is 13 letters and a comma. The rest is left out of the comparison.
  EXPECT_EQ(rig.host->calls()[0].args.at(0).substr(0, 14), "WeChatMoments,");

  // The cancel comes first, so the request counted after "success" can only stem from the success.
  rig.share->ShareEffect("cancel");
  EXPECT_NE(rig.popup(), nullptr) << "a cancel leaves it open";
  EXPECT_EQ(rig.requests.count(3044, 1), 0u);
  rig.share->ShareEffect("success");
  EXPECT_EQ(rig.requests.count(3044, 1), 1u);
  testing_support::deliverReply(1278, testing_support::Bytes().b(true).text("").i32(0));
  rig.frame();
  EXPECT_EQ(rig.popup(), nullptr);
  // The order matters: the pop-up closes and releases the queue before the success note appears.
  EXPECT_EQ(rig.events, (Strings{"queue on", "toast Share_Success"}));
  EXPECT_FALSE(rig.share->curTexture()) << "the kept picture goes with the pop-up";
  // A second confirmation with the pop-up gone still brings its note, but must not release the
  // queue again.
  testing_support::deliverReply(1278, testing_support::Bytes().b(true).text("").i32(0));
  EXPECT_EQ(rig.events, (Strings{"queue on", "toast Share_Success", "toast Share_Success"})) << "closed once";
}

TEST(SharePopup, AClosePopupBeforeItsCaptureGivesTheScreenBackAndCancelsIt) {
  ShareRig rig;
  plat::GameObject* panel = rig.enterColonizeShip();
  ASSERT_NE(panel, nullptr);
  rig.open(UiTag::ColonizeShip, {panel});
  // The pop-up is closed while its capture is still pending, so closing has to do what the capture
  // would have done: return the panel to the interface layer and restore the status bar.
  rig.advance(0.5f);
  rig.popup()->ExitPage();
  EXPECT_EQ(panel->layer(), POP_Share::kUiLayer);
  // The list is exact: "status 1" comes twice before the queue is released.
  EXPECT_EQ(rig.events, (Strings{"status 0", "status 1", "status 1", "queue on"}));
  // The pop-up is gone, but time still runs past the delay, so a capture left pending would write
  // share.png now.
  rig.capture();
  EXPECT_FALSE(std::filesystem::exists(rig.data / "share.png")) << "no capture after the close";
  EXPECT_FALSE(rig.share->curTexture());
}

TEST(SharePopup, AClosePopupOverTheMainScreenBeforeItsCaptureShowsItAgain) {
  ShareRig rig;
  rig.open(UiTag::MainScreen);
  rig.popup()->ExitPage();
  // As above, time passes after the close. A capture that was still alive would add a second "main
  // shown" and write the file.
  rig.capture();
  EXPECT_EQ(rig.events, (Strings{"main hidden", "main shown", "queue on"}));
  EXPECT_FALSE(std::filesystem::exists(rig.data / "share.png"));
}

}  // namespace
