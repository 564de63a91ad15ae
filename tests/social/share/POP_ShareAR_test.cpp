// The AR share pop-up: opened by the host's camera state over the screen below, what it
// hides there and gives back, the photo through three render targets into "ARShare.png"
// and the share panel, the buttons and tips around it, and the recording clock.
#include "social/share/POP_ShareAR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Texture.h"
#include "tests/social/share/ShareRig.h"

namespace {

using share_testing::ShareRig;
using share_testing::UiTag;
using Strings = std::vector<std::string>;

// The width and height in a PNG file's header.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
  // A PNG opens with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type, so
  // the width starts at byte 16 and the height at byte 20. The first 24 bytes are therefore
  // enough.
  std::ifstream in(file, std::ios::binary);
  // Zeroed first, so a missing or shortened file gives zeros for the bytes it lacks instead of
  // whatever was on the stack.
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // PNG stores its numbers with the highest byte first: 00 00 04 38 gives 4 * 256 + 56 = 1080.
  auto be = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
  return {be(16), be(20)};
}

// Whether the calls appear in the log in this order (others may come between).
bool inOrder(const Strings& log, const Strings& calls) {
  auto at = log.begin();
  for (const std::string& call : calls) {
    // The search goes on from the last match, not from the start, so a call listed twice must also
    // be logged twice.
    at = std::find(at, log.end(), call);
    if (at == log.end()) return false;
    ++at;
  }
  return true;
}

// The test runs with the bar shown and with it hidden. With a shown bar alone, a pop-up that
// switched the bar on at every close would pass.
TEST(ShareARPopup, TheCameraStateOpensItOverTheScreenAndClosingGivesTheScreenBack) {
  for (const bool barShown : {true, false}) {
    SCOPED_TRACE(barShown ? "status bar shown" : "status bar hidden");
    ShareRig rig;
    rig.manager->Enter(UiTag::MainScreen);
    rig.frame();
    auto* below = rig.panelComponent<testing_support::Probe_View>(UiTag::MainScreen);
    ASSERT_NE(below, nullptr);
    // This must come before the pop-up opens, since the state at that moment is the one that
    // closing has to restore.
    rig.statusBar->SetActive(barShown);

    rig.host->inject("CameraState", "fail");
    rig.host->inject("CameraState", "later");
    EXPECT_EQ(rig.arPopup(), nullptr) << "only \"success\" opens it";
    rig.host->inject("CameraState", "success");
    POP_ShareAR* popup = rig.arPopup();
    // A failed ASSERT leaves the test here, which keeps the dereferences below from running on
    // null.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject().parent(), rig.overlayRoot);
    EXPECT_FALSE(below->model->UIState()) << "the screen below is hidden";
    EXPECT_FALSE(rig.statusBar->activeSelf());
    ASSERT_NE(popup->m_ARCameraObject, nullptr);
    EXPECT_TRUE(popup->m_ARCameraObject->activeSelf()) << "the AR view runs";
    const POP_ShareAR_Model& m = *popup->m_Model;
    EXPECT_TRUE(m.RightBtn.get());
    EXPECT_TRUE(m.RightShootIcon.get());
    EXPECT_TRUE(m.TopTips.get());
    EXPECT_TRUE(m.IsLanguageChinese.get());
    EXPECT_FALSE(m.ShowShare.get());

    // The bar is already hidden by now. If this second show stored its state again, the pop-up
    // would remember "hidden", and the final check would fail in the pass where the bar was shown.
    popup->show({});
    EXPECT_FALSE(rig.statusBar->activeSelf()) << "a second show remembers nothing new";
    rig.arCommand("OnBtnBackClicked");
    // A frame passes before the pop-up is looked up again. From here on neither popup nor m is
    // used, only the screen below and the bar.
    rig.frame();
    EXPECT_EQ(rig.arPopup(), nullptr);
    EXPECT_TRUE(below->model->UIState());
    EXPECT_EQ(rig.statusBar->activeSelf(), barShown) << "as it was before the pop-up";
  }
}

TEST(ShareARPopup, APhotoCombinesThreeTargetsAndReachesTheSharePanel) {
  for (const AccountPlatform channel : {AccountPlatform::Brightmoor, AccountPlatform::Qlm}) {
    SCOPED_TRACE(static_cast<int>(channel));
    ShareRig rig;
    GameComponent::AccountPLATFORM_TYPE = channel;
    // The order is WeChat, Weibo, QZone. With the middle flag off, the list expected below has to
    // close the gap and hold two entries.
    rig.flags(true, false, true);
    rig.host->inject("CameraState", "success");
    POP_ShareAR& popup = *rig.arPopup();
    POP_ShareAR_Model& m = *popup.m_Model;
    EXPECT_EQ(m.IsLanguageChinese.get(), channel != AccountPlatform::Qlm);
    // This has a lasting effect: after the share panel is left, the other controls return but the
    // top tip does not.
    Messenger::Broadcast(EGameEvent::E_ShowShip_Success);
    EXPECT_FALSE(m.TopTips.get()) << "the ship stands";

    // The log is emptied here so that the sequence checked below can only come from the photo.
    plat::RenderLog::clear();
    rig.arCommand("OnBtnShootClicked");
    // The photo is spread over several frames; by the end of the third its file is written and the
    // share panel is open.
    rig.h.frames(3);
    EXPECT_FALSE(m.RightBtn.get());
    EXPECT_FALSE(m.TopTips.get());
    EXPECT_FALSE(m.BottomTips.get());
    EXPECT_FALSE(m.IsShowWaterMark.get()) << "on for the photo's frame only";
    const Strings log = plat::RenderLog::calls();
    const std::string size = std::to_string(plat::ui::Screen::width()) + "x" + std::to_string(plat::ui::Screen::height());
    auto rt = [&](int n) { return "RT " + std::to_string(n) + " " + size; };
    // Targets are numbered in the order they are rented. The AR camera draws into 1, the interface
    // camera into 2, and the material joins them in 3. A fourth is rented just to read the pixels
    // back and is returned at once, while 1 to 3 stay with the pop-up.
    EXPECT_TRUE(inOrder(log, {"rent " + rt(1), "rent " + rt(2), "rent " + rt(3), "activate " + rt(1),
                              "clear " + rt(1) + " depth colour", "render ARCamera -> " + rt(1), "activate " + rt(2),
                              "clear " + rt(2) + " depth colour", "render TopCamera -> " + rt(2), "activate screen",
                              "blit " + rt(1) + " -> " + rt(3) + " with ShareARCombine", "rent " + rt(4),
                              "blit " + rt(3) + " -> " + rt(4), "activate " + rt(4), "read " + size + " from " + rt(4),
                              "apply", "activate screen", "give back " + rt(4)}))
        << testing::PrintToString(log);
    // The blit's log entry names its source, its destination and the material, but not the
    // overlay, so the use of target 2 has to be checked on the material itself.
    EXPECT_EQ(popup.CombineMaterial->GetTexture("_OverlayTex"), rt(2));
    EXPECT_EQ(popup.m_ARCamera->targetTexture, nullptr) << "detached after the photo";

    const std::filesystem::path file = rig.data / "ARShare.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(pngSize(file), std::make_pair(plat::ui::Screen::width(), plat::ui::Screen::height()));
    EXPECT_TRUE(m.ShowShare.get());
    // Both channels give the same two networks here, whereas the poster pop-up offers Facebook
    // alone on the Qlm channel.
    EXPECT_EQ(ShareRig::keys(m.PlatformList), (Strings{"WeChatMoments", "QZone"})) << "flags only, never Facebook";
    EXPECT_EQ(m.ShareAwardTips.get(), channel == AccountPlatform::Qlm ? "QuillmereShareAwardTips" : "shareAwardTips");
    ASSERT_NE(popup.m_texture, nullptr);
    EXPECT_EQ(popup.m_texture->mainTexture, rig.share->curTexture());
    m.PlatformList.at(0)->HandleShare();
    ASSERT_EQ(rig.host->calls().size(), 1u);
    EXPECT_EQ(rig.host->calls()[0].method, "handleShare");
    // The argument is one string that holds more than the path, so the test searches in it instead
    // of comparing the whole.
    EXPECT_NE(rig.host->calls()[0].args.at(0).find(file.string()), std::string::npos) << "the photo is what is shared";

    rig.arCommand("ExitPage");
    EXPECT_FALSE(m.ShowShare.get());
    EXPECT_TRUE(m.RightBtn.get());
    EXPECT_TRUE(m.BottomTips.get());
    EXPECT_FALSE(m.TopTips.get()) << "the top tip stays away once the ship stands";

    // Taken after the first photo, when the read-back target has already been returned. An equal
    // count afterwards means that the second photo got by with the targets that already existed.
    const std::size_t made = plat::RenderTexture::madeCount();
    rig.arCommand("OnBtnShootClicked");
    rig.h.frames(3);
    EXPECT_EQ(plat::RenderTexture::madeCount(), made) << "a second photo rents no new targets";
    EXPECT_EQ(plat::RenderTexture::temporaryCount(), 3u);
    // hide() is called directly and no frame follows, so the pop-up's members can still be read
    // below.
    popup.hide();
    EXPECT_EQ(plat::RenderTexture::temporaryCount(), 0u) << "all three given back";
    EXPECT_EQ(popup.m_GameScreenShotTexture, nullptr);
    EXPECT_EQ(popup.m_UIScreenShotTexture, nullptr);
    EXPECT_EQ(popup.m_FinalShotTexture, nullptr);
    EXPECT_FALSE(popup.m_ARCameraObject->activeSelf());
  }
}

// The first part closes the pop-up one frame into the photo; the second hands the share service
// names that would lead out of the data folder's top level.
TEST(ShareARPopup, ClosingDuringAPhotoOrABadNameWritesNothing) {
  {
    ShareRig rig;
    rig.host->inject("CameraState", "success");
    rig.arCommand("OnBtnShootClicked");
    rig.frame();
    rig.arCommand("OnBtnBackClicked");
    // These are as many frames as a whole photo is given in the test above, so one that had
    // survived the close would have written its file by now.
    rig.h.frames(3);
    EXPECT_EQ(rig.arPopup(), nullptr);
    EXPECT_EQ(plat::RenderTexture::temporaryCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(rig.data / "ARShare.png"));
  }
  // A fresh rig brings its own data folder, so the emptiness check below sees nothing from the
  // first part.
  ShareRig rig;
  rig.host->inject("CameraState", "success");
  for (const char* name : {"../ARShare", "a/b", ""}) {
    rig.share->ARShoot(plat::Texture2D(16, 16, plat::TextureFormat::RGBA32, false), name);
  }
  EXPECT_EQ(rig.share->imagePath(), "");
  EXPECT_FALSE(rig.arPopup()->m_Model->ShowShare.get()) << "nothing announced";
  EXPECT_TRUE(std::filesystem::is_empty(rig.data.path()));
  EXPECT_TRUE(rig.log.contains("is not a plain file name"));
}

TEST(ShareARPopup, TheModesHelpAndRecordingClock) {
  struct Clock {
    std::int32_t seconds;
    const char* text;
  };
  // Minutes are not carried into hours, and two digits are only the least width: 6000 / 60 = 100
  // gives "100:00".
  for (const Clock& c : {Clock{0, "00:00"}, Clock{59, "00:59"}, Clock{60, "01:00"}, Clock{6000, "100:00"}}) {
    EXPECT_EQ(POP_ShareAR::RecordClock(c.seconds), c.text);
  }

  ShareRig rig;
  rig.host->inject("CameraState", "success");
  POP_ShareAR& popup = *rig.arPopup();
  POP_ShareAR_Model& m = *popup.m_Model;
  rig.arCommand("OnBtnInfoClicked");
  EXPECT_TRUE(m.HelpWindow.get());
  EXPECT_FALSE(m.RightBtn.get() || m.TopTips.get() || m.BottomTips.get());
  rig.arCommand("ExitHelpWindow");
  EXPECT_FALSE(m.HelpWindow.get());
  EXPECT_TRUE(m.RightBtn.get() && m.TopTips.get() && m.BottomTips.get()) << "no ship yet: the top tip too";

  rig.arCommand("OnTypeRecordClicked");
  EXPECT_FALSE(m.RightShootIcon.get());
  ASSERT_NE(popup.m_ShootLabel, nullptr);
  ASSERT_NE(popup.m_RecordLabe, nullptr);
  // The size marks the chosen mode: 60 for the active label, 25 for the other. Going back to
  // photos swaps them again.
  EXPECT_EQ(popup.m_ShootLabel->fontSize, 25);
  EXPECT_EQ(popup.m_RecordLabe->fontSize, 60);
  EXPECT_EQ(popup.m_RecordLabe->color, (plat::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  // The same button as for a photo; the mode chosen above makes it start a recording.
  rig.arCommand("OnBtnShootClicked");
  EXPECT_FALSE(m.RightBtn.get());
  EXPECT_TRUE(m.RightRecord.get());
  // Unlike in a photo, where it is on for a single frame, the watermark stays on until the
  // recording stops.
  EXPECT_TRUE(m.IsShowWaterMark.get());
  ASSERT_NE(popup.m_RecordTimeLabe, nullptr);
  EXPECT_EQ(popup.m_RecordTimeLabe->text, "00:00");
  // The clock shows whole seconds and drops the rest: 61.5 gives 61, so "01:01", where rounding up
  // would give "01:02".
  rig.advance(61.5f);
  EXPECT_EQ(popup.m_RecordTimeLabe->text, "01:01");
  EXPECT_EQ(plat::RenderTexture::madeCount(), 0u) << "recording takes no photo";

  rig.arCommand("OnBtnRecodStopClicked");
  EXPECT_FALSE(popup.recording());
  EXPECT_FALSE(m.RightRecord.get());
  EXPECT_FALSE(m.IsShowWaterMark.get());
  EXPECT_TRUE(m.ShowSave.get());
  // A clock still running would have reached 64.5 seconds and show "01:04".
  rig.advance(3.0f);
  EXPECT_EQ(popup.m_RecordTimeLabe->text, "01:01") << "the clock stopped";
  // Stopping leads to the save panel first; the buttons and tips are expected back once that is
  // left.
  rig.arCommand("ExitSave");
  EXPECT_FALSE(m.ShowSave.get());
  EXPECT_TRUE(m.RightBtn.get() && m.TopTips.get() && m.BottomTips.get());

  rig.arCommand("OnTypeShootClicked");
  EXPECT_TRUE(m.RightShootIcon.get());
  EXPECT_EQ(popup.m_ShootLabel->fontSize, 60);
  EXPECT_EQ(popup.m_RecordLabe->color, plat::Color::white);

  // A share the server confirms closes the pop-up, as its back button does.
  rig.share->ShareEffect("success");
  EXPECT_EQ(rig.requests.count(3044, 1), 1u);
  // The server's answer to 3044/1 is delivered by hand, since the rig merely records requests.
  testing_support::deliverReply(1278, testing_support::Bytes().b(true).text("").i32(0));
  rig.frame();
  EXPECT_EQ(rig.arPopup(), nullptr);
  EXPECT_TRUE(rig.statusBar->activeSelf());
}

}  // namespace
