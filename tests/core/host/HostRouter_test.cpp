/*
 * Checks the path of a host callback: the host takes a method name and a text, the router passes
 * listed names to its target objects, and a component answers in ReceiveMessage. The result of
 * inject tells whether the name is listed, not whether somebody handled it.
 */
#include "core/host/HostRouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/MessageTable.h"
#include "platform/host/DesktopHost.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

class Pump : public plat::Behaviour {
 public:
  std::vector<std::string> received;
  void DoLogout() { received.push_back("DoLogout"); }
  void PopWarning(const std::string& text) { received.push_back("PopWarning " + text); }
  bool ReceiveMessage(std::string_view method, const std::string& text) override {
    // DoLogout takes no argument, so the table calls it without the text; names the table does not
    // know go on to the base class.
    static const plat::MessageTable<Pump> table{{"DoLogout", &Pump::DoLogout}, {"PopWarning", &Pump::PopWarning}};
    return table.Invoke(*this, method, text) || Behaviour::ReceiveMessage(method, text);
  }
};

TEST(HostRouterTest, AllowListedCallbacksReachTheTargetsWhileTheyLive) {
  testing_support::LogCapture log;
  testing_support::Harness h;
  auto host = std::make_shared<plat::DesktopHost>();
  plat::GameObject& boot = h.engine().CreateObject("PushMessage");
  Pump& pump = boot.AddComponent<Pump>();
  {
    HostRouter router(host);
    router.addTarget(boot);
    // Adding the same object twice keeps one target, or each callback would arrive twice.
    router.addTarget(boot);
    EXPECT_EQ(router.targetCount(), 1u);

    EXPECT_TRUE(host->inject("PopWarning", "server busy"));
    EXPECT_TRUE(host->inject("DoLogout", "ignored"));
    EXPECT_TRUE(host->inject("HideInputKey"));  // listed, but nobody here answers it
    EXPECT_FALSE(host->inject("RunCommand", "rm"));
    EXPECT_EQ(pump.received, (std::vector<std::string>{"PopWarning server busy", "DoLogout"}));

    // The router outlives its target here: the callback is still accepted, but there is no object
    // left to receive it.
    plat::DestroyImmediate(boot);
    EXPECT_TRUE(host->inject("DoLogout"));
  }
  // The router has gone out of scope and has taken its handlers off the host, which lives on.
  EXPECT_EQ(host->callbacks().handlerCount("DoLogout"), 0u);
}

}  // namespace
