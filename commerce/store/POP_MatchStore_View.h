#pragma once
// The match store pop-up (tag POP_MatchStore_View, 100): one pop-up for the
// match store (type 1, the default), the camp war store (2) and the corps boss
// store (4), the type its opener's one int argument. It asks for the goods on
// show, lists them unlocked first, counts down to the next refresh and opens
// the exchange page of a cell, whose count is typed or stepped by "Add" and
// "Reduce", also repeating while one is held. Any panel switch closes it.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Event.h"
#include "social/store/StoreExchange_Model.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class TextInput;
}

class POP_MatchStore_View;

class POP_MatchStore_Model : public StoreExchange_Model {
 public:
  static constexpr std::int32_t GalaxyType = 1, GrounpType = 2, BossType = 4;

  explicit POP_MatchStore_Model(plat::Ref<POP_MatchStore_View> view);

  plat::bind::Property<std::string> GiftIconProperty;
  plat::bind::Property<std::string> TitleTxtProperty;

  // The six events of the shown pop-up.
  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  void RefreshPage() { HaveCountProperty.set(Balance()); }
  void RefreshGiftIconPath(const std::string& path, const std::string& title);
  // Closes the page and stops the held-button repetition.
  void CloseExchagePage() override;
  void ClosePage();

 protected:
  void SetInputText(const std::string& text) override;
  bool EchoCount() const override { return true; }
  void SendBuy(std::int32_t sid, std::int32_t count) override;

 private:
  void REFRESH_MATCH_STORE(std::int32_t seconds, const std::vector<Proto::CorpsStoreGoods>& goods,
                           const std::string& path, const std::string& title);

  plat::Ref<POP_MatchStore_View> m_view;
  std::vector<Messenger::Subscription> subscriptions_;
};

class POP_MatchStore_View : public Corvane::UI::UIInterface {
 public:
  POP_MatchStore_View() = default;
  POP_MatchStore_View(const POP_MatchStore_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_MatchStore_Model> m_model;
  plat::Ref<plat::ui::TextInput> countInput;
  std::int32_t storeType = POP_MatchStore_Model::GalaxyType;

  void Awake() override;
  void OnDestroy() override;
  // The first argument, an int, is the store type; none gives 1.
  void show(const Corvane::UI::UIArgs& args) override;
  // Stops listening, then hides.
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides and destroys the pop-up's object.
  void ExitPage();
  void CountInput(const std::string& text);
  void StartRefreNextTime(std::int32_t seconds);
  void StartQuickRecive();
  void StopReceive();
  void SetInputText(const std::string& text);

 private:
  plat::Routine QuickRecieve();

  plat::ui::Connection countTyped_;
};
