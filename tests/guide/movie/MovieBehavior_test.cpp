// The intro movie on the fake clock: its scenes, captions and fades in time, the objects
// it hides and restores, its tracks, the end event, skipping, a missing scene, and a
// second run.
#include "guide/movie/MovieBehavior.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/ResourceDefine.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "platform/sys/Prefs.h"
#include "core/scene/SceneReference.h"
#include "guide/trigger/ShowMovie.h"
#include "platform/audio/AudioListener.h"
#include "tests/guide/overlay/OverlayRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/TemplateFiles.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/services/sound/SoundKit.h"

namespace {

using overlay_tests::OverlayRig;

// Plays the intro movie on a fake clock and checks which scene, caption, sound and fade are
// present at chosen moments, and what is restored at the end. The rig's constructor sets up
// services, captions, the three station objects and the overlay before it creates the movie. A
// test then calls ShowScene, moves time with advance and reads the state back through the small
// query methods and the counters fed by callbacks. The event hook, the sound flag and the sound
// kit are static, so the destructor resets them before the next test builds its own rig.
struct MovieRig : OverlayRig {
  explicit MovieRig(bool withScene3 = true) {
    GameComponent::m_isFXSoundOpen = true;
    RegisterServiceComponents();
    if (!withScene3) {
      // The package carries every scene: this one is taken away, as a damaged package would.
      ResourcesLoader::Hooks hooks;
      // The null answer for Scene3 stands for the missing template. Other paths try the rig's own
      // book first and then the package, so the remaining scenes still load.
      hooks.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
        if (path == "Scene3") return nullptr;
        if (auto found = fromBook(path)) return found;
        return LoadTemplateFromPackage(path);
      };
      ResourcesLoader::SetHooks(std::move(hooks));
    }
    for (int n = 1; n <= 4; ++n) {
      for (int line = 0; line < 3; ++line) {
        const std::string key = "dialogue_7" + std::to_string(n) + (line ? "_" + std::to_string(line) : "");
        tableRows[key] = "caption " + key;
      }
    }
    plat::ui::Localization::SetTable("EN", tableRows);
    plat::GameObject& refs = h.engine().CreateObject("SceneRefs");
    // The holder stays inactive until its three references are in, so it is activated with a
    // complete list.
    refs.SetActive(false);
    SceneReference& references = refs.AddComponent<SceneReference>();
    for (const char* name : {"universe-SceneEffect", "Main Camera", "HomeScene"}) {
      plat::GameObject& object = h.engine().CreateObject(name);
      // The order matters to the tests: hidden[0] is the scene effect and hidden[2] is HomeScene,
      // which returns earlier than the others.
      hidden.emplace_back(&object);
      references.references.emplace_back(&object);
    }
    refs.SetActive(true);
    makeOverlay();
    plat::GameObject& movieObject = h.engine().CreateObject("Movie");
    movie = plat::Ref<MovieBehavior>(movieObject.AddComponent<MovieBehavior>());
    // The hook is static and captures this rig, so it must be cleared before the rig is gone; the
    // destructor does that.
    MovieBehavior::postEvent = [this](const std::string& event) { posted.push_back(event); };
    Messenger::AddListener(EGameEvent::E_MovieFinished, this, &MovieRig::heardFinished);
  }
  ~MovieRig() {
    MovieBehavior::postEvent = nullptr;
    GameComponent::m_isFXSoundOpen = false;
    SoundKit::ResetForTests();
  }

  // The name of the scene on show, or "".
  std::string scene() {
    // An empty reference reads as "", which lets a test assert that no scene is left after the
    // end.
    plat::GameObject* shown = movie->m_curScene.get();
    return shown ? shown->name() : std::string();
  }
  std::string caption() { return model().CaptionProperty.get(); }
  bool sounding(const char* id) { return SoundKit::latest(id) != nullptr; }
  bool hiddenAll() {
    for (auto& object : hidden) {
      if (object->activeSelf()) return false;
    }
    return true;
  }
  // A fade counts as running when the engine finds its component; its progress and direction are
  // not looked at.
  int fadesRunning() {
    int n = 0;
    for (auto* fade : h.engine().FindObjectsOfType<Corvane::Effect::CameraFade>()) n += fade ? 1 : 0;
    return n;
  }

  plat::ui::Localization::Table tableRows{{"cap4", "abcd"}};
  std::vector<plat::Ref<plat::GameObject>> hidden;
  plat::Ref<MovieBehavior> movie;
  std::vector<std::string> posted;
  int finished = 0;

 private:
  void heardFinished() { ++finished; }
};

// The checks fall at 2.1, 7.1, 14.1, 18.1, 20.1, 32.1, 44.1, 66.1 and 69.1 s after ShowScene, so
// each sees the state shortly after a change is due.
TEST(MovieBehavior, PlaysItsFourScenesOnTheClockThenRestoresTheStation) {
  MovieRig rig;
  // The second run at the end creates its action by tag and depends on this registration.
  RegisterShowMovie();
  rig.movie->ShowScene();
  EXPECT_EQ(rig.posted, (std::vector<std::string>{"StartWatchCG"}));
  EXPECT_TRUE(rig.hiddenAll());
  EXPECT_EQ(rig.scene(), "Scene1");
  EXPECT_EQ(rig.caption(), "caption dialogue_71");
  EXPECT_TRUE(rig.model().ShowSkipProperty.get());
  EXPECT_TRUE(rig.sounding("SE_audioBGM_EN")) << "the voice-over at once";
  EXPECT_FALSE(rig.sounding("SE_movieBGM"));
  EXPECT_EQ(plat::audio::AudioListener::enabledCount(), 1u);
  rig.advance(2.1f);
  EXPECT_TRUE(rig.sounding("SE_movieBGM")) << "the music 2 s later";
  rig.advance(5.0f);
  EXPECT_EQ(rig.caption(), "caption dialogue_71_1");
  rig.advance(7.0f);
  EXPECT_EQ(rig.caption(), "caption dialogue_71_2");
  rig.advance(4.0f);  // 18.1 s: the captions are over, a 2-s fade to black
  EXPECT_EQ(rig.scene(), "Scene1");
  EXPECT_EQ(rig.fadesRunning(), 1);
  rig.advance(2.0f);
  EXPECT_EQ(rig.scene(), "Scene2");
  EXPECT_EQ(rig.caption(), "caption dialogue_72");
  rig.advance(12.0f);  // 32.1 s
  EXPECT_EQ(rig.scene(), "Scene3");
  EXPECT_FALSE(rig.hidden[2]->activeSelf());
  rig.advance(12.0f);  // 44.1 s
  EXPECT_EQ(rig.scene(), "Scene4");
  EXPECT_TRUE(rig.hidden[2]->activeSelf()) << "HomeScene back before scene 4";
  EXPECT_FALSE(rig.hidden[0]->activeSelf());
  rig.advance(22.0f);  // 66.1 s: a 3-s fade to black
  // The closing fade has begun, but the finish event waits until it is over, about 3 s later.
  EXPECT_EQ(rig.finished, 0);
  rig.advance(3.0f);
  EXPECT_EQ(rig.finished, 1);
  EXPECT_FALSE(rig.movie->gameObject().activeSelf());
  EXPECT_EQ(rig.scene(), "");
  EXPECT_FALSE(rig.hiddenAll());
  // hiddenAll() turns false as soon as one object is back, so each object is checked here as well.
  for (auto& object : rig.hidden) EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(rig.posted, (std::vector<std::string>{"StartWatchCG", "WatchCGOver"}));
  EXPECT_EQ(plat::audio::AudioListener::enabledCount(), 0u);
  EXPECT_EQ(rig.fadesRunning(), 1) << "the 3-s fade in over the station";
  EXPECT_FALSE(Help_Model::m_onFinishCallBack);

  // A second run starts at the first scene and hides nothing again.
  auto action = Corvane::Trigger::ActionFactory::Create(ShowMovie::kTag);
  ASSERT_TRUE(action);
  action->action();
  EXPECT_EQ(rig.scene(), "Scene1");
  // The count stays at the two events of the first run: starting again posts no second
  // StartWatchCG.
  EXPECT_EQ(rig.posted.size(), 2u);
}

TEST(MovieBehavior, ASkipInSceneTwoEndsTheMovieAndStopsBothTracks) {
  MovieRig rig;
  rig.movie->ShowScene();
  rig.advance(21.0f);
  ASSERT_EQ(rig.scene(), "Scene2");
  rig.model().SkipClick();
  EXPECT_FALSE(rig.model().ShowCaptionProperty.get());
  EXPECT_FALSE(rig.sounding("SE_audioBGM_EN"));
  EXPECT_FALSE(rig.sounding("SE_movieBGM"));
  rig.advance(3.1f);
  EXPECT_EQ(rig.finished, 1);
  // This moves the clock from 24.1 to 44.1 s, past the moments when scenes 3 and 4 would have
  // come, so a timer left over from the skipped run would show itself.
  rig.advance(20.0f);
  EXPECT_EQ(rig.finished, 1);
  EXPECT_EQ(rig.scene(), "") << "scene 3 never shows";
  EXPECT_EQ(rig.movie->m_maxIndex, 4);
}

TEST(MovieBehavior, AnEarlySkipCancelsTheMusicAndTheCnVoiceIsPlain) {
  MovieRig rig;
  // The language is set before ShowScene because the voice-over's sound id depends on it.
  processPrefs().SetString("USER_LANGUAGE", "CN");
  EXPECT_EQ(ResourceDefine::GetPath_Sound_audioBGM(), "SE_audioBGM");
  rig.movie->ShowScene();
  EXPECT_TRUE(rig.sounding("SE_audioBGM"));
  // The music is due 2 s after the start, so a skip at 1 s catches it while it is still pending.
  rig.advance(1.0f);
  Messenger::Broadcast(EGameEvent::E_SkipMovieBehavior);
  rig.advance(5.0f);
  EXPECT_FALSE(rig.sounding("SE_movieBGM")) << "the pending music was cancelled";
  EXPECT_EQ(rig.finished, 1);
}

TEST(MovieBehavior, ASkipDuringTheFadeBetweenScenesShowsNoFurtherScene) {
  MovieRig rig;
  rig.movie->ShowScene();
  rig.advance(19.0f);  // scene 1's captions over, the fade to scene 2 under way
  ASSERT_EQ(rig.scene(), "Scene1");
  Messenger::Broadcast(EGameEvent::E_SkipMovieBehavior);
  Messenger::Broadcast(EGameEvent::E_SkipMovieBehavior);
  // The clock now reads 20.5 s, past the point near 20 s where scene 2 would have replaced scene
  // 1.
  rig.advance(1.5f);
  EXPECT_NE(rig.scene(), "Scene2");
  EXPECT_NE(rig.scene(), "Scene4");
  EXPECT_FALSE(rig.model().ShowCaptionProperty.get());
  rig.advance(2.0f);
  EXPECT_EQ(rig.finished, 1) << "one end for two skips";
  EXPECT_FALSE(rig.model().ShowCaptionProperty.get());
}

TEST(MovieBehavior, AMissingSceneStillFinishesTheMovie) {
  MovieRig rig(false);
  rig.movie->ShowScene();
  // Scene 3 is due near 32 s, and a full run ends near 69 s. A finish by 40 s therefore means that
  // the movie ended at the missing scene instead of going on to scene 4.
  rig.advance(40.0f);
  EXPECT_EQ(rig.finished, 1) << "scene 3 could not be made: the sign-in box still comes";
  EXPECT_TRUE(rig.log.contains("no template \"Scene3\""));
  for (auto& object : rig.hidden) EXPECT_TRUE(object->activeSelf());
}

}  // namespace
