// The colonize screens' road against the stand-in game server on loopback, over the
// colonize universe: the login (3000 -> 1001) holding the defending station 11 with two
// refineries, the spare station 12 and three hulks; "universe"'s panel manager on its
// first panel; the way to the colonize ship screen (Enter with [upgrade, showUpPanel]);
// the defender changed (3012/17 -> 1158); collect all (3010/12 -> 1101 per refinery);
// the hulks (3012/13 -> 1111); then the factory's road: a station produced (3012/16 ->
// 1137, its timer's end 3009/31 -> 1138, 1142), upgraded (3012/8 -> 1075, its timer each
// second, 3009/21 -> 1077), renamed (3012/25 -> 1366) and destroyed (3012/19 -> 1141,
// whose E_Colonize_Delete the factory screen answers by taking the station off the list).
// The two screens stand as probe panels until they land. Every request is printed as
// "main/sub" with its bytes, every reply by its id with its bytes. The timers run on the
// fake clock and the demo waits on applied answers, never on time: two runs print the
// same. Exits 0 when every step was answered.
//
//   colonize_screens_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "base/BaseWiring.h"
#include "base/refinery/RefineManager.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimerClock.h"
#include "fleet/defend/DefendManager.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/support/ColonizeScript.h"
#include "tests/support/ColonizeUniverse.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/ProbeView.h"
#include "tests/support/UiRig.h"
#include "tools/DemoGameClient.h"
#include "ui/shell/UiTag.h"

namespace {

using testing_support::ColonizeScript;
using testing_support::ColonizeUniverse;
using testing_support::FakeGameServer;

constexpr int kMostFrames = 600;
constexpr int kMostSeconds = 10;

// The panel manager with stand-ins of the main screen and the two colonize screens;
// the universe's tables beside the player's; the base and colonize services.
struct ScreensRig : testing_support::UiRig {
  ScreensRig() {
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* panel : {"MainScreen", "ColonizeShip", "ColonizeFactory"}) addProbePanel(panel, "Probe_View");
    auto tables = testing_support::playerSampleTables();
    ColonizeUniverse::AddRows(*tables);
    SampleFactoryComponent::setTables(tables);
    GeneralManager::ResetForTests();
    InstallBase();
    InstallColonize();
    GeneralManager::InitManager();
    start();
    setTimerClock([this] { return static_cast<float>(h.clock().monotonic().count() / 1e9); });
    startManager();
  }
  ~ScreensRig() {
    stop();
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
    GeneralManager::ResetForTests();
  }
};

class ColonizeScreensDemo {
 public:
  explicit ColonizeScreensDemo(std::chrono::milliseconds wait)
      : server_(ColonizeUniverse::Snapshot()), client_(wait, true) {
    script_.install(server_);
  }

  int run() {
    std::printf("== login\n");
    if (!client_.login(server_, "colonize_screens_demo")) return fail("the login was not applied");
    printStations();

    std::printf("== \"universe\", the planet, the colonize ship screen\n");
    std::printf("panel manager up, current panel %s\n", currentPanel().c_str());
    rig_.manager->Enter(Corvane::UI::UiTag::ColonizeShip, {true, false});
    settle();
    std::printf("current panel %s (a stand-in until the screen lands)\n", currentPanel().c_str());

    std::printf("== the defender changed\n");
    DefendManager::SendChangeColonize(ColonizeUniverse::kSpare, true);
    if (!settleUntil([] { return station(ColonizeUniverse::kSpare)->InDefendHome(); })) return fail("no new defender");
    printStations();

    std::printf("== collect all\n");
    auto home = station(ColonizeUniverse::kDefender);
    for (const auto& refinery : home->buildings.values()) RefineManager::SendCollect(home->uid, *refinery);
    settle();
    printResources();

    std::printf("== the hulks\n");
    ColonizeManager::sendCollectSpaceHulk();
    settle();
    printResources();

    std::printf("== the factory: produce\n");
    rig_.manager->Enter(Corvane::UI::UiTag::ColonizeFactory);
    settle();
    std::printf("current panel %s (a stand-in until the screen lands)\n", currentPanel().c_str());
    ColonizeManager::SendProduceColonize(ColonizeUniverse::kLevel1);
    constexpr std::int32_t made = ColonizeScript::kFirstProduced;
    if (!countdown([] { return station(made) != nullptr; })) return fail("no station was produced");

    std::printf("== upgrade the new station\n");
    ColonizeManager::sendUpgarde(made);
    if (!countdown([] { return station(made) && station(made)->level == 2; })) return fail("the upgrade did not end");

    std::printf("== rename\n");
    ColonizeManager::SendChangeName(made, "Ark");
    if (!settleUntil([] { return station(made)->m_customName == "Ark"; })) return fail("the rename was not applied");
    printStations();

    std::printf("== destroy\n");
    // The factory screen takes the station off the list when it hears the destruction.
    int destroyed = 0;
    Messenger::Subscription heard(Messenger::AddListener(
        EGameEvent::E_Colonize_Delete, Listener<>(this, "destroyed", [&destroyed] { ++destroyed; })));
    ColonizeManager::SendDelete(made);
    if (!settleUntil([&destroyed] { return destroyed == 1; })) return fail("the destruction was not answered");
    std::printf("destroyed: E_Colonize_Delete heard\n");
    printResources();
    return 0;
  }

 private:
  static std::shared_ptr<ColonizeStation> station(std::int32_t uid) {
    return Player::player ? Player::player->getColonizeStationByUID(uid) : nullptr;
  }

  static void printStations() {
    for (const auto& s : Player::player->ColonizeStationList()) {
      std::printf("station %d \"%s\" level %d state %d refineries %zu%s\n", s->uid, s->GetName().c_str(), s->level,
                  static_cast<int>(s->state), s->buildings.size(),
                  s->colonizeUpgradeEvent ? " upgrading" : "");
    }
    std::printf("hulks %zu\n", Player::player->DebrisList.size());
  }
  static void printResources() {
    const Player& p = *Player::player;
    std::printf("metal %d crystal %d coin %d\n", p.Metal(), p.Crystal(), p.Coin());
  }

  int fail(const char* why) {
    std::printf("FAILED: %s\n", why);
    for (const auto& line : rig_.log.lines()) {
      std::fprintf(stderr, "[%s] %s\n", plat::logLevelName(line.level), line.text.c_str());
    }
    return 1;
  }

  std::string currentPanel() const { return Corvane::UI::UiTagName(rig_.manager->currentTag); }

  // Steps a frame, then until every request is out, answered and applied.
  void settle() { client_.settle(server_, [this] { rig_.frame(); }); }
  template <class Done>
  bool settleUntil(const Done& done) {
    return client_.settleUntil(server_, [this] { rig_.frame(); }, done, kMostFrames);
  }
  // A second of the fake clock at a time, printing the stations, until the condition holds.
  bool countdown(const std::function<bool()>& done) {
    settle();
    for (int second = 1; second <= kMostSeconds; ++second) {
      if (done()) return true;
      rig_.advance(1.0f);
      settle();
      std::printf("%d s:\n", second);
      printStations();
    }
    return done();
  }

  // Declared first: the rig's statics and the fake clock outlive the client and server.
  ScreensRig rig_;
  ColonizeScript script_;
  FakeGameServer server_;
  demo_support::DemoGameClient client_;
};

}  // namespace

int main(int argc, char** argv) {
  const auto wait = demo_support::WaitArgument(argc, argv, "colonize_screens_demo");
  if (!wait) return 2;
  ColonizeScreensDemo demo(*wait);
  return demo.run();
}
