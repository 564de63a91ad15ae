#pragma once
// The payment channel pop-up (tag POP_Pay_View, 91): the player chooses WeChat
// or AliPay for one real-money goods; paying sends the chosen channel's order
// through the store's orders, tells the host ("payPre") and closes. Closing
// sends nothing. One panel object for the process, made by the overlay.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "commerce/store/PayText.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_Pay_View;

// One channel of the list.
class PaymentItem : public plat::bind::Context {
 public:
  // Name and hint are localised here.
  PaymentItem(const std::string& nameKey, std::string icon, const std::string& tipKey, std::uint8_t payment);

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> TipProperty;
  plat::bind::Property<bool> BeSelectedProperty{false};
  std::uint8_t payment = 0;
};

class POP_Pay_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::uint8_t weChat = 0;
  static constexpr std::uint8_t aliPay = 1;

  explicit POP_Pay_Model(plat::Ref<POP_Pay_View> view);

  plat::Ref<POP_Pay_View> m_view;
  std::optional<PayGoods> goods;
  std::shared_ptr<PaymentItem> lastSelectPayment;

  plat::bind::Property<std::uint8_t> PaymentProperty{weChat};
  plat::bind::Property<std::string> PayTitleProperty;
  plat::bind::Property<std::string> PayPriceProperty;
  plat::bind::Property<std::string> PayTipProperty;
  plat::bind::ObservableList<PaymentItem> PaymentList;

  // Shows a goods; the selection starts at WeChat.
  void Refresh(const PayGoods& shown);
  void OnPaymentSelectionChange();
  // Closes, sends the chosen channel's order and tells the host.
  void Pay();
  void ExitPayment() { Close(); }
  void Close();

 private:
  plat::bind::Subscription selection_;
};

class POP_Pay_View : public Corvane::UI::UIInterface {
 public:
  POP_Pay_View() = default;
  POP_Pay_View(const POP_Pay_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_Pay_Model> model;

  // Registers the panel template. Idempotent.
  static void Register();

  void Awake() override;
  // The first argument is the goods; none, or one that is not a goods, logs "pay err".
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override { Corvane::UI::UIInterface::hide(); }
  void Clear() override {}
  void back() override {}
};
