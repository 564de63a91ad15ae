/*
 * Runs a stage of three boxes on a turning platform and checks the current box, the platform's
 * facing, and what boxes, cards and lights show as events arrive. Each test gets a new rig, which
 * loads the stage the fixture refers to, and a listener in the fixture notes the box numbers
 * announced. Tests drive the stage by direct calls, swipes or broadcasts, then step the rig by
 * frames or seconds so that turns and timers can run. An opening has a fixed order: the draw
 * event, a wait of about 2.5 s, the card, then a tap that reports it as taken.
 */
#include "strategy/blueprints/BlueprintBehaviour.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/gesture/Gesture.h"
#include "strategy/blueprints/BlueMapBehaviour.h"
#include "strategy/blueprints/BoxBehaviour.h"
#include "tests/strategy/blueprints/BlueprintStageRig.h"

namespace {

using blueprint_tests::BlueprintStageRig;
using plat::Quaternion;

// Compares whole orientations, so a target outside 0 to 360 needs no wrapping: box 3 at 339.4°
// turned by 120° is checked against 459.4°, the same facing as 99.4°.
float platformAngleTo(const BlueprintBehaviour& stage, float degrees) {
  return Quaternion::Angle(stage.platfromTran->transform().localRotation(), Quaternion::Euler(0.0f, degrees, 0.0f));
}

plat::Gesture swipe(plat::SwipeDirection direction) {
  plat::Gesture g;
  g.eventName = "OnSwipe";
  g.direction = direction;
  return g;
}

class StageTest : public ::testing::Test {
 protected:
  StageTest() : stage(rig.loadStage()) {
    shownBoxes = Messenger::Subscription(Messenger::AddListener(EGameEvent::E_blueprint_ShowUI,
                                        Listener<std::int32_t>(this, "box", [this](std::int32_t box) { boxes.push_back(box); })));
  }
  bool stateIs(std::size_t animator, const char* state) const {
    return stage.m_animator.at(animator)->GetCurrentAnimatorStateInfo(0).IsName(state);
  }

  // Must stay declared before stage: members are initialised in declaration order, and stage is
  // bound to what rig.loadStage() returns.
  BlueprintStageRig rig;
  BlueprintBehaviour& stage;
  Messenger::Subscription shownBoxes;
  std::vector<std::int32_t> boxes;
};

TEST_F(StageTest, TheFirstShowingFacesBoxTwoAt240AndLaterOnesKeepTheBox) {
  ASSERT_EQ(BlueprintBehaviour::Instance(), &stage);
  ASSERT_EQ(stage.m_animator.size(), 3u) << "the three boxes; the hidden cards' animators are not collected";
  stage.ShowBlueprintBox();
  EXPECT_TRUE(stage.gameObject().activeSelf());
  EXPECT_EQ(stage.Index(), 2);
  EXPECT_LT(platformAngleTo(stage, 240.0f), 0.01f);
  EXPECT_EQ(boxes, (std::vector<std::int32_t>{2}));
  stage.ShowBlueprintBox();
  EXPECT_EQ(boxes.size(), 1u) << "already shown";

  stage.HideBlueprintBox();
  EXPECT_FALSE(stage.canShowEffect2);
  // Selecting box 2 directly puts the platform at 220°, not at the 240° of the first showing.
  stage.Index(2);
  EXPECT_LT(platformAngleTo(stage, 220.0f), 0.01f);
  stage.Index(3);
  stage.ShowBlueprintBox();
  EXPECT_EQ(stage.Index(), 3);
  EXPECT_LT(platformAngleTo(stage, 339.4f), 0.01f) << "only the first showing places box 2 at 240°";
  EXPECT_EQ(boxes.back(), 3);
}

TEST_F(StageTest, SwipesTurnByAThirdAndWrapAround) {
  // degrees is the turn relative to the starting box, and 0 marks a swipe that must not turn. Left
  // goes up one box and wraps 3 to 1; right goes down one and wraps 1 to 3.
  struct Case {
    std::int32_t from;
    plat::SwipeDirection direction;
    std::int32_t to;
    float degrees;
  };
  const Case cases[] = {{1, plat::SwipeDirection::Left, 2, 120.0f},   {3, plat::SwipeDirection::Left, 1, 120.0f},
                        {1, plat::SwipeDirection::Right, 3, -120.0f}, {2, plat::SwipeDirection::Right, 1, -120.0f},
                        {2, plat::SwipeDirection::Up, 2, 0.0f}};
  stage.ShowBlueprintBox();
  for (const Case& c : cases) {
    // Printed with a failure as two digits: 31 means from box 3 to box 1.
    SCOPED_TRACE(c.from * 10 + c.to);
    stage.Index(c.from);
    // Drops what was announced up to here, so the comparison below sees this swipe alone.
    boxes.clear();
    EXPECT_TRUE(stage.gameObject().SendGesture("OnSwipe", swipe(c.direction)));
    EXPECT_EQ(stage.Index(), c.to);
    // The turn counts as started as soon as the gesture is handled, before a frame has run.
    EXPECT_EQ(stage.isTrun, c.degrees != 0.0f);
    EXPECT_EQ(boxes, c.degrees != 0.0f ? std::vector<std::int32_t>{c.to} : std::vector<std::int32_t>{}) << "up and down say nothing";
    rig.advance(2.0f);
    // Under the turned parent the turn still ends, exactly on its target.
    EXPECT_FALSE(stage.isTrun);
    EXPECT_FALSE(stage.canRotate);
    EXPECT_EQ(stage.speed, 0.0f);
    EXPECT_LT(platformAngleTo(stage, BlueprintBehaviour::kBoxAngles.at(c.from - 1) + c.degrees), 0.01f);
  }
}

TEST_F(StageTest, ARefusedSwipeStillAnnouncesTheUnchangedBox) {
  stage.ShowBlueprintBox();
  stage.OnSwipe(swipe(plat::SwipeDirection::Left));
  rig.frame();
  ASSERT_TRUE(stage.isTrun);
  stage.OnSwipe(swipe(plat::SwipeDirection::Left));  // while turning
  rig.advance(2.0f);
  // Set by hand to put the stage in the state it has during a draw, without starting one.
  stage.canExtract = false;                           // while drawing
  stage.OnSwipe(swipe(plat::SwipeDirection::Right));
  // The 2 comes from the showing and the first 3 from the accepted swipe; the other two 3s are the
  // swipes refused while turning and while drawing.
  EXPECT_EQ(boxes, (std::vector<std::int32_t>{2, 3, 3, 3}));
  EXPECT_FALSE(stage.isTrun);
}

// The opening of the current box, timed from the draw reply's event, with the blueprint
// screen current or left during the opening.
TEST_F(StageTest, ABoxOpensAndShowsItsCardAfterTwoAndAHalfSeconds) {
  struct Case {
    std::int32_t box;
    std::int32_t count;
    bool leaveScreen;
    const char* card;
  };
  // A count of 10 shows the ten-draw card, a count of 1 the single one. The last case leaves the
  // screen during the opening, which drops the effect but not the card.
  const Case cases[] = {{3, 10, false, "card_10"}, {1, 1, false, "BlueMapCard_01"}, {2, 1, true, "BlueMapCard_01"}};
  const plat::GameObject* anchors[] = {stage.card1Trans.get(), stage.card2Trans.get(), stage.card3Trans.get()};
  const plat::GameObject* lights[] = {stage.cardLight1.get(), stage.cardLight2.get(), stage.cardLight3.get()};
  // These are references to live counters, so each case can set them back to zero and read them
  // again after later events.
  int& over = rig.count(EGameEvent::E_WhenBlueMapOver);
  int& taken = rig.count(EGameEvent::E_blueprint_ShowExtractBlueprint);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    rig.showBlueMap(true);
    stage.ShowBlueprintBox();
    rig.frame();  // the boxes start, hiding their effects
    stage.Index(c.box);
    over = taken = 0;
    // Box numbers start at 1, while boxAt, the animators and the anchor and light arrays start at
    // 0.
    BoxBehaviour& box = *stage.boxAt(static_cast<std::size_t>(c.box - 1));
    Messenger::Broadcast(EGameEvent::E_blueprint_ExtractBoxSuccess, c.count);
    rig.frame();
    EXPECT_FALSE(stage.canExtract);
    EXPECT_EQ(stage.extractCount, c.count);
    EXPECT_TRUE(stateIs(static_cast<std::size_t>(c.box - 1), "OpenBox"));
    EXPECT_TRUE(box.effectOnce->activeSelf());
    if (c.leaveScreen) {
      stage.HideBlueprintBox();
      rig.showBlueMap(false);
    }
    // The wait is split around the 2.5 s mark: nothing is over at 2.3 s, and 2.3 + 0.3 = 2.6 s is
    // just past it.
    rig.advance(2.3f);
    EXPECT_EQ(rig.shown(), c.leaveScreen ? std::vector<std::string>{} : std::vector<std::string>{"blueprint_extract_2"});
    EXPECT_EQ(over, 0);
    rig.advance(0.3f);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(stage.hasExtractCount, 1);
    EXPECT_FALSE(box.effectOnce->activeSelf());
    // Building a std::string makes this compare the text; two const char pointers would compare
    // addresses.
    plat::GameObject* card = stage.gameObject().FindChild(c.card == std::string("card_10") ? "CardAncorTen/card_10" : "CardAncorOne/BlueMapCard_01");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->activeSelf()) << "the card step runs off the screen too";
    EXPECT_EQ(card->transform().position(), anchors[c.box - 1]->transform().position());
    EXPECT_TRUE(lights[c.box - 1]->activeSelf());

    // A tap on the card: 0.2 s later it goes, the draw panel is told and the light goes out.
    stage.ShowBlueprintBox();
    card->GetComponent<BlueMapBehaviour>()->OnClick();
    rig.advance(0.3f);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(card->activeSelf());
    EXPECT_FALSE(lights[c.box - 1]->activeSelf());
    // Ends the draw: one frame later a new draw is allowed and the box is idle again, which the
    // next case relies on.
    stage.SetDefauletValue();
    rig.frame();
    EXPECT_TRUE(stage.canExtract);
    EXPECT_TRUE(stateIs(static_cast<std::size_t>(c.box - 1), "IdleBox"));
    rig.advance(5.0f);  // the effects end
  }
}

// The opening shows the first of three cards, and each later card waits for its own event. The
// second is reported as taken within 0.6 s; once another screen is current, an event no longer
// leads to that report.
TEST_F(StageTest, NextCardsOfADrawShowOnlyWhileTheScreenIsCurrent) {
  int& taken = rig.count(EGameEvent::E_blueprint_ShowExtractBlueprint);
  stage.ShowBlueprintBox();
  stage.OpenBoxSuccess();
  EXPECT_TRUE(rig.shown().empty()) << "no draw";
  rig.showBlueMap(true);
  stage.OpenBoxSuccess(3);
  rig.advance(2.6f);
  ASSERT_EQ(stage.hasExtractCount, 1);
  rig.advance(5.0f);
  Messenger::Broadcast(EGameEvent::E_blueprint_ShowNextExtractBP);
  EXPECT_EQ(stage.hasExtractCount, 2);
  EXPECT_EQ(rig.shown(), std::vector<std::string>{"blueprint_extract_2"});
  rig.advance(0.6f);
  EXPECT_EQ(taken, 1);
  rig.showBlueMap(false);
  Messenger::Broadcast(EGameEvent::E_blueprint_ShowNextExtractBP);
  rig.advance(0.6f);
  EXPECT_EQ(taken, 1) << "another screen is current";
  Messenger::Broadcast(EGameEvent::E_blueprint_ShowNextExtractBP);
  // The opening and three events would count to 4, but the count stands at the 3 cards drawn.
  EXPECT_EQ(stage.hasExtractCount, 3) << "all three shown";
}

TEST_F(StageTest, ADestroyedStageHearsNothingAndItsTimersStop) {
  rig.showBlueMap(true);
  stage.ShowBlueprintBox();
  // Starts an opening, so a timer is pending when the stage is destroyed.
  Messenger::Broadcast(EGameEvent::E_blueprint_ExtractBoxSuccess, std::int32_t{1});
  int& over = rig.count(EGameEvent::E_WhenBlueMapOver);
  // Destroying the parent takes the stage with it. The fixture's stage reference must not be used
  // after this, so the checks below go through Instance() and the counter.
  rig.h.engine().DestroyImmediate(*rig.parent);
  EXPECT_EQ(BlueprintBehaviour::Instance(), nullptr);
  Messenger::Broadcast(EGameEvent::E_blueprint_ExtractBoxSuccess, std::int32_t{1});
  Messenger::Broadcast(EGameEvent::E_blueprint_ShowNextExtractBP);
  // Longer than the 2.5 s an opening takes, so a surviving timer would have raised the counter.
  rig.advance(3.0f);
  EXPECT_EQ(over, 0);
}

}  // namespace
