/*
 * Connects the map panel to the parts of the game that reach it without knowing it: the map
 * camera, the formation screen, the map war and the E_INTO_SLG event. InstallMapPanels fills their
 * hooks with functions that look the panel up when called. Calls meant for the open panel go
 * through CurrentMapPanel and are dropped when another panel is current.
 */
#include "strategy/map/MapPanels.h"

#include "battle/session/mapwar/MapWarReplies.h"
#include "core/Messenger.h"
#include "fleet/screen/Formation_View.h"
#include "platform/ui/Grid.h"
#include "platform/ui/tween/PlayTween.h"
#include "platform/ui/tween/Tweener.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/SlgBattle_View.h"
#include "strategy/map/Slg_View.h"
#include "strategy/war/Expedition_View.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

// A field the template leaves out is skipped, so the view's member keeps the value it already had.
void readPanelFields(Slg_View& view, plat::ui::FieldReader& fields) {
  if (fields.has("View")) fields.read("View", view.View);
  if (fields.has("slgColonGrid")) fields.read("slgColonGrid", view.slgColonGrid);
  if (fields.has("playerColon")) fields.read("playerColon", view.playerColon);
  if (fields.has("atkGrid")) fields.read("atkGrid", view.atkGrid);
  if (fields.has("marpPos")) fields.read("marpPos", view.marpPos);
  if (fields.has("tweenEnergy")) fields.read("tweenEnergy", view.tweenEnergy);
}

// A tap on the map: the energy panel back, then the dispatch panel shut or the plain map.
void mapTapped() {
  Slg_View* panel = CurrentMapPanel();
  if (!panel || !panel->model) return;
  Slg_Model& model = *panel->model;
  if (model.showEnergy) model.EnergyBtnClick();
  if (model.ShowSlgFleetUI()) {
    Messenger::Broadcast(EGameEvent::E_SlgFleetUi_Show, false);
  } else {
    model.ChangeMode(SlgShowMode::slg);
  }
}

// The map panel opens on E_INTO_SLG, except while the battle-mode hub is shown: its
// own listener opens the panel after the list's slide-out.
void enterSlg() {
  if (Expedition_View::HearsMapEntry()) return;
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(UiTag::SLG);
}

}  // namespace

// The tag is checked before the cast, and the cast itself gives null for a view of another type.
// The result may still have no model, so callers test that separately.
Slg_View* CurrentMapPanel() {
  auto* panels = Corvane::UI::UIManager::Instance();
  if (!panels || panels->currentTag != UiTag::SLG) return nullptr;
  return dynamic_cast<Slg_View*>(panels->currentUI());
}

void InstallMapPanels() {
  plat::ui::TemplateRegistry::Register<Slg_View>("Slg_View", readPanelFields);
  plat::ui::TemplateRegistry::Register<SlgBattle_View>("SlgBattle_View", [](SlgBattle_View& view, plat::ui::FieldReader& fields) {
    if (fields.has("View")) fields.read("View", view.View);
  });

  // These hooks are plain assignments, so running the install again replaces them and does not
  // stack them.
  Orvelle::Dravicam::panelClick = mapTapped;
  // The lambda holds no panel pointer. It finds the current one at each call, so it cannot reach a
  // panel that has since been closed.
  Formation_View::showMapAttackers = [] {
    if (Slg_View* panel = CurrentMapPanel(); panel && panel->model) panel->model->ShowAttacker();
  };
  mapWarServices().showStatusBar = [] {
    if (auto* panels = Corvane::UI::UIManager::Instance()) panels->ShowSlgStatusBar();
  };

  Messenger::MarkAsPermanent(EGameEvent::E_INTO_SLG);
  // Taking the listener off before adding it keeps a repeated install from registering enterSlg
  // twice, which would enter the panel twice for one event.
  Messenger::RemoveListener(EGameEvent::E_INTO_SLG, &enterSlg);
  Messenger::AddListener(EGameEvent::E_INTO_SLG, &enterSlg);
}
