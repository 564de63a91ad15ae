// A new player's first guide steps on the overlay, with the real actions: the movie
// (skipped) ends with E_MovieFinished, then a talk, after its last line the hand on the
// main screen, and only the tap on it switches to the building panel.
#include <gtest/gtest.h>

#include <memory>

#include "guide/movie/MovieBehavior.h"
#include "guide/trigger/AtOnceActions.h"
#include "guide/trigger/OverlayActions.h"
#include "guide/trigger/ShowMovie.h"
#include "platform/ui/template/TemplateRegistry.h"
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
    addTemplate("Scene1", plat::ui::TemplateBuilder("Scene1"));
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

}  // namespace
