/*
 * Gets the player into a corps by working down the list of corps until one takes the player in.
 * The phase opens the list panel, waits for its rows, then clicks each row's apply button in turn,
 * answering a confirmation dialog if one comes up. Success is read from CorpsManager::corpsId
 * alone, so the phase expects a player who has no corps when it starts. Only the successful path
 * returns to the main screen; the failing ones leave the panels as they stand.
 */
#include "tools/tour/TourPhases.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Collider.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/CorpsButton.h"
#include "social/corps/NoCorps_Model.h"
#include "social/corps/NoCorps_View.h"
#include "tools/tour/TourEveryCommand.h"
#include "tools/tour/TourRoadLines.h"
#include "tools/tour/TourTap.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UIManager.h"

namespace client_road {
namespace {

NoCorps_Model* corpsListModel() {
  NoCorps_View* view = panelView<NoCorps_View>(UiTag::NoCorps);
  return view ? view->model.get() : nullptr;
}

}  // namespace

bool corps(Runner& run) {
  Corvane::UI::UIManager::Instance()->Enter(UiTag::NoCorps, {std::int32_t{1}});
  // Looks the model up afresh at each poll, because the view may not exist yet just after Enter.
  const auto rows = [] {
    NoCorps_Model* model = corpsListModel();
    return model && !model->CorpsList.empty();
  };
  if (!run.until("corps", "the corps list", rows)) return false;
  run.runFor(0.2);
  // Shared copies keep the rows alive and the loop valid if the model refills its list while
  // frames run below.
  std::vector<std::shared_ptr<CorpsButton>> listed;
  for (const std::shared_ptr<CorpsButton>& row : corpsListModel()->CorpsList.items()) {
    say("corps", "listed \"" + row->CorpsNameProperty.get() + "\", level " +
                     std::to_string(row->CorpsLevelProperty.get()) + ", " + row->CorpsPopProperty.get());
    listed.push_back(row);
  }
  for (const std::shared_ptr<CorpsButton>& row : listed) {
    // Applied through the row's apply button, as a player taps it.
    plat::ui::ClickCommandBinding* apply = nullptr;
    if (plat::GameObject* shown = row->itemObject.get()) {
      for (plat::ui::ClickCommandBinding* button : shown->GetComponentsInChildren<plat::ui::ClickCommandBinding>(false)) {
        const plat::ui::Collider* collider = button->gameObject().GetComponentIfAny<plat::ui::Collider>();
        // A match needs an enabled collider, since a tap could not reach the button otherwise; if
        // several match, the last one is used.
        if (button->path == "ApplyForJoin" && collider && collider->enabled()) apply = button;
      }
    }
    if (!apply) {
      say("corps", "\"" + row->CorpsNameProperty.get() + "\" shows no apply button");
      continue;
    }
    apply->OnUiClick();
    // Time for either the dialog or the answer to arrive; an answer slower than this is noticed at
    // a later row's check or after the loop.
    run.runFor(1.0);
    // A corps of another zone than the player's asks first (a player of the new players'
    // zone joining a corps of the conquered one): confirmed, as the player taps it.
    if (Dialog_View* asked = CommandWalk::ShownDialog(plat::Engine::current())) {
      // Copied before the tap, as the dialog may be gone by the time the text is printed.
      const std::string text = asked->model->MsgProperty.get();
      // TapCommand gives a reason only when the tap failed, so an empty result means the dialog
      // was confirmed.
      if (const auto why = TapCommand(asked->gameObject(), "rightButton")) {
        say("corps", "the join's confirmation \"" + text + "\" cannot be tapped: " + *why);
        return false;
      }
      say("corps", "applied to \"" + row->CorpsNameProperty.get() + "\": confirmed \"" + text + "\"");
      run.runFor(1.0);
    }
    if (!CorpsManager::corpsId.empty()) {
      say("corps", "applied to \"" + row->CorpsNameProperty.get() + "\": joined, panel " + panelName(currentPanel()));
      break;
    }
    say("corps", "applied to \"" + row->CorpsNameProperty.get() + "\": not taken in");
  }
  // Reached after a join, or once the rows run out, including when none showed an apply button;
  // the id tells these apart.
  if (CorpsManager::corpsId.empty()) {
    say("corps", "no corps took the player in");
    return false;
  }
  Corvane::UI::UIManager::Instance()->Enter(UiTag::MainScreen);
  run.runFor(0.2);
  return true;
}

}  // namespace client_road
