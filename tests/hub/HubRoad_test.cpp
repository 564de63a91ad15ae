// The whole road into the hub against the stand-in servers on a fake clock:
// the first show, the pushes after "entered", the level-up pop-up and the
// announcement behind it, the main job's stay in "universe" and its solo wait counter;
// a new player's intro movie on the role panel.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/HubRun.h"
#include "app/HubWiring.h"
#include "guide/movie/MovieBehavior.h"
#include "guide/overlay/Help_View.h"
#include "guide/trigger/TriggerManager.h"
#include "hub/main/MainScreen_View.h"
#include "hub/main/MainViewManager.h"
#include "hub/popups/UpgradePopup_View.h"
#include "login/LoginWiring.h"
#include "login/road/LoginRoad.h"
#include "login/road/SelfSignInHost.h"
#include "login/role/Login_View.h"
#include "net/GameTcpClient.h"
#include "net/pump/Client.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Localization.h"
#include "player/match3v3/SoloManager.h"
#include "player/match3v3/Timer.h"
#include "ui/shell/UIManager.h"
#include "tests/hub/HubRoadRig.h"
#include "tests/login/RoadDriver.h"
#include "tests/support/AuthoredTriggers.h"
#include "tests/support/FakeCertifyServer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MissionScript.h"
#include "tests/support/RoleScript.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::FakeGameServer;

// The word stands in the text on its own (not inside a longer name).
bool holdsWord(const std::string& text, const std::string& word) {
  auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || !nameChar(text[at - 1])) && (end == text.size() || !nameChar(text[end]))) return true;
  }
  return false;
}

using hub_testing::HubRoad;

TEST(HubRoad, LevelUpShowsOnceReadyAndClosingItShowsTheAnnouncement) {
  HubRoad r;
  ASSERT_TRUE(r.started);
  const bool finished = r.runUntil([&] { return r.road->finished(); });
  if (!finished) {
    for (const auto& line : r.log.lines()) std::fprintf(stderr, "%d %s\n", static_cast<int>(line.level), line.text.c_str());
  }
  ASSERT_TRUE(finished);
  ASSERT_TRUE(HubRun::MainScreenFirst());
  ASSERT_TRUE(r.runUntil([&] { return r.game.count(FakeGameServer::kSystemSetting, FakeGameServer::kClientEntered) > 0; }));
  MainViewManager* views = MainViewManager::Find();
  ASSERT_NE(views, nullptr);
  const bool shownOne = r.runUntil([&] { return !views->shownKinds.empty(); });
  if (!shownOne) {
    for (const auto& line : r.log.lines()) {
      if (line.level != plat::LogLevel::Log) std::fprintf(stderr, "%d %s\n", static_cast<int>(line.level), line.text.c_str());
    }
    std::fprintf(stderr, "queue %zu ready %d\n", views->mainViewPopUps.size(), MainScreen_View::Ready());
  }
  ASSERT_TRUE(shownOne);
  EXPECT_TRUE(MainScreen_View::Ready());
  EXPECT_EQ(views->shownKinds, (std::vector<std::int32_t>{MainViewManager::Type_Upgrade}));
  plat::GameObject* popup = r.road->engine().Find("POP_Upgrade(Clone)");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(views->mainViewPopUps, (std::vector<std::int32_t>{MainViewManager::Type_Announce}));
  r.runUntil([] { return false; }, 45);  // past the close button's first second
  popup->GetComponent<POP_Upgrade_View>()->close();
  ASSERT_TRUE(r.runUntil([&] { return views->shownKinds.size() == 2; }, 60));
  EXPECT_EQ(views->shownKinds.back(), MainViewManager::Type_Announce);
  EXPECT_NE(r.road->engine().Find("POP_Announce(Clone)"), nullptr);
  const auto texts = HubRun::Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "role name: Kai"), texts.end());
  // The landed screens' printed texts hold no key that the package's language file lacks.
  std::vector<std::string> printed = r.road->openPanelTexts();
  printed.insert(printed.end(), texts.begin(), texts.end());
  for (const std::string& key : plat::ui::Localization::MissingKeys()) {
    if (key.empty()) continue;
    for (const std::string& text : printed) {
      if (holdsWord(text, key)) ADD_FAILURE() << "\"" << text << "\" shows the key " << key << " without its text";
    }
  }
  EXPECT_EQ(r.log.count(plat::LogLevel::Warning, "Binding path not found"), 0);
  for (const auto& line : r.log.lines()) {
    // A good run warns of nothing: unset telemetry hosts are the default, not a fault.
    if (line.level == plat::LogLevel::Warning) ADD_FAILURE() << line.text;
    if (line.level == plat::LogLevel::Error) ADD_FAILURE() << line.text;
  }
}

TEST(HubRoad, StayKeepsTheClientInUniverseAcrossHeartbeats) {
  HubRoad r;
  ASSERT_TRUE(r.started);
  std::FILE* out = std::tmpfile();
  const int status = HubRun::RunJob(*r.road, 75.0, true, [&] { r.pace(); }, out);
  std::fclose(out);
  EXPECT_EQ(status, 0);
  EXPECT_GE(r.road->engine().time().realtimeSinceStartup(), 75.0f);
  EXPECT_GE(r.game.count(FakeGameServer::kPing), 2u) << "two heartbeat periods passed";
  EXPECT_TRUE(HubRun::MainScreenFirst()) << "still in universe on the main screen";
}

TEST(HubRoad, TheMainJobCountsTheSoloWaitInUniverse) {
  HubRoad r(true);
  ASSERT_TRUE(r.started);
  const Corvane::Net::Client* pump = Corvane::Net::Client::Instance();
  ASSERT_NE(pump, nullptr);
  EXPECT_EQ(pump->gameObject().GetComponents<Timer>().size(), 1u) << "one counter, on the boot object";
  ASSERT_TRUE(r.runUntil([&] { return r.road->finished(); }));
  SoloManager::waitTimer = 0;
  SoloManager::startTime = true;
  r.runUntil([] { return false; }, 62);  // 2.07 s at 30 frames a second
  SoloManager::startTime = false;
  EXPECT_EQ(SoloManager::waitTimer, 2);
  r.runUntil([] { return false; }, 60);
  EXPECT_EQ(SoloManager::waitTimer, 2) << "nothing counted while matching is not timed";
  SoloManager::waitTimer = 0;
}

// "universe" holds the guide: the trigger engine as the scene's singleton, the overlay,
// its paths found, as the panel manager's "HelpLayer", and the intro movie on the scene's root. A
// package without a triggers file starts with a note only; with the file but no guide
// mission in the snapshot nothing goes live and the movie never starts. Either way the
// panel manager starts at once.
TEST(HubRoad, UniverseHoldsTheGuideAndStartsWithoutGuideMissions) {
  for (const bool withFile : {false, true}) {
    SCOPED_TRACE(withFile ? "triggers file" : "no triggers file");
    HubRoad r;
    ASSERT_TRUE(r.started);
    if (withFile) r.folder.write("package/StreamingAssets/triggers", testing_support::authoredTriggers());
    ASSERT_TRUE(r.runUntil([&] { return r.road->finished(); }));
    EXPECT_TRUE(HubRun::MainScreenFirst());
    Corvane::Trigger::TriggerManager* engine = Corvane::Trigger::TriggerManager::Instance();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->gameObject().name(), "TriggerManager");
    EXPECT_EQ(engine->gameObject().parent(), nullptr);
    Help_View* overlay = Help_View::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->gameObject().parent(), &Corvane::UI::UIManager::Instance()->gameObject());
    EXPECT_EQ(overlay->gameObject().name(), "HelpLayer");
    EXPECT_TRUE(overlay->gameObject().activeInHierarchy());
    EXPECT_EQ(Corvane::UI::UIManager::Instance()->GetUIObject("HelpLayer"), &overlay->gameObject());
    EXPECT_NE(overlay->m_typeEffect.get(), nullptr);
    EXPECT_NE(overlay->m_viewPort_tl.get(), nullptr);
    EXPECT_NE(overlay->m_viewPort_br.get(), nullptr);
    EXPECT_NE(overlay->m_tipLabel.get(), nullptr);
    EXPECT_NE(overlay->tapTips.get(), nullptr);
    EXPECT_NE(overlay->NPCtalk.get(), nullptr);
    ASSERT_NE(overlay->m_gestureBehaviour.get(), nullptr);
    EXPECT_NE(overlay->m_gestureBehaviour->dragTween.get(), nullptr);
    MovieBehavior* movie = MovieBehavior::Instance();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->gameObject().parent(), nullptr);
    r.runUntil([] { return false; }, 90);
    EXPECT_FALSE(movie->playing());
    EXPECT_EQ(movie->m_sceneIndex, 0);
    EXPECT_FALSE(movie->m_otherObjs.has_value()) << "nothing of the station hidden";
    EXPECT_EQ(movie->m_curScene.get(), nullptr);
    if (withFile) {
      ASSERT_TRUE(engine->triggers.has_value());
      EXPECT_FALSE(engine->triggers->empty());
      for (const auto& trigger : *engine->triggers) EXPECT_FALSE(trigger->live()) << trigger->id;
    } else {
      EXPECT_FALSE(engine->triggers.has_value());
      EXPECT_EQ(r.log.count(plat::LogLevel::Log, "no triggers file"), 1);
    }
    for (const auto& line : r.log.lines()) {
      const bool guideLine = line.text.find("trigger") != std::string::npos || line.text.find("Help_View") != std::string::npos;
      if (line.level != plat::LogLevel::Log && guideLine) ADD_FAILURE() << line.text;
    }
  }
}

// A new player (no role name, the opening mission and the first guide mission held):
// the first panel is role creation, whose opening fires the guide's trigger that starts
// the intro movie. On the game clock its four scenes show in turn, each after the last
// one's captions (18, 10, 10 s) and a 2-s fade to black, the station's objects hidden
// meanwhile; after the fourth's 22 s a 3-s fade to black ends it, the objects come back
// and the role panel shows its sign-in box.
TEST(HubRoad, ANewPlayerSeesTheIntroMovieOnTheRolePanel) {
  using testing_support::MissionScript;
  testing_support::SnapshotValues player;
  MissionScript::addRecords(player, {MissionScript::kGuideMission});
  player.missionValues[MissionScript::kGuideMission] = 0;
  testing_support::RoleScript::newPlayer(player);
  HubRoad r(false, player);
  ASSERT_TRUE(r.started);
  r.folder.write("package/StreamingAssets/triggers", testing_support::authoredTriggers());
  ASSERT_TRUE(r.runUntil([&] { return r.road->finished(); }));
  ASSERT_EQ(Corvane::UI::UIManager::Instance()->currentTag, Corvane::UI::UiTag::Login);
  MovieBehavior* movie = MovieBehavior::Instance();
  ASSERT_NE(movie, nullptr);
  ASSERT_TRUE(r.runUntil([&] { return movie->playing(); }, 60)) << "the role panel's opening starts the movie";
  const plat::Time& time = r.road->engine().time();
  const float start = time.time();
  std::vector<std::pair<std::string, float>> scenes;
  bool hidden = true;
  const bool ended = r.runUntil(
      [&] {
        const plat::GameObject* shown = movie->m_curScene.get();
        if (shown && (scenes.empty() || scenes.back().first != shown->name())) {
          scenes.emplace_back(shown->name(), time.time() - start);
        }
        if (movie->playing()) hidden = hidden && movie->m_otherObjs.has_value();
        return !movie->playing();
      },
      3000);
  ASSERT_TRUE(ended) << "the movie ends";
  const float end = time.time() - start;
  const std::vector<std::pair<std::string, float>> expected = {
      {"Scene1", 0.0f}, {"Scene2", 20.0f}, {"Scene3", 32.0f}, {"Scene4", 44.0f}};
  ASSERT_EQ(scenes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(scenes[i].first, expected[i].first);
    EXPECT_NEAR(scenes[i].second, expected[i].second, 0.2f) << expected[i].first;
  }
  EXPECT_NEAR(end, 69.0f, 0.2f) << "the last scene's 22 s and a 3-s fade to black";
  EXPECT_TRUE(hidden) << "the station's objects hidden while it plays";
  for (const auto& object : *movie->m_otherObjs) {
    if (const plat::GameObject* back = object.get()) {
      EXPECT_TRUE(back->activeSelf()) << back->name();
    }
  }
  auto* role = Corvane::UI::UIManager::Instance()->GetView<Login_View>(Corvane::UI::UiTag::Login);
  ASSERT_NE(role, nullptr);
  ASSERT_TRUE(role->m_model);
  EXPECT_FALSE(role->m_model->IsStart()) << "the sign-in box shows";
  for (const auto& line : r.log.lines()) {
    const bool guideLine = line.text.find("movie") != std::string::npos ||
                           line.text.find("trigger") != std::string::npos ||
                           line.text.find("Login") != std::string::npos || line.text.find("Help_View") != std::string::npos;
    if (line.level != plat::LogLevel::Log && guideLine) ADD_FAILURE() << line.text;
  }
}

}  // namespace
