/*
 * Plays the opening guide as a new player would and answers false at the first step that does not
 * come about. Control runs one way: a role is created if the login panel is current, the talk is
 * tapped through, the pointed-at building is opened, the guide mission is claimed, and the
 * level-up pop-up is read and closed. Each step waits through the runner for what the one before
 * it causes, so their order cannot change. Overlay and pop-up are looked up afresh at each use, as
 * they may come and go while the runner lets time pass.
 */
#include "tools/tour/TourPhases.h"

#include <cstdint>
#include <string>

#include "player/missions/MissionManager.h"
#include "guide/overlay/Help_Model.h"
#include "guide/overlay/Help_View.h"
#include "guide/trigger/TriggerManager.h"
#include "hub/popups/UpgradePopup_View.h"
#include "platform/core/Engine.h"
#include "player/Player.h"
#include "tools/tour/TourBossFight.h"
#include "tools/tour/TourPanelShown.h"
#include "tools/tour/TourRoadLines.h"
#include "ui/shell/UIManager.h"

namespace client_road {
namespace {

// The role a new player names.
constexpr const char* kRoleName = "Nova";

// Null while no overlay view exists, so callers test it before reading a property.
Help_Model* guideOverlay() {
  Help_View* view = Help_View::Instance();
  return view ? view->m_model.get() : nullptr;
}

// The numbers of a guide mission's live triggers, as "1 2 3"; "none" without.
std::string liveTriggers(std::int16_t sid) {
  // With live triggers 1 and 3 the text is "1 3". The wait for the next mission compares against
  // "none", so that word must stay the answer for an empty result, a missing manager included.
  std::string ids;
  const Corvane::Trigger::TriggerManager* engine = Corvane::Trigger::TriggerManager::Instance();
  if (engine && engine->triggers) {
    for (const auto& trigger : *engine->triggers) {
      if (trigger && trigger->sid == sid && trigger->live()) ids += (ids.empty() ? "" : " ") + std::to_string(trigger->id);
    }
  }
  return ids.empty() ? "none" : ids;
}

// The level-up pop-up the claim's rise of the role queued, as the main screen shows it once
// ready: its level and awards said, its close tapped once its first second (when the close
// is barred) has passed, and the pop-up gone.
bool levelUp(Runner& run) {
  constexpr double kCloseBarredSeconds = 1.1;
  plat::Engine& engine = plat::Engine::current();
  const auto shown = [&engine]() -> POP_Upgrade_View* {
    plat::GameObject* popup = ShownPopup(engine, UiTag::POP_Upgrade);
    return popup ? popup->GetComponentIfAny<POP_Upgrade_View>() : nullptr;
  };
  if (!run.until("guide", "the level-up pop-up", [&] { return shown() != nullptr; })) return false;
  run.settle(0.1);
  // The reference is used up before time runs on again, as the pop-up and its model may be gone
  // after that.
  const POP_Upgrade_ViewModel& model = *shown()->model;
  std::string awards;
  for (std::size_t i = 0; i < POP_Upgrade_ViewModel::kAwardSlots; ++i) {
    // Each award brings its own leading space, so the list can follow the word "awards" directly.
    if (model.AwardShown[i].get()) awards += " " + model.AwardIcon[i].get() + " " + model.AwardValue[i].get();
  }
  say("guide", "level-up pop-up: level " + model.LevelProperty.get() + ", awards" + (awards.empty() ? " none" : awards));
  run.runFor(kCloseBarredSeconds);
  if (const auto why = TapCommand(shown()->gameObject(), "close")) {
    say("guide", "the level-up pop-up's close cannot be tapped: " + *why);
    return false;
  }
  if (!run.until("guide", "the level-up pop-up's close", [&] { return shown() == nullptr; })) return false;
  say("guide", "level-up pop-up closed, panel " + panelName(currentPanel()));
  return true;
}

}  // namespace

bool guide(Runner& run, MovieWatch& movie, const std::function<bool()>& onMainScreen) {
  constexpr std::int16_t kGuideMission = 2001, kNextGuideMission = 2025;
  const Corvane::Trigger::TriggerManager* engine = Corvane::Trigger::TriggerManager::Instance();
  if (!engine || !engine->triggers) {
    say("guide", "no triggers read");
    return false;
  }
  say("guide", std::to_string(engine->triggers->size()) + " triggers read; mission " + std::to_string(kGuideMission) +
                   " live: " + liveTriggers(kGuideMission));
  // A returning player past the guide (named, holding no guide mission) logs in on the
  // main screen: no role to create, no guide to follow.
  const Player* player = Player::player.get();
  // All three conditions must hold: a player past the login who still holds mission 2001 goes on
  // to the talk below, without creating a role.
  if (currentPanel() != UiTag::Login && player && player->Missions() && !player->Missions()->contains(kGuideMission)) {
    say("guide", "a returning player at level " + std::to_string(player->Level()) + " holds no guide mission, panel " +
                     panelName(currentPanel()));
    return true;
  }
  if (currentPanel() == UiTag::Login && !CreateRole(run, "guide", movie, kRoleName, onMainScreen)) return false;
  const auto talking = [] {
    Help_Model* overlay = guideOverlay();
    return overlay && overlay->ShowSubtitleProperty.get();
  };
  if (!run.until("guide", "the talk", talking)) return false;
  // One tap per line of talk, then 0.2 seconds for the overlay to act on it; the loop ends when
  // the subtitle is hidden or the overlay is gone.
  while (talking()) {
    say("guide", "talk \"" + guideOverlay()->SubtitleProperty.get() + "\"");
    guideOverlay()->TapToContinue();
    run.runFor(0.2);
  }
  const auto pointing = [] {
    Help_Model* overlay = guideOverlay();
    return overlay && overlay->ShowGestureProperty.get();
  };
  if (!run.until("guide", "the hand", pointing)) return false;
  say("guide", "hand at \"" + guideOverlay()->m_anchorHierarchy + "\", tip \"" + guideOverlay()->TipsProperty.get() +
                   "\"");
  guideOverlay()->TapClick();
  if (!run.until("guide", "the building panel", [] { return currentPanel() == UiTag::Building; })) return false;
  say("guide", "tapped: panel " + panelName(currentPanel()));
  MissionManager::GetAward(kGuideMission);
  // The claim counts as done once mission 2025 has a live trigger; the call's own result is not
  // looked at.
  const auto nextLive = [] { return liveTriggers(kNextGuideMission) != "none"; };
  if (!run.until("guide", "the next guide mission", nextLive)) return false;
  say("guide", "mission " + std::to_string(kGuideMission) + " claimed; mission " + std::to_string(kNextGuideMission) +
                   " live: " + liveTriggers(kNextGuideMission));
  // The main screen shows the queued level-up pop-up, so the building panel has to be left before
  // waiting for it.
  Corvane::UI::UIManager::Instance()->Enter(UiTag::MainScreen);
  return levelUp(run);
}

}  // namespace client_road
