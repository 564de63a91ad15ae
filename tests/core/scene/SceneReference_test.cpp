/*
 * Checks the map from object names to scene objects that SceneReference builds when it wakes, and
 * the scene switches that work through it. The fixture installs hooks that write each camera or
 * sky request into one list, so a test can compare the requests and their order. Maps are made by
 * build(), and the latest is also reached through Instance().
 */
#include "core/scene/SceneReference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene/SceneHooks.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

class Camera2D : public plat::Behaviour {};

class SceneReferenceTest : public ::testing::Test {
 protected:
  SceneReferenceTest() {
    SceneHooks hooks;
    hooks.hideCameraEffects = [this] { calls.push_back("hide effects"); };
    hooks.setSkybox = [this](int type) { calls.push_back("skybox " + std::to_string(type)); };
    hooks.setOrbitTarget = [this](plat::Transform& t) { calls.push_back("orbit " + t.gameObject().name()); };
    hooks.lockOrbitPitch = [this](float pitch) { calls.push_back("pitch " + std::to_string(static_cast<int>(pitch))); };
    setSceneHooks(std::move(hooks));
  }
  // The hooks write to calls, which is destroyed before the harness; clearing them here, ahead of
  // the members, keeps late calls from reaching a dead list.
  ~SceneReferenceTest() override { setSceneHooks({}); }

  // A reference map over new objects of these names ("" for an empty entry).
  SceneReference& build(const std::vector<std::string>& names) {
    plat::GameObject& holder = h.engine().CreateObject("SceneReference");
    // On an active holder the component would wake at once and register an empty list.
    holder.SetActive(false);
    SceneReference& map = holder.AddComponent<SceneReference>();
    for (const std::string& name : names) {
      map.references.push_back(name.empty() ? plat::Ref<plat::GameObject>() : plat::Ref(&h.engine().CreateObject(name)));
    }
    holder.SetActive(true);  // wakes with its references set, as a scene loads it
    return map;
  }

  testing_support::LogCapture log;
  testing_support::Harness h;
  std::vector<std::string> calls;
};

TEST_F(SceneReferenceTest, NamesAreExactAndUnknownOnesFindNothing) {
  SceneReference& map = build({"SlgMap", "slgCamera", "", "avaCamera ", "HomeScene"});
  EXPECT_EQ(SceneReference::Instance(), &map);
  EXPECT_NE(map.FindReference("SlgMap"), nullptr);
  EXPECT_NE(map.FindReference("SlgMap"), map.FindReference("slgCamera"));
  EXPECT_NE(map.FindReference("avaCamera "), nullptr);
  // Names are not trimmed: the object is called "avaCamera " with a trailing space, and only that
  // spelling finds it.
  EXPECT_EQ(map.FindReference("avaCamera"), nullptr);
  EXPECT_EQ(map.FindReference("slgmap"), nullptr);
  // Five entries give four names, as the empty reference is skipped.
  EXPECT_EQ(map.refDic.size(), 4u);
  // An unknown name is ignored.
  map.SetReferenceActive("Missing", false);
  map.SetReferenceActive("HomeScene", false);
  // Find sees active objects only, so no result means that HomeScene was switched off.
  EXPECT_FALSE(plat::GameObject::Find("HomeScene"));
  EXPECT_EQ(map.Get2DCamera<Camera2D>(), nullptr);
}

TEST_F(SceneReferenceTest, ARepeatedNameStopsTheRegistration) {
  // Registration runs in list order and ends at the second HomeScene: "Main Camera" is already in,
  // "2dCamera" is never reached.
  SceneReference& map = build({"HomeScene", "Main Camera", "HomeScene", "2dCamera"});
  EXPECT_NE(map.FindReference("Main Camera"), nullptr);
  EXPECT_EQ(map.FindReference("2dCamera"), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "HomeScene"), 1);
}

TEST_F(SceneReferenceTest, AnObjectBuiltLaterIsRegisteredUnderAFreeNameOnly) {
  SceneReference& map = build({"HomeScene"});
  plat::GameObject& starmap = h.engine().CreateObject("Starmap");
  EXPECT_TRUE(map.Register(starmap));
  EXPECT_EQ(map.FindReference("Starmap"), &starmap);
  plat::GameObject& second = h.engine().CreateObject("HomeScene");
  // Unlike a repeat in the list, a taken name here only refuses the new object; the first one
  // keeps the name.
  EXPECT_FALSE(map.Register(second));
  EXPECT_NE(map.FindReference("HomeScene"), &second);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "\"HomeScene\" is taken"), 1);
}

TEST_F(SceneReferenceTest, MainSceneVisibilityAlwaysEndsWithTheEffectsOff) {
  SceneReference& map = build({"HomeScene", "AsteroidFields"});
  map.SetMainSceneVisible(false);
  EXPECT_FALSE(map.FindReference("HomeScene")->activeSelf());
  EXPECT_FALSE(map.FindReference("AsteroidFields")->activeSelf());
  map.SetMainSceneVisible(true);
  EXPECT_TRUE(map.FindReference("HomeScene")->activeSelf());
  // One call for hiding and one for showing: the effects are switched off in both directions.
  EXPECT_EQ(calls, (std::vector<std::string>{"hide effects", "hide effects"}));
}

TEST_F(SceneReferenceTest, StarMapSelectionSetsSkyAndCameraOnlyWhenTheViewExists) {
  // This map has no SelectStarMap, so neither the sky nor the camera is touched.
  build({"HomeScene"}).SetSelectStarMapSceneVisible(true);
  EXPECT_TRUE(calls.empty());

  plat::Destroy(SceneReference::Instance()->gameObject());
  // Destroy takes effect at the end of a frame, so one frame has to pass before a second map can
  // take over as the instance.
  h.frames(1);
  SceneReference& map = build({"SelectStarMap", "2dCamera"});
  map.FindReference("2dCamera")->AddComponent<Camera2D>();
  map.SetSelectStarMapSceneVisible(true);
  map.SetSelectStarMapSceneVisible(false);
  // Showing sends the first three requests in this order; hiding sends only the skybox reset to
  // -1.
  EXPECT_EQ(calls, (std::vector<std::string>{"skybox 4", "orbit SelectStarMap", "pitch 30", "skybox -1"}));
  EXPECT_FALSE(map.FindReference("SelectStarMap")->activeSelf());
  EXPECT_NE(map.Get2DCamera<Camera2D>(), nullptr);
}

}  // namespace
