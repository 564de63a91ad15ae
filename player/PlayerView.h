#pragma once
// What the player model and the features below the hub ask of the screens: the
// overlay's toasts and dialogs, the status bar's coin offer, the main view's pop-up
// queue, the rating page, the store's blueprint reveal, the get-award pop-up and the
// panel shown now. The client registers its implementation when the hub installs
// (app's PlayerScreens); until then every call is logged once by name and answers
// the default given here. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ViewSlot.h"
#include "ui/shell/UiTag.h"

class Blueprint;
namespace Proto {
class Icon;
}  // namespace Proto

class PlayerView {
 public:
  virtual ~PlayerView() = default;

  // The status bar's offer to buy the missing crystal and metal for coin.
  virtual void PopCoinBuyRes(std::int32_t crystal, std::int32_t metal) = 0;
  // The overlay's dialog for missing coin; confirming opens the coin store.
  virtual void NotEnoughCoinDialog(const std::string& key) = 0;
  // The overlay's warning and success toast, the text shown as it is given.
  virtual void PopWarning(const std::string& text) = 0;
  virtual void PopSuccess(const std::string& text) = 0;
  // The level-up pop-up joins the main view's pop-up queue (kind 3).
  virtual void QueueLevelUpPop() = 0;
  // The rating page of a question and its link.
  virtual void CreateEvaluationPage(std::int16_t sid, const std::string& question, const std::string& url) = 0;
  // The store's reveal of blueprints just gained; after a reset, with the
  // blueprint they replace (none otherwise).
  virtual void PlayBlueprintReveal(const std::vector<std::shared_ptr<Blueprint>>& gained,
                                   const std::shared_ptr<Blueprint>& old) = 0;
  // The panel shown now. Default: the live panel manager's, None without one.
  virtual Corvane::UI::UiTag CurrentPanel() = 0;
  // The get-award pop-up "POP_ShowGetAward" with its title and icons.
  virtual void ShowGetAward(const std::string& title, const std::vector<Proto::Icon>& icons) = 0;
};

// The registered player screens.
ViewSlot<PlayerView>& playerView();

// The panel shown now: the registered view's, else the live panel manager's
// (None without one).
Corvane::UI::UiTag shownPanel();
