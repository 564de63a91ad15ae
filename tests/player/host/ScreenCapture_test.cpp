// The share service's screenshot: a solid image of the screen's size written as PNG,
// kept and announced one frame after it was asked for.
#include "player/host/ScreenCapture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/host/DesktopHost.h"
#include "platform/ui/Screen.h"
#include "player/host/JShareManager.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// A PNG read back as packed RGB bytes. The other fields count only when ok is true.
struct ReadBack {
  bool ok = false;
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

// Reads in libpng's two steps: the first takes the header, the second decodes the pixels into a
// buffer the caller provides. A file that can't be opened gives ok false and sizes of 0.
ReadBack readPng(const std::filesystem::path& path) {
  ReadBack out;
  png_image png{};
  // libpng refuses an image whose version isn't set, and expects the remaining fields to start at
  // zero, as png{} makes them.
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return out;
  png.format = PNG_FORMAT_RGB;
  // The size depends on the format, so the format has to be set first. A 64 by 40 image in RGB
  // takes 7680 bytes.
  out.rgb.resize(PNG_IMAGE_SIZE(png));
  // A row stride of 0 means rows follow each other without gaps, which the byte-by-byte check
  // relies on.
  out.ok = png_image_finish_read(&png, nullptr, out.rgb.data(), 0, nullptr) != 0;
  out.width = static_cast<int>(png.width);
  out.height = static_cast<int>(png.height);
  png_image_free(&png);
  return out;
}

// Runs the share component with the real capture function in an engine, and notes each announced
// shot with the frame it arrived in, so a test can compare that with the frame of the request.
// Files go to a temporary folder that belongs to the one test.
class ScreenCaptureTest : public ::testing::Test {
 protected:
  ScreenCaptureTest() {
    GeneralManager::ResetForTests();
    // The sides differ, so an image with width and height swapped would fail the size checks.
    plat::ui::Screen::setSize(64, 40);
    ShareHooks hooks;
    hooks.captureScreen = CaptureScreenOnShareComponent;
    share = std::make_shared<ShareManager>(host, ShareSettings{"", "", "", dir.path().string()}, hooks);
    h.engine().CreateObject("Boot").AddComponent<JShareManager>(share);
    // Lets the component start before a shot is asked for.
    h.frames(1);
    heard = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_ScreenShoot_Suc, Listener<Screenshot>(this, "shot", [this](const Screenshot& image) {
          shots.push_back({h.engine().time().frameCount(), image});
        })));
  }
  ~ScreenCaptureTest() override {
    // The listener captures this, so it is dropped first, while shots and the engine still exist.
    heard.reset();
    // The screen size is static and would otherwise carry over into later tests in the same
    // process.
    plat::ui::Screen::setSize(960, 640);
    GeneralManager::ResetForTests();
  }

  // Asks for a shot during a frame's Update, as a button command would, and answers that frame.
  std::int64_t shootDuringFrame(const std::string& name) {
    // Arms the asker and then runs one frame, in which its Update makes the request. The shot
    // itself isn't there yet on return; the caller has to run another frame.
    asker->name = name;
    asker->share = share.get();
    h.frames(1);
    return asker->askedAt;
  }

  // Asks once per arming: a non-null share is the trigger, and clearing it after the request keeps
  // later frames from asking again.
  struct Asker : plat::Behaviour {
    std::string name;
    ShareManager* share = nullptr;
    std::int64_t askedAt = 0;
    void Update() override {
      if (!share) return;
      // Read inside Update, so it is the number of the very frame that makes the request.
      askedAt = plat::Engine::current().time().frameCount();
      share->ScreenShoot(name);
      share = nullptr;
    }
  };

  testing_support::LogCapture log;
  testing_support::TempDir dir;
  testing_support::Harness h;
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  std::shared_ptr<ShareManager> share;
  // Needs h, so h has to be declared above it. The pointer doesn't own the component.
  Asker* asker = &h.engine().CreateObject("Asker").AddComponent<Asker>();
  Messenger::Subscription heard;
  std::vector<std::pair<std::int64_t, Screenshot>> shots;
};

TEST_F(ScreenCaptureTest, TheShotIsWrittenKeptAndAnnouncedExactlyOneFrameLater) {
  const std::int64_t asked = shootDuringFrame("share");
  EXPECT_TRUE(shots.empty()) << "the image is only taken at the end of the frame";
  EXPECT_EQ(share->curTexture(), nullptr);
  h.frames(1);
  const std::string path = (dir.path() / "share.png").string();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].first, asked + 1);
  ASSERT_NE(share->curTexture(), nullptr);
  EXPECT_EQ(shots[0].second, share->curTexture()) << "the event carries the image the service keeps";
  EXPECT_EQ(shots[0].second->name, "share.png");
  EXPECT_EQ(share->curTexture()->width, 64);
  EXPECT_EQ(share->curTexture()->height, 40);
  EXPECT_EQ(share->imagePath(), path);

  const ReadBack png = readPng(path);
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 64);
  EXPECT_EQ(png.height, 40);
  ASSERT_EQ(png.rgb.size(), 64u * 40u * 3u);
  for (std::size_t i = 0; i < png.rgb.size(); ++i) {
    // kFill has one value per colour channel, so byte i belongs to channel i % 3: byte 4 is the
    // green of the second pixel.
    ASSERT_EQ(png.rgb[i], screen_capture::kFill[i % 3]) << "byte " << i;
  }
  // Further frames without a request must not announce the shot again.
  h.frames(3);
  EXPECT_EQ(shots.size(), 1u);

  // A second shot replaces the file and the kept image; forgetting drops the image only.
  plat::ui::Screen::setSize(20, 10);
  shootDuringFrame("share");
  h.frames(1);
  EXPECT_EQ(readPng(path).width, 20);
  EXPECT_EQ(share->curTexture()->width, 20);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[1].second, share->curTexture());
  share->forgetScreenshot();
  EXPECT_EQ(share->curTexture(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(ScreenCaptureTest, AFailedWriteLogsAndRaisesNothing) {
  std::filesystem::remove_all(dir.path());
  // Creates a folder named share.png, so the file can't be opened for writing, whatever rights the
  // user running the test has.
  dir.write("share.png/inside", "a folder where the file should go");
  shootDuringFrame("share");
  h.frames(2);
  EXPECT_TRUE(shots.empty());
  EXPECT_EQ(share->curTexture(), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "screenshot not saved"), 1);
}

TEST_F(ScreenCaptureTest, NamesThatLeaveTheDataFolderAreRefused) {
  // Refuses more than paths that climb out: sub/share would stay below the data folder and is
  // still turned down, like the absolute path.
  for (const char* name : {"", "../share", "sub/share", "/tmp/share"}) {
    shootDuringFrame(name);
    h.frames(2);
    EXPECT_TRUE(shots.empty()) << name;
  }
  EXPECT_EQ(log.count(plat::LogLevel::Error, "screenshot refused"), 4);
  // A refused name leaves no path behind, so a later share can't pick one up.
  EXPECT_TRUE(share->imagePath().empty());
  EXPECT_TRUE(dir.files().empty());
}

TEST(ScreenCapture, AMalformedImageIsNotWritten) {
  testing_support::TempDir dir;
  plat::ui::Image image;
  image.width = 4;
  image.height = 4;
  // Sixteen pixels need 48 bytes even at three a pixel, so 10 can't match the stated size.
  image.bytes = std::string(10, '\0');
  // The result holds a value when writing failed, so has_value() means an error here.
  EXPECT_TRUE(screen_capture::WritePng(dir / "x.png", image).has_value());
  EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

}  // namespace
