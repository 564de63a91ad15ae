#include "net/wiring/NetBoot.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/GeneralManager.h"
#include "core/boot/BootComponents.h"
#include "net/wiring/GameConnection.h"
#include "tests/support/Harness.h"

namespace {

using namespace Corvane::Net;

class BootedManager final : public IManager {
 public:
  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override {}
};

TEST(NetBoot, TheBootAttachesThePumpOnTheWiredProcessConnection) {
  BootComponents::ResetForTests();
  GeneralManager::ResetForTests();
  ASSERT_TRUE(GeneralManager::SetFactory("LoginManager", [] { return std::make_unique<BootedManager>(); }));
  ASSERT_TRUE(RegisterClientBootComponent());
  {
    testing_support::Harness h;
    plat::GameObject& boot = h.engine().CreateObject("Boot");
    BootComponents::AttachTo("Client", boot);
    Client* pump = boot.GetComponent<Client>();
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(Client::Instance(), pump);
    EXPECT_EQ(&pump->connection(), gameConnection().get());
    EXPECT_TRUE(gameConnection()->hooks().findHandler);
    EXPECT_TRUE(gameConnection()->hooks().prefs);
    EXPECT_NE(GeneralManager::FindManager("LoginManager"), nullptr);

    h.advance(30.1f);
    EXPECT_GT(lastHeartbeatSentAt(), 30.0f);
  }
  EXPECT_EQ(lastHeartbeatSentAt(), 0.0f);
  BootComponents::ResetForTests();
  GeneralManager::ResetForTests();
}

}  // namespace
