#include "net/pump/PauseResume.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Net::PauseResume;
using Action = PauseResume::Action;

struct ThresholdCase {
  double away;
  bool purchasePending;
  const char* scene;
  Action expected;
};

TEST(PauseResume, ThresholdsAreStrictlyMoreThan) {
  const ThresholdCase cases[] = {
      {20.0, false, "universe", Action::None},
      {20.001, false, "universe", Action::BackGame},
      {60.0, false, "universe", Action::BackGame},
      {60.001, false, "universe", Action::Reconnect},
      {60.001, false, "login", Action::Reconnect},
      {30.0, false, "login", Action::None},
      {20.001, true, "login", Action::AskStoreOrder},
      {3600.0, true, "universe", Action::AskStoreOrder},
      {20.0, true, "universe", Action::None},
      {-3600.0, false, "universe", Action::None},  // the phone's clock was set back
  };
  for (const ThresholdCase& c : cases) {
    EXPECT_EQ(PauseResume::onResume(c.away, c.purchasePending, true, c.scene), c.expected)
        << c.away << " " << c.purchasePending << " " << c.scene;
  }
}

TEST(PauseResume, PendingPurchasesOverADownLineLogInAgain) {
  EXPECT_EQ(PauseResume::onResume(30.0, true, false, "universe"), Action::Reconnect);
  EXPECT_EQ(PauseResume::onResume(30.0, true, true, "universe"), Action::AskStoreOrder);
  EXPECT_EQ(PauseResume::onResume(30.0, false, false, "universe"), Action::BackGame) << "no purchase: the usual steps";
  EXPECT_EQ(PauseResume::onResume(20.0, true, false, "universe"), Action::None);
}

TEST(PauseResume, EveryLoginResumeReconnectsTheCertifyServerUnlessBusyOrOnHuawei) {
  EXPECT_TRUE(PauseResume::reconnectsCertify("login", 0, AccountPlatform::Brightmoor));
  EXPECT_TRUE(PauseResume::reconnectsCertify("login", 0, AccountPlatform::haiwai));
  EXPECT_FALSE(PauseResume::reconnectsCertify("login", 0, AccountPlatform::huawei));
  EXPECT_FALSE(PauseResume::reconnectsCertify("login", 1, AccountPlatform::Brightmoor));
  EXPECT_FALSE(PauseResume::reconnectsCertify("universe", 0, AccountPlatform::Brightmoor));
}

}  // namespace
