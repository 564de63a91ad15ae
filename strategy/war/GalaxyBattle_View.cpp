/*
 * Shows the camp war panel from GalaxyBattleManager's statics and turns its buttons into that
 * manager's requests. Awake makes the model, so it has to run before show or hide. Showing
 * subscribes the model, fills the page and starts a countdown stepped once a second; hiding ends
 * the subscription and the countdown. Sign-up replies come back as an event that runs RefreshPage,
 * while the countdown's text is written by the view's own routine.
 */
#include "strategy/war/GalaxyBattle_View.h"

#include <utility>

#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "fleet/screen/PanelParts.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "strategy/war/GalaxyOpenCountdown.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

using Corvane::UI::UiTag;

GalaxyBattle_Model::GalaxyBattle_Model(plat::Ref<GalaxyBattle_View> view) : view_(std::move(view)) {
  registerProperty("Notice", NoticeProperty);
  registerProperty("LeftBtnText", LeftBtnTextProperty);
  registerProperty("LeftBtnColor", LeftBtnColorProperty);
  registerProperty("Time", TimeProperty);
  registerCommand("GalaxySginIn", [this] { GalaxySginIn(); });
  registerCommand("ShowEnd", [this] { ShowEnd(); });
  registerCommand("OpenStore", [this] { OpenStore(); });
  registerCommand("Help", [this] { Help(); });
  registerCommand("Back", [this] { Back(); });
}

void GalaxyBattle_Model::GalaxySginIn() {
  if (GalaxyBattleManager::isSgin) {
    GalaxyBattleManager::ConfirmCancelSgin();
  } else {
    GalaxyBattleManager::Sgin();
  }
}

// With no stored rows the server is asked, and the reply handler opens the panel later. Otherwise
// the panel is loaded from the stored result and the event is broadcast from here, after loading,
// because no reply will come to fill it.
void GalaxyBattle_Model::ShowEnd() {
  if (GalaxyBattleManager::playerInfo.empty()) {
    GalaxyBattleManager::GetGalaxyBattleEnd();
    return;
  }
  if (GalaxyBattleManager::loadResultPanel) GalaxyBattleManager::loadResultPanel();
  Messenger::Broadcast(EGameEvent::Refresh_Galaxy_BattleVictory);
}

void GalaxyBattle_Model::OpenStore() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) {
    manager->LoadOtherView<Corvane::UI::UIInterface>(Corvane::UI::UiTagName(UiTag::POP_MatchStore_View),
                                                     {kCampWarStore});
  }
}

void GalaxyBattle_Model::Help() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) {
    manager->popGuide(UiTag::SLGGuide, 0, kCampWarGuide);
  }
}

void GalaxyBattle_Model::Back() {
  if (GalaxyBattle_View* view = view_.get()) view->back();
}

void GalaxyBattle_Model::RefreshPage() {
  using plat::ui::Localization;
  const bool signedUp = GalaxyBattleManager::isSgin;
  LeftBtnTextProperty.set(Localization::Get(signedUp ? "Cancel_Sgin" : "slg_apply"));
  LeftBtnColorProperty.set(signedUp ? kCancelColor : kSignUpColor);
  // The notice is server text, so it is escaped to keep markup characters in it from being
  // interpreted.
  NoticeProperty.set(plat::ui::EscapeMarkup(GalaxyBattleManager::tips));
}

void GalaxyBattle_Model::AddListener() {
  // Dropping the old subscription first keeps a repeated show from running RefreshPage twice for
  // one event.
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::Refresh_Galaxy_GetSgin,
                                                 Listener<>(this, "RefreshPage", [this] { RefreshPage(); })));
}

void GalaxyBattle_View::Awake() {
  model = std::make_shared<GalaxyBattle_Model>(plat::Ref<GalaxyBattle_View>(this));
  initContext(model);
}

void GalaxyBattle_View::show(const Corvane::UI::UIArgs&) {
  model->AddListener();
  UIInterface::show({});
  // Filled once by hand, because the event only follows a sign-up or cancel reply.
  model->RefreshPage();
  StartRefreshTimeCoroutine();
}

void GalaxyBattle_View::hide() {
  model->RemoveListener();
  // A countdown left running behind a hidden panel would still ask for information and call back()
  // on reaching zero.
  StopRoutine(kRefreshTime);
  UIInterface::hide();
}

// Runs both from the Back command and from the countdown reaching zero.
void GalaxyBattle_View::back() {
  BattleManager::battleMode = BattleType::NONE;
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->BackDefault(UiTag::Expedition_View);
  fleet_screen::ShowStatusBar(true);
}

void GalaxyBattle_View::StartRefreshTimeCoroutine() {
  StopRoutine(kRefreshTime);
  StartRoutine(kRefreshTime, RefreshTime());
}

plat::Routine GalaxyBattle_View::RefreshTime() {
  GalaxyOpenCountdown countdown;
  for (;;) {
    co_await plat::WaitForSeconds{1.0f};
    const GalaxyOpenCountdown::Next next = countdown.Step();
    // The text is set before the result is checked, so the last step's text is shown too. From an
    // opening time of 2, the first second shows the text for 1 and goes on; the next shows the
    // text for 0, leaves for the hub and ends the routine.
    model->TimeProperty.set(countdown.Time());
    if (next == GalaxyOpenCountdown::Next::Leave) back();
    if (next != GalaxyOpenCountdown::Next::Continue) co_return;
  }
}
