#pragma once
// The player's screens as the player model and the features below the hub see them
// (PlayerView): the overlay's toasts and dialogs, the status bar's coin offer, the
// main view's pop-up queue, the rating page, the store's blueprint reveal and the
// get-award pop-up. InstallHub registers the one instance.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/PlayerView.h"

class PlayerScreens final : public PlayerView {
 public:
  // The instance InstallHub registers.
  static PlayerScreens& instance();

  void PopCoinBuyRes(std::int32_t crystal, std::int32_t metal) override;
  void NotEnoughCoinDialog(const std::string& key) override;
  void PopWarning(const std::string& text) override;
  void PopSuccess(const std::string& text) override;
  void QueueLevelUpPop() override;
  void CreateEvaluationPage(std::int16_t sid, const std::string& question, const std::string& url) override;
  void PlayBlueprintReveal(const std::vector<std::shared_ptr<Blueprint>>& gained,
                           const std::shared_ptr<Blueprint>& old) override;
  Corvane::UI::UiTag CurrentPanel() override;
  void ShowGetAward(const std::string& title, const std::vector<Proto::Icon>& icons) override;
};
