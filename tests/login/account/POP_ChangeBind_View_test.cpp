#include "login/account/POP_ChangeBind_View.h"

#include <gtest/gtest.h>

#include "login/account/EmailLogin_View.h"
#include "platform/ui/UrlOpener.h"
#include "tests/login/account/AccountPopupRig.h"

namespace {

using account_testing::AccountPopupRig;
using account_testing::Bytes;
using account_testing::RecordingOpener;

void fill(AccountPopupRig& rig, const std::string& code) {
  rig.type("Email/UIInput", "13900000000");
  rig.type("Password/UIInput", "secret77");
  rig.type("Confirm/UIInput", "secret77");
  rig.type("Verification/UIInput", code);
}

TEST(POP_ChangeBind_View, ChangeSendsTheChosenRegionAndAcceptanceStoresAndCloses) {
  AccountPopupRig rig;
  rig.connectPeer();
  rig.manager->allCountries = {{"澳门", "M1"}, {"香港", "H1"}};
  auto& login = rig.openView<EmailLogin_View>("EmailLogin_View");
  login.hide();
  auto& view = rig.openView<POP_ChangeBind_View>("POP_ChangeBind");
  auto& model = *view.m_model;
  EXPECT_EQ(model.ShortCode.get(), "853");
  EXPECT_EQ(POP_ChangeBind_Model::nationCodeName.size(), 2u);
  ASSERT_TRUE(rig.click("CountrySelect/Country"));
  EXPECT_EQ(model.TempCode.get(), "H1");
  EXPECT_EQ(model.ShortCode.get(), "852");

  fill(rig, "");
  ASSERT_TRUE(rig.click("SureBind"));
  EXPECT_EQ(rig.takeWarning(), "CheckNumNotNULL");
  ASSERT_TRUE(rig.click("Code/GetCode"));
  EXPECT_EQ(rig.hostLines(), std::vector<std::string>{"verify H1,852,13900000000"});
  rig.type("Verification/UIInput", "5555");
  ASSERT_TRUE(rig.click("SureBind"));
  EXPECT_TRUE(AccountPopupRig::startsWith(
      rig.nextRequest(),
      AccountPopupRig::head(3045, 3).text("13900000000").text("secret77").text("5555").text("852")))
      << "the first request: the refused binding sent nothing";

  // Typed but not yet left: the acceptance stores what the model holds.
  ASSERT_TRUE(rig.ui.type(rig.at("Password/UIInput"), "x"));
  Messenger::Broadcast(EGameEvent::PLAYER_BIND_ACCOUNT_RSP);
  EXPECT_EQ(rig.prefs->GetString("Email"), "13900000000");
  EXPECT_EQ(rig.savedPasswords, std::vector<std::string>{"secret77"});
  EXPECT_TRUE(view.gameObject().destroying());
  EXPECT_TRUE(POP_ChangeBind_Model::nationCodeName.empty());
  EXPECT_FALSE(login.m_model->UIState()) << "the binding never shows the e-mail login";
}

TEST(POP_ChangeBind_View, RefusalsSendNothingAndDownloadOpensOnlyWebAddresses) {
  AccountPopupRig rig;
  auto opener = std::make_shared<RecordingOpener>();
  plat::ui::SetUrlOpener(opener);
  auto& view = rig.openView<POP_ChangeBind_View>("POP_ChangeBind");
  const plat::Ref<plat::GameObject> popup(view.gameObject());
  EXPECT_TRUE(view.list->items().empty());
  rig.type("Email/UIInput", "20000000000");
  rig.type("Password/UIInput", "secret77");
  rig.type("Confirm/UIInput", "secret77");
  EXPECT_EQ(view.m_model->EmailTrue.get(), POP_ChangeBind_Model::Mistake);
  ASSERT_TRUE(rig.click("SureBind"));
  EXPECT_EQ(rig.takeWarning(), "Enter_Registe_Info");
  ASSERT_TRUE(rig.click("Code/GetCode"));
  EXPECT_EQ(rig.takeWarning(), "Enter_Registe_Info");
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_TRUE(rig.hostLines().empty());

  rig.manager->downloadGameUrl = "javascript:alert(1)";
  ASSERT_TRUE(rig.click("DownloadGame"));
  rig.manager->downloadGameUrl = "https://example.test/get";
  ASSERT_TRUE(rig.click("DownloadGame"));
  EXPECT_EQ(opener->opened, std::vector<std::string>{"https://example.test/get"});
  plat::ui::SetUrlOpener(nullptr);

  ASSERT_TRUE(rig.click("Close"));
  EXPECT_FALSE(popup) << "closed and destroyed";
}

}  // namespace
