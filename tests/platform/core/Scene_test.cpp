/*
 * Registers small scenes by name, loads them at once, from inside a frame or asynchronously, and
 * checks which scene is active and which objects are left. A probe in each fixture scene writes
 * its lifecycle calls, prefixed with the scene's name, into a shared list, so the list shows the
 * old scene being taken down before the new one is built. Loads asked for while another is pending
 * wait their turn.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"
#include "tests/support/HarnessProbe.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::CallList;
using testing_support::Harness;
using testing_support::Probe;
using Calls = std::vector<std::string>;

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    for (const char* name : {"login", "universe"}) {
      // The builder runs at load time, long after this loop; the name it copies points to a string
      // literal, which stays valid.
      h.engine().scenes().Register(name, [this, name](plat::Engine& e) {
        e.CreateObject(std::string(name) + " panel").AddComponent<Probe>(list, name);
      });
    }
  }
  const std::string& active() { return h.engine().scenes().activeScene().name(); }
  CallList list;
  Harness h;
};

TEST_F(SceneTest, LoadingReplacesTheSceneAndKeepsSurvivingObjects) {
  h.engine().scenes().LoadScene("login");
  // Created after the load, so it would go with the login scene if its child were not marked
  // below.
  plat::GameObject& boot = h.engine().CreateObject("boot");
  boot.AddComponent<Probe>(list, "boot");
  plat::GameObject& child = h.engine().CreateObject("child", &boot);
  plat::DontDestroyOnLoad(child);  // keeps the whole tree from its root
  plat::Ref<plat::GameObject> loginPanel = *h.engine().Find("login panel");
  h.frames(1);
  list.take();

  h.engine().scenes().LoadScene("universe");
  EXPECT_EQ(active(), "universe");
  EXPECT_FALSE(loginPanel);
  // The surviving probe on "boot" adds nothing here: it is neither disabled nor woken again by the
  // change.
  EXPECT_EQ(list.take(), (Calls{"login.OnDisable", "login.OnDestroy", "universe.Awake", "universe.OnEnable"}));
  EXPECT_NE(h.engine().Find("boot/child"), nullptr);
  EXPECT_EQ(h.engine().Find("universe panel")->scene(), &h.engine().scenes().activeScene());
  EXPECT_EQ(boot.scene(), &h.engine().scenes().persistentScene());
  h.frames(1);
  EXPECT_EQ(list.of("boot.Update").size(), 1u);
}

TEST_F(SceneTest, ALoadAskedForDuringAFrameHappensAtItsEnd) {
  h.engine().scenes().LoadScene("login");
  Probe& panel = *h.engine().Find("login panel")->GetComponent<Probe>();
  panel.onCall = [this](Probe&, std::string_view call) {
    // Asked for in Update, the load waits until LateUpdate has run, so the old scene finishes its
    // frame before its objects are destroyed.
    if (call == "Update") h.engine().scenes().LoadScene("universe");
  };
  list.take();
  h.frames(1);
  EXPECT_EQ(active(), "universe");
  EXPECT_EQ(list.calls, (Calls{"login.Start", "login.FixedUpdate", "login.Update", "login.LateUpdate", "login.OnDisable",
                               "login.OnDestroy", "universe.Awake", "universe.OnEnable"}));
}

TEST_F(SceneTest, AnAsyncLoadIsHeldUntilActivationIsAllowed) {
  h.engine().scenes().LoadScene("login");
  std::shared_ptr<plat::SceneLoad> load = h.engine().scenes().LoadSceneAsync("universe");
  load->setAllowSceneActivation(false);
  h.engine().scenes().LoadScene("login");  // queued behind the held load
  EXPECT_FLOAT_EQ(load->progress(), 0.0f);
  h.frames(5);
  // A held load stops at 0.9 however many frames pass, and the load queued behind it waits too.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(active(), "login");

  load->setAllowSceneActivation(true);
  h.frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  // One frame completes both loads: universe becomes active and the queued login load replaces it.
  // The OnDestroy below proves that universe had really been built.
  EXPECT_EQ(active(), "login");
  EXPECT_EQ(list.of("universe.OnDestroy").size(), 1u);
}

TEST_F(SceneTest, AnAllowedAsyncLoadTakesTwoFramesAndCanBeAwaited) {
  Probe& waiter = h.engine().CreateObject("waiter").AddComponent<Probe>(list, "W");
  // Without this the load would destroy the waiter, and its routine with it, before the routine
  // could see the result.
  plat::DontDestroyOnLoad(waiter.gameObject());
  std::int64_t doneAt = 0;
  waiter.StartRoutine([](plat::Engine& e, std::int64_t& at) -> plat::Routine {
    std::shared_ptr<plat::SceneLoad> load = e.scenes().LoadSceneAsync("universe");
    auto loaded = [load] { return load->isDone(); };
    co_await plat::WaitUntil(loaded);
    at = e.time().frameCount();
  }(h.engine(), doneAt));
  h.frames(1);
  EXPECT_EQ(active(), "");
  h.frames(1);
  EXPECT_EQ(active(), "universe");
  h.frames(1);
  // The scene becomes active in frame 2, too late for that frame's check of the condition, so the
  // routine resumes in frame 3.
  EXPECT_EQ(doneAt, 3);
}

TEST_F(SceneTest, AnUnknownSceneIsAnErrorThatChangesNothing) {
  testing_support::LogCapture log;
  h.engine().scenes().LoadScene("login");
  // Scene names are case-sensitive: this differs from the registered name by one capital.
  h.engine().scenes().LoadScene("Login");
  std::shared_ptr<plat::SceneLoad> load = h.engine().scenes().LoadSceneAsync("nowhere");
  EXPECT_TRUE(load->failed());
  // A failed load also reports itself done, so code waiting on isDone() is not left hanging.
  EXPECT_TRUE(load->isDone());
  h.frames(1);
  EXPECT_EQ(active(), "login");
  EXPECT_EQ(log.count(plat::LogLevel::Error, "scene \"Login\" cannot be loaded"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "scene \"nowhere\" cannot be loaded"), 1);
}

TEST_F(SceneTest, AFailingBuilderIsLoggedAndKeepsWhatItMade) {
  testing_support::LogCapture log;
  h.engine().scenes().Register("broken", [](plat::Engine& e) {
    e.CreateObject("made before the failure");
    throw std::runtime_error("template missing");
  });
  h.engine().scenes().LoadScene("broken");
  // The scene became active although its builder threw, and the object made before the throw stays
  // in it.
  EXPECT_EQ(active(), "broken");
  EXPECT_NE(h.engine().Find("made before the failure"), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "building scene \"broken\" failed: template missing"), 1);
}

}  // namespace
