/*
 * Checks the list of names the host may call and the dispatcher that passes those calls to
 * handlers. A name outside the list is refused both when dispatched and when a handler is
 * registered. A handler lives as long as the subscription returned for it, and the later tests
 * change subscriptions, or the dispatcher itself, while a delivery is running. Refusals and
 * handler exceptions are checked through captured log entries.
 */
#include "platform/host/HostCallbacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/HostEntryPoints.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::LogLevel;
using testing_support::LogCapture;

TEST(HostEntryPoints, ListsExactlyTheHostsCallbacks) {
  const std::vector<std::string_view> expected = {"DoLogout",       "DoExitGame",           "QuickChangeAcountSuc",
                                                  "PopWarning",     "ClearBattleSrc",       "GetVerifySuccuess_RSP",
                                                  "HideInputKey",   "SendAppsFlyerInfo",
                                                  "JudgeNeedSetAnchorRsp", "getPackageNameRSP", "ShareEffect", "CameraState",
                                                  "GooglePlayLoginSuccessCallBack", "GooglePlayLoginFailedCallBack",
                                                  "SetPlatform", "SetQuick", "SetIDFA", "SetSerialNumber", "QuickLoginSuc",
                                                  "MuMuLoginSuc", "WeChatLoginSuccessCallBack", "WeChatLoginFailedCallBack",
                                                  "ExpireFailed", "SetPlayerAccountInfo", "PopInfo",
                                                  "GetPurchaseID", "PopGooglePayWarning",
                                                  "IOSGameGameCenterVerifySuccess", "IOSGameGameCenterVerifyFail",
                                                  "GetGoogleLoginInfo", "SetGoodsPrice"};
  // Compared as a whole sequence, so an added, missing, renamed or reordered entry fails.
  auto listed = plat::hostEntryPoints();
  EXPECT_EQ(std::vector<std::string_view>(listed.begin(), listed.end()), expected);
  // Matching is exact: a change of case, a trailing space or one extra letter makes a different
  // name.
  for (std::string_view name : {"", "dologout", "DoLogout ", "SendMessage", "Destroy", "QuickChangeAccountSuc"})
    EXPECT_FALSE(plat::isHostEntryPoint(name)) << name;
}

TEST(HostCallbacks, OnlyListedEntryPointsAreDispatched) {
  plat::HostCallbacks callbacks;
  std::vector<std::string> got;
  auto sub = callbacks.on("PopWarning", [&](const std::string& text) { got.push_back(text); });
  LogCapture log;

  EXPECT_TRUE(callbacks.dispatch("PopWarning", "careful"));
  EXPECT_TRUE(callbacks.dispatch("DoLogout", "ignored"));  // listed, no handler: no effect
  EXPECT_FALSE(callbacks.dispatch("Quit", "x"));
  EXPECT_FALSE(callbacks.dispatch("popwarning", "x"));
  // One byte over the limit, on a listed name that has a handler, so only the length can be the
  // reason for refusal.
  EXPECT_FALSE(callbacks.dispatch("PopWarning", std::string(plat::kMaxHostArgumentBytes + 1, 'a')));
  EXPECT_EQ(got, std::vector<std::string>{"careful"});
  // These two are "Quit" and "popwarning"; the oversized argument has its own message, and the
  // listed name without a handler causes no warning.
  EXPECT_EQ(log.count(LogLevel::Warning, "unknown entry point"), 2);
  EXPECT_EQ(log.count(LogLevel::Warning, "longer than"), 1);

  // Handlers cannot be hung on a name the host is not allowed to call.
  auto refused = callbacks.on("Quit", [&](const std::string&) { got.push_back("quit"); });
  // A refused registration still returns a subscription, but an inactive one, so callers can test
  // it.
  EXPECT_FALSE(refused.active());
  EXPECT_EQ(log.count(LogLevel::Error, "not a host entry point"), 1);
  EXPECT_FALSE(callbacks.dispatch("Quit", ""));
  EXPECT_EQ(got.size(), 1u);
}

TEST(HostCallbacks, HandlersRunInOrderAndGoWithTheirSubscription) {
  plat::HostCallbacks callbacks;
  std::vector<std::string> calls;
  auto a = callbacks.on("DoLogout", [&](const std::string&) { calls.push_back("a"); });
  // Placed between two working handlers to show that its exception is caught and logged and that
  // the third handler still runs.
  auto b = callbacks.on("DoLogout", [&](const std::string&) { throw std::runtime_error("handler broke"); });
  auto c = callbacks.on("DoLogout", [&](const std::string& arg) { calls.push_back("c" + arg); });
  LogCapture log;

  callbacks.dispatch("DoLogout", "1");
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c1"}));
  EXPECT_EQ(log.count(LogLevel::Exception, "handler broke"), 1);

  a.reset();
  { auto moved = std::move(c); }
  // Resetting a removes its handler; c's subscription was moved into a temporary that ended with
  // its block, taking the handler along. Only b is left.
  EXPECT_EQ(callbacks.handlerCount("DoLogout"), 1u);
  calls.clear();
  callbacks.dispatch("DoLogout", "2");
  // The remaining handler throws before it records anything, so the list stays empty.
  EXPECT_TRUE(calls.empty());
}

TEST(HostCallbacks, ChangesDuringDeliveryTakeEffectSafely) {
  plat::HostCallbacks callbacks;
  std::vector<std::string> calls;
  // Declared ahead of the first handler because it captures them by reference and changes them
  // while it runs.
  plat::HostSubscription second;
  plat::HostSubscription added;
  auto first = callbacks.on("HideInputKey", [&](const std::string&) {
    calls.push_back("first");
    second.reset();  // removed mid-delivery: not called
    added = callbacks.on("HideInputKey", [&](const std::string&) { calls.push_back("added"); });
    callbacks.dispatch("DoExitGame", "");  // delivered after this callback, not inside it
    calls.push_back("first done");
  });
  second = callbacks.on("HideInputKey", [&](const std::string&) { calls.push_back("second"); });
  auto exit = callbacks.on("DoExitGame", [&](const std::string&) { calls.push_back("exit"); });

  callbacks.dispatch("HideInputKey", "");
  // The removed handler is skipped, the one added during delivery waits for the next dispatch, and
  // the nested dispatch runs only after "first done".
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first done", "exit"}));
  calls.clear();
  // Without this, the first handler would run again and replace the added one during the second
  // dispatch.
  first.reset();
  callbacks.dispatch("HideInputKey", "");
  // Proves that the registration made during the earlier delivery did take hold.
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(HostCallbacks, ASubscriptionMayOutliveTheCallbacksAndAHandlerMayDropThem) {
  plat::HostSubscription kept;
  {
    plat::HostCallbacks callbacks;
    kept = callbacks.on("DoLogout", [](const std::string&) {});
    EXPECT_TRUE(kept.active());
  }
  // The subscription notices that its dispatcher is gone, so it can be kept longer than the object
  // that issued it.
  EXPECT_FALSE(kept.active());
  kept.reset();  // nothing left to remove; must not touch freed memory

  auto owner = std::make_unique<plat::HostCallbacks>();
  int after = 0;
  // Destroys the dispatcher from inside its own delivery, so dispatch may not rely on the object's
  // members once a handler has run.
  auto dropSelf = owner->on("DoExitGame", [&](const std::string&) { owner.reset(); });
  auto later = owner->on("DoExitGame", [&](const std::string&) { ++after; });
  owner->dispatch("DoExitGame", "");
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(after, 1);  // the delivery under way finishes
}

}  // namespace
