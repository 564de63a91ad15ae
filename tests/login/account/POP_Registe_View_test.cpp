#include "login/account/POP_Registe_View.h"

#include <gtest/gtest.h>

#include "login/account/EmailLogin_View.h"
#include "platform/ui/Label.h"
#include "platform/ui/UrlOpener.h"
#include "tests/login/account/AccountPopupRig.h"

namespace {

using account_testing::AccountPopupRig;
using account_testing::Bytes;
using account_testing::RecordingOpener;

// A domestic form filled in: phone, code, password twice.
void fillDomestic(AccountPopupRig& rig, const std::string& code = "4321") {
  rig.type("Domestic/Email/UIInput", "13800000000");
  rig.type("Domestic/Verification/UIInput", code);
  rig.type("Domestic/Password/UIInput", "secret77");
  rig.type("Domestic/Confirm/UIInput", "secret77");
}

std::string labelText(AccountPopupRig& rig, const std::string& child) {
  plat::GameObject* object = rig.h.engine().Find(rig.at(child));
  auto* label = object ? object->GetComponent<plat::ui::Label>() : nullptr;
  return label ? label->text : "<none>";
}

TEST(POP_Registe_View, SelectorFillsTheCodeRegionsAndAnotherChoiceSetsTheCodesThatAreSent) {
  AccountPopupRig rig;
  rig.manager->allCountries = account_testing::fourRegions();
  auto& view = rig.openView<POP_Registe_View>("POP_Registe", {std::int32_t{1}});
  ASSERT_NE(view.list.get(), nullptr);
  EXPECT_EQ(view.list->items(), (std::vector<std::string>{"Mainland  +86", "Hong Kong  +852", "Taiwan  +886",
                                                          "Macau  +853"}));
  EXPECT_EQ(view.m_model->TempCode.get(), "C1");
  EXPECT_EQ(view.m_model->ShortCode.get(), "86");

  ASSERT_TRUE(rig.click("Domestic/CountrySelect/Country"));
  EXPECT_EQ(view.list->value(), "Hong Kong  +852");
  EXPECT_EQ(labelText(rig, "Domestic/CountrySelect/Country/tempCode"), "H1");
  EXPECT_EQ(labelText(rig, "Domestic/CountrySelect/Country/shortCode"), "852");
  EXPECT_EQ(view.m_model->TempCode.get(), "H1");
  EXPECT_EQ(view.m_model->ShortCode.get(), "852");

  fillDomestic(rig);
  ASSERT_TRUE(rig.click("Domestic/Code/GetCode"));
  EXPECT_EQ(rig.hostLines(), std::vector<std::string>{"verify H1,852,13800000000"});
  ASSERT_TRUE(rig.click("Submit"));
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_TRUE(AccountPopupRig::endsWith(rig.sent[0].bytes, Bytes().text("852")));
}

TEST(POP_Registe_View, SelectorWithoutCodeRegionsLeavesTheCodesUnset) {
  AccountPopupRig rig;
  rig.manager->allCountries = {{"美国", "U1"}, {"日本", "J1"}};
  auto& view = rig.openView<POP_Registe_View>("POP_Registe", {std::int32_t{1}});
  EXPECT_TRUE(view.list->items().empty());
  EXPECT_EQ(view.m_model->TempCode.get(), "");
  EXPECT_EQ(view.m_model->ShortCode.get(), "");
  view.hide();
  EXPECT_TRUE(POP_Registe_Model::nationCodeName.empty());
}

TEST(POP_Registe_View, SecondCodeSuccessRestartsTheOneCountdown) {
  AccountPopupRig rig;
  rig.manager->allCountries = account_testing::fourRegions();
  auto& view = rig.openView<POP_Registe_View>("POP_Registe", {std::int32_t{1}});
  auto& model = *view.m_model;

  ASSERT_TRUE(rig.click("Domestic/Code/GetCode"));
  EXPECT_EQ(rig.takeWarning(), "Enter_Registe_Info") << "the password comes before a code";
  fillDomestic(rig);
  ASSERT_TRUE(rig.click("Domestic/Code/GetCode"));
  ASSERT_EQ(rig.hostLines().size(), 1u);

  Messenger::Broadcast(EGameEvent::E_Verification_RSP, true, std::string("Code sent"));
  EXPECT_EQ(rig.toast(), "Code sent");
  EXPECT_TRUE(model.ReGet());
  EXPECT_EQ(model.countdown.Time.get(), "60s to ask again");
  ASSERT_FALSE(rig.click("Domestic/Code/GetCode")) << "the code button hides while the countdown runs";
  view.GetVerification(false);
  EXPECT_EQ(rig.takeWarning(), "Enter_Registe_Info");
  EXPECT_EQ(rig.hostLines().size(), 1u);

  rig.h.advance(30.0f);
  Messenger::Broadcast(EGameEvent::E_Verification_RSP, true, std::string("Code sent"));
  EXPECT_EQ(model.countdown.Time.get(), "60s to ask again");
  rig.h.advance(35.0f);
  EXPECT_TRUE(model.ReGet()) << "the wait runs 60 s from the last code";
  rig.h.advance(24.0f);
  EXPECT_EQ(model.countdown.Time.get(), "1s to ask again");
  rig.h.advance(1.5f);
  EXPECT_FALSE(model.ReGet());
  EXPECT_EQ(model.countdown.Time.get(), "1s to ask again");
  ASSERT_TRUE(rig.click("Domestic/Code/GetCode"));
  EXPECT_EQ(rig.hostLines().size(), 2u);

  Messenger::Broadcast(EGameEvent::E_Verification_RSP, false, std::string("code_failed"));
  EXPECT_EQ(rig.takeWarning(), "code_failed");
  EXPECT_FALSE(model.ReGet());
}

TEST(POP_Registe_View, SubmitRefusesInOrderThenSendsTheRegistration) {
  AccountPopupRig rig;
  rig.manager->allCountries = account_testing::fourRegions();
  auto& view = rig.openView<POP_Registe_View>("POP_Registe", {std::int32_t{1}});
  rig.type("Domestic/Email/UIInput", "13800000000");
  rig.type("Domestic/Password/UIInput", "secret77");
  rig.type("Domestic/Confirm/UIInput", "Secret77");
  EXPECT_EQ(view.m_model->PwdConfirmTrue.get(), POP_Registe_Model::Mistake) << "letter case counts";
  ASSERT_TRUE(rig.click("Submit"));
  EXPECT_EQ(rig.takeWarning(), "Enter_Registe_Info");

  rig.type("Domestic/Confirm/UIInput", "");
  EXPECT_EQ(view.m_model->PwdConfirmTrue.get(), POP_Registe_Model::None);
  ASSERT_TRUE(rig.click("Submit"));
  EXPECT_EQ(rig.takeWarning(), "Enter_Registe_Info");
  fillDomestic(rig, "");
  ASSERT_TRUE(rig.click("Agree"));
  EXPECT_FALSE(view.m_model->Agree.get());
  ASSERT_TRUE(rig.click("Submit"));
  EXPECT_EQ(rig.takeWarning(), "CheckNumNotNULL") << "the empty code comes before the terms";
  rig.type("Domestic/Verification/UIInput", "  ");
  ASSERT_TRUE(rig.click("Submit"));
  EXPECT_EQ(rig.takeWarning(), "AgreeWithRules");
  EXPECT_TRUE(rig.sent.empty());

  ASSERT_TRUE(rig.click("Agree"));
  ASSERT_TRUE(rig.click("Submit"));
  ASSERT_EQ(rig.sent.size(), 1u);
  const Bytes expected =
      AccountPopupRig::head(3039, 2).text("13800000000").text("secret77").text("  ").text("Pixel").text("EN");
  EXPECT_TRUE(AccountPopupRig::startsWith(rig.sent[0].bytes, expected));
  EXPECT_TRUE(AccountPopupRig::endsWith(rig.sent[0].bytes, Bytes().text("86")));
  EXPECT_EQ(rig.manager->registerType, 2) << "the kind of account is recorded";
  EXPECT_TRUE(view.m_model->UIState()) << "open until the reply";
}

TEST(POP_Registe_View, RegistrationReplyLogsInOrWarns) {
  AccountPopupRig rig;
  auto& login = rig.openView<EmailLogin_View>("EmailLogin_View");
  login.hide();
  rig.manager->allCountries = account_testing::fourRegions();
  auto& view = rig.openView<POP_Registe_View>("POP_Registe", {std::int32_t{1}});
  fillDomestic(rig);

  Messenger::Broadcast(EGameEvent::E_Player_Registe_RSP, false, std::string("Account taken"));
  EXPECT_EQ(rig.takeWarning(), "Account taken");
  EXPECT_EQ(rig.hostLines(), std::vector<std::string>{"SetRegister Phone,0"});
  EXPECT_TRUE(view.m_model->UIState());

  rig.host->clearCalls();
  rig.manager->registerType = 2;
  Messenger::Broadcast(EGameEvent::E_Player_Registe_RSP, true, std::string());
  EXPECT_EQ(rig.hostLines(), (std::vector<std::string>{"registe 13800000000,2", "SetRegister Phone,1"}));
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_TRUE(AccountPopupRig::startsWith(rig.sent[0].bytes,
                                          AccountPopupRig::head(9001, 8).i16(1).i16(0).text("13800000000").text("secret77")));
  EXPECT_TRUE(view.gameObject().destroying());
  EXPECT_FALSE(login.m_model->UIState()) << "a successful registration does not show the e-mail login";
}

TEST(POP_Registe_View, AnAccountHoldingACommaIsNotPassedToTheHost) {
  AccountPopupRig rig;
  rig.manager->allCountries = account_testing::fourRegions();
  rig.openView<POP_Registe_View>("POP_Registe", {std::int32_t{1}});
  rig.type("Domestic/Email/UIInput", "138,2");
  rig.manager->registerType = 2;
  Messenger::Broadcast(EGameEvent::E_Player_Registe_RSP, true, std::string());
  EXPECT_EQ(rig.hostLines(), std::vector<std::string>{"SetRegister Phone,1"});
}

TEST(POP_Registe_View, BindModeSendsTheBindingAndStoresTheAccountOnAcceptance) {
  AccountPopupRig rig;
  rig.manager->allCountries = account_testing::fourRegions();
  rig.manager->touristNumber = "visitor9";
  auto& view = rig.openView<POP_Registe_View>("POP_Registe", {std::string("2")});
  EXPECT_TRUE(view.m_model->isTourist);
  EXPECT_FALSE(view.m_model->IsRegister.get());
  EXPECT_EQ(view.m_model->TitleLable.get(), "Bind");
  fillDomestic(rig);
  ASSERT_TRUE(rig.click("Submit"));
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_TRUE(AccountPopupRig::startsWith(
      rig.sent[0].bytes,
      AccountPopupRig::head(3045, 1).text("visitor9").text("13800000000").text("secret77").text("4321")));
  EXPECT_TRUE(AccountPopupRig::endsWith(rig.sent[0].bytes, Bytes().text("86")));

  Messenger::Broadcast(EGameEvent::PLAYER_BIND_ACCOUNT_RSP);
  EXPECT_EQ(rig.prefs->GetString("Email"), "13800000000");
  EXPECT_EQ(rig.savedPasswords, std::vector<std::string>{"secret77"});
  EXPECT_FALSE(rig.prefs->HasKey("Password"));
  EXPECT_TRUE(view.gameObject().destroying());
}

TEST(POP_Registe_View, OverseasFormUsesTheAccountNameAndNoCode) {
  AccountPopupRig rig;
  rig.manager->region = 2;
  auto& view = rig.openView<POP_Registe_View>("POP_Registe", {std::int32_t{1}});
  EXPECT_EQ(view.m_model->blocks.ChooseRegion.get(), 2);
  EXPECT_EQ(view.list.get(), nullptr);
  rig.type("Overseas/Account/UIInput", "player_one");
  rig.type("Overseas/Password/UIInput", "secret77");
  rig.type("Overseas/Confirm/UIInput", "secret77");
  EXPECT_EQ(view.m_model->AccountTrue.get(), POP_Registe_Model::Correct);
  view.GetVerification(false);
  EXPECT_EQ(rig.takeWarning(), "Enter_Registe_Info") << "no code abroad";
  ASSERT_TRUE(rig.click("Submit"));
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_TRUE(AccountPopupRig::startsWith(rig.sent[0].bytes,
                                          AccountPopupRig::head(3039, 7).text("player_one").text("secret77").text("Pixel")));
  EXPECT_EQ(rig.sent[0].watchMain, 3039);
  EXPECT_EQ(rig.sent[0].watchSub, 2);
}

TEST(POP_Registe_View, TermsOpenOnlyWebAddressesAndExitReturnsToTheLogin) {
  AccountPopupRig rig;
  auto opener = std::make_shared<RecordingOpener>();
  plat::ui::SetUrlOpener(opener);
  auto& login = rig.openView<EmailLogin_View>("EmailLogin_View");
  login.hide();
  auto& view = rig.openView<POP_Registe_View>("POP_Registe", {std::int32_t{1}});
  const plat::Ref<plat::GameObject> popup(view.gameObject());

  ASSERT_TRUE(rig.click("Terms"));
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_TRUE(AccountPopupRig::startsWith(rig.sent[0].bytes, AccountPopupRig::head(3039, 3)));
  Messenger::Broadcast(EGameEvent::E_URL_RSP, true, std::string("file:///etc/passwd"));
  Messenger::Broadcast(EGameEvent::E_URL_RSP, true, std::string("https://example.test/terms"));
  EXPECT_EQ(opener->opened, std::vector<std::string>{"https://example.test/terms"});
  ASSERT_TRUE(rig.click("Terms"));
  EXPECT_EQ(opener->opened.size(), 2u) << "a known address opens without asking again";
  EXPECT_EQ(rig.sent.size(), 1u);

  ASSERT_TRUE(rig.click("Close"));
  EXPECT_FALSE(popup) << "closed and destroyed";
  EXPECT_TRUE(login.m_model->UIState());
  plat::ui::SetUrlOpener(nullptr);
}

}  // namespace
