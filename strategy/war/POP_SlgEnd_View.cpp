/*
 * Shows the end of a war and picks the panel that follows it. On show the view locks itself for a
 * moment, fills its labels, lets the model choose the next panel from the UI history and the war
 * status, and then leaves the map. The Close command returns through the model to the view's Exit,
 * which settles a choice left open and enters the chosen panel.
 */
#include "strategy/war/POP_SlgEnd_View.h"

#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerGuard.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"

using Corvane::UI::UiTag;

POP_SlgEnd_Model::POP_SlgEnd_Model(plat::Ref<POP_SlgEnd_View> view) : view_(std::move(view)) {
  registerProperty("CurrentPlayerIndex", CurrentPlayerIndexProperty);
  registerCommand("Close", [this] {
    if (view_) view_->Exit();
  });
}

void POP_SlgEnd_Model::Check() {
  Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  // Without a history nextUI keeps its value from the showing before; on a first showing that is
  // None, which Exit turns into the main screen.
  if (!manager || manager->UIHistory.empty()) return;
  const Slg& slg = Slg::instance();
  switch (manager->UIHistory.back()) {
    case UiTag::None:
      return;
    case UiTag::MainScreen:
      nextUI = UiTag::MainScreen;
      return;
    case UiTag::Expedition_View:
      if (slg.CurStatus == SlgStatus::OutWar) {
        nextUI = UiTag::SlgGetReady;
      } else if (slg.CurStatus == SlgStatus::End) {
        // The victory panel follows in this case, so the end-of-war data is requested now, ahead
        // of closing.
        if (SlgManager* wars = SlgManager::Find()) wars->GetSlgEndInfo(slg.isWorldSLG);
        nextUI = UiTag::SlgVictory;
      }
      return;
    case UiTag::SlgGetReady:
      nextUI = UiTag::SlgGetReady;
      return;
    default:
      // From any other panel the choice is put off: the war state is requested now, and Refresh
      // reads whatever status is known when the pop-up closes.
      refresh = true;
      if (SlgManager* wars = SlgManager::Find()) wars->GetSlgState(slg.isWorldSLG);
      return;
  }
}

void POP_SlgEnd_Model::Quitslg() {
  if (SlgManager* wars = SlgManager::Find()) wars->ExitSLG();
}

void POP_SlgEnd_Model::Refresh() {
  // A choice already made by Check stands; clearing the flag below keeps a later closing from
  // deciding again.
  if (!refresh) return;
  nextUI = Slg::instance().CurStatus == SlgStatus::End ? UiTag::SlgVictory : UiTag::SlgGetReady;
  refresh = false;
}

void POP_SlgEnd_View::Awake() {
  if (plat::GameObject* label = gameObject().FindChild(kIndexLabelPath))
    indexlabel = plat::Ref<plat::ui::Label>(label->GetComponent<plat::ui::Label>());
  if (plat::GameObject* label = gameObject().FindChild(kCorpsLabelPath))
    corpslabel = plat::Ref<plat::ui::Label>(label->GetComponent<plat::ui::Label>());
  m_model = std::make_shared<POP_SlgEnd_Model>(plat::Ref<POP_SlgEnd_View>(this));
  initContext(m_model);
}

void POP_SlgEnd_View::show(const Corvane::UI::UIArgs& args) {
  canHide = false;
  Slg& slg = Slg::instance();
  slg.CurSlgType = SlgType::None;
  // The callback holds a bare pointer to the view, so WhileAlive ties it to the view's life in
  // case the timer fires after the view is gone.
  TimeEventManager::Instance().DelyAction(kLockSeconds,
                                          WhileAlive(plat::Ref<POP_SlgEnd_View>(this), [this] { canHide = true; }));
  if (plat::ui::Label* label = indexlabel.get())
    label->text = plat::text::Format(plat::ui::Localization::Get("slgindex"), slg.SlgIndex);
  if (plat::ui::Label* label = corpslabel.get())
    label->text = CorpsManager::myCorp ? plat::ui::EscapeMarkup(CorpsManager::myCorp->corpsName) : std::string{};
  // Check comes before Quitslg and the base show, so it reads the history and the war status as
  // they were on entry.
  m_model->Check();
  m_model->Quitslg();
  UIInterface::show(args);
}

void POP_SlgEnd_View::hide() {
  UIInterface::hide();
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
}

void POP_SlgEnd_View::Exit() {
  if (!canHide) return;
  hide();
  // Must run before nextUI is read. Opened from an unlisted panel with the status at End, it gives
  // SlgVictory; with any other status it gives SlgGetReady.
  m_model->Refresh();
  // A pop-up entered with no panel behind it closes into the main screen.
  const UiTag next = m_model->nextUI == UiTag::None ? UiTag::MainScreen : m_model->nextUI;
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Enter(next);
}
