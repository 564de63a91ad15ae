/*
 * Turns calls made through the PlayerView interface into calls on the overlay, status bar, main
 * view, store and pop-ups, so the player model needs no knowledge of them. The object holds no
 * data: what it answers or changes lives in the managers it reaches at the time of the call.
 */
#include "app/PlayerScreens.h"

#include "commerce/activity/POP_ShowGetAward.h"
#include "commerce/store/StoreViewManager.h"
#include "hub/main/MainViewManager.h"
#include "hub/statusbar/StatusBar_Model.h"
#include "player/PlayerServices.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UITopManager;

PlayerScreens& PlayerScreens::instance() {
  static PlayerScreens screens;
  return screens;
}

void PlayerScreens::PopCoinBuyRes(std::int32_t crystal, std::int32_t metal) {
  StatusBar_Model::popCoinBuyRes(crystal, metal);
}

void PlayerScreens::NotEnoughCoinDialog(const std::string& key) {
  // The way to the coin store is handed to the dialog as a callback, not taken here. It captures
  // nothing, so it may outlive this call and the key.
  UITopManager::popDialog(key, {}, [] { StatusBar_Model::ToStoreCoin(); });
}

// Server texts and texts already localised: shown as they come.
void PlayerScreens::PopWarning(const std::string& text) { UITopManager::popWarning(text, {}, true); }

void PlayerScreens::PopSuccess(const std::string& text) { UITopManager::PopSucess(text); }

void PlayerScreens::QueueLevelUpPop() {
  // With no main view manager the request is dropped, not kept for later.
  if (MainViewManager* main = MainViewManager::Find()) main->AddPop(MainViewManager::Type_Upgrade);
}

void PlayerScreens::CreateEvaluationPage(std::int16_t sid, const std::string& question, const std::string& url) {
  PopupOpeners::CreateEvaluationPage({sid, question, url});
}

void PlayerScreens::PlayBlueprintReveal(const std::vector<std::shared_ptr<Blueprint>>& gained,
                                        const std::shared_ptr<Blueprint>& old) {
  StoreViewManager::CreatePlayBluePrintAni(blueprintRevealArgs(gained, old));
}

Corvane::UI::UiTag PlayerScreens::CurrentPanel() {
  const Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  // None also stands for a UI manager that does not exist yet, so callers need no null check.
  return manager ? manager->currentTag : Corvane::UI::UiTag::None;
}

void PlayerScreens::ShowGetAward(const std::string& title, const std::vector<Proto::Icon>& icons) {
  POP_ShowGetAward_View::Open(title, icons);
}
