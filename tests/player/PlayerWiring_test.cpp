/*
 * Checks what installing the player wiring connects: boot components, the manager registry,
 * answers from the host platform, the report popup's hooks and the request sender. Each test
 * installs the wiring with a recording desktop host, triggers one path from outside and looks at
 * the other end. The registries involved are process-wide, so the fixture clears them before and
 * after every test.
 */
#include "player/PlayerWiring.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/boot/BootComponents.h"
#include "core/boot/ProcessServices.h"
#include "core/tools/HostTools.h"
#include "platform/core/Engine.h"
#include "platform/host/DesktopHost.h"
#include "player/CommonManager.h"
#include "player/PlayerServices.h"
#include "player/host/JShareManager.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayerFeaturesStub.h"
#include "ui/popups/PopupOpeners.h"

namespace {

class PlayerWiringTest : public ::testing::Test {
 protected:
  PlayerWiringTest() { reset(); }
  ~PlayerWiringTest() override { reset(); }
  static void reset() {
    BootComponents::ResetForTests();
    GeneralManager::ResetForTests();
    PopupOpeners::ResetForTests();
    playerServices() = PlayerServices{};
    setProcessServices({});
  }

  testing_support::LogCapture log;
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
};

TEST_F(PlayerWiringTest, FillsTheBootSlots) {
  std::vector<std::string> signIns;
  // The last field receives the platform sign-in's answer as raw text; here it just collects what
  // arrives.
  ASSERT_TRUE(InstallPlayerWiring({host, {}, {}, [&](const std::string& text) { signIns.push_back(text); }}));
  GeneralManager::InitManager();
  EXPECT_NE(GeneralManager::FindManager("PushMessageManager"), nullptr) << "the push manager's registry entry";

  testing_support::Harness h;
  plat::GameObject& boot = h.engine().CreateObject("Boot");
  BootComponents::AttachTo("PushMessage", boot);
  BootComponents::AttachTo("JShareManager", boot);
  BootComponents::AttachTo("GoogleServiceHandle", boot);
  h.frames(1);
  // The object was created as "Boot"; attaching the components has renamed it.
  EXPECT_EQ(boot.name(), "PushMessage");
  // The platform sign-in's answer reaches the login through the boot component.
  EXPECT_TRUE(host->inject("GooglePlayLoginSuccessCallBack", "u1,Ace"));
  EXPECT_EQ(signIns, std::vector<std::string>{"u1,Ace"});
  EXPECT_NE(JShareManager::shareManager(), nullptr);
  // The whole list is compared, so an extra host call, a missing one or a different order fails.
  EXPECT_EQ(host->calls(), (std::vector<plat::HostCall>{{"handleGetPackageName", {}},
                                                        {"judgeNeedSetAnchor", {}},
                                                        {"ClearLocalNotifications", {}}}));
}

// The host's answer to the anchor question reaches the panels that ask the tool functions.
TEST_F(PlayerWiringTest, TheHostsAnchorAnswerReachesTheToolFunctions) {
  ASSERT_TRUE(InstallCommonManager());
  ASSERT_TRUE(InstallPlayerWiring({host, {}, {}, {}}));
  GeneralManager::InitManager();
  EXPECT_FALSE(HostTools::JudgeNeedSetAnchor()) << "false until the host answers";
  EXPECT_TRUE(host->inject("JudgeNeedSetAnchorRsp", "true"));
  EXPECT_TRUE(HostTools::JudgeNeedSetAnchor());
  // The second answer shows that the value follows the host each time and does not stick after the
  // first "true".
  EXPECT_TRUE(host->inject("JudgeNeedSetAnchorRsp", "false"));
  EXPECT_FALSE(HostTools::JudgeNeedSetAnchor());
}

// The camp war's id is registered before or after this wiring; the report reads it when sent.
TEST_F(PlayerWiringTest, AReportCarriesTheCampWarIdWhicheverWasInstalledFirst) {
  struct Case {
    bool campWarFirst;
    const char* warId;
  };
  // The two ids differ, so a value left over from the first pass cannot satisfy the second.
  for (const Case c : {Case{true, "W1"}, Case{false, "W2"}}) {
    reset();
    // Optional, so that the stub can be created either before or after the wiring is installed. It
    // is destroyed at the end of each pass, before the next reset.
    std::optional<testing_support::PlayerFeaturesStub> features;
    const auto campWar = [&] {
      features.emplace();
      // Copies the id into the closure, so the hook does not depend on the loop variable.
      features->galaxyWarId = [id = std::string(c.warId)] { return id; };
    };
    if (c.campWarFirst) campWar();
    InstallPlayerWiring({host, {}, {}, {}});
    if (!c.campWarFirst) campWar();
    ASSERT_TRUE(PopupOpeners::Hooks().report) << c.warId;
    // The hooks are fetched only after both sides are installed. When the wiring comes first, W2
    // can appear only if the id is looked up at this point or later, not captured during
    // installation.
    const ReportPopupHooks report = PopupOpeners::Hooks().report();
    ASSERT_TRUE(report.galaxyWarId) << c.warId;
    EXPECT_EQ(report.galaxyWarId(), c.warId);
  }
  reset();
  InstallPlayerWiring({host, {}, {}, {}});
  // Even without a camp war the hook is set and can be called; it answers with an empty text.
  EXPECT_EQ(PopupOpeners::Hooks().report().galaxyWarId(), "") << "no camp war: no id";
}

TEST_F(PlayerWiringTest, RequestsWithoutANetworkPumpAreDroppedWithAWarning) {
  Corvane::Net::ByteBuffer payload;
  payload.writeShort(3015);
  // No pump exists in this test, so the call has to return normally and leave exactly one warning,
  // without throwing or keeping quiet.
  ClientRequestSender()(payload, 3015, 14);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "network pump is not running"), 1);
}

}  // namespace
