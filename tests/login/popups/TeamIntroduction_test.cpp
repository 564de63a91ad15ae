/*
 * Checks that the introduction panel takes over music, sky, camera, status bar and home scene when
 * shown, gives them back when hidden, and lets the player leave only after the fly-by has ended
 * the show. The replaced scene functions write to one journal, so the order of the steps is
 * compared too.
 */
#include "login/popups/TeamIntroduction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "login/popups/TeamIntroductionController.h"
#include "login/role/StationScene.h"
#include "platform/core/GameObject.h"
#include "platform/sys/Prefs.h"
#include "tests/login/role/RoleRig.h"

namespace {

class TeamIntroductionTest : public ::testing::Test {
 protected:
  TeamIntroductionTest() {
    // Every function here writes one of two words, so any track other than Battle reads as "main"
    // and any status bar mode other than None as "bar main".
    StationScene scene;
    scene.music = [this](BackgroundMusic m) { journal.push_back(m == BackgroundMusic::Battle ? "battle" : "main"); };
    scene.skyBox = [this](SkyLight l) { journal.push_back(l == SkyLight::None ? "no sky" : "station sky"); };
    scene.mainCamera = [this](bool on) { journal.push_back(on ? "camera on" : "camera off"); };
    scene.statusBar = [this](StatusBarMode m) { journal.push_back(m == StatusBarMode::None ? "bar none" : "bar main"); };
    scene.homeScene = [this](bool on) { journal.push_back(on ? "home shown" : "home hidden"); };
    setStationScene(scene);
  }

  TeamIntroduction& open() {
    plat::GameObject& object = rig.open("TeamIntroduction");
    base = "UIRoot/" + object.name() + "/Content/";
    return *object.GetComponent<TeamIntroduction>();
  }

  role_testing::RoleRig rig;
  std::vector<std::string> journal;
  std::string base;
};

TEST_F(TeamIntroductionTest, ShowTakesOverTheSceneAndHideGivesItBack) {
  // The sound is switched off first so that both changes can be seen: the show turns it on and
  // stores 1, and hiding must return to the player's own choice and store 0.
  GameComponent::IsBGSoundOpen(false);
  TeamIntroduction& view = open();
  view.show({});
  rig.ui.frames(1);
  EXPECT_TRUE(GameComponent::IsBGSoundOpen()) << "music plays during the show";
  EXPECT_EQ(processPrefs().GetInt(GameComponent::kBgSoundKey), 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"battle", "no sky", "camera off", "bar none", "home hidden"}));
  ASSERT_TRUE(view._loginBg);
  EXPECT_FALSE(view._loginBg->FindChild("mainlight")->activeSelf());
  ASSERT_TRUE(view._showTime);
  EXPECT_EQ(view._showTime->name(), "showtime_en") << "English unless the language is CN";
  ASSERT_TRUE(view.controller);
  EXPECT_FALSE(view.m_model->IsOver());
  EXPECT_FALSE(rig.ui.click(base + "Back/Button")) << "no way back before the end";

  journal.clear();
  plat::GameObject* backdrop = view._loginBg.get();
  view.hide();
  rig.ui.frames(1);
  EXPECT_FALSE(GameComponent::IsBGSoundOpen());
  EXPECT_EQ(processPrefs().GetInt(GameComponent::kBgSoundKey), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"main", "station sky", "camera on", "bar main", "home shown"}));
  EXPECT_FALSE(view._loginBg);
  // The engine is searched by name as well, because an empty handle alone would not tell whether
  // other backdrop objects stayed in the scene.
  EXPECT_EQ(rig.h.engine().Find("Login_secne"), nullptr);
  (void)backdrop;

  journal.clear();
  view.hide();
  EXPECT_TRUE(journal.empty()) << "a second hide gives nothing back twice";
}

TEST_F(TeamIntroductionTest, TheFlyByEndsTheShowAndGoes) {
  TeamIntroduction& view = open();
  view.show({});
  Controller* controller = view.controller.get();
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->shipCount(), 3u);
  rig.h.advance(0.5f);
  EXPECT_FALSE(controller->ship(1)->activeSelf()) << "later ships wait for their release";
  EXPECT_EQ(controller->ship(2)->name(), "2");
  rig.h.advance(0.6f);
  EXPECT_EQ(controller->curIndex, 0) << "the release clock restarted a second after the show";
  // The handle is copied so that the second loop can watch the object itself, whatever the panel
  // does with its own member.
  plat::Ref<plat::GameObject> flyBy = view._showTime;
  // Each loop is bounded to 40 steps of 0.25 s, 10 s in all, so a show that does not end fails the
  // check below instead of hanging the test.
  for (int i = 0; i < 40 && !view.m_model->IsOver(); ++i) rig.h.advance(0.25f);
  EXPECT_TRUE(view.m_model->IsOver());
  EXPECT_TRUE(rig.ui.click(base + "Back/Button"));
  for (int i = 0; i < 40 && flyBy; ++i) rig.h.advance(0.25f);
  EXPECT_FALSE(flyBy) << "the fly-by destroys itself once its last ship slowed down";
  EXPECT_TRUE(view.m_model->IsOver());
}

}  // namespace
