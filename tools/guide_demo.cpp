// A new player's first guide steps on a headless "universe" on the fake clocks, with the
// sample package's "triggers" and a player holding the guide missions 2001 and 2025: the
// intro movie played through (each scene, caption and fade with its time on the game
// clock) to E_MovieFinished, the sign-in box's cue; then the panel manager starts (the
// triggers' load), the main screen's talk, the hand on the station, the tap and the panel
// switch; the guide mission's claim (3016/1, answered 1090) and the refresh that brings
// 2025 (1089), whose triggers go live and show their caption; then the map-war rule guide
// paged through. Each overlay change is printed as its bound values, each firing with its
// trigger, event, conditions and actions, each request as "MAIN/SUB". Two runs print the
// same. Exits 0 when every step came.
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Messenger.h"
#include "guide/movie/MovieBehavior.h"
#include "guide/rules/SLGGuide_View.h"
#include "guide/trigger/ShowMovie.h"
#include "tests/guide/GuideStepsRig.h"
#include "tools/GuideDemoTrace.h"
#include "ui/services/scene/CameraFade.h"

namespace {

using Corvane::UI::UiTag;
using guide_steps::GuideStepsRig;
using guide_steps::kFirstMission;
using guide_steps::kNextMission;

constexpr float kStep = 0.1f;
// The movie runs about 80 s of game time; past this it has stalled.
constexpr int kMovieSteps = 2000;

class GuideDemo {
 public:
  explicit GuideDemo(const std::string& file) : rig_(file) {
    SLGGuide_View::Register();
    Messenger::AddListener(EGameEvent::E_MovieFinished, this, &GuideDemo::movieFinished);
  }
  ~GuideDemo() { Messenger::RemoveListener(EGameEvent::E_MovieFinished, this, &GuideDemo::movieFinished); }

  bool run() {
    if (!movie()) return fail("the movie did not finish");
    std::printf("== the panel manager starts: the triggers' load\n");
    rig_.startPanels();
    if (!rig_.engine->triggers) return fail("the package's triggers did not load");
    trace_.install(*rig_.engine);
    guide_demo_support::GuideTrace::printLive(*rig_.engine, kFirstMission);
    step("the main screen", [this] { rig_.openFirstPanel(); });
    step("the talk's first line tapped away", [this] { rig_.model().TapToContinue(); });
    step("the talk's last line tapped away", [this] { rig_.model().TapToContinue(); });
    step("the tap on the hand", [this] {
      rig_.model().TapClick();
      rig_.advance(0.5f);
    });
    if (rig_.manager->currentTag != UiTag::Building) return fail("the tap opened no building panel");
    step("the guide mission's goal reached (1089)", [] { GuideStepsRig::refreshed(kFirstMission, 1); });
    step("the guide mission's claim", [] { MissionManager::GetAward(kFirstMission); });
    step("its answer (1090)", [] {
      GuideStepsRig::claimed(kFirstMission);
      std::printf("   mission 2001 %s\n", stateName(kFirstMission));
    });
    step("the next guide mission brought (1089)", [this] {
      GuideStepsRig::refreshed(kNextMission);
      guide_demo_support::GuideTrace::printLive(*rig_.engine, kNextMission);
    });
    if (rig_.liveTriggers(kNextMission).empty()) return fail("the next guide mission has no live trigger");
    step("back on the main screen", [this] {
      rig_.manager->Enter(UiTag::MainScreen);
      rig_.advance(0.5f);
    });
    step("3 s later", [this] { rig_.advance(3.0f); });
    step("4 s later", [this] { rig_.advance(4.0f); });
    return rules();
  }

 private:
  // The movie from its first scene to its end, sampled every 0.1 s of game time.
  bool movie() {
    std::printf("== the movie\n");
    Corvane::Trigger::ActionFactory::Create(ShowMovie::kTag)->action();
    MovieBehavior* movie = MovieBehavior::Instance();
    if (!movie) return false;
    std::string scene, caption;
    const plat::GameObject* fade = nullptr;
    for (int i = 0; i <= kMovieSteps && !finished_; ++i) {
      const std::string at = std::to_string(i / 10) + "." + std::to_string(i % 10) + " s";
      const plat::GameObject* sceneObject = movie->m_curScene.get();
      const std::string nowScene = sceneObject ? sceneObject->name() : std::string();
      if (nowScene != scene && !nowScene.empty()) std::printf("   %s scene %s\n", at.c_str(), nowScene.c_str());
      scene = nowScene;
      const std::string nowCaption = rig_.model().CaptionProperty.get();
      if (nowCaption != caption && !nowCaption.empty()) std::printf("   %s caption %s\n", at.c_str(), nowCaption.c_str());
      caption = nowCaption;
      const plat::GameObject* nowFade = rig_.h.engine().Find("fade");
      if (nowFade && nowFade != fade) {
        const auto* effect = nowFade->GetComponent<Corvane::Effect::CameraFade>();
        const bool toBlack = effect && effect->m_TargetScreenOverlayColor.a > 0.5f;
        std::printf("   %s fade %s\n", at.c_str(), toBlack ? "to black" : "from black");
      }
      fade = nowFade;
      rig_.advance(kStep);
    }
    return finished_;
  }

  bool rules() {
    std::printf("== the map-war rule guide\n");
    rig_.manager->popGuide(UiTag::SLGGuide, 0, 0);
    rig_.frame();
    plat::GameObject* guide = rig_.manager->GuideUI.get();
    SLGGuide_View* view = guide ? guide->GetComponent<SLGGuide_View>() : nullptr;
    if (!view) return fail("the rule guide did not open");
    std::string pages = std::to_string(view->m_model->PageProperty.get());
    for (int i = 0; i < 12; ++i) {
      view->m_model->NextClick();
      pages += " " + std::to_string(view->m_model->PageProperty.get());
    }
    std::printf("   pages %s\n", pages.c_str());
    return true;
  }

  static const char* stateName(std::int16_t sid) {
    const auto* held = Player::player->Missions()->find(sid);
    if (!held || !*held) return "not held";
    switch ((*held)->State()) {
      case Mission::MissionState::notFinish: return "under way";
      case Mission::MissionState::finished: return "finished";
      case Mission::MissionState::havemission: return "held";
      case Mission::MissionState::gotAward: return "claimed";
    }
    return "?";
  }
  void step(const char* title, const std::function<void()>& action) {
    trace_.step(title, action, rig_.requests, rig_.manager);
  }
  void movieFinished() {
    finished_ = true;
    std::printf("   E_MovieFinished: the sign-in box's cue\n");
  }
  static bool fail(const char* why) {
    std::fprintf(stderr, "guide_demo: %s\n", why);
    return false;
  }

  GuideStepsRig rig_;
  guide_demo_support::GuideTrace trace_;
  bool finished_ = false;
};

}  // namespace

int main() {
  const std::optional<std::string> file = guide_demo_support::packageTriggers();
  if (!file) {
    std::fprintf(stderr, "guide_demo: the package has no \"triggers\"\n");
    return 1;
  }
  {
    GuideDemo demo(*file);
    if (!demo.run()) return 1;
  }
  std::printf("guide_demo: done\n");
  return 0;
}
