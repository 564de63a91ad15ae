/*
 * Drives GameCenterManager the way its host does: a test injects a named callback with its text,
 * then reads back what came out as banner warnings, events, host calls, recorded requests and log
 * lines. Payment callbacks end in a warning, a dialog or a receipt request, while sign-in
 * callbacks lead to one of two hooks. The manager keeps purchaseProduct, sid, isGameCenterBind and
 * its hooks as statics, so a test sets them before the callback that reads them. The take
 * functions hand over what has gathered and empty it, which lets one rig serve several steps.
 */
#include "commerce/store/GameCenterManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/host/GameCentre.h"
#include "tests/commerce/store/StoreOrdersRig.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using commerce_tests::StoreOrdersRig;
using testing_support::takeBannerWarning;

TEST(GameCenterManager, EachPlatformStoreCodeWarnsAndEndsThePayment) {
  StoreOrdersRig rig;
  // Code 4 is absent because it opens a dialog instead. 0, 6 and -1 are numbers without a warning
  // of their own, while x, the empty text and 1 with a trailing space do not count as numbers.
  // Both groups show the same general warning, and the log tells them apart: three of these ten
  // codes leave a line.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "purchaseCancel"}, {"2", "purchaseError"},    {"3", "requestTransactionFailed"},
      {"5", "notFindCommodity"}, {"0", "unkownError"},    {"6", "unkownError"},
      {"-1", "unkownError"},   {"x", "unkownError"},      {"", "unkownError"},
      {"1 ", "unkownError"}};
  for (const auto& [code, warning] : cases) {
    EXPECT_TRUE(rig.host->inject("PopGooglePayWarning", code));
    EXPECT_EQ(takeBannerWarning(), warning) << "code '" << code << "'";
    EXPECT_EQ(rig.takeEvents(), std::vector<std::string>{"InRmbPay(false)"}) << code;
  }
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "PopGooglePayWarning: the error code is not a number"), 3);
  EXPECT_TRUE(rig.requests.sent.empty());
}

TEST(GameCenterManager, ALostConnectionOffersToBuyTheSameProductAgain) {
  StoreOrdersRig rig;
  // The callback brings only the code, so the dialog has to learn the product from this static.
  GameCenterManager::purchaseProduct = "pid.gems";
  rig.host->inject("PopGooglePayWarning", "4");
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(rig.takeHostCalls().empty()) << "only on confirm";
  EXPECT_EQ(dialog->model->Msg(), Corvane::UI::Localize("connectFailed"));
  dialog->model->rightButton();
  EXPECT_EQ(rig.takeHostCalls(), std::vector<std::string>{"PurchaseCommodity:pid.gems"});
}

TEST(GameCenterManager, APurchaseRecordBecomesTheReceiptOnlyWhenWellFormed) {
  StoreOrdersRig rig;
  GameCenterManager::sid = 2001;
  // Product pid.b gives row 2002 and any other gives 0, which makes the manager fall back to its
  // static sid, 2001 here.
  rig.orders.sources.sidOfProduct = [](const std::string& pid) -> std::int16_t { return pid == "pid.b" ? 2002 : 0; };
  // The order id itself contains an exclamation mark, the character that parts record from
  // signature. Splitting at the first one would cut the JSON after GPA.1, so the split has to fall
  // at the later one.
  const std::string record = R"({"orderId":"GPA.1!","productId":"pid.b","purchaseToken":"TOKEN-SECRET"})";
  EXPECT_TRUE(rig.host->inject("GetPurchaseID", record + "!SIG-SECRET"));
  const auto* receipt = rig.requests.last(3007, 5);
  ASSERT_NE(receipt, nullptr);
  EXPECT_TRUE(receipt->watched);
  Corvane::Net::ByteBuffer body{std::vector<std::uint8_t>(receipt->body)};
  EXPECT_EQ(body.readShort(), 2002) << "the record's product names the row";
  EXPECT_EQ(body.readUTF(), record);
  EXPECT_EQ(body.readUTF(), "SIG-SECRET");
  rig.host->inject("GetPurchaseID", R"({"productId":"pid.unknown"}!s)");
  Corvane::Net::ByteBuffer fallback{std::vector<std::uint8_t>(rig.requests.last(3007, 5)->body)};
  EXPECT_EQ(fallback.readShort(), 2001) << "sid when the product is unknown";
  EXPECT_FALSE(rig.log.contains("TOKEN-SECRET") || rig.log.contains("SIG-SECRET")) << "nothing logged in clear";

  rig.requests.sent.clear();
  rig.takeEvents();
  // The part before the separator must be a JSON object: an array, broken JSON and a bare string
  // fail just as a missing separator does.
  const char* malformed[] = {"no separator", "[1,2]!sig", "{broken!sig", "\"text\"!sig"};
  for (const char* text : malformed) {
    rig.host->inject("GetPurchaseID", text);
    EXPECT_EQ(takeBannerWarning(), "unkownError") << text;
  }
  rig.host->inject("GetPurchaseID", "{\"a\":\"" + std::string(64 * 1024, 'x') + "\"}!s");
  EXPECT_TRUE(rig.requests.sent.empty());
  EXPECT_EQ(rig.takeEvents().size(), 4u) << "the oversized text is dropped by the host bridge itself";
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "; nothing is sent"), 4) << "one line per malformed text";
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "Host: ignored GetPurchaseID"), 1);
}

TEST(GameCenterManager, SignInResultsBindOrLogIn) {
  StoreOrdersRig rig;
  std::vector<std::string> calls;
  GameCenterManager::hooks.sendGoogleBind = [&](const std::string& kind, const std::string& text) {
    calls.push_back("bind " + kind + " " + text);
  };
  GameCenterManager::hooks.quickLoginSuc = [&](const std::string& text) { calls.push_back("login " + text); };
  // True binds and False logs in. A missing or unknown flag reaches neither hook and leaves a
  // warning, hence two in the log.
  rig.host->inject("GetGoogleLoginInfo", "g-user,True");
  rig.host->inject("GetGoogleLoginInfo", "g-user,False");
  rig.host->inject("GetGoogleLoginInfo", "g-user");
  rig.host->inject("GetGoogleLoginInfo", "g-user,maybe");
  // The Game Center text carries no flag, so this static chooses between binding and logging in.
  GameCenterManager::isGameCenterBind = true;
  rig.host->inject("IOSGameGameCenterVerifySuccess", "gc-1");
  GameCenterManager::isGameCenterBind = false;
  rig.host->inject("IOSGameGameCenterVerifySuccess", "gc-2");
  rig.host->inject("IOSGameGameCenterVerifyFail", "denied");
  EXPECT_EQ(calls, (std::vector<std::string>{"bind google g-user", "login ,google,g-user", "bind gamecenter gc-1",
                                             "login ,gamecenter,gc-2"}));
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "GetGoogleLoginInfo"), 2);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "Game Center sign-in failed: denied"), 1);
}

TEST(GameCenterManager, ASignInTheGameCentreRefusesWarnsAndOneItTakesWaitsForTheHost) {
  StoreOrdersRig rig;
  // A failed ASSERT returns early, yet this destructor still runs. Without it the handler would
  // stay installed for later tests, holding a reference to the dead local asked.
  struct Restore {
    ~Restore() { plat::setGameCentreSignIn({}); }
  } restore;
  std::vector<plat::GameCentreAnswer> asked;
  plat::setGameCentreSignIn([&](plat::GameCentreAnswer answer) { asked.push_back(std::move(answer)); });
  GameCenterManager::Verify(true);
  EXPECT_TRUE(GameCenterManager::isGameCenterBind);
  ASSERT_EQ(asked.size(), 1u);
  asked[0](true);
  EXPECT_EQ(takeBannerWarning(), "") << "success is the host's callback to report";
  GameCenterManager::Verify(false);
  EXPECT_FALSE(GameCenterManager::isGameCenterBind);
  asked.at(1)(false);
  EXPECT_EQ(takeBannerWarning(), "Please Login GameCenter Firstly");
  plat::setGameCentreSignIn({});
  GameCenterManager::Verify(false);
  EXPECT_EQ(takeBannerWarning(), "Please Login GameCenter Firstly") << "a desktop has no game centre";
}

}  // namespace
