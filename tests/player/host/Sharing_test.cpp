/*
 * Tests the share service without its component. The host's package answer picks the share
 * targets, a share call joins its fields with the last screenshot's path, and reports from the
 * host or the server end in hooks. The hooks write to targets and events, so a test compares plain
 * values in the order things happened.
 */
#include "player/host/Sharing.h"

#include <gtest/gtest.h>

#include "platform/host/DesktopHost.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::Net::ByteBuffer;
using plat::HostCall;

class ShareTest : public ::testing::Test {
 protected:
  ShareTest() {
    ShareHooks hooks;
    hooks.setShareTargets = [this](bool w, bool q, bool b) { targets = {w, q, b}; };
    hooks.popWarning = [this](const std::string& k) { events.push_back("warning " + k); };
    hooks.popSuccess = [this](const std::string& k) { events.push_back("toast " + k); };
    hooks.sendShareSuccess = [this] { events.push_back("send 3044/1"); };
    hooks.broadcastShareSuccess = [this] { events.push_back("E_Share_Success"); };
    hooks.openItemCollection = [this](std::int32_t kind, const std::string& t, std::int32_t n) {
      events.push_back("items " + std::to_string(kind) + " " + t + " " + std::to_string(n));
    };
    hooks.openShareAR = [this] { events.push_back("share AR"); };
    // The host's package answers are matched against main.id and store.id, and /data is the folder
    // a screenshot's path starts with.
    share = std::make_unique<ShareManager>(host, ShareSettings{"http://link", "main.id", "store.id", "/data"}, hooks);
  }

  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  std::optional<std::array<bool, 3>> targets;
  std::vector<std::string> events;
  // Declared last and so destroyed first, while the fields its hooks write to still exist.
  std::unique_ptr<ShareManager> share;
};

TEST_F(ShareTest, PackageAnswerSetsTheTargets) {
  struct Case {
    const char* answer;
    std::optional<std::array<bool, 3>> targets;  // WeChat, QZone, Weibo
  };
  // An answer is a package name, a comma and a number. For main.id, 3 turns on all three targets
  // and 4 leaves WeChat off; store.id with 1 leaves QZone off as well. A number that is missing,
  // has other characters in it or is too large, such as 99999999999, refuses the answer.
  const std::vector<Case> cases = {
      {"main.id,3", std::array{true, true, true}},  {"main.id,4", std::array{false, true, true}},
      {"store.id,1", std::array{false, false, true}}, {"other,1", std::array{false, true, true}},
      {"main.id", std::nullopt},                    {"main.id,", std::nullopt},
      {"main.id,x3", std::nullopt},                 {"main.id,99999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so an empty value afterwards proves that the hook wasn't called.
    targets.reset();
    testing_support::LogCapture log;
    EXPECT_TRUE(host->inject("getPackageNameRSP", c.answer));
    EXPECT_EQ(targets, c.targets) << c.answer;
  }
  EXPECT_EQ(share->packageName(), "other");  // refused answers store nothing
}

TEST_F(ShareTest, ShareCallNeedsAScreenshotAndKeepsItsFields) {
  share->HandleShare("wechat");
  EXPECT_TRUE(host->calls().empty());
  // The fixture sets no captureScreen hook, so no image is made here; the name alone gives the
  // path, and result replaces battle.
  share->ScreenShoot("battle");
  share->ScreenShoot("result");
  share->HandleShare("wechat");
  EXPECT_EQ(host->calls(),
            (std::vector<HostCall>{{"handleShare", {"wechat,Kestrion,Kestrion,http://link,/data/result.png"}}}));
  host->clearCalls();
  testing_support::LogCapture log;
  // All fields go to the host as one text, where this comma would split the path. The share is
  // dropped, and it doesn't fall back to result.png.
  share->ScreenShoot("a,b");
  share->HandleShare("wechat");
  EXPECT_TRUE(host->calls().empty());
}

TEST_F(ShareTest, HostReportsAndServerAnswer) {
  // Not each report leaves an event: the effect "other" and the camera state "fail" add nothing.
  for (const char* effect : {"error", "success", "cancel", "other", ""}) host->inject("ShareEffect", effect);
  for (const char* state : {"fail", "success"}) host->inject("CameraState", state);
  EXPECT_EQ(events, (std::vector<std::string>{"warning Share_Failure", "send 3044/1", "warning Share_Cancellation",
                                              "share AR"}));
  events.clear();
  auto answer = [&](bool ok, const std::string& text, std::int32_t count) {
    ByteBuffer body;
    body.writeBool(ok);
    // The text and the count are in the body only after a true flag; a false answer is the flag
    // alone.
    if (ok) {
      body.writeUTF(text);
      body.writeInt(count);
    }
    body.setPosition(0);
    share->OnShareResult(body);
  };
  // A true answer is broadcast first. Then a count of 2 opens the item window, while a count of 0
  // shows the toast in its place. A false answer shows the toast without a broadcast.
  answer(true, "T", 2);
  answer(true, "T", 0);
  answer(false, "", 0);
  EXPECT_EQ(events, (std::vector<std::string>{"E_Share_Success", "items 3 T 2", "E_Share_Success",
                                              "toast Share_Success", "toast Share_Success"}));
}

}  // namespace
