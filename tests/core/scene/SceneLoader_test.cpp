/*
 * Follows the work SceneLoader does when it wakes: it starts a fade, activates the prepared scene
 * objects, and loads the stage templates, which it then switches off and moves to the parked
 * position. Hooks stand in for the fade and the loading and record what they are asked for.
 */
#include "core/scene/SceneLoader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene/SceneHooks.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

class StageProbe : public plat::Behaviour {
 public:
  void Awake() override { ++woken; }
  static inline int woken = 0;
};

TEST(SceneLoaderTest, WakingFadesInActivatesTheSceneObjectsAndParksTheStages) {
  testing_support::LogCapture log;
  testing_support::Harness h;
  std::vector<std::string> fades;
  std::vector<std::string> loaded;
  SceneHooks hooks;
  hooks.startAlphaFade = [&](const plat::Color& c, bool fadeIn, float duration, float delay) {
    fades.push_back(fmt::format("{} {} {} {} {}", c.r + c.g + c.b, c.a, fadeIn, duration, delay));
  };
  hooks.loadInstance = [&](std::string_view path) -> plat::GameObject* {
    loaded.emplace_back(path);
    // One template fails to load, to show that the loader warns, goes on with the rest and keeps
    // no null entry in stages().
    if (path == "SceneObj/Hangar") return nullptr;
    plat::GameObject& stage = h.engine().CreateObject(std::string(path));
    stage.AddComponent<StageProbe>();
    return &stage;
  };
  setSceneHooks(std::move(hooks));
  StageProbe::woken = 0;

  plat::GameObject& prepared = h.engine().CreateObject("UIRoot");
  prepared.SetActive(false);
  plat::GameObject& holder = h.engine().CreateObject("SceneLoader");
  // An inactive holder delays Awake until gameComponents is filled; the empty reference in that
  // list must be skipped.
  holder.SetActive(false);
  SceneLoader& loader = holder.AddComponent<SceneLoader>();
  loader.gameComponents = {plat::Ref(&prepared), plat::Ref<plat::GameObject>()};
  holder.SetActive(true);
  // The hooks capture locals of this test by reference, so they must go before those locals do.
  setSceneHooks({});

  // Black (the colour channels sum to 0), alpha 1, fading in for 2 after a delay of 1.
  EXPECT_EQ(fades, (std::vector<std::string>{"0 1 true 2 1"}));
  EXPECT_TRUE(prepared.activeSelf());
  EXPECT_EQ(loaded, std::vector<std::string>(SceneLoader::kStageTemplates.begin(), SceneLoader::kStageTemplates.end()));
  ASSERT_EQ(loader.stages().size(), 12u);
  // The stages woke while still active, before they were parked.
  EXPECT_EQ(StageProbe::woken, 12);
  for (const auto& stage : loader.stages()) {
    EXPECT_FALSE(stage->activeSelf());
    EXPECT_EQ(stage->transform().position(), SceneLoader::kParkedPosition);
  }
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "SceneObj/Hangar"), 1);
}

}  // namespace
