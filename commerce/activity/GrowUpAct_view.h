#pragma once
// The grow-up fund pop-up ("GrowUpAct"): whether the fund is bought, the
// server's tip, the price, the sum the fund pays back and one row per step
// (the command-centre level it needs, the player's level against it, the coins
// and its state; 3 on every row while the fund is not bought). Buying asks for
// the fund's goods (3060/27) and hands them to the payment pop-up; a row claims
// its step (3060/26); closing tells the server (3060/25 with 0). The fund is
// bought only when a fund reply says so. Main thread only.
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
#include "proto/Object.pb.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class GrowUpAct_view;

// One fund step.
class GrowUpTaskItem : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t kNotBought = 3;
  static constexpr const char* kReached = "35A300FF";
  static constexpr const char* kNotReached = "898989FF";

  GrowUpTaskItem(const Proto::GrowUpTask& step, bool bought);
  // The command-centre level is read anew each time.
  void Refresh(const Proto::GrowUpTask& step, bool bought);
  // Claims the step by its level; a step whose level is no number sends nothing.
  void ReceiveAward();

  plat::bind::Property<std::int32_t> valueProperty{0};
  plat::bind::Property<std::string> TipsProperty;
  plat::bind::Property<std::string> CoinProperty;
  plat::bind::Property<std::string> needValueProperty;
  plat::bind::Property<std::string> ValueColorProperty;
  plat::bind::Property<std::int32_t> StateProperty{0};
};

class GrowUpAct_Model : public Corvane::UI::UIModel {
 public:
  explicit GrowUpAct_Model(plat::Ref<GrowUpAct_view> view);

  plat::bind::Property<bool> IsPurchasedProperty{false};
  plat::bind::Property<bool> NoPurchasedProperty{true};
  plat::bind::Property<std::string> TipsProperty;
  plat::bind::Property<std::string> Tips2Property;
  plat::bind::Property<std::string> PriceProperty;
  plat::bind::ObservableList<GrowUpTaskItem> TaskList;

  // "$" on the overseas channel or on iOS in login region 2, else "¥", before
  // the cents as the shortest decimal that reads back (600 "6", 599 "5.99").
  static std::string GetPrice(std::int32_t cents);

  void SetGrowUpTaskInfo(bool bought, const std::string& tips, std::int32_t cents);
  // Orders the manager's steps by level and fills the rows in place. Levels
  // and coins are read strictly: a step whose texts are no numbers leaves the
  // steps, rows and sum as they were (logged).
  void RefreshTaskList(bool bought);
  // The fund's goods go to the payment pop-up.
  void GetGrowUpTaskGood(const std::shared_ptr<Goods>& goods);

  void Purchase();
  void Exit();

  void AddListeners();
  void RemoveListeners() { subscriptions_.clear(); }

 private:
  plat::Ref<GrowUpAct_view> view;
  std::vector<Messenger::Subscription> subscriptions_;
};

class GrowUpAct_view : public Corvane::UI::UIInterface {
 public:
  GrowUpAct_view() = default;
  GrowUpAct_view(const GrowUpAct_view& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<GrowUpAct_Model> model;

  void Awake() override;
  void OnDestroy() override {
    if (model) model->RemoveListeners();
  }
  void show(const Corvane::UI::UIArgs& args) override;
  // Stops listening and destroys the pop-up (a later opening makes a new one).
  void back() override;
  void hide() override { Corvane::UI::UIInterface::hide(); }
  void Clear() override {}
};
