#pragma once
// The exchange pop-up ("POP_Exchange"): how many times to make one exchange of
// a festival shop or of the battle pass shop. It lists the needed items as
// "held/need" against the chosen count and the awards multiplied by it, keeps
// the count within the exchanges left and what the held items allow (warning
// when it lowers it), and sends the exchange through the shop's manager
// (3060/3 for a festival, 3060/21 for the pass). Either manager's answer closes
// it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/TextInput.h"
#include "proto/BattlePassClient.pb.h"
#include "proto/Object.pb.h"
#include "ui/cells/ActivityAwardItem.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"
#include "ui/shell/UiTag.h"

class POP_Exchange_Model : public Corvane::UI::UIModel {
 public:
  // What the model asks of its view; each may be empty.
  struct ViewHooks {
    std::function<void()> hide;
    std::function<void()> exitPage;
    // Writes the count into the number input (which reports a change only
    // when its text differs).
    std::function<void(const std::string&)> writeInput;
  };

  POP_Exchange_Model();

  std::vector<Proto::Icon> m_actExchanges, m_actAwards;
  std::vector<Proto::BattlePassPropsIcon> m_battleExchanges, m_battleAwards;
  std::string m_actName;
  std::int32_t sid = 0;
  Corvane::UI::UiTag tag = Corvane::UI::UiTag::None;
  std::vector<std::string> temp;
  std::int32_t leftCount = 0;
  std::int32_t minValue = 0;
  std::vector<std::int32_t> m_HaveCount;
  bool CanExchange = true;

  plat::bind::ObservableList<ActivityAwardItem> ExchangeList;
  plat::bind::ObservableList<ActivityAwardItem> AwardList;
  plat::bind::Property<std::int32_t> ExchangeCountProperty{0};
  plat::bind::Property<std::string> RemingCountProperty;
  plat::bind::Property<bool> ShowExchangeProperty{false};
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::int32_t> ExchangableAmountProperty{0};
  ViewHooks viewHooks;

  // The show after the panel base's: listeners, the page from the arguments
  // (needed, awards, exchanges-left text, activity name, sid, opener tag, and
  // for the pass the coins held), then the count 1.
  void Open(const Corvane::UI::UIArgs& args);
  void RefreshPage(const Corvane::UI::UIArgs& args);
  void SetCout(std::int32_t value);
  void AddCount();
  void ReduceCount();
  // A typed count: empty does nothing; a text that is no number counts 0.
  void CountInput(const std::string& text);
  void SureExchange();
  // Not shown any more: the lists emptied and the listeners removed.
  void Close();

 private:
  void fillFestivalCells();
  void fillPassCells(std::int32_t coinsHeld);
  void readLeftCount(const std::string& text);
  void computeMinValue();
  void hideView();

  std::vector<Messenger::Subscription> subscriptions_;
  // Set while the count is written into the input: its change report is our own.
  bool writingInput_ = false;
};

class POP_Exchange_View : public Corvane::UI::UIInterface {
 public:
  POP_Exchange_View() = default;
  POP_Exchange_View(const POP_Exchange_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_Exchange_Model> model;
  // "Center/Input"; none in a template without it.
  plat::Ref<plat::ui::TextInput> countInput;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides and destroys the pop-up's object.
  void ExitPage();

 private:
  plat::ui::Connection inputChange_;
};
