#pragma once
// The battle pass screen's panel (tag BattlePass_View, 105) and its two
// purchase pop-ups ("Pop_BuyBattlePass_View", "Pop_BuyLevel_View"). The
// screen asks for a fresh pass state on each showing, keeps its side tab and
// sub-tab over a hide (cleared by back and reload), runs the daily refresh
// countdown, and takes the host's price list of the pass goods. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "commerce/battlepass/BattlePass_Model.h"
#include "commerce/battlepass/PassPurchasePopups.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/host/HostCallbacks.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"
#include "ui/shell/UIInterface.h"

class BattlePass_View : public Corvane::UI::UIInterface {
 public:
  BattlePass_View() = default;
  BattlePass_View(const BattlePass_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<BattlePass_Model> model;
  plat::Ref<plat::ui::ScrollView> dailyScrollView, chanllengScrollView, exhangeScrollView;
  // The side tab and sub-tab to restore; -1: nothing.
  std::int32_t lastLeftTabIndex = -1;
  std::int32_t lastTopIndex = -1;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void ReLoad() override;
  void Clear() override {}

  void StartRefreshShow();
  void StopRefreshShow();
  // The host's price list of the pass goods.
  void SetGoodsPrice(const std::string& text) { BattlePass_Model::SetGoodsPrice(text); }

 private:
  plat::Routine RefreshShow();
  plat::HostSubscription goodsPrice_;
};

class Pop_BuyBattlePass_View : public Corvane::UI::UIInterface {
 public:
  Pop_BuyBattlePass_View() = default;
  Pop_BuyBattlePass_View(const Pop_BuyBattlePass_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Pop_BuyBattlePass_Model> model;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
};

class Pop_BuyLevel_View : public Corvane::UI::UIInterface {
 public:
  Pop_BuyLevel_View() = default;
  Pop_BuyLevel_View(const Pop_BuyLevel_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Pop_BuyLevel_Model> model;
  plat::Ref<plat::ui::TextInput> inputFile;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override { Corvane::UI::UIInterface::hide(); }
  void back() override {}
  void Clear() override {}
  // Losing the focus reads the typed count, as submitting does.
  void InputSelectStatus(bool selected);
  void OnSubmite();

 private:
  plat::bind::Subscription inputSubmit_;
};

// Registers the screen's and the pop-ups' template classes, the activity pop-ups with them. Idempotent.
void InstallBattlePassScreens();
