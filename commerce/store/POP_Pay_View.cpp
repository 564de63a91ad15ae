/*
 * Fills a payment pop-up with one goods and turns the player's choice of channel into an order.
 * The view hands the goods to the model, which copies it to the store's orders, writes title and
 * price and selects the first channel. A selection change carries that channel's number and hint
 * into the bound properties, and Pay reads the number back to pick the order call. The model
 * exists from Awake on, and show fills nothing while there is none.
 */
#include "commerce/store/POP_Pay_View.h"

#include <utility>

#include "commerce/store/StoreOrders.h"
#include "commerce/store/StoreViewManager.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/host/HostFields.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UiTag.h"

PaymentItem::PaymentItem(const std::string& nameKey, std::string icon, const std::string& tipKey,
                         std::uint8_t choice)
    : payment(choice) {
  registerProperty("Name", NameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Tip", TipProperty);
  registerProperty("BeSelected", BeSelectedProperty);
  NameProperty.set(Corvane::UI::Localize(nameKey));
  IconProperty.set(std::move(icon));
  TipProperty.set(Corvane::UI::Localize(tipKey));
}

POP_Pay_Model::POP_Pay_Model(plat::Ref<POP_Pay_View> view) : m_view(std::move(view)) {
  registerProperty("Payment", PaymentProperty);
  registerProperty("PayTitle", PayTitleProperty);
  registerProperty("PayPrice", PayPriceProperty);
  registerProperty("PayTip", PayTipProperty);
  registerCollection("PaymentList", PaymentList);
  registerCommand("Pay", [this] { Pay(); });
  registerCommand("ExitPayment", [this] { ExitPayment(); });
  PaymentList.add(std::make_shared<PaymentItem>("Pay_WeChat", "IC_wechat", "Pay_Wechat_Tip", weChat));
  PaymentList.add(std::make_shared<PaymentItem>("AliPay", "IC_alipay", "Pay_AliPay_Tip", aliPay));
  // Subscribed once both channels are in the list; until Refresh sets `goods` the handler returns
  // early, so an earlier selection change writes no property.
  selection_ = PaymentList.onSelectionChanged([this] { OnPaymentSelectionChange(); });
}

void POP_Pay_Model::Refresh(const PayGoods& shown) {
  // Must come before SelectItem below, because the selection handler ignores changes while `goods`
  // is empty.
  goods = shown;
  if (StoreViewManager* store = StoreViewManager::Find()) store->orders.goods = shown;
  // The fixed form keeps two decimals: 600 cents give "6.00" followed by the localised unit.
  PayPriceProperty.set(centsFixedText(shown.price) + Corvane::UI::Localize("Yuan"));
  PayTitleProperty.set(Corvane::UI::Localize("Buy") + Corvane::UI::Localize(shown.name));
  PaymentList.SelectItem(0);
}

void POP_Pay_Model::OnPaymentSelectionChange() {
  std::shared_ptr<PaymentItem> selected = PaymentList.selectedItem();
  if (!selected || !goods) return;
  // The previous item is unmarked before the new one is marked, so choosing the same item again
  // still leaves it marked.
  if (lastSelectPayment) lastSelectPayment->BeSelectedProperty.set(false);
  lastSelectPayment = selected;
  selected->BeSelectedProperty.set(true);
  PayTipProperty.set(selected->TipProperty.get());
  PaymentProperty.set(selected->payment);
}

void POP_Pay_Model::Pay() {
  // Close does not clear `goods`, so the order below can still read it.
  Close();
  if (!goods) return;
  const std::uint8_t payment = PaymentProperty.get();
  if (payment == weChat) {
    StoreOrders::GenerateOrderByWeChat(goods->sid, goods->price);
  } else if (payment == aliPay) {
    StoreOrders::GenerateOrderByAliPay(goods->sid, goods->price);
  }
  const std::string userId = Player::player ? Player::player->UserId() : std::string();
  // The host gets user id, goods name, price and channel number in this order, the price in short
  // form (599 cents as "5.99"). When no text can be joined the host is not called, but the order
  // call above has already been made.
  auto text = joinHostFields({hostExact(userId), hostText(goods->name), hostExact(centsText(goods->price)),
                              hostExact(std::to_string(payment))},
                             "payPre");
  if (!text) return;
  if (auto host = plat::currentHost()) host->call("payPre", *text);
}

void POP_Pay_Model::Close() {
  if (POP_Pay_View* view = m_view.get()) view->hide();
}

void POP_Pay_View::Register() {
  const std::string name = Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_Pay_View);
  if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<POP_Pay_View>(name);
}

void POP_Pay_View::Awake() {
  model = std::make_shared<POP_Pay_Model>(plat::Ref<POP_Pay_View>(this));
  initContext(model);
}

void POP_Pay_View::show(const Corvane::UI::UIArgs& args) {
  const std::optional<PayGoods> shown = args.empty() ? std::nullopt : payGoodsOf(args.front());
  // Returns before the base show, so a refused argument neither opens the panel nor changes the
  // goods held.
  if (!shown) {
    plat::log::error("pay err");
    return;
  }
  if (model) model->Refresh(*shown);
  Corvane::UI::UIInterface::show(args);
}
