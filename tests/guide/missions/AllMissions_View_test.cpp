// The overview window: one tab at a time, the server told once per show, the
// dots current on show and while shown, every tab hidden with the window.
#include "guide/missions/AllMissions_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "guide/missions/AllAchieves_View.h"
#include "guide/missions/DailyMissions_View.h"
#include "guide/missions/InstallMissionScreens.h"
#include "guide/missions/MainMission_View.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/Widget.h"
#include "platform/ui/template/Template.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "tests/support/MissionRows.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/services/TemplateFiles.h"

namespace {

// Drives the overview window through its model's option methods and its show and hide calls, and
// reads the outcome from three places: the tabs' contexts, the recorded requests and the dot
// properties of the model. The fixture builds the window from bare objects, while one test loads
// the packaged window instead and looks at its real widgets. Player, chapter and missions are held
// in static state, so they are set before any view is created and taken down after each test. The
// dot test feeds that state first and shows the window afterwards, then separates what a show
// picks up from what a shown window hears.
class Overview : public ::testing::Test {
 protected:
  Overview() {
    Player::player = std::make_shared<Player>();
    Player::player->Missions(std::make_shared<Player::MissionMap>());
    Player::player->Achievments(std::make_shared<Player::AchievementMap>());
    MissionManager::chapter = std::make_shared<Chapter>();
    requests.install();
    plat::Engine& engine = rig.h.engine();
    plat::GameObject& root = engine.CreateObject("AllMissions");
    plat::GameObject& layout = engine.CreateObject("Layout", &root);
    plat::GameObject& box = engine.CreateObject("ContentBox", &layout);
    // Each tab takes two objects, a holder under ContentBox and the panel inside it. The panel
    // gets its DataContext here, before the caller adds the view that binds to it.
    auto subPanel = [&](const char* holder, const char* name) -> plat::GameObject& {
      plat::GameObject& object = engine.CreateObject(name, &engine.CreateObject(holder, &box));
      object.AddComponent<plat::ui::DataContext>();
      return object;
    };
    chapter = &subPanel("MainMission", "MainMission").AddComponent<MainMission_View>();
    daily = &subPanel("DailyMissions", "Mission").AddComponent<DailyMissions_View>();
    achieves = &subPanel("Achieves", "AllAchieves").AddComponent<AllAchieves_View>();
    root.AddComponent<plat::ui::DataContext>();
    // The window's view comes last, when the three panels already stand below the root. The first
    // test asserts that all three are linked before any show.
    view = &root.AddComponent<AllMissions_View>();
  }
  // The player and the chapter are statics that outlive the fixture, so without this the next test
  // would start with them. The rig is a member and still exists while this body runs.
  ~Overview() override {
    MissionManager().UnInitialize();
    MissionManager::chapter = nullptr;
    Player::player.reset();
  }

  // A tab that has no context bound counts as hidden.
  static bool shown(const UISubInterface* tab) { return tab->context && tab->context->UIState(); }

  // Declared first and so destroyed last, after the dots and the request recorder.
  testing_support::StartedUiRig rig;
  testing_support::MissionDots dots;
  testing_support::RequestRecorder requests;
  MainMission_View* chapter = nullptr;
  DailyMissions_View* daily = nullptr;
  AllAchieves_View* achieves = nullptr;
  AllMissions_View* view = nullptr;
};

TEST_F(Overview, OneTabAtATimeAndOneRequestPerShow) {
  ASSERT_TRUE(view->mainMissionView && view->dailyMissionView && view->allAchieveView);
  // With no argument the window opens on the chapter page.
  view->show({});
  EXPECT_EQ(requests.count(3016, 4), 1u);
  EXPECT_FALSE(requests.last(3016, 4)->watched);
  EXPECT_EQ(view->model->PanelID.get(), AllMissions_Model::mainMissionsPanel);
  EXPECT_TRUE(shown(chapter));
  EXPECT_TRUE(view->model->ShowMyself.get());

  view->model->OptionDailyMission();
  EXPECT_FALSE(shown(chapter));
  EXPECT_TRUE(shown(daily));
  // The listener count serves as a probe: showing the same tab again would raise it if the tab
  // subscribed twice.
  const std::size_t dailyListeners = daily->model->listeners();
  view->model->OptionDailyMission();
  EXPECT_EQ(daily->model->listeners(), dailyListeners) << "the tab shown: nothing";
  view->model->OptionAchievement();
  EXPECT_FALSE(shown(daily));
  EXPECT_EQ(daily->model->listeners(), 0u) << "hidden first";
  EXPECT_TRUE(shown(achieves));

  view->hide();
  EXPECT_FALSE(shown(achieves));
  EXPECT_EQ(view->model->PanelID.get(), AllMissions_Model::noPanel);
  EXPECT_FALSE(view->model->ShowMyself.get());

  // The hide left no page chosen, so the page shown now comes from the argument alone.
  view->show({std::int32_t{AllMissions_Model::achievePanel}});
  EXPECT_EQ(requests.count(3016, 4), 2u) << "each show asks anew";
  EXPECT_TRUE(shown(achieves));
  EXPECT_EQ(achieves->model->AchieveIndex.get(), AllAchieves_Model::ACHIEVE_PERSON);
}

// The package's window shows the content of the chosen tab only.
TEST_F(Overview, ThePackagesWindowShowsTheChosenTabsContentOnly) {
  InstallMissionScreens();
  const auto made = LoadTemplateFromPackage("ui/AllMissions");
  ASSERT_NE(made, nullptr);
  plat::GameObject& window = made->Instantiate(rig.h.engine());
  auto* packaged = window.GetComponent<AllMissions_View>();
  ASSERT_NE(packaged, nullptr);
  // The tabs whose content holder shows any widget, by page number.
  const auto shownTabs = [&] {
    // One digit is added per tab with visible content, so "1" means the daily tab alone, and a
    // chapter tab left visible beside it would give "01".
    std::string tabs;
    const char* const kHolders[] = {"Layout/ContentBox/MainMission", "Layout/ContentBox/DailyMissions",
                                    "Layout/ContentBox/Achieves"};
    for (std::size_t page = 0; page < std::size(kHolders); ++page) {
      const plat::GameObject* holder = window.FindChild(kHolders[page]);
      // A missing holder adds no digit, so the expectation for its tab fails instead of passing
      // unnoticed.
      if (!holder) continue;
      for (const plat::ui::Widget* widget : holder->GetComponentsInChildren<plat::ui::Widget>()) {
        if (widget->isVisible()) {
          tabs += std::to_string(page);
          break;
        }
      }
    }
    return tabs;
  };
  packaged->show({});
  // A frame runs before the widgets' visibility is read, here and after each change of tab.
  rig.frame();
  EXPECT_EQ(shownTabs(), "0");
  packaged->model->OptionDailyMission();
  rig.frame();
  EXPECT_EQ(shownTabs(), "1");
  packaged->model->OptionAchievement();
  rig.frame();
  EXPECT_EQ(shownTabs(), "2");
}

TEST_F(Overview, TheDotsAreCurrentOnShowAndWhileShown) {
  // Finished and unclaimed, 5 of 5, which is what lights the daily dot.
  auto finished = testing_support::missionRow(20, 4, 5, 5);
  Player::player->Missions()->insert_or_assign(20, finished);
  auto reached = std::make_shared<Achievement>();
  reached->sid = 3;
  reached->type = 2;
  reached->value = reached->needValue = 4;
  Player::player->Achievments()->insert_or_assign(3, reached);
  // Set while the window is still closed, so the show has to read the current value, not wait for
  // a change.
  GeneralManager::GetManager<RedPointManager>().SetRedPoint(RedPointType::MissionNew, true);
  view->show({std::int32_t{AllMissions_Model::dailyMissionsPanel}});  // the chapter tab would recompute its own
  EXPECT_TRUE(view->model->MissionNew.get()) << "picked up at the show";
  EXPECT_TRUE(view->model->DailyMissionNew.get()) << "the daily list rebuilt though its tab is closed";
  EXPECT_TRUE(view->model->AchieveNew.get());

  GeneralManager::GetManager<RedPointManager>().SetRedPoint(RedPointType::DailyMissionNew, false);
  EXPECT_FALSE(view->model->DailyMissionNew.get()) << "at once while shown";
  view->hide();
  // The model keeps its old value, true, although the manager now holds false.
  GeneralManager::GetManager<RedPointManager>().SetRedPoint(RedPointType::AchieveNew, false);
  EXPECT_TRUE(view->model->AchieveNew.get()) << "closed: not heard";
}

}  // namespace
