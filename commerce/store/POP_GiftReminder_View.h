#pragma once
// The gift reminder (tag POP_GiftReminder, 74), one of the main screen's queued
// pop-ups: a gift pack on offer with its name, purchases left (no line for an
// unlimited pack), time left and items; "SeeDetails" closes it and opens the
// store on the pack. Closing clears the announced pack, moves the pop-up queue
// on and broadcasts E_Close_GiftReminder once. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commerce/store/GiftItem.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_GiftReminder_View;

class POP_GiftReminder_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_GiftReminder_Model(plat::Ref<POP_GiftReminder_View> view);

  std::shared_ptr<Goods> goods;
  std::vector<std::shared_ptr<Props>> gearList;
  plat::bind::Property<std::string> GiftsNameProperty;
  plat::bind::Property<std::string> LimitPurchasesProperty;
  plat::bind::Property<std::string> LastedTimeProperty;
  plat::bind::ObservableList<GiftItem> GoodsList;

  // Element 0 the pack's goods row id.
  void ShowPage(const Corvane::UI::UIArgs& args);
  void GetGears(std::int16_t sid);
  void RefreshInfo();
  void RefreshList();
  void SeeDetails();

 private:
  plat::Ref<POP_GiftReminder_View> m_view;
};

class POP_GiftReminder_View : public Corvane::UI::UIInterface {
 public:
  // What the pop-up asks of pieces above it.
  struct Hooks {
    // Forgets the announced pack (the login service's giftSid).
    std::function<void()> clearGiftSid;
    // Lets the main screen's next queued pop-up show.
    std::function<void()> closePopView;
  };
  static inline Hooks hooks;

  POP_GiftReminder_View() = default;
  POP_GiftReminder_View(const POP_GiftReminder_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_GiftReminder_Model> m_model;

  void Awake() override;
  void Clear() override {}
  void back() override {}
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // Hides, then destroys the panel object.
  void ExitPage();

 private:
  bool closed_ = false;
};

// Registers the first-charge and gift reminder templates' classes. Idempotent.
void InstallStorePopups();
