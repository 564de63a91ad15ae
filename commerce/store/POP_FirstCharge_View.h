#pragma once
// The first-charge pop-up ("POP_FirstCharge"): one cell per reward day with its
// rewards and state (due, claimed, not yet due) from the store manager's
// first-charge state; a due day claims with 3042/4. The days are the goods rows
// 2001 to 2003, each claiming its own row id (row 2000 is the first-charge goods
// itself, never a day). Closes when the offer ends. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_FirstCharge_View;

// One reward of a day.
class FirstChargeAwardItem : public plat::ui::ItemContext {
 public:
  explicit FirstChargeAwardItem(const GoodsIcon& icon);

  plat::bind::Property<std::string> GearItemIconProperty;
  plat::bind::Property<std::string> NumProperty;
};

// One reward day.
class FirstChargeItem : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t FirstChargeReady = 1, FirstChargeReceived = 2, FirstChargeNormal = 4;

  FirstChargeItem(std::int32_t day, std::int32_t sid, const Goods& row);

  std::int32_t day = 0;
  std::int32_t sid = 0;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::int32_t> StateProperty{FirstChargeNormal};
  plat::bind::ObservableList<FirstChargeAwardItem> GearItemList;

  // The state from the store manager; the rewards only when none are listed yet.
  void Refresh(const Goods& row);
  // A due day only: the claim of its id.
  void Receive();
};

class POP_FirstCharge_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int16_t kFirstDay = 2001, kLastDay = 2003;

  explicit POP_FirstCharge_Model(plat::Ref<POP_FirstCharge_View> view);

  plat::bind::ObservableList<FirstChargeItem> FirstChargeItemList;
  plat::bind::Property<std::string> TipsProperty;

  void Refresh();
  // The offer's state flag: false closes.
  void ExitPage(bool stillOn);

 private:
  plat::Ref<POP_FirstCharge_View> view;
};

class POP_FirstCharge_View : public Corvane::UI::UIInterface {
 public:
  POP_FirstCharge_View() = default;
  POP_FirstCharge_View(const POP_FirstCharge_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_FirstCharge_Model> model;

  void Awake() override;
  void OnDestroy() override { subscriptions_.clear(); }
  void Clear() override {}
  void back() override {}
  void show(const Corvane::UI::UIArgs& args) override;
  // Stops listening, hides and destroys the panel object.
  void Close();

 private:
  std::vector<Messenger::Subscription> subscriptions_;
};
