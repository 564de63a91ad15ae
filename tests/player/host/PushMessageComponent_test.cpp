/*
 * Attaches the push component to an engine object and follows its host calls through start-up and
 * two pauses, one before and one after the game has loaded.
 */
#include "player/host/PushMessageComponent.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/host/DesktopHost.h"
#include "tests/support/Harness.h"

namespace {

using plat::HostCall;

TEST(PushMessageComponent, NamesItsObjectAndFollowsPauseOnlyInTheGame) {
  auto host = std::make_shared<plat::DesktopHost>();
  auto manager = std::make_shared<PushMessageManager>(host, PushHooks{});
  // Captured by reference below, so changing it later changes what the component sees at the next
  // pause.
  bool loadOver = false;
  testing_support::Harness h;
  plat::GameObject& boot = h.engine().CreateObject("Boot");
  boot.AddComponent<PushMessage>(manager, PushComponentFacts{[] { return true; }, [&] { return loadOver; }});
  h.frames(1);
  EXPECT_EQ(boot.name(), "PushMessage");
  EXPECT_EQ(host->calls(), (std::vector<HostCall>{{"judgeNeedSetAnchor", {}}, {"ClearLocalNotifications", {}}}));

  host->clearCalls();
  h.pause(5);
  EXPECT_TRUE(host->calls().empty());  // still on the login screen

  loadOver = true;
  // One call covers both going away and coming back: the first schedules the reminder, the second
  // clears it.
  h.pause(5);
  EXPECT_EQ(host->calls(), (std::vector<HostCall>{{"AddLocalNotification", {"Kestrion,ResourcesReceive,21600"}},
                                                  {"ClearLocalNotifications", {}}}));
}

}  // namespace
