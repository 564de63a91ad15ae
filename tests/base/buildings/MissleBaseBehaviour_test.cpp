/*
 * Checks how a missile base reads an index from its object's name and how it drives a label
 * through a DUIAdapter. The stage puts the adapter and the behaviour on one object, and the text
 * and slider under a second one that the adapter holds as uiObj. Values go in through
 * RefreshBaseUI; those given before the label is bound are kept until OnDUIBind writes them to the
 * widgets.
 */
#include "base/buildings/MissleBaseBehaviour.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "tests/support/Harness.h"

namespace {

// A missile base object and its label copy: a "Label" text and a slider below it.
struct MissileBaseStage {
  // Comes first because members are initialised in declaration order and the references below are
  // made by its engine.
  testing_support::Harness harness;
  plat::GameObject& base = harness.engine().CreateObject("3");
  DUIAdapter& adapter = base.AddComponent<DUIAdapter>();
  MissleBaseBehaviour& missile = base.AddComponent<MissleBaseBehaviour>();
  plat::GameObject& label = harness.engine().CreateObject("label");
  plat::ui::Label& time = harness.engine().CreateObject("Label", &label).AddComponent<plat::ui::Label>();
  plat::ui::ProgressBar& slider = harness.engine().CreateObject("Slider", &label).AddComponent<plat::ui::ProgressBar>();

  MissileBaseStage() { adapter.uiObj = label; }
};

TEST(MissleBaseBehaviour, TheNameIsTheIndex) {
  testing_support::Harness harness;
  // A name without a number, the empty one included, gives index 0.
  const std::pair<const char*, std::int32_t> cases[] = {{"3", 3}, {"12", 12}, {"base", 0}, {"", 0}};
  for (const auto& [name, index] : cases) {
    auto& missile = harness.engine().CreateObject(name).AddComponent<MissleBaseBehaviour>();
    EXPECT_EQ(missile.Index(), index) << name;
  }
}

TEST(MissleBaseBehaviour, ValuesBeforeTheLabelWaitForItAndAnOverOrEmptyJobHidesIt) {
  MissileBaseStage stage;
  stage.missile.RefreshBaseUI(0.25f, "00:10", false);
  EXPECT_EQ(stage.missile._originSlider, 0.25f);
  ASSERT_TRUE(stage.missile.OnDUIBind("contextBind", stage.adapter));
  EXPECT_EQ(stage.time.text, "00:10");
  EXPECT_EQ(stage.slider.value(), 0.25f);
  EXPECT_FALSE(stage.adapter.IsVisiable()) << "bound hidden";
  // Another bind name is refused, even with the same adapter.
  EXPECT_FALSE(stage.missile.OnDUIBind("BindInfo", stage.adapter));

  stage.label.SetActive(false);
  stage.missile.RefreshBaseUI(0.5f, "00:05", false);
  EXPECT_TRUE(stage.adapter.IsVisiable());
  EXPECT_TRUE(stage.label.activeSelf());
  EXPECT_EQ(stage.time.text, "00:05");
  EXPECT_EQ(stage.slider.value(), 0.5f);
  // Both ways to hide: a value of 0 on a running job, and an over job that still has 0.75. The 0.5
  // refresh shows the label again first, so the second pass doesn't start hidden.
  for (const auto& [value, over] : {std::pair{0.0f, false}, std::pair{0.75f, true}}) {
    stage.missile.RefreshBaseUI(0.5f, "00:05", false);
    stage.missile.RefreshBaseUI(value, "00:01", over);
    EXPECT_FALSE(stage.adapter.IsVisiable()) << value << " " << over;
    EXPECT_EQ(stage.time.text, "00:05") << "a hidden label keeps its text";
  }
}

}  // namespace
