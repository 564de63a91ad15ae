/*
 * Runs the whole boot by loading a login scene, then checks its effects on the engine, the tables,
 * the Lua environment, the stored settings and the touch filter. Each test begins with a
 * BootTestEnvironment, which resets the process-wide registries and supplies in-memory settings
 * and a temporary package. Replacement services and attach functions must be set after that and
 * before the scene loads, because booting reads them while the scene is being built.
 */
#include "core/boot/GameComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot/BootStubComponent.h"
#include "core/boot/CommonSetting.h"
#include "tests/core/boot/BootTestEnvironment.h"
#include "tests/support/Harness.h"

namespace {

using boot_testing::BootTestEnvironment;

// The function runs on each LoadScene, so loading "login" again creates a second copy of both
// objects.
void registerLogin(plat::Engine& engine) {
  engine.scenes().Register("login", [](plat::Engine& e) {
    e.CreateObject("CommonSetting").AddComponent<CommonSetting>();
    e.CreateObject("GameComponent").AddComponent<GameComponent>();
  });
}

// Replaces every boot component with one that records its attachment.
std::vector<std::string> recordAttachments(std::vector<std::string>& order) {
  for (std::string_view name : BootComponents::AttachOrder()) {
    BootComponents::SetAttach(name, [&order, name](plat::GameObject& object) {
      order.emplace_back(name);
      // The table loader stays real, so components attached after it can read loaded tables.
      if (name == "SampleFactory") {
        object.AddComponent<SampleFactoryComponent>();
      } else {
        object.AddComponent<BootStubComponent>(std::string(name));
      }
    });
  }
  // Returns the registry's own order, against which the recorded one is compared.
  return {BootComponents::AttachOrder().begin(), BootComponents::AttachOrder().end()};
}

TEST(GameComponentTest, BootAttachesInOrderLoadsTablesBeforeThePumpAndSetsUpTheProcess) {
  BootTestEnvironment env;
  std::vector<std::string> order;
  std::vector<std::string> expected = recordAttachments(order);
  bool tablesBeforePump = false;
  // Replaces the recorder just set for this name, so it has to add its own entry or the order
  // would come up one short.
  BootComponents::SetAttach("Client", [&](plat::GameObject& object) {
    order.emplace_back("Client");
    auto tables = SampleFactoryComponent::Tables();
    // Evaluated while Client is being attached, which proves the tables were ready by then and not
    // merely by the end of the boot.
    tablesBeforePump = tables && tables->playerLevelSample.Count() == 15 && !tables->GetProtocal("9001_11").empty();
    object.AddComponent<BootStubComponent>("Client");
  });
  testing_support::Harness h;
  registerLogin(h.engine());
  h.engine().scenes().LoadScene("login");
  h.frames(1);

  EXPECT_EQ(order, expected);
  EXPECT_TRUE(tablesBeforePump);
  GameComponent* boot = GameComponent::Instance();
  ASSERT_NE(boot, nullptr);
  EXPECT_EQ(boot->gameObject().scene(), &h.engine().scenes().persistentScene());
  EXPECT_EQ(CommonSetting::Ins()->gameObject().scene(), &h.engine().scenes().persistentScene());
  // The table loader is not a stub, so it is left out of the seven.
  EXPECT_EQ(boot->gameObject().GetComponents<BootStubComponent>().size(), 7u);
  EXPECT_EQ(h.engine().application().targetFrameRate(), 30);
  EXPECT_TRUE(h.engine().application().runInBackground());
  ASSERT_NE(GameContents::Contents(), nullptr);
  EXPECT_EQ(GameContents::Contents()->timeCostList.size(), 1u);
  ASSERT_NE(boot->lua, nullptr);
  // The function exists only if a script that defines it has run in this environment.
  EXPECT_TRUE(boot->lua->hasFunction("patchMark"));
}

// Only a stored 1, or nothing stored, counts as on; 5 reads as off. A switch that comes out on is
// written once during boot, and one that comes out off is not written.
TEST(GameComponentTest, SoundSwitchesDefaultOnAndAreWrittenOnce) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    bool expected;
    int writes;
  };
  const Case cases[] = {
      {"first start", std::nullopt, true, 1},
      {"stored on", 1, true, 1},
      {"stored off", 0, false, 0},
      {"stored other", 5, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The switches are static, so each case needs a fresh environment to start from the same
    // state.
    BootTestEnvironment env;
    if (c.stored) {
      // Calls the base class directly, past the counting override, so preparing the case does not
      // add to the writes checked below.
      env.prefs->plat::MemoryPrefs::SetInt(GameComponent::kFxSoundKey, *c.stored);
      env.prefs->plat::MemoryPrefs::SetInt(GameComponent::kBgSoundKey, *c.stored);
    }
    testing_support::Harness h;
    registerLogin(h.engine());
    h.engine().scenes().LoadScene("login");
    EXPECT_EQ(GameComponent::IsFXSoundOpen(), c.expected);
    EXPECT_EQ(GameComponent::IsBGSoundOpen(), c.expected);
    EXPECT_EQ(env.prefs->writes[GameComponent::kFxSoundKey], c.writes);
    EXPECT_EQ(env.prefs->writes[GameComponent::kBgSoundKey], c.writes);
    // A first start leaves 1 behind, while a stored 5 stays 5 although it reads as off.
    EXPECT_EQ(env.prefs->GetInt(GameComponent::kFxSoundKey, -1), c.stored.value_or(1));
  }
}

TEST(GameComponentTest, SoundSettersWriteOnlyChangesAndDriveTheMusicManagerWhenItExists) {
  BootTestEnvironment env;
  std::vector<std::string> calls;
  bool musicExists = false;
  // Starts from the environment's services, so settings and package stay in place and only the
  // sound functions change.
  ProcessServices services = processServices();
  services.sound.setGlobalVolume = [&](float v) { calls.push_back("volume " + std::to_string(static_cast<int>(v))); };
  services.sound.musicManagerExists = [&] { return musicExists; };
  services.sound.stopMusic = [&] { calls.push_back("stop"); };
  services.sound.playMainTrack = [&] { calls.push_back("main"); };
  setProcessServices(services);

  // Nothing has booted in this test, so both switches are still off after the reset.
  GameComponent::IsFXSoundOpen(false);  // already off: volume only
  // Uses count rather than the index operator, which would insert the key it looks for.
  EXPECT_EQ(env.prefs->writes.count(GameComponent::kFxSoundKey), 0u);
  GameComponent::IsBGSoundOpen(true);  // no music manager: stored and remembered only
  EXPECT_EQ(env.prefs->GetInt(GameComponent::kBgSoundKey), 1);
  EXPECT_TRUE(GameComponent::IsBGSoundOpen());
  EXPECT_EQ(calls, (std::vector<std::string>{"volume 0"}));

  musicExists = true;
  calls.clear();
  GameComponent::IsBGSoundOpen(true);   // unchanged: no write, no restart
  GameComponent::IsBGSoundOpen(false);  // stops
  GameComponent::IsBGSoundOpen(true);   // changed to on: the main track
  GameComponent::IsFXSoundOpen(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"stop", "main", "volume 1"}));
  // On before the music manager existed, then off, then on; the unchanged call adds none.
  EXPECT_EQ(env.prefs->writes[GameComponent::kBgSoundKey], 3);
  EXPECT_EQ(env.prefs->writes[GameComponent::kFxSoundKey], 1);
}

TEST(GameComponentTest, AReloadedLoginSceneNeitherBootsTwiceNorMakesASecondLuaEnvironment) {
  BootTestEnvironment env;
  std::vector<std::string> order;
  recordAttachments(order);
  testing_support::Harness h;
  registerLogin(h.engine());
  h.engine().scenes().LoadScene("login");
  h.frames(1);
  GameComponent* first = GameComponent::Instance();
  CommonSetting* settings = CommonSetting::Ins();

  h.engine().scenes().LoadScene("login");
  // The second boot copy goes away during these frames, leaving its object behind.
  h.frames(2);

  EXPECT_EQ(GameComponent::Instance(), first);
  EXPECT_EQ(CommonSetting::Ins(), settings);
  // Each component was recorded once, so the second copy attached nothing.
  EXPECT_EQ(order.size(), BootComponents::AttachOrder().size());
  EXPECT_EQ(env.luaCreations, 1);
  // The copy removed only itself; its object stays in the reloaded scene.
  plat::GameObject* copyObject = nullptr;
  for (plat::GameObject* root : h.engine().scenes().activeScene().GetRootObjects()) {
    if (root->name() == "GameComponent") copyObject = root;
    EXPECT_NE(root->name(), "CommonSetting");  // the settings copy took its whole object
  }
  ASSERT_NE(copyObject, nullptr);
  EXPECT_EQ(copyObject->GetComponent<GameComponent>(), nullptr);
  // One scan loop: the boot's routine is the only one waiting.
  EXPECT_EQ(h.engine().routines().waitingCount(), 1u);
}

// The patch script is optional to the boot. An absent file is a warning, while one that fails to
// compile or run is an error.
TEST(GameComponentTest, AMissingOrFailingPatchScriptIsLoggedAndBootGoesOn) {
  struct Case {
    const char* name;
    std::optional<std::string> script;
    plat::LogLevel level;
  };
  const Case cases[] = {
      {"missing", std::nullopt, plat::LogLevel::Warning},
      {"failing", std::string("error('broken patch')"), plat::LogLevel::Error},
      {"not compiling", std::string("this is not lua"), plat::LogLevel::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootTestEnvironment env;
    // Removes the copy in this test's temporary folder; the source data stays whole. It has to
    // happen before the scene loads, since the boot runs the script then.
    std::filesystem::remove(env.folder / "lua/main.lua");
    if (c.script) env.folder.write("lua/main.lua", *c.script);
    testing_support::Harness h;
    registerLogin(h.engine());
    h.engine().scenes().LoadScene("login");
    h.frames(1);
    EXPECT_GE(env.log.count(c.level, "main"), 1);
    // Tables, frame rate and sound switches are all set as in an ordinary boot, whatever became of
    // the script.
    ASSERT_NE(GameComponent::Instance(), nullptr);
    EXPECT_NE(SampleFactoryComponent::Tables(), nullptr);
    EXPECT_EQ(h.engine().application().targetFrameRate(), 30);
    EXPECT_TRUE(GameComponent::IsFXSoundOpen());
  }
}

TEST(GameComponentTest, TouchFilterWithholdsTouchesOverUiWidgetsAndIsInstalledAtBoot) {
  BootTestEnvironment env;
  std::function<bool(int, plat::Vector2)> installed;
  ProcessServices services = processServices();
  // Stands in for the interface: points with x below 100 lie on a widget.
  services.touch.hitsUiWidget = [](plat::Vector2 p) { return p.x < 100.0f; };
  services.touch.installGlobalFilter = [&](std::function<bool(int, plat::Vector2)> f) { installed = std::move(f); };
  setProcessServices(services);
  testing_support::Harness h;
  registerLogin(h.engine());
  h.engine().scenes().LoadScene("login");
  // No frame has run, so the filter was handed over during the scene load itself.
  ASSERT_TRUE(installed);
  // False withholds the touch: x is 50, on the widget. At 500 nothing is hit and the touch passes.
  EXPECT_FALSE(installed(0, {50.0f, 10.0f}));
  EXPECT_TRUE(installed(0, {500.0f, 10.0f}));
}

}  // namespace
