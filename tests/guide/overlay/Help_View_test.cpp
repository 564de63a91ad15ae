// The guide overlay: its hand (placement, visibility, panel switches, taps, the mask,
// the tip bubble's side), caption sequences, talks, step counters and its own lifetime.
#include "guide/overlay/Help_View.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/buildings/list/BuildingListButton.h"
#include "base/buildings/list/Building_Model.h"
#include "base/buildings/list/Building_View.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/UiCamera.h"
#include "tests/guide/overlay/OverlayRig.h"
#include "tests/support/ProbeView.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/services/widgets/ScrollAndLinks.h"
#include "ui/shell/UIManager.h"

namespace {

using overlay_tests::OverlayRig;
using Types = ShowGesture::GestureTypes;
using Corvane::UI::UiTag;

// Exercises the guide overlay by requesting hands, captions and talks, then reading the model's
// properties, the static callback slots and the rig's event counters. This helper requests a hand
// with the usual arguments: no fallback position or object, and a mask that may be tapped; tests
// that need other values call showGesture themselves. Where a hand's visibility matters, the
// manager's current tag is set before the hand is placed, since the two are compared. Finish
// callbacks are put into their slot after the captions or the talk have been started.
void place(Help_View& view, const std::string& path, Types type = Types::tap, const std::string& tips = "") {
  view.showGesture(type, path, "", tips, "", true, Help_View::kNoPosition, nullptr, true);
}

TEST(Help_View, WakesWithItsWidgetsAndAnEmptyModelThenShowsItself) {
  OverlayRig rig;
  Help_View& view = rig.makeOverlay();
  ASSERT_EQ(Help_View::Instance(), &view);
  EXPECT_TRUE(view.m_typeEffect);
  EXPECT_TRUE(view.m_viewPort_tl && view.m_viewPort_br && view.m_tipLabel && view.tapTips && view.NPCtalk);
  ASSERT_TRUE(view.m_gestureBehaviour) << "found on the \"Gesture\" node below Layout_Up";
  EXPECT_TRUE(view.m_gestureBehaviour->dragTween) << "the drag child's tween";
  EXPECT_TRUE(view.m_gestureBehaviour->dragTween->worldSpace);
  EXPECT_TRUE(rig.model().activeProperty.get()) << "shown at start";
  EXPECT_FALSE(rig.model().ShowGestureProperty.get());
  EXPECT_EQ(rig.model().ShowGestureTypeProperty.get(), 0);
  EXPECT_EQ(view.upStep(), 0);
  EXPECT_EQ(view.nowStep(), -1);
  EXPECT_FALSE(view.m_tipLabel->supportEncoding) << "localised texts show without markup";

  // Show, hide, show: the listeners live from waking to destruction, registered once.
  view.hide();
  EXPECT_FALSE(rig.model().activeProperty.get());
  view.show({});
  // No Statusbar object exists yet, so this request finds nothing. The same request after the
  // target is made has to show the hand.
  place(view, "UIRoot/Statusbar");
  rig.target("Statusbar");
  place(view, "UIRoot/Statusbar");
  ASSERT_TRUE(rig.model().ShowGestureProperty.get());
  // The event must still be heard after the hide and the second show, and the log must hold no
  // message about a listener.
  Messenger::Broadcast(EGameEvent::E_HideHand);
  EXPECT_FALSE(rig.model().ShowGestureProperty.get());
  EXPECT_FALSE(rig.log.contains("listener"));

  // Destroying the overlay has to clear the static instance as well, or later callers would get a
  // dangling pointer.
  rig.h.engine().DestroyImmediate(view.gameObject());
  EXPECT_EQ(Help_View::Instance(), nullptr);
}

// Visibility is decided apart from finding the target: a hand can be placed, with its type, path
// and target recorded, and still stay hidden because its path does not belong to what is on show.
TEST(Help_View, TheHandIsShownByTheFourVisibilityRulesAndRemovedByNone) {
  OverlayRig rig;
  Corvane::UI::UIManager& manager = rig.makeManager();
  manager.currentTag = UiTag::Building;
  Help_View& view = rig.makeOverlay();
  plat::GameObject& panel = rig.h.engine().CreateObject("Panel", &rig.ui.root());
  // The step-up pop-up's finish button where the client holds pop-ups, and a look-alike.
  const std::string stepUp =
      "POP_StepUpProduction(Clone)/Layout/TimeHourglassList/TimeHourglassList/FinishNow/FinishNowBtn";
  // Two chains are built under the manager's object, one starting at POP_StepUpProduction(Clone)
  // and one at XPOP_StepUpProduction(Clone). The deeper names are equal, so the first name alone
  // tells them apart.
  for (const char* holder : {"", "X"}) {
    plat::GameObject* at = &manager.gameObject();
    for (const std::string part : {"POP_StepUpProduction(Clone)", "Layout", "TimeHourglassList", "TimeHourglassList",
                                   "FinishNow", "FinishNowBtn"}) {
      // The prefix goes on the first level only, where the parent is still the manager's object.
      at = &rig.h.engine().CreateObject(at == &manager.gameObject() ? holder + part : part, at);
    }
  }
  for (const char* name : {"Panel_Dyn_1", "Building", "Statusbar", "MainScreen"}) rig.target(name, &panel);
  struct Case {
    std::string path;
    bool shown;
  };
  // The pop-up's button counts both with and without the leading UIRoot/UIManager, but a longer
  // name that merely ends in the same text does not. MainScreen stays hidden because Building is
  // the current panel, while Statusbar and Panel_Dyn_1 show although neither is current.
  const Case cases[] = {{"UIRoot/UIManager/" + stepUp, true},
                        {stepUp, true},
                        {"XPOP_StepUpProduction(Clone)/Layout/TimeHourglassList/TimeHourglassList/FinishNow/FinishNowBtn",
                         false},
                        {"UIRoot/Panel/Panel_Dyn_1", true},
                        {"UIRoot/Panel/Building", true},
                        {"UIRoot/Panel/Statusbar", true},
                        {"UIRoot/Panel/MainScreen", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const int before = rig.gestures;
    place(view, c.path);
    EXPECT_EQ(rig.model().ShowGestureProperty.get(), c.shown);
    // These hold for the hidden cases too. Type, path and target are kept while the hand is out of
    // sight, so a later panel switch can bring it back.
    EXPECT_EQ(rig.model().ShowGestureTypeProperty.get(), 1);
    EXPECT_EQ(rig.model().m_anchorHierarchy, c.path);
    EXPECT_EQ(rig.gestures, before + 1);
    EXPECT_TRUE(view.m_tapClickTarget);
  }
  // Not found and no position: hidden, the guide goes on.
  place(view, "UIRoot/Panel/Nowhere");
  EXPECT_FALSE(rig.model().ShowGestureProperty.get());
  EXPECT_EQ(rig.model().ShowGestureTypeProperty.get(), 0);
  EXPECT_FALSE(view.m_tapClickTarget);
  // A position serves when the path names nothing.
  view.showGesture(Types::tap, "UIRoot/Panel/Nowhere", "", "", "", false, {1, 2, 0}, &panel, false);
  EXPECT_TRUE(rig.model().ShowGestureProperty.get());
  EXPECT_EQ(view.m_tapClickTarget.get(), &panel);
  EXPECT_EQ(view.m_GestureAnchor->transform().position(), (plat::Vector3{1, 2, 0}));
  // none: hand and target gone.
  place(view, "UIRoot/Panel/Building", Types::none);
  EXPECT_FALSE(rig.model().ShowGestureProperty.get());
  EXPECT_EQ(rig.model().ShowGestureTypeProperty.get(), 0);
  EXPECT_FALSE(view.m_tapClickTarget);
}

TEST(Help_View, APanelSwitchHidesTheHandOutsideItsPathAndShowsItBack) {
  OverlayRig rig;
  rig.makeManager().currentTag = UiTag::Building;
  Help_View& view = rig.makeOverlay();
  rig.target("Building");
  place(view, "UIRoot/Building");
  ASSERT_TRUE(rig.model().ShowGestureProperty.get());
  // The test leaves the manager's currentTag at Building, so the change comes from the tag carried
  // by the event.
  Messenger::Broadcast(EGameEvent::E_UiSwitch_HelpView, UiTag::MainScreen);
  EXPECT_FALSE(rig.model().ShowGestureProperty.get());
  Messenger::Broadcast(EGameEvent::E_UiSwitch_HelpView, UiTag::Building);
  EXPECT_TRUE(rig.model().ShowGestureProperty.get());
  // While hidden the overlay does not hear the switch.
  view.hide();
  // The same broadcast hid the hand a moment ago. The property staying true shows that the hidden
  // overlay ignored it.
  Messenger::Broadcast(EGameEvent::E_UiSwitch_HelpView, UiTag::MainScreen);
  EXPECT_TRUE(rig.model().ShowGestureProperty.get());
}

TEST(Help_View, ATapForwardsToItsTargetThenRunsTheTapSlotOnce) {
  OverlayRig rig;
  rig.makeManager().currentTag = UiTag::Building;
  Help_View& view = rig.makeOverlay();
  overlay_tests::TapTarget& target = rig.target("Building");
  place(view, "UIRoot/Building");
  int runs = 0;
  Help_Model::m_OnClickCallback = [&runs] { ++runs; };
  // One tap does four things: it clicks the target, runs the slot, sends the finger event and sets
  // the gesture type to 0. The slot is emptied as it runs, so a second tap cannot repeat it.
  rig.model().TapClick();
  EXPECT_EQ(target.clicks, 1);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Help_Model::m_OnClickCallback);
  EXPECT_EQ(rig.fingerClicks, 1);
  EXPECT_EQ(rig.model().ShowGestureTypeProperty.get(), 0);
  EXPECT_TRUE(rig.model().ShowGestureProperty.get()) << "left as it was";

  // No target: logged, the slot still runs and the event still goes out.
  place(view, "", Types::none);
  Help_Model::m_OnClickCallback = [&runs] { ++runs; };
  rig.model().TapClick();
  EXPECT_TRUE(rig.log.contains("tapclicktarget is null"));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(rig.fingerClicks, 2);

  // The mask answers only when the gesture allowed it.
  view.showGesture(Types::tap, "UIRoot/Building", "", "", "", true, Help_View::kNoPosition, nullptr, false);
  rig.model().TapToMask();
  EXPECT_EQ(rig.masks, 0);
  EXPECT_TRUE(rig.model().ShowGestureProperty.get());
  // The helper passes true for the mask, and the same tap now counts and hides the hand.
  place(view, "UIRoot/Building");
  rig.model().TapToMask();
  EXPECT_EQ(rig.masks, 1);
  EXPECT_FALSE(rig.model().ShowGestureProperty.get());
}

// nowStep follows upStep: placing a hand raises nowStep only while it is below upStep, and a
// forwarded tap raises upStep. From 0 and -1, the first placing gives nowStep 0, the second
// changes nothing, the tap gives upStep 1 and the next placing gives nowStep 1.
TEST(Help_View, StepCountersCountPlacedAndForwardedTapsAndRestartWithANewTrigger) {
  OverlayRig rig;
  rig.makeManager().currentTag = UiTag::Building;
  Help_View& view = rig.makeOverlay();
  rig.target("Building");
  Help_Model::helpName = "first";
  place(view, "UIRoot/Building");
  EXPECT_EQ(view.nowStep(), 0);
  place(view, "UIRoot/Building");
  EXPECT_EQ(view.nowStep(), 0) << "equal to upStep: not counted";
  rig.model().TapClick();
  EXPECT_EQ(view.upStep(), 1);
  place(view, "UIRoot/Building");
  EXPECT_EQ(view.nowStep(), 1);
  Help_Model::helpName = "first";
  EXPECT_EQ(view.upStep(), 1) << "the same name changes nothing";
  // A different name stands for a new trigger and takes both counters back to their starting
  // values, 0 and -1.
  Help_Model::helpName = "second";
  EXPECT_EQ(view.upStep(), 0);
  EXPECT_EQ(view.nowStep(), -1);
}

TEST(Help_View, TheTipBubbleStandsLeftPastTheIntegerHalfWidthWithoutAnInputEvent) {
  OverlayRig rig;
  // The odd width matters: 1081 / 2 is 540 in integer division. The size is static, so it is put
  // back at the end of the test.
  plat::ui::Screen::setSize(1081, 640);
  Help_View& view = rig.makeOverlay();
  rig.target("Anchor");
  plat::ui::UiCamera* camera = plat::ui::UiCamera::current();
  ASSERT_NE(camera, nullptr);
  // Column 541 is past 540 and puts the bubble on the left; 540 equals the half width and does
  // not.
  for (const auto& [x, left] : {std::pair{541.0f, true}, std::pair{540.0f, false}}) {
    SCOPED_TRACE(x);
    // The side follows from where the bubble stands, so the bubble itself is moved to the wanted
    // screen column while the anchor stays put.
    view.tapTips->transform().setPosition(camera->ScreenToWorldPoint({x, 320.0f, 0.0f}));
    place(view, "UIRoot/Anchor", Types::tap, "tip");
    EXPECT_TRUE(rig.model().ShowTipsProperty.get());
    EXPECT_EQ(rig.model().TipsProperty.get(), "tap here");
    EXPECT_EQ(rig.model().ShowLeftTipProperty.get(), left);
  }
  // The tip key is empty and the fifth argument is set, so the bubble goes and the separate tip
  // label shows its text instead.
  view.showGesture(Types::tap, "UIRoot/Anchor", "", "", "bar", true, Help_View::kNoPosition, nullptr, false);
  EXPECT_FALSE(rig.model().ShowTipsProperty.get());
  EXPECT_TRUE(view.m_tipLabel->gameObject().activeSelf());
  EXPECT_EQ(view.m_tipLabel->text, "the bar");
  plat::ui::Screen::setSize(960, 640);
}

TEST(Help_View, ABuildingAnchorBecomesTheBuildingListPath) {
  OverlayRig rig;
  struct Case {
    std::string given;
    std::string resolved;
  };
  const std::string list = Help_View::kBuildingListPath;
  // No building panel is opened in this test, so there is no list to search and the index falls
  // back to 0. What follows the first slash is kept, and a path without the buildingType_ prefix
  // comes back unchanged.
  const Case cases[] = {{"buildingType_21/STATE/Enter", list + "0/STATE/Enter"},
                        {"buildingType_3", list + "0"},
                        {"buildingType_x1/Enter", list + "0/Enter"},
                        {"UIRoot/Other", "UIRoot/Other"}};
  for (const Case& c : cases) EXPECT_EQ(Help_View::ResolveBuildingPath(c.given), c.resolved) << c.given;
  // This comes from buildingType_x1, whose ending is not a number; it still resolves to entry 0.
  EXPECT_TRUE(rig.log.contains("names no building type"));
}

TEST(Help_View, CaptionsStayTheirDelaysOrHalfASecondPerCharacterThenRunTheFinishSlot) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> delays;
    float first, second;
  };
  // Without delays, 10 characters give 5 s and 4 give 2 s. A delay list shorter than the captions
  // covers the first ones, and the rest fall back to the character rule: 3 s, then 2 s.
  const Case cases[] = {{"by characters", {}, 5.0f, 2.0f}, {"delays 3 and 4", {3, 4}, 3.0f, 4.0f},
                        {"one delay for two", {3}, 3.0f, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OverlayRig rig;
    Help_View& view = rig.makeOverlay();
    int finished = 0;
    view.showCaption({"cap10", "cap4"}, c.delays, true);
    Help_Model::m_onFinishCallBack = [&finished] { ++finished; };
    EXPECT_EQ(rig.model().CaptionProperty.get(), "0123456789") << "the first at once";
    EXPECT_TRUE(rig.model().ShowSkipProperty.get());
    // The steps straddle each change by 0.1 s. In the first case the checks fall at 4.9, 5.1, 6.9
    // and 7.1 s: still the first caption, then the second, not yet finished, finished.
    rig.advance(c.first - 0.1f);
    EXPECT_EQ(rig.model().CaptionProperty.get(), "0123456789");
    rig.advance(0.2f);
    EXPECT_EQ(rig.model().CaptionProperty.get(), "abcd");
    rig.advance(c.second - 0.2f);
    EXPECT_EQ(finished, 0);
    rig.advance(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(rig.model().ShowCaptionProperty.get());
    EXPECT_EQ(rig.model().CaptionProperty.get(), "");
    // The slot is emptied once it has run, so the next sequence does not inherit this callback.
    EXPECT_FALSE(Help_Model::m_onFinishCallBack);
  }
}

TEST(Help_View, ASkippedSequenceNeverRunsItsFinishSlot) {
  OverlayRig rig;
  Help_View& view = rig.makeOverlay();
  int finished = 0;
  view.showCaption({"cap10", "cap4"}, {}, true);
  Help_Model::m_onFinishCallBack = [&finished] { ++finished; };
  rig.advance(1.0f);
  rig.model().SkipClick();
  EXPECT_EQ(rig.skips, 1);
  EXPECT_FALSE(rig.model().ShowCaptionProperty.get());
  // The whole sequence would take 7 s. At 11 s in total, neither its end nor a late caption change
  // may have happened.
  rig.advance(10.0f);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(rig.model().ShowCaptionProperty.get());
}

TEST(Help_View, ASequenceGivenWhileInactiveStartsWhenTheOverlayBecomesActive) {
  OverlayRig rig;
  // The overlay is made inactive, so the sequence below is stored but its time does not start.
  Help_View& view = rig.makeOverlay(false);
  int finished = 0;
  view.showCaption({"cap4"}, {}, false);
  Help_Model::m_onFinishCallBack = [&finished] { ++finished; };
  // The caption would last 2 s, so 3 s would have finished it had the time counted while inactive.
  rig.advance(3.0f);
  EXPECT_EQ(finished, 0);
  view.gameObject().SetActive(true);
  // Activation shows the caption at once, and its full 2 s run from here.
  EXPECT_EQ(rig.model().CaptionProperty.get(), "abcd");
  rig.advance(2.1f);
  EXPECT_EQ(finished, 1);
}

TEST(Help_View, TalkLinesTakeTheDroneAnimationAndThePlayersIdThenEndOnTheLastTap) {
  struct Case {
    const char* key;
    const char* userId;
    const char* shown;
  };
  // The line takes the last four characters of the player's id, or the whole id when it is
  // shorter. Square brackets are dropped before the cut: 12[b]34 becomes 12b34, whose last four
  // are 2b34. A # with no digit after it stays in the text.
  const Case cases[] = {{"talkId", "1234567", "4567 done"}, {"talkId", "123", "123 done"},
                        {"talkId", "12[b]34", "2b34 done"},  {"talkHash", "1234567", "#"},
                        {"talkHashX", "1234567", "#x marks"}, {"talk1", "1234567", "first line"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + std::string(" ") + c.userId);
    OverlayRig rig;
    // The id is set before the talk begins, because the first line is filled in as soon as the
    // talk is shown.
    Player::player->UserId(c.userId);
    Help_View& view = rig.makeOverlay();
    view.showNpcTalk({c.key}, true, true);
    EXPECT_EQ(rig.model().SubtitleProperty.get(), c.shown);
    EXPECT_TRUE(rig.model().ShowSubtitleProperty.get());
    EXPECT_TRUE(rig.model().ISCanShow);
  }
  std::int32_t animation = 0;
  // Each # with its digit is removed from the text, and the digit is handed back as the animation
  // number. Here both codes are 5.
  EXPECT_EQ(Help_Model::filterLine("#5a#5b", animation), "ab");
  EXPECT_EQ(animation, 5);

  OverlayRig rig;
  Help_View& view = rig.makeOverlay();
  int finished = 0;
  // The second argument leaves the speaker out and the third asks for the black backdrop, as the
  // next two checks show.
  view.showNpcTalk({"talk1", "talk2"}, false, true);
  Help_Model::m_onFinishCallBack = [&finished] { ++finished; };
  EXPECT_TRUE(rig.model().ISShowBlackProperty.get());
  EXPECT_FALSE(rig.model().ShowNpcProperty.get());
  // With two lines loaded, the first tap moves on to the second line and the second tap ends the
  // talk. The callback and the continue event belong to that last tap.
  rig.model().TapToContinue();
  EXPECT_EQ(rig.model().SubtitleProperty.get(), "second line");
  EXPECT_EQ(finished, 0);
  rig.model().TapToContinue();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(rig.continues, 1);
  EXPECT_FALSE(rig.model().ShowSubtitleProperty.get());
  EXPECT_FALSE(rig.model().ISShowBlackProperty.get());
  EXPECT_FALSE(rig.model().ISCanShow);
  rig.model().TapToContinue();
  EXPECT_EQ(rig.continues, 1) << "no talk loaded: nothing";
}

TEST(Help_View, ATalkUnderTheLevelUpPopupShowsAtScvOpen) {
  OverlayRig rig;
  Help_View& view = rig.makeOverlay();
  // The talk is held back while an object of this name exists, so the name has to match exactly.
  plat::GameObject& popup = rig.h.engine().CreateObject("POP_Upgrade(Clone)", &rig.ui.root());
  view.showNpcTalk({"talk1"}, true, true);
  EXPECT_FALSE(view.NPCtalk->activeSelf());
  // The pop-up is removed first, so the open event finds nothing that would hold the talk back.
  rig.h.engine().DestroyImmediate(popup);
  Messenger::Broadcast(EGameEvent::E_SCV_OPEN);
  EXPECT_TRUE(view.NPCtalk->activeSelf());
  Messenger::Broadcast(EGameEvent::E_SCV_CLOSE);
  EXPECT_FALSE(view.NPCtalk->activeSelf());
  // The talk has one line, so a single tap ends it, even while its panel is hidden.
  rig.model().TapToContinue();
  Messenger::Broadcast(EGameEvent::E_SCV_OPEN);
  EXPECT_FALSE(view.NPCtalk->activeSelf()) << "the talk ended: nothing to reopen";
}

TEST(Help_View, ATalkStopsACaptionSequenceWithoutRunningItsSlot) {
  OverlayRig rig;
  Help_View& view = rig.makeOverlay();
  int finished = 0;
  view.showCaption({"cap4"}, {}, false);
  Help_Model::m_onFinishCallBack = [&finished] { ++finished; };
  // Captions and talks share one static finish slot. Stopping the captions must neither run nor
  // clear it, or the callback would be lost before the talk ends.
  view.showNpcTalk({"talk1"}, true, false);
  EXPECT_FALSE(rig.model().ShowCaptionProperty.get());
  // This is longer than the caption's 2 s, so a caption timer still running would have called the
  // slot by now.
  rig.advance(3.0f);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(Help_Model::m_onFinishCallBack) << "kept for the talk's end";
  rig.model().TapToContinue();
  EXPECT_EQ(finished, 1);
}

TEST(GestureBehaviour, TheHandGlidesToItsAnchorAndADragTweenSpansItsAnchors) {
  OverlayRig rig;
  Help_View& view = rig.makeOverlay();
  GestureBehaviour& hand = *view.m_gestureBehaviour;
  plat::GameObject& start = rig.h.engine().CreateObject("start", &rig.ui.root());
  plat::GameObject& end = rig.h.engine().CreateObject("end", &rig.ui.root());
  start.transform().setPosition({1.0f, 0.0f, 0.0f});
  end.transform().setPosition({0.0f, 2.0f, 0.0f});
  view.m_GestureAnchor->transform().setPosition({0.0f, 0.0f, 0.0f});
  // The fields are set directly on the gesture component, so the movement is tested without
  // showGesture's placing and visibility rules.
  hand.gestureType = Types::tap;
  hand.startAnchor = plat::Ref<plat::GameObject>(&start);
  rig.h.fixedSteps(1);
  EXPECT_NEAR(view.m_GestureAnchor->transform().position().x, 0.2f, 1e-5f) << "10 x 0.02 of the way";
  hand.gestureType = Types::drag;
  // The start anchor is still the one given for the tap. The tween must run between the two
  // anchors, wherever the hand has glided to in the meantime.
  hand.EndAnchor(&end);
  rig.h.fixedSteps(1);
  EXPECT_EQ(hand.dragTween->from, start.transform().position());
  EXPECT_EQ(hand.dragTween->to, end.transform().position());
}

TEST(GestureBehaviour, AHandAtRestFollowsItsAnchorWhenTheAnchorOrItsParentMoves) {
  OverlayRig rig;
  Help_View& view = rig.makeOverlay();
  GestureBehaviour& hand = *view.m_gestureBehaviour;
  plat::GameObject& holder = rig.h.engine().CreateObject("holder", &rig.ui.root());
  plat::GameObject& anchor = rig.h.engine().CreateObject("anchor", &holder);
  plat::Transform& placed = view.m_GestureAnchor->transform();
  // The hand starts exactly on its anchor, so the first three steps have nothing to move.
  placed.setPosition(anchor.transform().position());
  hand.gestureType = Types::tap;
  hand.startAnchor = plat::Ref<plat::GameObject>(&anchor);
  rig.h.fixedSteps(3);
  EXPECT_EQ(placed.position(), anchor.transform().position()) << "at rest";

  anchor.transform().setPosition({1.0f, 0.0f, 0.0f});
  rig.h.fixedSteps(1);
  EXPECT_NEAR(placed.position().x, 0.2f, 1e-5f) << "the anchor moved";
  // Each step leaves four fifths of the distance, so after 400 steps practically nothing remains
  // and the hand is at rest again before the parent moves.
  rig.h.fixedSteps(400);
  // Only the parent is moved; the anchor's own local position stays the same. A fifth of the 5
  // units is about 1, well above the 0.5 asked for below.
  holder.transform().setPosition({0.0f, 5.0f, 0.0f});
  rig.h.fixedSteps(1);
  EXPECT_GT(placed.position().y, 0.5f) << "the anchor's parent moved";
}

}  // namespace

namespace {

// The building list's scroll view rests from its bottom left once a hand points at the
// building-21 entry, and a `none` hand leaves it alone.
TEST(Help_View, TheEnterBuildingHandRestsTheBuildingListFromItsBottomLeft) {
  for (const auto& [type, reset] : {std::pair{Types::tap, true}, std::pair{Types::none, false}}) {
    SCOPED_TRACE(reset);
    OverlayRig rig;
    // The registry is static and may already hold this template from an earlier pass or test, so
    // it is registered only when absent.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    // The package's building panel with its side list and a probe for its view.
    rig.addStandIn("Building", nlohmann::json::array({{{"type", "DataContext"}}, {{"type", "Probe_View"}}}),
                   {"sideBar/move/stationBuildingAnchors/stationBuilding"});
    rig.startManager().Enter(UiTag::Building);
    rig.frame();
    Help_View& view = rig.makeOverlay();
    plat::GameObject* panel = rig.manager->GetUIObject(UiTag::Building);
    ASSERT_NE(panel, nullptr);
    plat::GameObject* list = panel->FindChild("sideBar/move/stationBuildingAnchors/stationBuilding");
    ASSERT_NE(list, nullptr);
    auto* scroll = list->GetComponent<plat::ui::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    place(view, Help_View::kEnterBuilding, type);
    EXPECT_EQ(scroll->contentPivot == plat::ui::Pivot::BottomLeft, reset);
    // The hand also starts work on the list that falls due after half a second. Waiting 0.6 s lets
    // it run while the rig still exists.
    rig.advance(0.6f);
  }
}

// "buildingType_21/STATE/Enter" with type 21 at list index 7 on the current building
// panel: the path names item 7, the list scrolls item 7 onto item 5 half a second later,
// and the list rests from its bottom left then too (two moves of the list); at index 3
// nothing scrolls (one move, the rest); a `none` hand does neither.
TEST(Help_View, TheEnterBuildingHandScrollsItemSevenToFiveAndRestsTheListHalfASecondLater) {
  struct Case {
    const char* what;
    std::size_t indexOf21;
    Types type;
    std::vector<float> moves;  // the list's moves up, in order, once 0.5 s have passed
  };
  // The package's list stacks its cells 85 apart downwards; scrolling 7 onto 5 moves it
  // up 170. The rest puts the content's bottom (the last cell's lowest widget, 86 below
  // its centre at 7 x 85) on the 520 high region's, 260 below its centre: up by
  // 681 - 260 less what the list has already moved (clip offset included).
  const Case cases[] = {{"index 7", 7, Types::tap, {170.0f, 681.0f - 260.0f - 170.0f}},
                        {"index 3", 3, Types::tap, {681.0f - 260.0f}},
                        {"none", 7, Types::none, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OverlayRig rig;
    if (!plat::ui::TemplateRegistry::Has("Building_View")) Building_View::Register();
    if (!plat::ui::TemplateRegistry::Has("UIMoveScrollView")) {
      plat::ui::TemplateRegistry::Register<UIMoveScrollView>("UIMoveScrollView");
    }
    rig.startManager().Enter(UiTag::Building);
    rig.frame();
    Help_View& view = rig.makeOverlay();
    auto* panel = rig.panelComponent<Building_View>(UiTag::Building);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->model);
    plat::GameObject* list = panel->gameObject().FindChild("sideBar/move/stationBuildingAnchors/stationBuilding");
    ASSERT_NE(list, nullptr);
    auto* scroll = list->GetComponent<plat::ui::ScrollView>();
    auto* clip = list->GetComponent<plat::ui::Panel>();
    ASSERT_TRUE(scroll && clip);
    for (std::size_t i = 0; i < 8; ++i) {
      auto building = std::make_shared<Building>();
      // The other rows get types from 30 to 37, so exactly one row carries the wanted type and its
      // index is known.
      building->type = static_cast<std::int8_t>(i == c.indexOf21 ? Building::BLD_TECH : 30 + i);
      panel->model->BuildingList.add(std::make_shared<BuildingListButton>(building));
    }
    // A frame has to pass so that the rows exist and are laid out before the list's starting
    // height is read.
    rig.frame();
    std::vector<float> moves;
    float lastY = list->transform().localPosition().y;
    // The callback turns positions into steps: each entry is the change since the previous move,
    // so the order and size of separate moves can be compared.
    clip->onClipMove = [&](plat::ui::Panel& moved) {
      const float y = moved.transform().localPosition().y;
      moves.push_back(y - lastY);
      lastY = y;
    };

    place(view, Help_View::kEnterBuilding, c.type);
    EXPECT_EQ(scroll->contentPivot == plat::ui::Pivot::BottomLeft, c.type != Types::none);
    rig.advance(0.4f);
    EXPECT_TRUE(moves.empty()) << "nothing before half a second";
    // The clock now stands at 0.6 s, just past the delay. Index 7 gives two moves, 170 and then
    // 251; index 3 gives one of 421. Both leave the list at the same height.
    rig.advance(0.2f);
    ASSERT_EQ(moves.size(), c.moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) EXPECT_NEAR(moves[i], c.moves[i], 1e-3f) << i;
    // The callback refers to moves and lastY, which are destroyed before the rig and its panel, so
    // it must be removed before they go.
    clip->onClipMove = nullptr;
    // The path is the same in the none case: resolving looks at the list's content and does not
    // depend on the gesture type.
    EXPECT_EQ(Help_View::ResolveBuildingPath(Help_View::kEnterBuilding),
              std::string(Help_View::kBuildingListPath) + std::to_string(c.indexOf21) + "/STATE/Enter");
  }
}


// Under the client's own UI root and panel manager, a hand on "buildingType_21/STATE/Enter"
// lands on the enter button of building 21's row in the package's building panel, and a
// tap on the hand enters that building.
TEST(Help_View, TheEnterBuildingHandLandsOnTheRowOfBuilding21AndItsTapEntersIt) {
  // Index 3 needs no scrolling and index 7 does, so the hand is tried on both kinds of row.
  for (const std::size_t indexOf21 : {std::size_t{3}, std::size_t{7}}) {
    SCOPED_TRACE(indexOf21);
    OverlayRig rig;
    if (!plat::ui::TemplateRegistry::Has("Building_View")) Building_View::Register();
    if (!plat::ui::TemplateRegistry::Has("UIMoveScrollView")) {
      plat::ui::TemplateRegistry::Register<UIMoveScrollView>("UIMoveScrollView");
    }
    rig.startManager().Enter(UiTag::Building);
    rig.frame();
    Help_View& view = rig.makeOverlay();
    auto* panel = rig.panelComponent<Building_View>(UiTag::Building);
    ASSERT_TRUE(panel && panel->model);
    // The hand finds its row by scene path, so the panel has to stand under exactly these names.
    ASSERT_EQ(rig.h.engine().Find("UIRoot/UIManager/Building"), &panel->gameObject());
    for (std::size_t i = 0; i < 8; ++i) {
      auto building = std::make_shared<Building>();
      building->type = static_cast<std::int8_t>(i == indexOf21 ? Building::BLD_TECH : 30 + i);
      panel->model->BuildingList.add(std::make_shared<BuildingListButton>(building));
    }
    rig.frame();
    // The row object is made for the list item during the frame above, so it cannot be taken
    // earlier.
    plat::GameObject* row = panel->model->BuildingList.at(indexOf21)->itemObject.get();
    ASSERT_NE(row, nullptr);
    plat::GameObject* enter = row->FindChild("STATE/Enter");
    ASSERT_NE(enter, nullptr) << "the row carries its enter button";

    place(view, Help_View::kEnterBuilding);
    // The tap target and the anchor that the hand follows must be the same button; otherwise the
    // hand would point at one thing and click another.
    EXPECT_EQ(view.m_tapClickTarget.get(), enter);
    EXPECT_EQ(view.m_gestureBehaviour->startAnchor.get(), enter);
    EXPECT_TRUE(rig.model().ShowGestureProperty.get()) << "the building panel is current";
    EXPECT_EQ(rig.model().ShowGestureTypeProperty.get(), 1);
    Messenger::Broadcast(EGameEvent::E_UiSwitch_HelpView, UiTag::MainScreen);
    EXPECT_FALSE(rig.model().ShowGestureProperty.get());
    Messenger::Broadcast(EGameEvent::E_UiSwitch_HelpView, UiTag::Building);
    EXPECT_TRUE(rig.model().ShowGestureProperty.get());

    int key = 0;
    std::vector<int> entered;
    Messenger::Subscription heard(Messenger::AddListener(
        EGameEvent::E_EnterBuilding, Listener<BuildingListButton*>(&key, "entered", [&](BuildingListButton* cell) {
          entered.push_back(cell && cell->m_building ? cell->m_building->type : -1);
        })));
    rig.model().TapClick();
    EXPECT_EQ(entered, (std::vector<int>{Building::BLD_TECH}));
    ASSERT_NE(panel->model->BuildingList.selectedItem(), nullptr);
    EXPECT_EQ(panel->model->BuildingList.selectedItem()->m_building->type, Building::BLD_TECH);
    rig.advance(0.6f);
  }
}

}  // namespace
