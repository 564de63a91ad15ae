/*
 * Drives the share component through its boot slot: attaching it publishes the service, asks the
 * host for the package name and registers a handler for the share reply, and destroying its object
 * takes back the service and the handler. The fixture resets the static handler and boot
 * registries before and after each test, so no registration carries over.
 */
#include "player/host/JShareManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/GeneralManager.h"
#include "core/boot/BootComponents.h"
#include "platform/core/Engine.h"
#include "platform/host/DesktopHost.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::Net::ByteBuffer;

class JShareManagerTest : public ::testing::Test {
 protected:
  JShareManagerTest() {
    GeneralManager::ResetForTests();
    BootComponents::ResetForTests();
    ShareHooks hooks;
    hooks.popSuccess = [this](const std::string& text) { toasts.push_back(text); };
    share = std::make_shared<ShareManager>(host, ShareSettings{}, hooks);
  }
  ~JShareManagerTest() override {
    BootComponents::ResetForTests();
    GeneralManager::ResetForTests();
  }

  // Plays the server's part: finds the registered handler and gives it a body holding only false,
  // which ends in the Share_Success toast.
  static void deliverShareResult() {
    ByteBuffer body;
    body.writeBool(false);
    // Writing moves the position forward, so it goes back to 0 for the handler to read from the
    // start.
    body.setPosition(0);
    auto handler = GeneralManager::FindHandler(JShareManager::kShareResultReply);
    ASSERT_TRUE(handler);
    handler(JShareManager::kShareResultReply, body);
  }

  testing_support::LogCapture log;
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  std::shared_ptr<ShareManager> share;
  std::vector<std::string> toasts;
};

TEST_F(JShareManagerTest, BootSlotAsksThePackageAndTakesTheShareResultWhileItLives) {
  ASSERT_TRUE(RegisterShareBootComponent(share));
  testing_support::Harness h;
  plat::GameObject& boot = h.engine().CreateObject("Boot");
  BootComponents::AttachTo("JShareManager", boot);
  EXPECT_EQ(JShareManager::shareManager(), share.get());
  EXPECT_EQ(host->calls(), (std::vector<plat::HostCall>{{"handleGetPackageName", {}}}));
  deliverShareResult();
  EXPECT_EQ(toasts, std::vector<std::string>{"Share_Success"});

  // A second copy neither replaces the first nor asks again.
  boot.AddComponent<JShareManager>(share);
  // A frame passes so that a request made by the copy on starting would show up in the count.
  h.frames(1);
  EXPECT_EQ(host->calls().size(), 1u);
  EXPECT_EQ(JShareManager::shareManager(), share.get());

  // No frame runs after this, so the component's clean-up has to happen within the call.
  h.engine().DestroyImmediate(boot);
  EXPECT_EQ(JShareManager::shareManager(), nullptr);
  EXPECT_FALSE(GeneralManager::FindHandler(JShareManager::kShareResultReply)) << "the reply goes with the component";
}

}  // namespace
