/*
 * Plays the opening movie as a chain of scene templates with captions, then gives the screen back
 * to the game. ShowScene advances the index and fades out, Fade swaps the scene object and starts
 * its captions, and the captions' finish callback calls ShowScene again until the index reaches
 * m_maxIndex. That case and a skip both fade out into End, which restores the hidden objects and
 * the main music. The flags playing_ and ending_ guard against callbacks that arrive late, since
 * fades, captions and the delayed music finish on their own time.
 */
#include "guide/movie/MovieBehavior.h"

#include <fmt/format.h>

#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "core/WiringInventory.h"
#include "core/scene/SceneReference.h"
#include "core/timer/TimeEventManager.h"
#include "guide/overlay/Help_View.h"
#include "guide/trigger/OverlayActions.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/services/sound/SoundKit.h"

namespace {

void post(const char* event) {
  if (MovieBehavior::postEvent) MovieBehavior::postEvent(event);
}

}  // namespace

void MovieBehavior::Register() {
  if (!plat::ui::TemplateRegistry::Has("MovieBehavior")) {
    plat::ui::TemplateRegistry::Register<MovieBehavior>("MovieBehavior");
  }
}

void MovieBehavior::Init() {
  // The index counts the scenes already begun, so 0 means none and the scene on screen has the
  // index as its number.
  m_sceneIndex = 0;
  m_maxIndex = kScenes;
}

void MovieBehavior::OnDestroy() {
  listen(false);
  // The pending music holds the movie weakly; dropping the handle is enough.
  music_.reset();
}

void MovieBehavior::listen(bool on) {
  // Listening is asked for at each scene but must be registered once, or one skip event would call
  // SkipMovie several times.
  if (on == listening_) return;
  listening_ = on;
  if (on) {
    Messenger::AddListener(EGameEvent::E_SkipMovieBehavior, this, &MovieBehavior::SkipMovie);
  } else {
    Messenger::RemoveListener(EGameEvent::E_SkipMovieBehavior, this, &MovieBehavior::SkipMovie);
  }
}

// Fades the screen with black and then calls the given method, if there is one. The reference is
// checked when the fade finishes, so a movie destroyed meanwhile is not called.
void MovieBehavior::fadeThen(bool fadeIn, float seconds, void (MovieBehavior::*then)()) {
  std::function<void()> finish;
  if (then) {
    plat::Ref<MovieBehavior> self(this);
    finish = [self, then] {
      if (MovieBehavior* alive = self.get()) (alive->*then)();
    };
  }
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, fadeIn, seconds, 0.0f, std::move(finish));
}

void MovieBehavior::ShowScene() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  OnMovieBegin();
  playing_ = true;
  listen(true);
  if (m_sceneIndex >= m_maxIndex) {
    // Set before the closing fade so that a skip during it is ignored and does not start a second
    // one.
    ending_ = true;
    fadeThen(false, kEndFadeOut, &MovieBehavior::FadeEnd);
    return;
  }
  // Must be read before the increment. The first scene starts at once with its sounds; later ones
  // fade the previous scene out first. From index 1, the index becomes 2 and Fade loads "Scene2"
  // with the captions of slot 1.
  const bool first = m_sceneIndex == 0;
  ++m_sceneIndex;
  if (first) {
    plat::Ref<MovieBehavior> self(this);
    music_ = TimeEventManager::Instance().DelyAction(kMusicDelay, [self] {
      // playing_ is tested again because the movie may have ended during the delay.
      if (MovieBehavior* alive = self.get(); alive && alive->playing_) SoundKit::playSound(kMovieMusic);
    });
    SoundKit::playSound(ResourceDefine::GetPath_Sound_audioBGM());
    Fade();
  } else {
    fadeThen(false, kSceneFadeOut, &MovieBehavior::Fade);
  }
}

void MovieBehavior::Fade() {
  // A skip during the fade between two scenes ends the movie instead.
  if (!playing_ || ending_ || m_sceneIndex < 1 || m_sceneIndex > kScenes) return;
  if (plat::GameObject* shown = m_curScene.get()) plat::Destroy(*shown);
  m_curScene = nullptr;
  if (m_sceneIndex == kScenes && m_otherObjs) {
    // Slot 2 of the hidden objects comes back before the last scene is made, earlier than the
    // others, which wait for End.
    if (plat::GameObject* home = (*m_otherObjs)[2].get()) home->SetActive(true);
  }
  const std::string name = fmt::format("Scene{}", m_sceneIndex);
  ResourcesLoader::TemplatePtr scene = ResourcesLoader::load(name);
  if (!scene) {
    // Without its scene the movie cannot go on; ending it still brings the sign-in box.
    plat::log::error("movie: no template \"" + name + "\"; the movie ends here");
    End();
    return;
  }
  plat::GameObject& made = scene->Instantiate(engine(), &gameObject());
  made.transform().setLocalPosition(plat::Vector3{0.0f, 0.0f, 0.0f});
  m_curScene = plat::Ref<plat::GameObject>(made);
  const std::size_t slot = static_cast<std::size_t>(m_sceneIndex - 1);
  ShowCaptions(m_captions[slot], m_delayTimes[slot]);
  fadeThen(true, kFadeIn, nullptr);
}

void MovieBehavior::ShowCaptions(const std::string& keys, const std::string& delays) {
  Help_View* overlay = Help_View::Instance();
  if (keys.empty() || !overlay) return;
  std::vector<std::string> captions = guide_overlay::SplitKeys(keys);
  std::vector<std::int32_t> seconds = guide_overlay::ParseDelays(delays, captions.size());
  overlay->showCaption(std::move(captions), std::move(seconds), true);
  plat::Ref<MovieBehavior> self(this);
  // The callback is what moves the movie on: when the captions finish, ShowScene starts the next
  // scene or the ending. It is a static slot shared with the overlay, so End has to empty it.
  Help_Model::m_onFinishCallBack = [self] {
    if (MovieBehavior* alive = self.get()) alive->ShowScene();
  };
}

void MovieBehavior::SkipMovie() {
  if (!playing_ || ending_) return;
  // The index goes to the last scene, so the end follows; the last scene's number
  // stays, so a later run starts again at the first scene.
  m_sceneIndex = m_maxIndex;
  ending_ = true;
  // The music may still be waiting for its delay or already be playing, so the pending event is
  // cancelled here and the sound itself is stopped below.
  cancelMusic();
  SoundKit::StopSound(ResourceDefine::GetPath_Sound_audioBGM());
  SoundKit::StopSound(kMovieMusic);
  fadeThen(false, kEndFadeOut, &MovieBehavior::FadeEnd);
}

void MovieBehavior::FadeEnd() { End(); }

void MovieBehavior::cancelMusic() {
  if (music_) TimeEventManager::Instance().removeTimeEvent(music_);
  music_.reset();
}

void MovieBehavior::End() {
  if (!playing_) return;
  // Dropped before the broadcast, so a handler that leads back to End finds the movie already over
  // and returns at once.
  playing_ = false;
  ending_ = false;
  listen(false);
  cancelMusic();
  Messenger::Broadcast(EGameEvent::E_MovieFinished);
  gameObject().SetActive(false);
  if (plat::GameObject* shown = m_curScene.get()) plat::Destroy(*shown);
  m_curScene = nullptr;
  post("WatchCGOver");
  if (plat::audio::AudioListener* listener = m_audioListener.get()) plat::Destroy(*listener);
  m_audioListener = nullptr;
  Help_Model::m_onFinishCallBack = nullptr;
  if (m_otherObjs) {
    for (const plat::Ref<plat::GameObject>& hidden : *m_otherObjs) {
      if (plat::GameObject* object = hidden.get()) object->SetActive(true);
    }
  }
  if (BGMManager* music = BGMManager::Instance()) music->switchBGM(BGMManager::BgmTag::mainBGM);
  // Back to 0 so that the next ShowScene counts as the first scene.
  m_sceneIndex = 0;
  fadeThen(true, kFadeIn, nullptr);
}

void MovieBehavior::OnMovieBegin() {
  if (!m_audioListener) m_audioListener = plat::Ref<plat::audio::AudioListener>(gameObject().AddComponent<plat::audio::AudioListener>());
  // ShowScene calls this for each scene; once m_otherObjs is filled, the start event and the
  // hiding are not repeated.
  if (m_otherObjs) return;
  post("StartWatchCG");
  m_otherObjs.emplace();
  SceneReference* references = SceneReference::Instance();
  for (std::size_t slot = 0; slot < kHidden.size(); ++slot) {
    plat::GameObject* object = references ? references->FindReference(kHidden[slot]) : nullptr;
    // An object that is not found leaves its slot empty, and both Fade and End test for that. A
    // found one is recorded whether or not it was active, and End activates what is recorded.
    if (!object) continue;
    (*m_otherObjs)[slot] = plat::Ref<plat::GameObject>(object);
    if (object->activeSelf()) object->SetActive(false);
  }
}

CORVANE_HOOK_SLOT("MovieBehavior", postEvent, MovieBehavior::postEvent);
