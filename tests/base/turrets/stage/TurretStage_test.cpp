/*
 * Checks how the stage exchanges the model it shows, with small templates for models and a
 * hand-built clip for the lowering. An animated request starts the clip, whose key frames call the
 * stage back by message name: one swaps the model, a later one marks the change done, and the last
 * ends the lowering. A request without animation swaps at once. Models come from ResourcesLoader
 * and go back to its pool. The sound notice and the main orbit camera are process-wide, so the
 * fixture puts them back. A separate rig at the end covers the plain stage's turn.
 */
#include "base/turrets/stage/TurretStageBehaviour.h"

#include <gtest/gtest.h>

#include "base/turrets/DefenceNotices.h"
#include "scene/camera/CameraComponents.h"
#include "scene/camera/TBOrbit.h"
#include "platform/anim/Animator.h"
#include "platform/core/MessageTable.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/UiRig.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using plat::ui::TemplateBuilder;

// Counts the clip's start mark.
class DownMarks : public plat::Behaviour {
 public:
  int starts = 0;
  void Start_() { ++starts; }
  // Tries its own message first and passes the rest to the base class, so names it does not know
  // get the base's usual handling.
  bool ReceiveMessage(std::string_view method, const std::string& text) override {
    // Built once and shared by all instances; it holds member pointers, and the object is passed
    // in with each call.
    static const plat::MessageTable<DownMarks> table{{"DownStarted", &DownMarks::Start_}};
    return table.Invoke(*this, method, text) || plat::Behaviour::ReceiveMessage(method, text);
  }
};

// The stage clip: the old model sinks, the swap at 0.5 s, the new one rises, and the
// last key frame ends the lowering.
std::shared_ptr<const plat::AnimatorController> stageClip() {
  auto c = std::make_shared<plat::AnimatorController>();
  plat::AnimatorLayerTemplate layer;
  layer.name = "Base";
  layer.states.push_back({"Idle", 0.0f, false, 1.0f, {}});
  // The clip lasts 1 s, so the marks read as seconds. DownStarted sits at 0 and thus counts a
  // lowering as soon as it begins, even one that is later cut short.
  layer.states.push_back({"Down", 1.0f, false, 1.0f,
                          {{0.0f, "DownStarted", ""},
                           {0.2f, "CanChange", ""},
                           {0.5f, "OnTurretClose", ""},
                           {0.8f, "CanChange", ""},
                           {0.9f, "OnTurretChangeFinish", ""},
                           {1.0f, "OnClipEnd", ""}}});
  layer.defaultState = "Idle";
  // Has no condition: Down falls back to Idle once it has played through, which leaves the
  // animator ready for another lowering.
  layer.transitions.push_back({"Down", "Idle", {}, true, 1.0f});
  c->layers.push_back(layer);
  return c;
}

class Rig : public testing_support::UiRig {
 public:
  Rig() {
    plat::ui::TemplateRegistry::Register<DownMarks>("DownMarks");
    // The guard template below names its orbit component as text, so that type must be registered
    // before the template is built.
    RegisterCameraComponents();
    for (const char* name : {"turret_a", "turret_b", "guard_b"}) {
      // The child gives the layer checks something below the root to look at.
      addTemplate(name, TemplateBuilder(name).child(TemplateBuilder("part")));
    }
    // A guard model carries its orbit view settings.
    addTemplate("guard_a", TemplateBuilder("guard_a")
                               .component("TBOrbitAdapter", {{"minDistance", 3}, {"maxDistance", 4}})
                               .child(TemplateBuilder("part")));
    start();
  }
};

class TurretStageTest : public ::testing::Test {
 protected:
  TurretStageTest() {
    defenceNotices().sound = [this](const std::string& s) { sounds.push_back(s); };
    plat::GameObject& object = rig.h.engine().CreateObject("TurretStage");
    anchor = &rig.h.engine().CreateObject("Anchor", &object);
    anchor->transform().setPosition({5, 0, 0});
    animator = &object.AddComponent<plat::Animator>();
    animator->setController(stageClip());
    marks = &object.AddComponent<DownMarks>();
    // Sits on the same object as the animator and the counter, which is how the clip's messages
    // reach both of them.
    stage = &object.AddComponent<TurretStageBehaviour>();
    stage->objectAchor = plat::Ref<plat::GameObject>(anchor);
    stage->mAnimator = plat::Ref<plat::Animator>(animator);
    // Not 1, so that the tests can tell a scaled guard from a turret, which keeps its own size.
    stage->scale = 2.0f;
    rig.frame();
  }
  ~TurretStageTest() override {
    // The camera belongs to this rig's engine. The reference is cleared here, while the rig still
    // exists, so that no later test meets it.
    TBOrbit::mainOrbit = {};
    defenceNotices() = defaultDefenceNotices();
  }
  std::string shown() const { return stage->shownModel() ? stage->shownModel()->name() : ""; }

  Rig rig;
  plat::GameObject* anchor = nullptr;
  plat::Animator* animator = nullptr;
  DownMarks* marks = nullptr;
  TurretStageBehaviour* stage = nullptr;
  std::vector<std::string> sounds;
};

TEST_F(TurretStageTest, TwoFastTurretRequestsLowerOnceAndEndWithTheSecond) {
  stage->changeModel("turret_a", true);
  EXPECT_FALSE(stage->isFinish);
  EXPECT_FALSE(stage->changeTurretFinshed);
  // Still before the swap at 0.5 s, so the second request only changes which model the running
  // lowering will bring up.
  rig.advance(0.1f);
  stage->changeModel("turret_b", true);
  // Now at 1.6 s, past the end of the 1 s clip: one start mark and one swap, straight to the
  // second model. Both requests still played their sound.
  rig.advance(1.5f);
  EXPECT_EQ(marks->starts, 1) << "Down once";
  EXPECT_EQ(shown(), "turret_b");
  EXPECT_TRUE(stage->isFinish);
  EXPECT_TRUE(stage->changeTurretFinshed);
  EXPECT_EQ(sounds, (std::vector<std::string>{"SE_Switch_Turret", "SE_Switch_Turret"}));

  plat::GameObject& model = *stage->shownModel();
  EXPECT_EQ(model.layer(), 11);
  // The layer is set on the children too, not just on the root.
  EXPECT_EQ(model.FindChild("part")->layer(), 11);
  EXPECT_EQ(model.parent(), anchor);
  EXPECT_EQ(model.transform().localScale().x, 1.0f);

  // The model already shown: nothing, no sound.
  stage->changeModel("turret_b", true);
  EXPECT_TRUE(stage->isFinish);
  EXPECT_EQ(sounds.size(), 2u);

  // Hiding returns it to its pool with layer 0.
  stage->HideStage();
  // The reference to the model stays usable after this, because hiding puts the object into its
  // pool and does not destroy it.
  EXPECT_EQ(stage->shownModel(), nullptr);
  EXPECT_EQ(model.layer(), 0);
  EXPECT_EQ(model.FindChild("part")->layer(), 0);
  EXPECT_EQ(ResourcesLoader::idleCount("turret_b"), 1u);
}

TEST_F(TurretStageTest, AGuardModelSwapsAtOnceScaledAsTheOrbitTarget) {
  plat::GameObject& camera = rig.h.engine().CreateObject("Orbit");
  // The stage looks for its camera in this shared reference, so it must be set before the guard is
  // requested.
  TBOrbit::mainOrbit = plat::Ref<TBOrbit>(camera.AddComponent<TBOrbit>());
  stage->changeModel("guard_a", false);
  // Read with no time passed since the request: without animation there is no lowering to wait
  // for, and no start mark either.
  EXPECT_EQ(shown(), "guard_a");
  EXPECT_EQ(marks->starts, 0);
  EXPECT_EQ(sounds, (std::vector<std::string>{"SE_Switch_Ship"}));
  plat::GameObject& model = *stage->shownModel();
  EXPECT_EQ(model.transform().localScale().y, 2.0f);
  EXPECT_EQ(model.layer(), 0) << "a guard keeps its own layer";
  EXPECT_EQ(TBOrbit::mainOrbit->target.get(), &model);
  // The guard's own limits of 3 and 4 times the stage scale of 2 give 6 and 8.
  EXPECT_FLOAT_EQ(TBOrbit::mainOrbit->minDistance, 6.0f) << "its view settings, times its scale, set the limits";
  EXPECT_FLOAT_EQ(TBOrbit::mainOrbit->maxDistance, 8.0f);
  // A guard without view settings is no camera target: the camera stays.
  stage->changeModel("guard_b", false);
  EXPECT_EQ(shown(), "guard_b");
  EXPECT_EQ(TBOrbit::mainOrbit->target.get(), &model);
  // A template that is not there: logged, nothing shown.
  stage->changeModel("turret_missing", false);
  // The guard shown before is taken away as well, although nothing comes in its place.
  EXPECT_EQ(stage->shownModel(), nullptr);
  EXPECT_TRUE(rig.log.contains("loadInstance is null=turret_missing"));
}

TEST_F(TurretStageTest, TheKeyFramesDriveTheSwapAndAHiddenStageCannotWedge) {
  // The key frames fired by hand, as the clip would.
  stage->mAnimator = {};
  stage->changeModel("turret_a", true);
  ASSERT_FALSE(stage->isFinish);
  stage->gameObject().SendMessage("CanChange");
  stage->gameObject().SendMessage("OnTurretClose");
  EXPECT_EQ(shown(), "turret_a");
  // The new model is up, but the change counts as done only at its own key frame, and the stage as
  // free only at the end of the clip. These are two flags with two different ends.
  EXPECT_FALSE(stage->changeTurretFinshed);
  stage->gameObject().SendMessage("OnTurretChangeFinish");
  EXPECT_TRUE(stage->changeTurretFinshed);
  EXPECT_FALSE(stage->isFinish) << "the clip has not ended";
  stage->gameObject().SendMessage("OnClipEnd");
  EXPECT_TRUE(stage->isFinish);
  EXPECT_FALSE(stage->canChange);

  // The screen closes mid-lowering: the clip never ends. Opened again, a request lowers.
  stage->changeModel("turret_b", true);
  stage->gameObject().SendMessage("CanChange");
  // Cuts the lowering off between the first key frame and the swap. If the flags stayed as they
  // are now, the next request would wait for a clip end that never comes.
  stage->HideStage();
  stage->ShowStage();
  EXPECT_TRUE(stage->isFinish);
  EXPECT_FALSE(stage->canChange);
  EXPECT_TRUE(stage->changeTurretFinshed);
  sounds.clear();
  // The real clip drives the stage again, to show that a request after the interruption runs
  // through to its end.
  stage->mAnimator = plat::Ref<plat::Animator>(animator);
  stage->changeModel("turret_b", true);
  rig.advance(1.5f);
  // Counted since the start of the test: the two lowerings before this had no animator and left no
  // mark.
  EXPECT_EQ(marks->starts, 1);
  EXPECT_EQ(shown(), "turret_b");
}

// A plain stage set with the scene with its own turn, and one without.
class PlainStageRig : public testing_support::UiRig {
 public:
  PlainStageRig() {
    // Registers the stage's component types, which the two templates below refer to by name.
    RegisterTurretStage();
    addTemplate("turning", TemplateBuilder("turning").component(
                               "StageBehaviour", {{"isRotate", true}, {"rotationSpeed", {0.0f, 30.0f, 0.0f}}}));
    addTemplate("plain", TemplateBuilder("plain").component("StageBehaviour"));
    start();
  }
};

TEST(PlainStage, TheSceneSetsItsTurnAndADefaultOneStandsWithoutIt) {
  PlainStageRig rig;
  const struct {
    // The plain template sets nothing, so its expected speed of 1 about the y axis is the
    // component's default; the other must keep the 30 given in its template.
    const char* name;
    plat::Vector3 speed;
  } cases[] = {{"turning", {0.0f, 30.0f, 0.0f}}, {"plain", {0.0f, 1.0f, 0.0f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(c.name);
    ASSERT_TRUE(made);
    const auto* stage = made->GetComponent<StageBehaviour>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->rotationSpeed.y, c.speed.y);
  }
}

}  // namespace
