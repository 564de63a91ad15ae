// A new player's first guide steps on the overlay, with the real actions: the movie
// (skipped) ends with E_MovieFinished, then a talk, after its last line the hand on the
// main screen, and only the tap on it switches to the building panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guide/movie/MovieBehavior.h"
#include "guide/trigger/AtOnceActions.h"
#include "guide/trigger/OverlayActions.h"
#include "guide/trigger/ShowMovie.h"
#include "core/tables/rows/Buildings.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/guide/GuideStepsRig.h"
#include "tests/guide/overlay/OverlayRig.h"
#include "tests/support/ProbeView.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

struct FlowRig : overlay_tests::OverlayRig {
  FlowRig() {
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "Building"}) addProbePanel(name, "Probe_View");
    RegisterAtOnceActions();
    RegisterShowMovie();
    startManager();
    makeOverlay();
    h.engine().CreateObject("Movie").AddComponent<MovieBehavior>();
    Messenger::AddListener(EGameEvent::E_MovieFinished, this, &FlowRig::heardFinished);
  }
  int finished = 0;

 private:
  void heardFinished() { ++finished; }
};

TEST(GuideFlow, MovieThenTalkThenHandThenTheTapSwitchesThePanel) {
  FlowRig rig;
  Corvane::Trigger::ActionFactory::Create(ShowMovie::kTag)->action();
  rig.advance(1.0f);
  rig.model().SkipClick();
  rig.advance(3.1f);
  ASSERT_EQ(rig.finished, 1) << "the sign-in box's cue";
  ASSERT_EQ(rig.manager->currentTag, UiTag::MainScreen);

  auto switchUi = std::make_shared<SwitchUI>();
  switchUi->toUI = UiTag::Building;
  auto hand = std::make_shared<ShowGesture>();
  hand->gesture = ShowGesture::GestureTypes::tap;
  plat::GameObject* mainScreen = rig.manager->GetUIObject(UiTag::MainScreen);
  ASSERT_NE(mainScreen, nullptr);
  hand->anchorHierarchy = "UIRoot/UIManager/" + mainScreen->name();
  hand->callBackAction = switchUi;
  auto talk = std::make_shared<ShowNpcTalk>();
  talk->talkContentKey = "talk1,talk2";
  talk->callBackAction = hand;
  talk->action();

  EXPECT_EQ(rig.model().SubtitleProperty.get(), "first line");
  rig.model().TapToContinue();
  rig.model().TapToContinue();
  EXPECT_TRUE(rig.model().ShowGestureProperty.get()) << "the hand on the main screen";
  rig.advance(0.5f);
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen) << "nothing switches before the tap";
  rig.model().TapClick();
  rig.advance(0.5f);
  EXPECT_EQ(rig.manager->currentTag, UiTag::Building);
  EXPECT_FALSE(rig.model().ShowGestureProperty.get()) << "the switch hid the hand outside its path";
}

// The sample package's own triggers: entering the main screen starts the drone's talk,
// after its last line the hand points at the station, the tap opens the building panel;
// building there asks for the guide's mission; the claim's answer finishes 2001 and the
// refresh that brings 2025 makes its triggers live, whose caption shows on the next entry.
TEST(GuideFlow, TheSamplePackagesTriggersTakeTheFirstStepsToTheNextMission) {
  const std::string triggers = guide_steps::authoredTriggers();
  ASSERT_FALSE(triggers.empty()) << "the authored file reads as an object file";
  guide_steps::GuideStepsRig rig(triggers);
  rig.startPanels();
  using guide_steps::kFirstMission;
  using guide_steps::kNextMission;
  // 5 starts the intro movie when the role panel opens; this player is on the main screen.
  EXPECT_EQ(rig.liveTriggers(kFirstMission), (std::vector<std::int32_t>{1, 2, 3, 5}));
  EXPECT_TRUE(rig.liveTriggers(kNextMission).empty()) << "only the first guide mission goes live at load";

  rig.openFirstPanel();
  ASSERT_EQ(rig.manager->currentTag, UiTag::MainScreen);
  EXPECT_EQ(rig.model().SubtitleProperty.get(), "Commander, welcome aboard. I am your drone.");
  EXPECT_EQ(Help_Model::helpName, "guide_talk");
  rig.model().TapToContinue();
  EXPECT_EQ(rig.model().SubtitleProperty.get(), "Our station needs power: let us build.");
  EXPECT_FALSE(rig.model().ShowGestureProperty.get()) << "no hand before the talk ends";
  rig.model().TapToContinue();
  EXPECT_TRUE(rig.model().ShowGestureProperty.get()) << "the hand on the station button";
  EXPECT_EQ(rig.model().TipsProperty.get(), "Tap the station");
  rig.advance(0.5f);
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen) << "nothing switches before the tap";
  rig.model().TapClick();
  rig.advance(0.5f);
  ASSERT_EQ(rig.manager->currentTag, UiTag::Building);

  auto station = std::make_shared<Building>();
  station->type = 1;
  Messenger::Broadcast(EGameEvent::E_BuildStart, station);
  EXPECT_EQ(rig.requests, (std::vector<std::string>{"3002/7"})) << "the building started asks for the guide's mission";

  guide_steps::GuideStepsRig::refreshed(kFirstMission, 1);
  rig.manager->Enter(UiTag::MainScreen);
  rig.advance(0.5f);
  EXPECT_FALSE(rig.model().ShowSubtitleProperty.get()) << "the talk ran once: its trigger disabled itself";
  MissionManager::GetAward(kFirstMission);
  EXPECT_EQ(rig.requests.back(), "3016/1");
  guide_steps::GuideStepsRig::claimed(kFirstMission);
  EXPECT_EQ(Player::player->Missions()->find(kFirstMission)->get()->State(), Mission::MissionState::gotAward);
  EXPECT_TRUE(rig.liveTriggers(kNextMission).empty());
  guide_steps::GuideStepsRig::refreshed(kNextMission);
  EXPECT_EQ(rig.liveTriggers(kNextMission), (std::vector<std::int32_t>{4}));

  rig.manager->Enter(UiTag::Building);
  rig.advance(0.5f);
  rig.manager->Enter(UiTag::MainScreen);
  rig.advance(0.5f);
  EXPECT_EQ(rig.model().CaptionProperty.get(), "The first step is done.");
  rig.advance(3.0f);
  EXPECT_EQ(rig.model().CaptionProperty.get(), "More await.");
}

}  // namespace
