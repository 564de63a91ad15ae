// A new player's first guide steps on a headless "universe" on the fake clocks, with the
// sample package's "triggers", logged in to the stand-in game server on loopback as a new
// player (3000 -> 1001: no role name, the opening mission 10 and the guide missions 2001
// and 2025 held): the role panel open and waiting, the intro movie played through (each
// scene, caption and fade with its time on the game clock) to E_MovieFinished, at which
// the role panel shows its sign-in box; then the panel manager starts (the triggers'
// load), the main screen's talk, the hand on the station, the tap and the panel switch;
// the server's push of the guide mission at its goal (1089), the mission's claim (3016/1,
// answered 1090 and 1089 bringing 2025), whose triggers go live and show their caption;
// then the map-war rule guide paged through. Each overlay change is printed as its bound
// values, each firing with its trigger, event, conditions and actions, each request as
// "MAIN/SUB" and each reply by its id as it travels. The network steps wait on their
// applied answers, never on time: two runs print the same. Exits 0 when every step came.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "login/role/CharacterPortraits.h"
#include "login/role/Login_View.h"
#include "guide/movie/MovieBehavior.h"
#include "guide/rules/SLGGuide_View.h"
#include "guide/trigger/ShowMovie.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/guide/GuideStepsRig.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LoopbackGameClient.h"
#include "tests/support/MissionScript.h"
#include "tests/support/MissionWire.h"
#include "tests/support/ScriptPayloads.h"
#include "tools/GuideDemoTrace.h"
#include "tools/ToolHelp.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/scene/CameraFade.h"

namespace {

using Corvane::UI::UiTag;
using guide_steps::GuideStepsRig;
using guide_steps::kFirstMission;
using guide_steps::kNextMission;
using testing_support::FakeGameServer;
using testing_support::LoopbackGameClient;

constexpr float kStep = 0.1f;
// The movie runs about 80 s of game time; past this it has stalled.
constexpr int kMovieSteps = 2000;

// A new player: no role name yet, the opening mission held, both guide missions held and
// neither begun.
testing_support::SnapshotValues newPlayer() {
  testing_support::SnapshotValues s;
  s.userId = testing_support::MissionScript::kUserId;
  s.roleName.clear();
  s.missions = {Login_View::kOpeningMissionRow, kFirstMission, kNextMission};
  s.missionValues = {{Login_View::kOpeningMissionRow, 0}, {kFirstMission, 0}, {kNextMission, 0}};
  return s;
}

// The package's portrait rows, which the role panel lists.
std::shared_ptr<const SampleContext<CharacterPortrait>> packagePortraits() {
  SampleFactory tables(TableSettings{}, [](std::string_view name) {
    return guide_steps::readWholeFile(guide_steps::packageFolder() / (std::string(name) + ".xml"));
  });
  return std::make_shared<SampleContext<CharacterPortrait>>(
      tables.LoadTable<CharacterPortrait>("sample.character.xml", false));
}

class GuideDemo {
 public:
  explicit GuideDemo(const std::string& file) : rig_(file) {
    SLGGuide_View::Register();
    if (!plat::ui::TemplateRegistry::Has("Login_View")) Login_View::Register();
    CharacterPortraits::SetTable(packagePortraits());
    testing_support::MissionScript::installTour(server_);
    Messenger::AddListener(EGameEvent::E_MovieFinished, this, &GuideDemo::movieFinished);
  }
  ~GuideDemo() {
    Messenger::RemoveListener(EGameEvent::E_MovieFinished, this, &GuideDemo::movieFinished);
    client_.reset();
    CharacterPortraits::SetTable(nullptr);
  }

  bool run() {
    if (!login()) return fail("the login did not finish");
    if (!openRolePanel()) return fail("the role panel did not open");
    if (!movie()) return fail("the movie did not finish");
    if (!signInBox()) return fail("the role panel showed no sign-in box");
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
    bool answered = true;
    step("the guide mission's goal reached (1089 pushed)", [this, &answered] {
      server_.push({testing_support::framedPayload(
          mission_wire::reply(1089, mission_wire::refresh({{.sid = kFirstMission, .value = 1, .resType = 3}})))});
      answered = settle(1);
    });
    if (!answered) return fail("the push of the guide mission at its goal did not come");
    step("the guide mission's claim (1090, 1089, the level-up 1049 and 1234)", [this, &answered] {
      MissionManager::GetAward(kFirstMission);
      answered = settle(4);
    });
    if (!answered) return fail("the claim's answers did not come");
    std::printf("   mission 2001 %s\n", stateName(kFirstMission));
    guide_demo_support::GuideTrace::printLive(*rig_.engine, kNextMission);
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
  // Connected to the stand-in game server, every request sent through the connection,
  // the snapshot read into the player.
  bool login() {
    std::printf("== the login\n");
    client_ = std::make_unique<LoopbackGameClient>(
        std::chrono::seconds(10),
        [this](const std::vector<std::uint8_t>& bytes, std::int16_t, std::int32_t) {
          rig_.requests.push_back(LoopbackGameClient::idsOf(bytes));
        },
        [this](std::int16_t id, Corvane::Net::ByteBuffer&) {
          if (id != FakeGameServer::kPlayerLoginRsp) replies_.push_back(std::to_string(id));
        });
    if (!client_->connect(server_.address()) || !client_->logIn()) return false;
    std::printf("   reply 1001: missions 10 %s, 2001 %s, 2025 %s\n", stateName(Login_View::kOpeningMissionRow),
                stateName(kFirstMission), stateName(kNextMission));
    return true;
  }

  // Frames until every request is out and answered and `count` replies were applied.
  bool settle(std::size_t count) {
    return client_->settleUntil(server_, [this] { rig_.frame(); }, [&] { return replies_.size() >= count; });
  }

  // The new player's role panel, from the package's template, its sign-in box not yet shown.
  bool openRolePanel() {
    std::printf("== the role panel\n");
    auto pattern = ResourcesLoader::load("Login");
    if (!pattern) return false;
    plat::GameObject& panel = rig_.ui.show(*pattern);
    role_ = plat::Ref<Login_View>(panel.GetComponentIfAny<Login_View>());
    if (!role_ || !role_->m_model) return false;
    role_->show({});
    rig_.frame();
    std::printf("   sign-in box %s\n", role_->m_model->IsStart() ? "hidden" : "shown");
    return true;
  }

  // The role panel after the movie: its sign-in box with the portrait it starts on; the
  // panel then closes (naming the role is not this demo's road).
  bool signInBox() {
    Login_View* role = role_.get();
    if (!role || !role->m_model || role->m_model->IsStart()) return false;
    const Login_Model& m = *role->m_model;
    const plat::ui::Label* name = role->m_characterName.get();
    std::printf("   sign-in box shown: portrait %d \"%s\", gender %d\n", m.m_selHeadID,
                name ? name->text.c_str() : "", m.Gender());
    rig_.h.engine().DestroyImmediate(role->gameObject());
    return true;
  }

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
        const auto* effect = nowFade->GetComponentIfAny<Corvane::Effect::CameraFade>();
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
    SLGGuide_View* view = guide ? guide->GetComponentIfAny<SLGGuide_View>() : nullptr;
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
    trace_.step(title, action, rig_.requests, rig_.manager, &replies_);
  }
  void movieFinished() {
    finished_ = true;
    std::printf("   E_MovieFinished\n");
  }
  static bool fail(const char* why) {
    std::fprintf(stderr, "guide_demo: %s\n", why);
    return false;
  }

  GuideStepsRig rig_;
  FakeGameServer server_{newPlayer()};
  std::unique_ptr<LoopbackGameClient> client_;
  std::vector<std::string> replies_;
  plat::Ref<Login_View> role_;
  guide_demo_support::GuideTrace trace_;
  bool finished_ = false;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: guide_demo\n"
    "A new player's first guide steps on loopback: the intro movie, the talk, the hand, the\n"
    "building panel, the guide mission's claim, the next mission, the map-war rule guide; each\n"
    "overlay change as its bound values. The same on every run; ends \"guide_demo: done\".\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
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
