#pragma once
// The 3v3 card pop-up (POP_ExtractTenBlueprint, 102): when a 3v3 game is about to begin
// it turns over, one every 0.5 s, the blueprints fitted to the player's 3v3 ships on ten
// cards, as a ten draw does. Made when opened, destroyed by ExitPage; its card steps and
// listeners go with it. Main thread only.
#include <deque>
#include <memory>
#include <vector>

#include "core/Messenger.h"
#include "core/timer/PendingDelay.h"
#include "platform/bind/Collection.h"
#include "platform/core/Ref.h"
#include "strategy/blueprints/BlueMapItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_ExtractTenBlueprint_View;

class POP_ExtractTenBlueprint_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::size_t kSlots = 10;
  static constexpr float kCardSeconds = 0.5f;
  static constexpr const char* kGoodEffect = "UI_Eff_once_bluemap_up";
  static constexpr const char* kPlainEffect = "UI_Eff_once_bluemap_down";

  explicit POP_ExtractTenBlueprint_Model(plat::Ref<POP_ExtractTenBlueprint_View> view);

  plat::Ref<POP_ExtractTenBlueprint_View> m_view;
  // The ten card slots, empty until their ship's turn.
  plat::bind::ObservableList<BlueMapItem> ExtractBlueprintList;
  // The cards may be dismissed.
  bool playOver = false;

  // Schedules the cards of the 3v3 ships read last, replacing a run under way.
  void ShowCardList();
  // A tap: closes the pop-up once the cards may be dismissed.
  void NextClick();
  // Cancels the card steps still waiting.
  void StopCards() { steps_.clear(); }

 private:
  void showCard(std::size_t slot, const std::shared_ptr<Blueprint>& blueprint, const std::shared_ptr<Ship>& ship);

  std::deque<PendingDelay> steps_;
};

class POP_ExtractTenBlueprint_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kEffectDelaySeconds = 0.3f;

  POP_ExtractTenBlueprint_View() = default;
  POP_ExtractTenBlueprint_View(const POP_ExtractTenBlueprint_View& other) : UIInterface(other) {}

  // From a card's turn to its grade effect.
  float effectdelayTime = 0.0f;
  std::shared_ptr<POP_ExtractTenBlueprint_Model> m_model;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides the pop-up and every UI effect, then destroys it.
  void ExitPage();

 private:
  std::vector<Messenger::Subscription> subscriptions_;
};
