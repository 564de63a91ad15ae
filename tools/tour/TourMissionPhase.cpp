/*
 * Claims one chapter mission and one achievement through the commands of the overview panel's
 * rows, then goes back to the main screen. The small lookups at the top find the tabs and rows
 * afresh on each call and give null while something is absent, so the waits can poll them during
 * loading and after a rebuild. The order matters: the chapter claim has to move the chapter on
 * before the achievements tab is opened, and the achievement has to be ready before it is claimed.
 * A failed wait or a missing chapter mission ends the phase with false.
 */
#include "tools/tour/TourPhases.h"

#include <cstdint>
#include <memory>
#include <string>

#include "guide/missions/AllAchieves_View.h"
#include "guide/missions/AllMissions_View.h"
#include "guide/missions/MainMission_View.h"
#include "platform/ui/Localization.h"
#include "tools/tour/TourRoadLines.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UIManager.h"

namespace client_road {
namespace {

AllMissions_View* overview() { return panelView<AllMissions_View>(UiTag::AllMissions); }
// Null until the panel, its tab view and that view's model all exist, so callers outside a wait
// rely on an earlier wait having found it.
MainMission_Model* chapterTab() {
  AllMissions_View* view = overview();
  return view && view->mainMissionView ? view->mainMissionView->model.get() : nullptr;
}
AllAchieves_Model* achievementsTab() {
  AllMissions_View* view = overview();
  return view && view->allAchieveView ? view->allAchieveView->model.get() : nullptr;
}

// The shown dialog's model; null when none shows.
Dialog_Model* shownDialog(plat::Engine& engine) {
  // A dialog object may exist while hidden, so only one active in the hierarchy, with a model,
  // counts as shown.
  for (Dialog_View* view : engine.FindObjectsOfType<Dialog_View>()) {
    if (view->model && view->gameObject().activeInHierarchy()) return view->model.get();
  }
  return nullptr;
}

void sayChapter(MainMission_Model& tab) {
  std::string rows;
  for (const auto& row : tab.MainMissionList.items()) {
    // A row without a mission is still printed, with 0 as its sid.
    rows += " [" + std::to_string(row->mission ? row->mission->sid : 0) + " \"" + row->MissionTitle.get() + "\" " +
            row->Count.get() + " \"" + row->ButtonLabel.get() + "\"]";
  }
  say("mission", "chapter \"" + tab.ChapterName.get() + "\", rows" + rows);
}

// Searches by sid rather than by position, so the result does not depend on how the list is
// sorted; null means no tab or no such row.
std::shared_ptr<AchieveData> achievementRow(std::int16_t sid) {
  AllAchieves_Model* tab = achievementsTab();
  if (!tab) return nullptr;
  for (const auto& row : tab->AchieveList.items()) {
    if (row->achievement && row->achievement->sid == sid) return row;
  }
  return nullptr;
}


constexpr std::int16_t kChapterMission = 12, kAchievement = 802;

}  // namespace

bool missions(Runner& run, plat::Engine& engine) {
  Corvane::UI::UIManager::Instance()->Enter(UiTag::AllMissions);
  // An empty list counts as not yet loaded; the wait thus also makes the dereferences of the tab
  // below valid.
  const auto listed = [] {
    MainMission_Model* tab = chapterTab();
    return tab && !tab->MainMissionList.empty();
  };
  if (!run.until("mission", "the overview's chapter tab", listed)) return false;
  sayChapter(*chapterTab());
  std::shared_ptr<MainMissionData> claimed;
  for (const auto& row : chapterTab()->MainMissionList.items()) {
    if (row->mission && row->mission->sid == kChapterMission) claimed = row;
  }
  if (!claimed) {
    say("mission", "no chapter mission " + std::to_string(kChapterMission));
    return false;
  }
  claimed->Invoke("getAward");
  // The dialog is optional: if the claim shows one, its right button confirms it, otherwise the
  // phase goes straight on to the wait.
  if (Dialog_Model* dialog = shownDialog(engine)) {
    say("mission", "dialog \"" + dialog->MsgProperty.get() + "\" confirmed");
    dialog->rightButton();
  }
  // Compares with the localized text of the key, so the check holds in whichever language the
  // client runs.
  const auto nextChapter = [] {
    MainMission_Model* tab = chapterTab();
    return tab && tab->ChapterName.get() == plat::ui::Localization::Get("chapter_2");
  };
  if (!run.until("mission", "the claim's answers", nextChapter)) return false;
  run.runFor(1.6);  // the chapter page is rebuilt 1.5 s after a claim
  sayChapter(*chapterTab());
  overview()->model->Invoke("OptionAchievement");
  const auto ready = [] {
    std::shared_ptr<AchieveData> row = achievementRow(kAchievement);
    return row && row->IsReady.get();
  };
  if (!run.until("mission", "the achievement at its goal", ready)) return false;
  // Fetched again because the wait keeps no row; it is not null here, as the wait has just found
  // it.
  std::shared_ptr<AchieveData> achievement = achievementRow(kAchievement);
  say("mission", "achievement " + std::to_string(kAchievement) + " \"" + achievement->Title.get() + "\" " +
                     achievement->Count.get() + "%, ready");
  achievement->Invoke("getAward");
  // Looks the row up by sid on each poll instead of watching the one held above, which a refreshed
  // list might no longer contain.
  const auto done = [] {
    std::shared_ptr<AchieveData> row = achievementRow(kAchievement);
    return row && row->IsComplete.get();
  };
  if (!run.until("mission", "the achievement's claim", done)) return false;
  say("mission", "achievement " + std::to_string(kAchievement) + " claimed");
  Corvane::UI::UIManager::Instance()->Enter(UiTag::MainScreen);
  run.runFor(0.2);
  return true;
}

}  // namespace client_road
