#include "login/channel/QlmPlayerInfo_View.h"

#include <gtest/gtest.h>

#include "core/boot/GameComponent.h"
#include "login/account/AccountPopupServices.h"
#include "login/settings/GameSetting_Model.h"
#include "login/settings/GameSetting_View.h"
#include "platform/host/Host.h"
#include "platform/ui/binding/VisibilityBinding.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"
#include "tests/login/settings/SettingsRig.h"

namespace {

using settings_testing::HostLine;
using settings_testing::SettingsRig;

class ChannelAccountTest : public ::testing::Test {
 protected:
  ChannelAccountTest() {
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Qlm;
    settings = &rig.openView<GameSetting_View>("GameSetting");
    panel = settings->qlmView.get();
  }
  QlmPlayerInfo_Model& model() { return *panel->m_model; }
  static bool answer(std::string_view entry, std::string_view text) {
    return plat::currentHost()->callbacks().dispatch(entry, text);
  }

  SettingsRig rig;
  GameSetting_View* settings = nullptr;
  QlmPlayerInfo_View* panel = nullptr;
};

TEST_F(ChannelAccountTest, ShowingTwiceAsksTheHostOnce) {
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(rig.click("Layout/Account/Manage/Button"));
  ASSERT_TRUE(rig.click("Layout/Account/Manage/Button"));
  EXPECT_EQ(rig.hostCalls, (std::vector<HostLine>{{"getAccountsInfo", {}}}));
  EXPECT_TRUE(model().UIState());
  settings->hide();
  EXPECT_FALSE(model().UIState()) << "hidden with the settings panel";
}

TEST_F(ChannelAccountTest, AccountStateFillsTheMainAndBindPagesOnly) {
  settings->model->ManageAcount();
  model().BindAccount();
  EXPECT_EQ(model().StateProperty.get(), 1);
  ASSERT_TRUE(answer("SetPlayerAccountInfo", "TRUE,false"));
  EXPECT_EQ(model().StateProperty.get(), 0) << "back on the main page";
  ASSERT_EQ(model().AccountInfoList.size(), 2u);
  EXPECT_EQ(model().AccountInfoList.at(0)->Value.get(), "Bound");
  EXPECT_EQ(model().AccountInfoList.at(1)->Value.get(), "UnBound");
  ASSERT_EQ(model().AccountBindList.size(), 2u);
  EXPECT_TRUE(model().AccountBindList.at(0)->BindState.get());
  EXPECT_FALSE(model().AccountBindList.at(1)->BindState.get());
  ASSERT_EQ(model().AccountChangeList.size(), 2u);
  EXPECT_FALSE(model().AccountChangeList.at(0)->BindState.get()) << "the switch page shows no bind state";

  for (const char* text : {"True", "yes,false", "true,1", ""}) {
    ASSERT_TRUE(answer("SetPlayerAccountInfo", text));
    EXPECT_TRUE(panel->QlmAccountDic.at("facebook")) << text;
  }

  model().AccountChangeList.SelectItem(1);
  EXPECT_EQ(rig.hostCalls.back(), (HostLine{"changeAccount", {"google"}}));
}

// Each page of the template shows for its own State only.
TEST_F(ChannelAccountTest, EachPageShowsForItsStateOnly) {
  settings->model->ManageAcount();
  plat::GameObject& content = *panel->gameObject().FindChild("Content");
  auto shown = [&](const char* page) {
    return content.FindChild(page)->GetComponent<plat::ui::VisibilityBinding>()->ObjectVisible();
  };
  struct Case {
    int state;
    bool main, bind, change;
  };
  for (const Case& c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true}}) {
    model().StateProperty.set(c.state);
    EXPECT_EQ(shown("Main"), c.main) << c.state;
    EXPECT_EQ(shown("BindPage"), c.bind) << c.state;
    EXPECT_EQ(shown("ChangePage"), c.change) << c.state;
  }
}

TEST_F(ChannelAccountTest, BindPageRowsOfferBindOrUnbindAsTheirStateIs) {
  std::vector<HostLine> rowCalls;
  AccountPopupServices services;
  services.hostCall = [&rowCalls](const std::string& method, const std::optional<std::string>& text) {
    rowCalls.push_back({method, text ? std::vector<std::string>{*text} : std::vector<std::string>{}});
  };
  setAccountPopupServices(std::move(services));
  struct Restore {
    ~Restore() { setAccountPopupServices({}); }
  } restore;
  ASSERT_TRUE(rig.click("Layout/Account/Manage/Button"));
  ASSERT_TRUE(answer("SetPlayerAccountInfo", "TRUE,false"));
  ASSERT_TRUE(rig.click("Layout/QlmPlayerInfo/Content/Main/Bind"));
  ASSERT_EQ(model().StateProperty.get(), 1);
  const std::string rows = "Layout/QlmPlayerInfo/Content/BindPage/Rows/";
  EXPECT_FALSE(rig.click(rows + "0/Bind")) << "a bound account offers no bind";
  ASSERT_TRUE(rig.click(rows + "0/Unbind"));
  EXPECT_FALSE(rig.click(rows + "1/Unbind")) << "an unbound account offers no unbind";
  ASSERT_TRUE(rig.click(rows + "1/Bind"));
  EXPECT_EQ(rowCalls, (std::vector<HostLine>{{"unBind", {"facebook"}}, {"bind", {"google"}}}));
}

TEST_F(ChannelAccountTest, OutcomesAndNewGame) {
  ASSERT_TRUE(answer("PopInfo", "false,Bind failed, try again"));
  EXPECT_EQ(rig.takeWarning(), "Bind failed, try again");
  ASSERT_TRUE(answer("PopInfo", "maybe,text"));
  EXPECT_EQ(rig.takeWarning(), "");

  model().StartNewGame();
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->model->cancel);
  dialog->model->action();
  EXPECT_EQ(rig.hostCalls.back(), (HostLine{"startNewGame", {}}));
}

}  // namespace
