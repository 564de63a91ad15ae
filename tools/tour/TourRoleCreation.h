#pragma once
// A new player's first panel on the tour: the role panel, whose opening starts the intro
// movie (the guide's trigger on entering it). MovieWatch follows the movie from the frame
// it starts, whatever the tour is doing meanwhile: each scene shown, each caption with its
// seconds and each fade with its direction and length, all on the game clock. While the
// movie plays the game clock runs kMovieSpeed times faster than real time, so its seventy
// seconds pass in a few; the fades and captions keep their game-clock lengths. Then
// CreateRole: the sign-in box the movie's end shows, the role named and the game started,
// until the main screen is current. Lines carry no times. Main thread only; header-only.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "guide/movie/MovieBehavior.h"
#include "guide/overlay/Help_Model.h"
#include "guide/overlay/Help_View.h"
#include "login/role/Login_View.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "player/Player.h"
#include "tools/ClientBattleRoad.h"
#include "ui/services/scene/CameraFade.h"

namespace client_road {

class MovieWatch {
 public:
  // Five times the game clock: a frame's longest step (a third of a second, scaled) stays
  // shorter than the movie's shortest gap between two changes (2 s), so no change is
  // missed or seen out of order.
  static constexpr float kMovieSpeed = 5.0f;

  explicit MovieWatch(plat::Engine& engine) : engine_(engine) {}
  MovieWatch(const MovieWatch&) = delete;
  MovieWatch& operator=(const MovieWatch&) = delete;

  // Once a frame, after the frame's step.
  void frame() {
    if (over_) return;
    MovieBehavior* movie = MovieBehavior::Instance();
    if (!started_) {
      if (!movie || !movie->playing()) {
        // Fades before the movie are not its own.
        markFades();
        return;
      }
      started_ = true;
      engine_.time().setTimeScale(kMovieSpeed);
    }
    if (!ended_) {
      noteScene(movie);
      noteCaption();
      if (!movie || !movie->playing()) {
        ended_ = true;
        lines_.push_back("movie ended");
      }
    }
    if (noteFades() == 0 && ended_) {
      // The last fade done: the clock back to real time.
      engine_.time().setTimeScale(1.0f);
      over_ = true;
    }
  }

  // The movie played and its last fade has run.
  bool over() const { return over_; }

  // The lines noted since the last call, in order.
  std::vector<std::string> take() { return std::exchange(lines_, {}); }

 private:
  void noteScene(const MovieBehavior* movie) {
    const plat::GameObject* shown = movie ? movie->m_curScene.get() : nullptr;
    const std::string name = shown ? shown->name() : std::string();
    if (!name.empty() && name != scene_) lines_.push_back("movie scene " + name);
    scene_ = name;
  }

  void noteCaption() {
    const Help_View* view = Help_View::Instance();
    const Help_Model* overlay = view ? view->m_model.get() : nullptr;
    const std::string text = overlay ? overlay->CaptionProperty.get() : std::string();
    if (!text.empty() && text != caption_) {
      const std::size_t index = overlay->m_captionIndex;
      const bool timed = index > 0 && index <= overlay->m_delyTimes.size();
      lines_.push_back("movie caption \"" + text + "\"" +
                       (timed ? " for " + std::to_string(overlay->m_delyTimes[index - 1]) + " s" : ""));
    }
    caption_ = text;
  }

  // New fades noted; answers how many fades still run.
  std::size_t noteFades() {
    std::size_t running = 0;
    for (Corvane::Effect::CameraFade* fade : engine_.FindObjectsOfType<Corvane::Effect::CameraFade>()) {
      if (fade->isEnd) continue;
      ++running;
      if (seen(fade)) continue;
      fades_.emplace_back(fade);
      const bool toBlack = fade->m_TargetScreenOverlayColor.a > 0.5f;
      const float rate = std::fabs(fade->m_DeltaColor.a);
      const std::string length = rate > 0.0f ? "over " + std::to_string(std::lround(1.0f / rate)) + " s" : "at once";
      lines_.push_back(std::string("movie fade ") + (toBlack ? "to black " : "from black ") + length);
    }
    return running;
  }

  void markFades() {
    for (Corvane::Effect::CameraFade* fade : engine_.FindObjectsOfType<Corvane::Effect::CameraFade>()) {
      if (!seen(fade)) fades_.emplace_back(fade);
    }
  }

  bool seen(const Corvane::Effect::CameraFade* fade) {
    std::erase_if(fades_, [](const plat::Ref<Corvane::Effect::CameraFade>& kept) { return !kept; });
    return std::any_of(fades_.begin(), fades_.end(), [fade](const auto& kept) { return kept.get() == fade; });
  }

  plat::Engine& engine_;
  bool started_ = false, ended_ = false, over_ = false;
  std::string scene_, caption_;
  std::vector<plat::Ref<Corvane::Effect::CameraFade>> fades_;
  std::vector<std::string> lines_;
};

// The role panel after the movie (watched by movie, whose lines are printed under the
// phase): its sign-in box, the role named `name` (3015/2 -> 1108), the game started
// (3002/5 -> 1095) and the fade to the station, until onMainScreen holds.
inline bool CreateRole(Runner& run, std::string_view phase, MovieWatch& movie, const std::string& name,
                       const std::function<bool()>& onMainScreen) {
  const auto say = [&run, phase](const std::string& text) { run.lines()(phase, text); };
  const bool played = run.until(phase, "the movie's end", [&movie, &say] {
    for (const std::string& line : movie.take()) say(line);
    return movie.over();
  });
  if (!played) return false;
  Login_View* view = panelView<Login_View>(UiTag::Login);
  Login_Model* model = view ? view->m_model.get() : nullptr;
  if (!model || model->IsStart()) {
    say("the role panel shows no sign-in box");
    return false;
  }
  const plat::ui::Label* portrait = view->m_characterName.get();
  say("sign-in box shown, portrait " + std::to_string(model->m_selHeadID) + " \"" +
      (portrait ? portrait->text : std::string()) + "\"");
  model->InputNameProperty.set(name);
  model->Invoke("CheckName");
  if (!run.until(phase, "the main screen", onMainScreen)) return false;
  const Player* player = Player::player.get();
  say("role \"" + (player ? player->roleName : std::string()) + "\" named, panel " + panelName(currentPanel()));
  return true;
}

}  // namespace client_road
