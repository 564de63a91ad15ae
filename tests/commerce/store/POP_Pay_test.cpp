/*
 * Opens the pay pop-up through UITopManager and checks what it shows and what leaves the game: the
 * order request and the "payPre" call to the host. The tests drive the view's model directly, then
 * read the requests and host calls that the rig recorded. Prices go in as cents and come out in
 * yuan, so 599 is shown to the host as 5.99.
 */
#include "commerce/store/POP_Pay_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/commerce/store/StoreOrdersRig.h"
#include "tests/support/BindingCheck.h"
#include "ui/shell/UITopManager.h"

namespace {

using commerce_tests::StoreOrdersRig;

POP_Pay_View* openPayView(StoreOrdersRig& rig, const PayGoods& goods) {
  // The goods travel inside a std::any, and one frame runs before the view is looked up. A null
  // result means no view was found.
  Corvane::UI::UITopManager::PopPayView(std::any(goods));
  rig.frame();
  auto views = rig.h.engine().FindObjectsOfType<POP_Pay_View>();
  return views.empty() ? nullptr : views.front();
}

TEST(POP_Pay, AGoodsShowsItsPriceFromCentsAndStartsAtWeChat) {
  StoreOrdersRig rig;
  POP_Pay_View* view = openPayView(rig, PayGoods{2001, 1, "Gems"});
  ASSERT_NE(view, nullptr);
  POP_Pay_Model& model = *view->model;
  EXPECT_EQ(model.PayPriceProperty.get(), "0.01" + Corvane::UI::Localize("Yuan"));
  EXPECT_EQ(model.PayTitleProperty.get(), Corvane::UI::Localize("Buy") + Corvane::UI::Localize("Gems"));
  EXPECT_EQ(model.PaymentProperty.get(), POP_Pay_Model::weChat);
  EXPECT_TRUE(model.PaymentList.at(0)->BeSelectedProperty.get());
  EXPECT_EQ(testing_support::UnresolvedBindings(view->gameObject()), std::vector<std::string>{});
  EXPECT_EQ(rig.orders.goods->sid, 2001) << "the store's orders know the goods on show";
  model.PaymentList.SelectItem(1);
  EXPECT_FALSE(model.PaymentList.at(0)->BeSelectedProperty.get());
  EXPECT_EQ(model.PayTipProperty.get(), model.PaymentList.at(1)->TipProperty.get());
  model.ExitPayment();
  EXPECT_FALSE(model.UIState());
  EXPECT_TRUE(rig.requests.sent.empty()) << "closing sends nothing";
  EXPECT_TRUE(rig.takeHostCalls().empty());
}

TEST(POP_Pay, PayingSendsTheChosenOrderAndTellsTheHost) {
  StoreOrdersRig rig;
  POP_Pay_View* view = openPayView(rig, PayGoods{2001, 599, "Gems"});
  ASSERT_NE(view, nullptr);
  view->model->PaymentList.SelectItem(1);
  view->model->Pay();
  // The payment chosen picks the request: item 1 sends 3007/7, while WeChat, item 0, sends 3007/6.
  const auto* order = rig.requests.last(3007, 7);
  ASSERT_NE(order, nullptr);
  // Each read moves on through the body, so the order of the reads is the layout: goods id, cents,
  // platform byte.
  Corvane::Net::ByteBuffer body{std::vector<std::uint8_t>(order->body)};
  EXPECT_EQ(body.readShort(), 2001);
  EXPECT_EQ(body.readInt(), 599);
  EXPECT_EQ(body.readByte_(), 2) << "Android";
  EXPECT_EQ(rig.takeHostCalls(), std::vector<std::string>{"payPre:u1,Gems,5.99,1"});
  EXPECT_FALSE(view->model->UIState());

  view = openPayView(rig, PayGoods{2001, 600, "Gems"});
  view->model->Pay();
  EXPECT_EQ(rig.requests.count(3007, 6), 1u) << "the selection starts at WeChat again";
  // The last take emptied the record, so only the second payment is listed. 600 cents is written
  // "6", without decimals, and the last field is the payment's index.
  EXPECT_EQ(rig.takeHostCalls(), std::vector<std::string>{"payPre:u1,Gems,6,0"});
}

TEST(POP_Pay, ShowingWithoutAGoodsLogsAndShowsNothing) {
  StoreOrdersRig rig;
  POP_Pay_View* view = openPayView(rig, PayGoods{2001, 1, "Gems"});
  ASSERT_NE(view, nullptr);
  view->hide();
  // One call has no argument and the next has one of the wrong type; each logs its own error,
  // which makes 2.
  view->show({});
  view->show({std::any(42)});
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "pay err"), 2);
  EXPECT_FALSE(view->model->UIState());
}

}  // namespace
