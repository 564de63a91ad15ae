// The colonize screens' road against the stand-in game server on loopback, over the
// colonize universe: the login (3000 -> 1001) holding the defending station 11 with two
// refineries, the spare station 12 and three hulks; "universe"'s panel manager on its
// first panel; the main screen's way to the planet (GoToPlanet, the planet's fade, then
// its loginColonialShip) opening the colonize ship screen (9) over the defender in
// orbit amid its hulks, printing its name, level and refinery rows; the defender
// changed from the screen's change list (3012/17 -> 1158, the orbit model swapped);
// collect all (3010/12 -> 1101 per refinery); the hulks (3012/13 -> 1111), each mined
// by a dredger ("hulks n/N"), then the chat lines; then the colonize factory (33): a
// station produced (3012/16 -> 1137, its timer's end 3009/31 -> 1138, 1142), upgraded
// (3012/8 -> 1075, its row each second, 3009/21 -> 1077), renamed (3012/25 -> 1366) and
// destroyed (3012/19 -> 1141, whose E_Colonize_Delete the factory answers by taking the
// station off its list). The main screen is a probe panel marked ready; the home scene
// is its planet alone. Every request is printed as "main/sub" with its bytes, every
// reply by its id with its bytes. The timers run on the fake clock and the demo waits
// on applied answers, never on time: two runs print the same. Exits 0 when every step
// was answered.
//
//   colonize_screens_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseWiring.h"
#include "base/refinery/RefineryScene.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/scene/SceneReference.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimerClock.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/main/MainScreen_View.h"
#include "hub/scene/PlanetBehaviour.h"
#include "platform/phys/Collider.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "strategy/colonize/ColonizeFactory_View.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/ColonizeShipScene.h"
#include "strategy/colonize/ColonizeShip_View.h"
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
using Corvane::UI::UiTag;

constexpr int kMostFrames = 600;
constexpr int kMostSeconds = 10;

// The panel manager with a stand-in of the main screen and the package's colonize
// screens; the universe's tables beside the player's; the base and colonize services;
// the home orbit's ship, as the home scene would put it there.
struct ScreensRig : testing_support::UiRig {
  ScreensRig() {
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* panel : {"MainScreen", "POP_StepUpProduction"}) addProbePanel(panel, "Probe_View");
    auto tables = testing_support::playerSampleTables();
    ColonizeUniverse::AddRows(*tables);
    SampleFactoryComponent::setTables(tables);
    GeneralManager::ResetForTests();
    InstallBase();
    InstallColonize();
    GeneralManager::InitManager();
    ColonizeShipScene& scene = ColonizeShipScene::hooks();
    scene.orbitShip = [this] { return orbit.get(); };
    scene.replaceColonialShip = [this](const std::shared_ptr<ColonizeStation>& s) { return putInOrbit(s); };
    start();
    setTimerClock([this] { return static_cast<float>(h.clock().monotonic().count() / 1e9); });
    startManager();
    makeHomePlanet();
  }
  ~ScreensRig() {
    MainScreen_View::Ready(false);
    ColonizeShipScene::hooks() = ColonizeShipScene{};
    ColonizeShipBehaviour::current = {};
    stop();
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
    GeneralManager::ResetForTests();
  }

  // The station's ship in orbit amid the player's hulks, the model in focus.
  ColonizeShipBehaviour* putInOrbit(const std::shared_ptr<ColonizeStation>& s) {
    if (!s) return nullptr;
    plat::GameObject& object = h.engine().CreateObject("colonizeShip");
    auto& ship = object.AddComponent<ColonizeShipBehaviour>();
    ship.colonizeStation = s;
    for (const SpaceHulk& held : Player::player->DebrisList) {
      plat::GameObject& hulk = h.engine().CreateObject("hulk", &object);
      auto& debris = hulk.AddComponent<DebrisBehaviour>();
      debris.isMove = false;
      debris.beLock = true;
      debris.hulk = held;
      ship.debrisList.emplace_back(&hulk);
    }
    orbit = plat::Ref<ColonizeShipBehaviour>(&ship);
    ColonizeShipBehaviour::current = orbit;
    return &ship;
  }

  // The home scene's planet, "homeworld" under the registered "HomeScene".
  void makeHomePlanet() {
    plat::GameObject& home = h.engine().CreateObject("HomeScene");
    plat::GameObject& world = h.engine().CreateObject("homeworld", &home);
    world.AddComponent<plat::phys::SphereCollider>();
    planet = plat::Ref<PlanetBehaviour>(&world.AddComponent<PlanetBehaviour>());
    auto& references = h.engine().CreateObject("SceneReference").AddComponent<SceneReference>();
    references.references.emplace_back(&home);
    references.Init();
  }

  plat::Ref<ColonizeShipBehaviour> orbit;
  plat::Ref<PlanetBehaviour> planet;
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
    // The planet keeps the defender's ship in orbit; the main screen flies the camera
    // there, and the planet logs the ship in when the fade has ended.
    PlanetBehaviour* planet = rig_.planet.get();
    if (!planet) return fail("no home planet");
    planet->playerColonialShip =
        plat::Ref<ColonizeShipBehaviour>(rig_.putInOrbit(Player::player->getColonizeStationByState(Player::CS_DEFEND_HOME)));
    MainScreen_View::Ready(true);
    MainScreen_Model::GoToPlanet(false, false);
    if (!settleUntilAdvanced([this] { return rig_.manager->currentTag == UiTag::ColonizeShip; })) {
      return fail("the planet did not open the colonize ship screen");
    }
    std::printf("current panel %s, in orbit: station %d\n", currentPanel().c_str(), shownUid());
    ColonizeShip_Model* ship = shipScreen();
    if (!ship) return fail("the colonize ship screen did not open");
    printShipScreen(*ship);

    std::printf("== the defender changed\n");
    if (!chooseShip(*ship, ColonizeUniverse::kSpare)) return fail("the spare station is not in the change list");
    if (!settleUntil([] { return station(ColonizeUniverse::kSpare)->InDefendHome(); })) return fail("no new defender");
    settle();
    std::printf("in orbit: station %d\n", shownUid());
    printShipScreen(*ship);
    printStations();

    std::printf("== collect all\n");
    ship->CollectAllRes();
    settle();
    printResources();

    std::printf("== the hulks\n");
    std::vector<std::string> chat;
    Messenger::Subscription heardChat(Messenger::AddListener(
        EGameEvent::E_AddMsg, Listener<std::string, std::string>(this, "chat", [&chat](const auto& icon, const auto& text) {
          chat.push_back(icon + " " + text);
        })));
    ship->CollectHulks();
    settle();
    std::printf("hulks %s\n", ship->CollectPercentLabelProperty.get().c_str());
    while (mineHulk()) {
      settle();
      std::printf("hulks %s\n", ship->CollectPercentLabelProperty.get().c_str());
    }
    for (const auto& line : chat) std::printf("chat: %s\n", line.c_str());
    printResources();

    std::printf("== the factory: produce\n");
    rig_.manager->Enter(UiTag::ColonizeFactory);
    settle();
    std::printf("current panel %s\n", currentPanel().c_str());
    ColonizeFactory_Model* factory = factoryScreen();
    if (!factory) return fail("the colonize factory did not open");
    printFactory(*factory);
    ColonizeManager::SendProduceColonize(ColonizeUniverse::kLevel1);
    constexpr std::int32_t made = ColonizeScript::kFirstProduced;
    if (!countdown([] { return station(made) != nullptr; }, [this] { printStations(); })) {
      return fail("no station was produced");
    }
    printFactory(*factory);

    std::printf("== upgrade the new station\n");
    ColonizeManager::sendUpgarde(made);
    auto printRow = [this] {
      if (ColonizeFactory_Model* f = factoryScreen()) printFactoryRow(*f, made);
    };
    if (!countdown([] { return station(made) && station(made)->level == 2; }, printRow)) {
      return fail("the upgrade did not end");
    }
    printRow();

    std::printf("== rename\n");
    ColonizeManager::SendChangeName(made, "Ark");
    if (!settleUntil([] { return station(made)->m_customName == "Ark"; })) return fail("the rename was not applied");
    printRow();

    std::printf("== destroy\n");
    ColonizeManager::SendDelete(made);
    if (!settleUntil([this] { return factoryScreen() && !factoryScreen()->getOwnListButton(made); })) {
      return fail("the factory kept the destroyed station");
    }
    std::printf("destroyed: E_Colonize_Delete heard, off the factory's list\n");
    printFactory(*factoryScreen());
    printResources();
    return 0;
  }

 private:
  static std::shared_ptr<ColonizeStation> station(std::int32_t uid) {
    return Player::player ? Player::player->getColonizeStationByUID(uid) : nullptr;
  }

  ColonizeShip_Model* shipScreen() {
    auto* view = rig_.panelComponent<ColonizeShip_View>(UiTag::ColonizeShip);
    return view ? view->m_model.get() : nullptr;
  }
  ColonizeFactory_Model* factoryScreen() {
    auto* view = rig_.panelComponent<ColonizeFactory_View>(UiTag::ColonizeFactory);
    return view ? view->model.get() : nullptr;
  }
  std::int32_t shownUid() const {
    const ColonizeShipBehaviour* ship = rig_.orbit.get();
    return ship && ship->colonizeStation ? ship->colonizeStation->uid : 0;
  }

  // The player's choice of the station's row in the change list.
  static bool chooseShip(ColonizeShip_Model& ship, std::int32_t uid) {
    const auto rows = ship.ColonShipList.items();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]->shipUID != uid) continue;
      ship.ColonShipList.SelectItem(static_cast<int>(i));
      return true;
    }
    return false;
  }

  // One hulk around the focused ship mined to nothing, as a dredger reports it.
  bool mineHulk() {
    ColonizeShipBehaviour* ship = ColonizeShipBehaviour::current.get();
    if (!ship || ship->debrisList.empty() || !RefineryScene::hooks().collectHulk) return false;
    plat::GameObject* object = ship->debrisList.front().get();
    DebrisBehaviour* hulk = object ? object->GetComponent<DebrisBehaviour>() : nullptr;
    if (!hulk) return false;
    RefineryScene::hooks().collectHulk(*hulk);
    Messenger::Broadcast(EGameEvent::E_CollectedHulk);
    rig_.h.engine().DestroyImmediate(*object);
    return true;
  }

  static void printShipScreen(ColonizeShip_Model& ship) {
    std::printf("ship screen: name \"%s\" level \"%s\"\n", ship.ColonizeShipNameProperty.get().c_str(),
                ship.ShipLevelProperty.get().c_str());
    for (const auto& row : ship.refineList.items()) {
      std::printf("refinery row: icon %s cap \"%s\" speed \"%s\"\n", row->IconProperty.get().c_str(),
                  row->CapTextProperty.get().c_str(), row->SpeedTextProperty.get().c_str());
    }
    std::printf("change list:");
    for (const auto& row : ship.ColonShipList.items()) std::printf(" %d", row->shipUID);
    std::printf("\n");
  }
  static void printFactoryRow(ColonizeFactory_Model& factory, std::int32_t uid) {
    auto row = factory.getOwnListButton(uid);
    if (!row) {
      std::printf("factory row %d: none\n", uid);
      return;
    }
    std::printf("factory row %d: \"%s\" level %d state \"%s\" info \"%s\" sign %s\n", uid, row->NameProperty.get().c_str(),
                row->LevelProperty.get(), row->StateLabelProperty.get().c_str(), row->InfoProperty.get().c_str(),
                row->SignIconProperty.get().c_str());
  }
  static void printFactory(ColonizeFactory_Model& factory) {
    std::printf("factory list:");
    for (const auto& row : factory.ColonShipList.items()) std::printf(" %d", row->shipUID);
    std::printf("\n");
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
  // A tenth of a second of the fake clock at a time, up to ten seconds, until the condition holds.
  template <class Done>
  bool settleUntilAdvanced(const Done& done) {
    for (int tenth = 0; tenth < 10 * kMostSeconds && !done(); ++tenth) {
      rig_.advance(0.1f);
      settle();
    }
    return done();
  }
  // A second of the fake clock at a time, printing after each, until the condition holds.
  bool countdown(const std::function<bool()>& done, const std::function<void()>& print) {
    settle();
    for (int second = 1; second <= kMostSeconds; ++second) {
      if (done()) return true;
      rig_.advance(1.0f);
      settle();
      std::printf("%d s:\n", second);
      print();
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
