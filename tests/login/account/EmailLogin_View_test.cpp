#include "login/account/EmailLogin_View.h"

#include <gtest/gtest.h>

#include "core/boot/GameComponent.h"
#include "login/account/POP_Registe_View.h"
#include "platform/core/Engine.h"
#include "tests/login/account/AccountPopupRig.h"

namespace {

using account_testing::AccountPopupRig;
using account_testing::Bytes;

// The e-mail login request up to the account and password.
Bytes loginHead(const std::string& account, const std::string& password) {
  Bytes b = AccountPopupRig::head(9001, 8);
  b.i16(1).i16(0).text(account).text(password);
  return b;
}

TEST(EmailLogin_View, LoginChecksPasswordFirstThenTheAccountOfTheRegion) {
  struct Case {
    const char* account;
    const char* password;
    std::int32_t region;
    const char* warning;  // empty: the login is sent
  };
  const Case cases[] = {
      {"a@mail.com", "12345", 1, "PwdLenthMistake"},
      {"a@mail.com", "12345678901234567", 1, "PwdLenthMistake"},
      {"bad", "123", 1, "PwdLenthMistake"},  // both wrong: the password comes first
      {"", "123456", 1, "EmailNotTrue"},
      {"", "123456", 2, "AccountNotTrue"},
      {"player_one", "123456", 1, "EmailNotTrue"},
      {"a@mail.com", "123456", 2, "AccountNotTrue"},
      {"a@mail.com", "123456", 1, ""},
      {"13800000000", "1234567890123456", 1, ""},
      {"player_one", "123456", 2, ""},
      {"visitor77", "123456", 2, ""},
      {" a@mail.com ", "123456", 1, ""},  // sent with its blanks
  };
  for (const auto& c : cases) {
    AccountPopupRig rig;
    rig.manager->region = c.region;
    auto& view = rig.openView<EmailLogin_View>("EmailLogin_View");
    rig.type("Email/UIInput", c.account);
    rig.type("Password/UIInput", c.password);
    ASSERT_TRUE(rig.click("Login")) << c.account;
    if (*c.warning) {
      EXPECT_EQ(rig.takeWarning(), c.warning) << c.account << " / " << c.password;
      EXPECT_TRUE(rig.sent.empty()) << c.account;
    } else {
      EXPECT_EQ(rig.takeWarning(), "") << c.account;
      ASSERT_EQ(rig.sent.size(), 1u) << c.account;
      EXPECT_TRUE(AccountPopupRig::startsWith(rig.sent[0].bytes, loginHead(c.account, c.password))) << c.account;
    }
    EXPECT_TRUE(view.m_model->UIState()) << "the pop-up stays open";
  }
}

TEST(EmailLogin_View, SuccessfulLoginKeepsThePasswordOnlyInTheProtectedStore) {
  AccountPopupRig rig;
  rig.openView<EmailLogin_View>("EmailLogin_View");
  rig.type("Email/UIInput", "a@mail.com");
  rig.type("Password/UIInput", "secret77");

  Messenger::Broadcast(EGameEvent::E_PLAYER_LOGIN_RSP, false, std::int32_t{0});
  EXPECT_FALSE(rig.prefs->HasKey("Email"));

  Messenger::Broadcast(EGameEvent::E_PLAYER_LOGIN_RSP, true, std::int32_t{0});
  EXPECT_EQ(rig.prefs->GetString("Email"), "a@mail.com");
  EXPECT_EQ(rig.savedPasswords, std::vector<std::string>{"secret77"});
  EXPECT_FALSE(rig.prefs->HasKey("Password"));
  EXPECT_FALSE(rig.log.contains("secret77"));
}

TEST(EmailLogin_View, ShowPrefillsTheSavedAccountAndHiddenPopupStoresNothing) {
  AccountPopupRig rig;
  rig.prefs->SetString("Email", "old@mail.com");
  rig.savedPasswords.push_back("oldpass1");
  auto& view = rig.openView<EmailLogin_View>("EmailLogin_View");
  EXPECT_EQ(view.m_model->Email.get(), "old@mail.com");
  EXPECT_EQ(view.m_model->Password.get(), "oldpass1");
  EXPECT_EQ(view.Email->value(), "old@mail.com");

  view.hide();
  Messenger::Broadcast(EGameEvent::E_Player_Rigste_RSP, std::string("new@mail.com"), std::string("newpass1"));
  Messenger::Broadcast(EGameEvent::E_PLAYER_LOGIN_RSP, true, std::int32_t{0});
  EXPECT_EQ(rig.prefs->GetString("Email"), "old@mail.com");
  EXPECT_EQ(view.m_model->Email.get(), "old@mail.com");

  view.show({});
  Messenger::Broadcast(EGameEvent::E_Player_Rigste_RSP, std::string("new@mail.com"), std::string("newpass1"));
  EXPECT_EQ(view.m_model->Email.get(), "new@mail.com");
  EXPECT_EQ(view.m_model->Password.get(), "newpass1");
  EXPECT_EQ(view.Email->value(), "old@mail.com") << "the inputs keep their text";
}

TEST(EmailLogin_View, PasswordRetrieveAnswerShowsToastOrWarning) {
  AccountPopupRig rig;
  rig.openView<EmailLogin_View>("EmailLogin_View");
  Messenger::Broadcast(EGameEvent::E_Password_Retrieve, true, std::string("Mail sent"));
  EXPECT_EQ(rig.toast(), "Mail sent");
  Messenger::Broadcast(EGameEvent::E_Password_Retrieve, false, std::string("No such account"));
  EXPECT_EQ(rig.takeWarning(), "No such account");
}

TEST(EmailLogin_View, LinksOpenTheNextPopupAndHideThisOne) {
  AccountPopupRig rig;
  rig.connectPeer();
  auto& view = rig.openView<EmailLogin_View>("EmailLogin_View");
  ASSERT_TRUE(rig.click("Registe"));
  EXPECT_FALSE(view.m_model->UIState());
  plat::GameObject* registe = rig.h.engine().Find("UIRoot/Panels/POP_Registe(Clone)");
  ASSERT_NE(registe, nullptr);
  auto* popup = registe->GetComponent<POP_Registe_View>();
  EXPECT_TRUE(popup->m_model->IsRegister.get());
  EXPECT_EQ(popup->m_model->TitleLable.get(), "Register");
  EXPECT_EQ(popup->login.get(), &view) << "the registration finds the e-mail login to return to";

  // The password link refuses an account that is not one.
  view.show({});
  rig.type("Email/UIInput", "nope");
  ASSERT_TRUE(rig.click("ModifyPwd"));
  EXPECT_EQ(rig.takeWarning(), "EmailNotTrue");
  EXPECT_TRUE(view.m_model->UIState());
  EXPECT_EQ(rig.h.engine().Find("UIRoot/Panels/POP_ModifyPwd_View(Clone)"), nullptr);

  ASSERT_TRUE(rig.click("Notice"));
  EXPECT_TRUE(AccountPopupRig::startsWith(rig.nextRequest(), AccountPopupRig::head(3046, 1)))
      << "the first request: the links sent nothing";
}

TEST(EmailLogin_View, AndroidBlocksFollowTheAccountChannel) {
  AccountPopupRig rig;
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  auto& view = rig.openView<EmailLogin_View>("EmailLogin_View");
  EXPECT_EQ(view.m_model->ShowByPlatform.get(), 2);
  EXPECT_EQ(view.m_model->ShowAndroidPlatform.get(), 2);
  ASSERT_TRUE(rig.click("Google"));
  EXPECT_EQ(rig.hostLines().back(), "OnClickLoginByGoogle");
  // The region event changes nothing off iOS.
  Messenger::Broadcast(EGameEvent::E_Refresh_Region, std::int32_t{2});
  EXPECT_EQ(view.m_model->CurRegion.get(), "");
}

}  // namespace

namespace {

TEST(EmailLogin_View, OnIOSTheRegionEventSetsTheCaptionAndBlock) {
  AccountPopupRig rig;
  accountPopupServices().devicePlatform = [] { return DevicePlatform::IOS; };
  auto& view = rig.openView<EmailLogin_View>("EmailLogin_View");
  EXPECT_EQ(view.m_model->CurRegion.get(), "") << "empty until the region event";
  EXPECT_EQ(view.m_model->ShowByPlatform.get(), 0);
  view.hide();
  Messenger::Broadcast(EGameEvent::E_Refresh_Region, std::int32_t{2});
  EXPECT_EQ(view.m_model->CurRegion.get(), LoginManager::OutChina) << "heard while hidden too";
  EXPECT_EQ(view.m_model->ShowByRegion.get(), 2);
  EXPECT_EQ(view.m_model->ShowByPlatform.get(), 1);
  EXPECT_TRUE(view.m_model->ShowGameCenter.get());
  Messenger::Broadcast(EGameEvent::E_Refresh_Region, std::int32_t{0});
  EXPECT_EQ(view.m_model->CurRegion.get(), LoginManager::InChina);
  EXPECT_EQ(view.m_model->ShowByRegion.get(), 1);
}

}  // namespace
