#pragma once
// The intro movie of the new-player guide: four staged scenes ("Scene1" to "Scene4")
// shown in turn on the movie object, each with its timed captions on the guide overlay
// (the overlay's finish slot brings the next scene), joined by fades to and from black,
// with a voice-over and a music track and a skip button. While it plays the station's
// own objects are hidden; at the end they come back, the main music starts and
// E_MovieFinished tells the sign-in panel. Every timing runs on the game clock.
// Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "core/timer/TimeEvent.h"
#include "platform/core/Ref.h"

namespace plat::audio {
class AudioListener;
}

class MovieBehavior : public MonoSingleton<MovieBehavior> {
 public:
  static constexpr std::int32_t kScenes = 4;
  static constexpr float kMusicDelay = 2.0f;
  static constexpr float kSceneFadeOut = 2.0f;
  static constexpr float kFadeIn = 3.0f;
  static constexpr float kEndFadeOut = 3.0f;
  static constexpr const char* kMovieMusic = "SE_movieBGM";
  // The scene references hidden while the movie plays, by slot.
  static constexpr std::array<const char*, 4> kHidden{"universe-SceneEffect", "Main Camera", "HomeScene",
                                                      "AsteroidFields"};

  // The host's analytics post ("StartWatchCG", "WatchCGOver"); installed by the app
  // (the login manager's), empty: nothing posted.
  static inline std::function<void(const std::string&)> postEvent;

  MovieBehavior() = default;
  MovieBehavior(const MovieBehavior& other) : MonoSingleton<MovieBehavior>(other) {}
  static void Register();

  std::int32_t m_sceneIndex = 0;
  std::int32_t m_maxIndex = kScenes;
  plat::Ref<plat::GameObject> m_curScene;
  std::array<std::string, 4> m_captions{"dialogue_71,dialogue_71_1,dialogue_71_2", "dialogue_72,dialogue_72_1",
                                        "dialogue_73,dialogue_73_1", "dialogue_74,dialogue_74_1,dialogue_74_2"};
  std::array<std::string, 4> m_delayTimes{"7,7,4", "5,5", "5,5", "5,6,11"};
  // Empty until the movie first begins; then the found objects by slot.
  std::optional<std::array<plat::Ref<plat::GameObject>, 4>> m_otherObjs;
  plat::Ref<plat::audio::AudioListener> m_audioListener;

  void Init() override;
  void Release() override {}
  void OnDestroy() override;

  // The next scene, or the end after the last.
  void ShowScene();
  // The skip button: a fade to black, then the end; both tracks stopped.
  void SkipMovie();
  // Whether the movie plays (from its first scene to its end).
  bool playing() const { return playing_; }

 private:
  void OnMovieBegin();
  void Fade();
  void ShowCaptions(const std::string& keys, const std::string& delays);
  void FadeEnd();
  void End();
  void fadeThen(bool fadeIn, float seconds, void (MovieBehavior::*then)());
  void listen(bool on);
  // The pending "SE_movieBGM" taken off the timers.
  void cancelMusic();

  bool playing_ = false;
  // The end is under way: no further scene shows.
  bool ending_ = false;
  bool listening_ = false;
  std::shared_ptr<TimeEvent> music_;
};
