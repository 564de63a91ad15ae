#include "login/account/POP_ModifyPwd_View.h"

#include <gtest/gtest.h>

#include "proto/resetPassword.pb.h"
#include "tests/login/account/AccountPopupRig.h"

namespace {

using account_testing::AccountPopupRig;
using account_testing::Bytes;

// The certify request 9001/12: the head, a 32-bit size, then the message.
Proto::CLIENT_CERTIFY_RESET_PWD resetMessage(const std::vector<std::uint8_t>& bytes) {
  Proto::CLIENT_CERTIFY_RESET_PWD message;
  EXPECT_TRUE(AccountPopupRig::startsWith(bytes, AccountPopupRig::head(9001, 12)));
  EXPECT_TRUE(bytes.size() > 7 && message.ParseFromArray(bytes.data() + 7, static_cast<int>(bytes.size() - 7)));
  return message;
}

TEST(POP_ModifyPwd_View, DomesticResetAsksTheCodeThroughTheHostAndSendsTheChosenRegion) {
  AccountPopupRig rig;
  rig.connectPeer();
  rig.manager->allCountries = account_testing::fourRegions();
  auto& view = rig.openView<POP_ModifyPwd_View>("POP_ModifyPwd_View");
  auto& model = *view.m_model;
  EXPECT_EQ(model.blocks.ChooseRegion.get(), 1);
  ASSERT_TRUE(rig.click("Domestic/CountrySelect/Country"));
  ASSERT_TRUE(rig.click("Domestic/CountrySelect/Country"));
  EXPECT_EQ(model.TempCode.get(), "T1");
  EXPECT_EQ(model.ShortCode.get(), "886");

  rig.type("Domestic/Email/UIInput", "a@mail.com");
  rig.type("Domestic/Password/UIInput", "newpass1");
  rig.type("Domestic/Confirm/UIInput", "newpass1");
  ASSERT_TRUE(rig.click("Submit"));
  EXPECT_EQ(rig.takeWarning(), "CheckNumNotNULL");

  ASSERT_TRUE(rig.click("Domestic/Code/GetCode"));
  EXPECT_EQ(rig.hostLines(), std::vector<std::string>{"verify T1,886,a@mail.com"});
  Messenger::Broadcast(EGameEvent::E_Verification_RSP, true, std::string("Code sent"));
  EXPECT_TRUE(model.ReGet());

  rig.type("Domestic/Verification/UIInput", "9876");
  ASSERT_TRUE(rig.click("Submit"));
  // The first request: the certify server's own code request is not sent.
  const Proto::CLIENT_CERTIFY_RESET_PWD message = resetMessage(rig.nextRequest());
  EXPECT_EQ(message.account(), "a@mail.com");
  EXPECT_EQ(message.password(), "newpass1");
  EXPECT_EQ(message.check_code(), "9876");
  EXPECT_EQ(message.short_code(), "886");
  EXPECT_EQ(rig.manager->registerType, 3);
  EXPECT_TRUE(model.UIState()) << "the pop-up stays open";
  EXPECT_FALSE(rig.prefs->HasKey("Email")) << "nothing is stored here";
}

TEST(POP_ModifyPwd_View, OverseasChangeSendsTheOldPasswordAsTheCode) {
  AccountPopupRig rig;
  rig.connectPeer();
  rig.manager->region = 2;
  auto& view = rig.openView<POP_ModifyPwd_View>("POP_ModifyPwd_View");
  rig.type("Overseas/Account/UIInput", "player_one");
  rig.type("Overseas/Password/UIInput", "newpass1");
  rig.type("Overseas/Confirm/UIInput", "newpass1");
  EXPECT_EQ(view.m_model->OriginPwdTrue.get(), POP_ModifyPwd_Model::None);
  view.GetVerification(true);
  EXPECT_EQ(rig.takeWarning(), "Enter_Registe_Info");

  ASSERT_TRUE(rig.click("Submit"));
  // An empty old password does not stop the request.
  const Proto::CLIENT_CERTIFY_RESET_PWD message = resetMessage(rig.nextRequest());
  EXPECT_EQ(message.account(), "player_one");
  EXPECT_EQ(message.check_code(), "");
  EXPECT_EQ(message.short_code(), "");
}

}  // namespace
