#pragma once
// A stand-in for the player's screens: registered while it lives, it records what a
// test sets and hands every other call to the view registered before it (the
// client's screens when the hub is installed; the default without one).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/PlayerView.h"
#include "tests/support/ViewStub.h"
#include "ui/shell/UIManager.h"

namespace testing_support {

class PlayerViewStub final : public ViewStub<PlayerView> {
 public:
  PlayerViewStub() : ViewStub(playerView()) {}

  std::function<void(std::int32_t crystal, std::int32_t metal)> popCoinBuyRes;
  std::function<void(const std::string& key)> notEnoughCoinDialog;
  std::function<void(const std::string& text)> popWarning;
  std::function<void(const std::string& text)> popSuccess;
  std::function<void()> queueLevelUpPop;
  std::function<void(std::int16_t sid, const std::string& question, const std::string& url)> createEvaluationPage;
  std::function<void(const std::vector<std::shared_ptr<Blueprint>>& gained, const std::shared_ptr<Blueprint>& old)>
      playBlueprintReveal;
  std::function<Corvane::UI::UiTag()> currentPanel;
  std::function<void(const std::string& title, const std::vector<Proto::Icon>& icons)> showGetAward;

  void PopCoinBuyRes(std::int32_t c, std::int32_t m) override { pass(popCoinBuyRes, &PlayerView::PopCoinBuyRes, c, m); }
  void NotEnoughCoinDialog(const std::string& k) override {
    pass(notEnoughCoinDialog, &PlayerView::NotEnoughCoinDialog, k);
  }
  void PopWarning(const std::string& t) override { pass(popWarning, &PlayerView::PopWarning, t); }
  void PopSuccess(const std::string& t) override { pass(popSuccess, &PlayerView::PopSuccess, t); }
  void QueueLevelUpPop() override { pass(queueLevelUpPop, &PlayerView::QueueLevelUpPop); }
  void CreateEvaluationPage(std::int16_t sid, const std::string& q, const std::string& url) override {
    pass(createEvaluationPage, &PlayerView::CreateEvaluationPage, sid, q, url);
  }
  void PlayBlueprintReveal(const std::vector<std::shared_ptr<Blueprint>>& gained,
                           const std::shared_ptr<Blueprint>& old) override {
    pass(playBlueprintReveal, &PlayerView::PlayBlueprintReveal, gained, old);
  }
  // Without an entry or an earlier view: the live panel manager's, as with no view.
  Corvane::UI::UiTag CurrentPanel() override {
    if (currentPanel) return currentPanel();
    if (previous_) return previous_->CurrentPanel();
    const Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
    return manager ? manager->currentTag : Corvane::UI::UiTag::None;
  }
  void ShowGetAward(const std::string& title, const std::vector<Proto::Icon>& icons) override {
    pass(showGetAward, &PlayerView::ShowGetAward, title, icons);
  }
};

}  // namespace testing_support
