#include "login/account/POP_SendEmail_View.h"

#include <gtest/gtest.h>

#include "login/account/MailRequest.h"
#include "tests/login/account/AccountPopupRig.h"

namespace {

using account_testing::AccountPopupRig;
using account_testing::Bytes;

TEST(POP_SendEmail_View, SendsTheMailAndStaysOpenWhenTheBodyIsRefused) {
  AccountPopupRig rig;
  std::vector<account_testing::Sent> mails;
  accountPopupServices().sendMail = [&](const std::string& id, const std::string& body) {
    return SendPlayerMail(
        [&](Corvane::Net::ByteBuffer& p, std::int16_t m, std::int32_t s) { mails.push_back({p.byteArry(), m, s}); },
        id, body);
  };
  auto& view = rig.openView<POP_SendEmail_View>("POP_SendEmail", {std::string("Nova"), std::string("u-7")});
  const plat::Ref<plat::GameObject> popup(view.gameObject());
  EXPECT_EQ(view.m_Model->Receiver.get(), "Nova");

  ASSERT_TRUE(rig.click("Send"));
  EXPECT_EQ(rig.takeWarning(), "Please_Input_EmailContent");

  rig.type("Content/UIInput", "   ");
  EXPECT_EQ(view.m_Model->EmailContent.get(), "   ");
  ASSERT_TRUE(rig.click("Send"));
  EXPECT_EQ(rig.takeWarning(), "Please_Input_EmailContent");
  EXPECT_TRUE(mails.empty());
  EXPECT_FALSE(view.gameObject().destroying()) << "the player can mend a refused body";

  // Opening it again re-targets it and keeps the body.
  view.show({std::string("Vega"), std::string("u-9")});
  rig.type("Content/UIInput", "hello");
  ASSERT_TRUE(rig.click("Send"));
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].bytes, AccountPopupRig::head(3005, 6).text("u-9").text("").text("hello").data());
  EXPECT_EQ(mails[0].watchMain, 3005);
  EXPECT_EQ(mails[0].watchSub, 6);
  EXPECT_FALSE(popup) << "closed and destroyed";
}

}  // namespace
