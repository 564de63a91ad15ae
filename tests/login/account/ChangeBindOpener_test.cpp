#include <gtest/gtest.h>

#include "login/account/AccountPopupWiring.h"
#include "login/account/POP_ChangeBind_View.h"
#include "net/pump/ClientHooks.h"
#include "tests/login/account/AccountPopupRig.h"
#include "ui/popups/PopupOpeners.h"

namespace {

TEST(ChangeBindOpener, LogoutDialogsChangeOpensTheBindingPopUpUnderThePanels) {
  account_testing::AccountPopupRig rig;
  PopupOpenerHooks placement;
  placement.panelRoot = [&rig] { return rig.sceneParent; };
  PopupOpeners::SetHooks(placement);
  Corvane::Net::UiHooks hooks;
  WireChangeBindOpener(hooks);

  hooks.changeBind({});
  rig.h.frames(1);
  plat::GameObject* made = rig.sceneParent->FindChild("POP_ChangeBind(Clone)");
  ASSERT_NE(made, nullptr);
  auto* view = made->GetComponent<POP_ChangeBind_View>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->m_model, nullptr);
  EXPECT_TRUE(view->m_model->UIState());
  PopupOpeners::ResetForTests();
}

}  // namespace
