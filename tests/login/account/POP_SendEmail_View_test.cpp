#include "login/account/POP_SendEmail_View.h"

#include <gtest/gtest.h>

#include "tests/login/account/AccountPopupRig.h"

namespace {

using account_testing::AccountPopupRig;
using account_testing::Bytes;

TEST(POP_SendEmail_View, SendsTheMailAndStaysOpenWhenTheBodyIsRefused) {
  AccountPopupRig rig;
  rig.connectPeer();
  auto& view = rig.openView<POP_SendEmail_View>("POP_SendEmail", {std::string("Nova"), std::string("u-7")});
  const plat::Ref<plat::GameObject> popup(view.gameObject());
  EXPECT_EQ(view.m_Model->Receiver.get(), "Nova");

  ASSERT_TRUE(rig.click("Send"));
  EXPECT_EQ(rig.takeWarning(), "Please_Input_EmailContent");

  rig.type("Content/UIInput", "   ");
  EXPECT_EQ(view.m_Model->EmailContent.get(), "   ");
  ASSERT_TRUE(rig.click("Send"));
  EXPECT_EQ(rig.takeWarning(), "Please_Input_EmailContent");
  EXPECT_FALSE(view.gameObject().destroying()) << "the player can mend a refused body";

  // Opening it again re-targets it and keeps the body.
  view.show({std::string("Vega"), std::string("u-9")});
  rig.type("Content/UIInput", "hello");
  ASSERT_TRUE(rig.click("Send"));
  EXPECT_EQ(rig.nextRequest(), AccountPopupRig::head(3005, 6).text("u-9").text("").text("hello").data())
      << "the first request: the refused bodies sent nothing";
  EXPECT_EQ(rig.watched, std::vector<std::string>{"3005_6"});
  EXPECT_FALSE(popup) << "closed and destroyed";
}

}  // namespace
