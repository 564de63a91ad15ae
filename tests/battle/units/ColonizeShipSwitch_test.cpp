/*
 * Runs the switch between the two shapes frame by frame and checks what has changed at each point.
 * SetColnizeShipAnimator changes record, shape, sound and animator value at once and raises
 * isTranslating; mounts and flames wait for the keyframe of the clip, and the new shape is sent
 * after a delay of its own. With the editor open the units also fly off, are rebuilt and are
 * pushed apart before the switch ends. The frame counts stand for times at 0.02 s a frame, so 25
 * frames are half a second.
 */
#include <memory>

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "tests/battle/units/ColonizeShipRig.h"
#include "tests/battle/units/RecordingRefinery.h"
#include "tests/support/LogCapture.h"

namespace {

using colonize_ship_testing::ColonizeShipStage;
using colonize_ship_testing::EditorStandIn;

// Counts how often the end of a switch is announced. Members are destroyed in reverse order, so
// the subscription goes before the counter its listener writes to.
struct SwitchStage : ColonizeShipStage {
  int overs = 0;
  Messenger::Subscription over{Messenger::AddListener(EGameEvent::E_Translating_Over,
                                                      Listener<>(&overs, "over", [this] { ++overs; }))};
};

TEST(ShapeSwitch, EachWaySetsItsAnimatorValueSoundAndShapeAndEndsAtTheKeyframe) {
  struct Case {
    std::int32_t from;
    int changeInt;
    const char* sound;
    ShipState to;
    const char* battery;
    std::vector<std::pair<std::string, int>> refinery;
  };
  // The switch to defend gives the refineries a second value, "state" 0, after changeInt; the
  // switch to attack gives them changeInt alone.
  const Case cases[] = {{0, 10, "yz_DefendToAttack", ShipState::Attack, "BatteryNew", {{"changeInt", 10}}},
                        {1, 5, "yz_AttackToDefend", ShipState::Defend, "BatteryOld", {{"changeInt", 5}, {"state", 0}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    SwitchStage stage;
    stage.station->colonizeState = c.from;
    ColonizeShipBehaviour& model = stage.Model();
    auto editor = std::make_shared<EditorStandIn>();
    RecordingRefinery refinery;
    editor->refineries = {&refinery};
    model.defendEdit = editor;
    stage.frames(2);
    // The argument says whether the units of the editor take part; here only the hull and the
    // refineries change.
    model.SetColnizeShipAnimator(false);
    EXPECT_EQ(model.m_Animator->GetInteger("changeInt"), c.changeInt);
    EXPECT_EQ(refinery.values, c.refinery) << "the refineries follow the hull";
    EXPECT_EQ(stage.sounds, std::vector<std::string>{c.sound});
    EXPECT_TRUE(BattleManager::isTranslating);
    EXPECT_EQ(model.CurrentState(), c.to);
    EXPECT_EQ(stage.station->colonizeState, 1 - c.from);
    // "state" is set on the way to defend only; the init left it 0 in defend.
    EXPECT_EQ(model.m_Animator->GetInteger("state"), 0);
    // Both flames are out while the hull is moving; the one of the new shape is lit at the
    // keyframe.
    EXPECT_FALSE(model.attackFlameTran->activeSelf());
    EXPECT_FALSE(model.defendFlameTran->activeSelf());
    // The transformation reaches its keyframe one second into the clip.
    stage.frames(60);
    EXPECT_FALSE(BattleManager::isTranslating);
    EXPECT_EQ(stage.overs, 1);
    EXPECT_EQ(ColonizeShipStage::BatteryOf(*model.findBase(1)), c.battery);
    EXPECT_EQ((c.to == ShipState::Attack ? model.attackFlameTran : model.defendFlameTran)->activeSelf(), true);
    ASSERT_EQ(stage.sent.size(), 1u);
    // The second number is the new shape: a record that began at 0 is sent as 1, and the other way
    // round.
    EXPECT_EQ(stage.sent[0], (std::pair<std::int32_t, std::int32_t>{41, 1 - c.from}));
  }
}

TEST(ShapeSwitch, TheBodySlidesIn167FramesAndANearTargetDoesNotSlide) {
  SwitchStage stage;
  ColonizeShipBehaviour& model = stage.Model();
  stage.frames(1);
  model.SetColnizeShipAnimator(false);
  int frames = 0;
  // The exact comparison works because the slide ends on the target itself; the limit of 400 keeps
  // a body that never arrives from hanging the test.
  while (ColonizeShipStage::BodyZ(model) != 6.0f && frames < 400) {
    stage.frames(1);
    ++frames;
  }
  // 1 / 0.006 is 166.7, hence 167 moving frames, and the idle first one makes 168.
  EXPECT_EQ(frames, 168);  // nothing on the first frame, then t = 0 .. 1 in steps of 0.006

  model.ShipBodyTrans->transform().setLocalPosition({0, 0, 5.5f});
  model.ShipMove({0, 0, 6.0f});
  stage.frames(5);
  // At a distance of 0.5 the body is left where it is; it is not snapped to 6 either.
  EXPECT_FLOAT_EQ(ColonizeShipStage::BodyZ(model), 5.5f);
}

// Each switch restarts the wait. The second comes 10 frames after the first, so 24 frames later
// the first wait would long be over (34 frames), yet nothing has gone out. Two frames on, the
// second wait ends and sends 0, the shape the model went back to; the 1 in between is never sent.
TEST(ShapeSwitch, OnlyTheLastShapeWithinHalfASecondIsSent) {
  SwitchStage stage;
  ColonizeShipBehaviour& model = stage.Model();
  stage.frames(1);
  model.SetColnizeShipAnimator(false);
  stage.frames(10);
  model.SetColnizeShipAnimator(false);
  stage.frames(24);
  EXPECT_TRUE(stage.sent.empty());
  stage.frames(2);
  EXPECT_EQ(stage.sent, (std::vector<std::pair<std::int32_t, std::int32_t>>{{41, 0}}));
  stage.frames(100);
  EXPECT_EQ(stage.sent.size(), 1u);
}

TEST(ShapeSwitch, InTheEditorUnitsLeaveComeBackLoweredAndArePushedApart) {
  SwitchStage stage;
  ColonizeShipBehaviour& model = stage.Model();
  auto editor = std::make_shared<EditorStandIn>();
  editor->parent = &model.gameObject();
  editor->shown = true;
  // Two units overlapping by half a box.
  editor->Place({{0, 0, 20}, {0.5f, 0, 20}});
  model.defendEdit = editor;
  stage.frames(1);
  model.SetColnizeShipAnimator(true);
  EXPECT_EQ(editor->editEnds, (std::vector<std::pair<bool, std::int32_t>>{{true, 0}}));
  // The reference turns false once its object is destroyed, which is how the clearing is seen
  // below.
  plat::Ref<plat::GameObject> first = editor->units[0];
  stage.frames(49);  // the first of the 50 moves came with the call
  // The 50 moves are 11 of 0.2 and 39 of 0.5, together 2.2 + 19.5 = 21.7.
  EXPECT_NEAR(first->transform().localPosition().z, 20.0f + 11 * 0.2f + 39 * 0.5f, 1e-3f);  // 21.7 off
  stage.frames(1);
  EXPECT_EQ(editor->cleared, 1);
  EXPECT_FALSE(first);

  // The keyframe rebuilds them 10 lower; they fly 10 back to where they stood.
  stage.frames(10);
  ASSERT_EQ(editor->rebuilt, 1);
  EXPECT_EQ(editor->stored[0].z, 10.0f);
  stage.frames(21);
  ASSERT_EQ(editor->units.size(), 2u);
  EXPECT_NEAR(editor->units[0]->transform().localPosition().z, 20.0f, 1e-4f);
  // Outside the editor the switch would be over at the keyframe; here it stays open until the
  // units have been separated.
  EXPECT_TRUE(BattleManager::isTranslating);

  // 0.5 s later the doubled solid boxes push apart; 1 s after that the switch ends.
  stage.frames(30);
  auto* box = editor->units[1]->GetComponent<plat::phys::BoxCollider>();
  // Only a solid box is pushed by the physics; as triggers the units would go on overlapping.
  EXPECT_FALSE(box->isTrigger());
  EXPECT_EQ(box->size(), (plat::Vector3{2, 2, 2}));
  stage.frames(50);
  EXPECT_FALSE(BattleManager::isTranslating);
  EXPECT_EQ(stage.overs, 1);
  // Trigger, size and frozen body are all put back, or the units would keep drifting and colliding
  // after the switch.
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->size(), plat::Vector3::one);
  EXPECT_EQ(editor->units[1]->GetComponent<plat::phys::Rigidbody>()->constraints(), plat::phys::kFreezeAll);
  float gap = editor->units[1]->transform().localPosition().x - editor->units[0]->transform().localPosition().x;
  // Boxes of width 2 stop touching when their centres are 1 + 1 = 2 apart; they began at 0.5.
  EXPECT_NEAR(gap, 2.0f, 1e-3f);  // the doubled boxes no longer overlap
}

TEST(ShapeSwitch, DisablingMidSwitchSendsTheShapeAndAMissingKeyframeTimesOut) {
  {
    SwitchStage stage;
    ColonizeShipBehaviour& model = stage.Model();
    stage.frames(1);
    model.SetColnizeShipAnimator(false);
    stage.frames(3);
    // Three frames are far short of the half second, so the waiting shape has to be sent by the
    // disabling itself, or it would be lost.
    model.gameObject().SetActive(false);
    EXPECT_EQ(stage.sent, (std::vector<std::pair<std::int32_t, std::int32_t>>{{41, 1}}));
    EXPECT_FALSE(BattleManager::isTranslating);
  }
  {
    SwitchStage stage;
    ColonizeShipBehaviour& model = stage.Model();
    stage.frames(1);
    // Without an animator no clip runs and no keyframe arrives, so only the frame limit can end
    // the switch.
    plat::DestroyImmediate(*model.m_Animator);
    model.SetColnizeShipAnimator(false);
    testing_support::LogCapture log;
    // The two checks bracket the limit: still switching just before it, finished and announced
    // once just after.
    stage.frames(ColonizeShipBehaviour::kSwitchTimeoutFrames - 2);
    EXPECT_TRUE(BattleManager::isTranslating);
    stage.frames(5);
    EXPECT_FALSE(BattleManager::isTranslating);
    EXPECT_EQ(stage.overs, 1);
    EXPECT_TRUE(log.contains("shape switch timed out"));
  }
}

TEST(ShapeSwitch, AStationTypeWithoutSoundsOnlyLosesTheSound) {
  SwitchStage stage;
  stage.station->type = 4;
  ColonizeShipBehaviour& model = stage.Model();
  stage.frames(1);
  testing_support::LogCapture log;
  model.SetColnizeShipAnimator(false);
  // The unknown type is logged and the sound left out, but the shape changes as usual.
  EXPECT_TRUE(log.contains("colonizeship type is error type4"));
  EXPECT_TRUE(stage.sounds.empty());
  EXPECT_EQ(model.CurrentState(), ShipState::Attack);
}

}  // namespace
