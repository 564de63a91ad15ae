#include "login/account/POP_Sucess_View.h"

#include <gtest/gtest.h>

#include "tests/login/account/AccountPopupRig.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UITopManager;

TEST(POP_Sucess_View, ToastIsMadeOnceReusedAndClosedByAClick) {
  account_testing::AccountPopupRig rig;
  EXPECT_FALSE(UITopManager::PopSucess(""));
  EXPECT_EQ(UITopManager::successObj(), nullptr);

  EXPECT_TRUE(UITopManager::PopSucess("Saved"));
  plat::GameObject* toast = UITopManager::successObj();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(UITopManager::PopSucess("Sent"));
  EXPECT_EQ(UITopManager::successObj(), toast);
  EXPECT_EQ(rig.toast(), "Sent");
  rig.h.frames(1);

  ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Success(Clone)/Bg"));
  EXPECT_FALSE(toast->activeSelf());
  EXPECT_EQ(toast->GetComponent<POP_Sucess_View>()->m_model->Msg.get(), "");
  EXPECT_TRUE(UITopManager::PopSucess("Again"));
  EXPECT_TRUE(toast->activeSelf());
}

}  // namespace
