// The colonize screens' road against the stand-in game server on loopback, over the
// colonize universe: the login (3000 -> 1001) holding the defending station 11 with two
// refineries, the spare station 12, three hulks and two stores; "universe"'s panel
// manager on its first panel over the package's home scene; the main screen's way to
// the planet (GoToPlanet, the planet's fade, then its loginColonialShip putting the
// defender's model in orbit amid its hulks) opening the colonize ship screen (9),
// printing its name, level and refinery rows; the defender changed from the screen's
// change list to the spare station and back (3012/17 -> 1158, the orbit model swapped);
// collect all (3010/12 -> 1101 per refinery); the hulks (3012/13 -> 1111), mined by the
// refineries' dredgers one by one ("hulks n/N"), then the chat lines; then the colonize factory (33): a
// station produced in produce mode (3012/16 -> 1137, its timer's end 3009/31 -> 1138,
// 1142) and selected, upgraded from its upgrade panel (3012/8 -> 1075, its row each
// second, 3009/21 -> 1077), renamed in the rename pop-up (3012/25 -> 1366) and destroyed
// from its row's destroy dialog (3012/19 -> 1141, whose E_Colonize_Delete the factory
// answers by taking the selected station off its list). The main screen is the
// package's, ready once its first showing has settled. Every request is printed as "main/sub" with its bytes,
// every reply by its id with its bytes. The timers run on the fake clock and the demo
// waits on applied answers, never on time: two runs print the same. Exits 0 when every
// step was answered.
//
//   colonize_screens_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/BaseWiring.h"
#include "base/colonize/ColonizeBehaviorFactory.h"
#include "base/colonize/ColonizeOrbitChange.h"
#include "base/items/popups/ItemPopups.h"
#include "base/items/popups/POP_DestroyDialog.h"
#include "base/refinery/DredgerBehaviour.h"
#include "base/refinery/RefineBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "platform/phys/Rigidbody.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimerClock.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendEditComponents.h"
#include "hub/SceneWiring.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/main/MainScreen_View.h"
#include "hub/scene/PlanetBehaviour.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "scene/camera/CameraComponents.h"
#include "strategy/colonize/ColonizeFactory_View.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/ColonizeShipScene.h"
#include "strategy/colonize/ColonizeShip_View.h"
#include "strategy/colonize/InstallColonize.h"
#include "strategy/colonize/POP_ChangeColoNmae.h"
#include "tests/support/BaseFeatures.h"
#include "tests/support/ColonizeScript.h"
#include "tests/support/ColonizeUniverse.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"
#include "tools/DemoGameClient.h"
#include "tools/ToolHelp.h"
#include "ui/shell/UiTag.h"

namespace {

using testing_support::ColonizeScript;
using testing_support::ColonizeUniverse;
using testing_support::FakeGameServer;
using Corvane::UI::UiTag;

constexpr int kMostFrames = 600;
constexpr int kMostSeconds = 10;
constexpr int kMostMiningSeconds = 300;
constexpr float kDredgerDrag = 2.0f;
// Stores holding more than the universe's player has, so that the collects are taken.
constexpr std::int16_t kCrystalStore = 9106, kMetalStore = 9107;
constexpr std::int32_t kStoreCap = 20000;
constexpr const char* kShipModel = "colonizeShip_1";
constexpr const char* kRefineryModel = "DefendUnit";

// The panel manager with the package's main screen and colonize screens; the universe's tables beside the player's; the base and colonize services;
// the package's home scene ("universe_home": the planet "homeworld", the orbit camera)
// wired as the program wires it, so that the planet puts the ship in orbit itself.
struct ScreensRig : testing_support::UiRig {
  ScreensRig() {
    // The main screen's view, as the hub's wiring registers it.
    if (!plat::ui::TemplateRegistry::Has("MainScreen_View")) {
      plat::ui::TemplateRegistry::Register<MainScreen_View>("MainScreen_View");
    }
    auto tables = testing_support::playerSampleTables();
    ColonizeUniverse::AddRows(*tables);
    for (const auto& [sid, type] :
         {std::pair{kCrystalStore, Player::BLD_CRYSTAL_STORE}, std::pair{kMetalStore, Player::BLD_METAL_STORE}}) {
      auto store = testing_support::row<StoreBuilding>(sid);
      store->type = static_cast<std::int8_t>(type);
      store->crystalCap = store->metalCap = kStoreCap;
      tables->buildingSample.Add(store);
    }
    SampleFactoryComponent::setTables(tables);
    GeneralManager::ResetForTests();
    InstallBase();
    testing_support::fillBaseFeatures(features);
    features.refreshStationEffect = RefreshStationWorkingEffect;
    InstallColonize();
    RegisterCameraComponents();
    RegisterDefendEditor();
    RegisterItemPopups();
    InstallHomeScene();
    GeneralManager::InitManager();
    start();
    setTimerClock([this] { return static_cast<float>(h.clock().monotonic().count() / 1e9); });
    startManager();
    // Without the package's texts a chat line's format shows its key and the amount.
    plat::ui::Localization::SetTable(plat::ui::Localization::language(),
                                     {{"add_res_metal", "add_res_metal {0}"}, {"add_res_coin", "add_res_coin {0}"}});
    // The game's settings object, which carries the dredgers' turning speed.
    h.engine().CreateObject("CommonSetting").AddComponent<CommonSetting>();
    BuildHomeScene();
  }
  ~ScreensRig() {
    MainScreen_View::Ready(false);
    ColonizeShipScene::hooks() = ColonizeShipScene{};
    ColonizeBehaviorFactory::planetModelMade = nullptr;
    ColonizeShipBehaviour::current = {};
    stop();
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
    GeneralManager::ResetForTests();
  }

  // The feature calls the installs above stand for, as the client registers them.
  testing_support::PlayerFeaturesStub features;
};

// The universe's login with the stores.
testing_support::SnapshotValues snapshot() {
  testing_support::SnapshotValues values = ColonizeUniverse::Snapshot();
  values.buildings = {{kCrystalStore}, {kMetalStore}};
  return values;
}

class ColonizeScreensDemo {
 public:
  explicit ColonizeScreensDemo(std::chrono::milliseconds wait)
      : server_(snapshot()), client_(wait, true) {
    script_.install(server_);
  }

  int run() {
    std::printf("== login\n");
    if (!client_.login(server_, "colonize_screens_demo")) return fail("the login was not applied");
    dressStations();
    spreadHulks();
    printStations();

    std::printf("== \"universe\", the planet, the colonize ship screen\n");
    std::printf("panel manager up, current panel %s\n", currentPanel().c_str());
    // The main screen, once ready, flies the camera to the planet, which puts the
    // defender's ship in orbit when the fade has ended and opens the ship screen on it.
    if (!settleUntilAdvanced([] { return MainScreen_View::Ready(); })) return fail("the main screen did not get ready");
    MainScreen_Model::GoToPlanet(false, false);
    if (!settleUntilAdvanced([this] { return rig_.manager->currentTag == UiTag::ColonizeShip; })) {
      return fail("the planet did not open the colonize ship screen");
    }
    std::printf("current panel %s, in orbit: station %d\n", currentPanel().c_str(), shownUid());
    ColonizeShip_Model* ship = shipScreen();
    if (!ship) return fail("the colonize ship screen did not open");
    printShipScreen(*ship);

    std::printf("== the defender changed\n");
    // To the spare station and back to the one with the refineries, each by the change list.
    for (const std::int32_t next : {ColonizeUniverse::kSpare, ColonizeUniverse::kDefender}) {
      if (!chooseRow(ship->ColonShipList, next)) return fail("the station is not in the change list");
      if (!settleUntil([next] { return station(next)->InDefendHome(); })) return fail("no new defender");
      if (!settleUntilAdvanced([] { return ColonizeOrbitChange::changeFinshed(); })) return fail("the swap did not end");
      std::printf("in orbit: station %d\n", shownUid());
      printShipScreen(*ship);
    }
    printStations();

    std::printf("== collect all\n");
    showRefineryBars();
    ship->CollectAllRes();
    settle();
    printShipScreen(*ship);
    printResources();

    std::printf("== the hulks\n");
    std::vector<std::string> chat;
    Messenger::Subscription heardChat(Messenger::AddListener(
        EGameEvent::E_AddMsg, Listener<std::string, std::string>(this, "chat", [&chat](const auto& icon, const auto& text) {
          chat.push_back(icon + " " + text);
        })));
    // The dredgers fly out and mine the hulks one by one, with the drag of the game's model.
    for (DredgerBehaviour* dredger : rig_.h.engine().FindObjectsOfType<DredgerBehaviour>()) {
      if (auto* body = dredger->gameObject().GetComponentIfAny<plat::phys::Rigidbody>()) body->setDrag(kDredgerDrag);
    }
    ship->CollectHulks();
    settle();
    std::string mined = ship->CollectPercentLabelProperty.get();
    std::printf("hulks %s\n", mined.c_str());
    for (int tenth = 0; tenth < 10 * kMostMiningSeconds && orbitHulks() > 0; ++tenth) {
      rig_.advance(0.1f);
      settle();
      if (ship->CollectPercentLabelProperty.get() == mined) continue;
      mined = ship->CollectPercentLabelProperty.get();
      std::printf("hulks %s after %.1f s\n", mined.c_str(), static_cast<float>(tenth + 1) / 10.0f);
    }
    if (orbitHulks() > 0) return fail("the dredgers left hulks");
    for (const auto& line : chat) std::printf("chat: %s\n", line.c_str());
    printResources();

    std::printf("== the factory: produce\n");
    rig_.manager->Enter(UiTag::ColonizeFactory);
    settle();
    std::printf("current panel %s\n", currentPanel().c_str());
    ColonizeFactory_Model* factory = factoryScreen();
    if (!factory) return fail("the colonize factory did not open");
    printFactory(*factory);
    // In produce mode the universe's kind is made (its level row is not one the mode
    // lists, so it is asked for by the manager); the back button leaves the mode and
    // lists the new station, which the player then selects.
    factory->Produce();
    std::printf("factory state %d\n", factory->FactoryState());
    ColonizeManager::SendProduceColonize(ColonizeUniverse::kLevel1);
    constexpr std::int32_t made = ColonizeScript::kFirstProduced;
    if (!countdown([] { return station(made) != nullptr; }, [] { printStations(); })) {
      return fail("no station was produced");
    }
    dressStations();
    rig_.panelComponent<ColonizeFactory_View>(UiTag::ColonizeFactory)->back();
    settle();
    std::printf("factory state %d\n", factory->FactoryState());
    printFactory(*factory);
    if (!chooseRow(factory->ColonShipList, made)) return fail("the new station is not in the factory's list");
    settle();

    std::printf("== upgrade the new station\n");
    // The factory's upgrade button opens its embedded upgrade panel, whose confirm sends.
    factory->Upgrade();
    std::printf("factory state %d\n", factory->FactoryState());
    factory->UpgradeSure();
    auto printRow = [this] {
      if (ColonizeFactory_Model* f = factoryScreen()) printFactoryRow(*f, made);
    };
    if (!countdown([] { return station(made) && station(made)->level == 2; }, printRow)) {
      return fail("the upgrade did not end");
    }
    printRow();

    std::printf("== rename\n");
    // The factory's rename button opens the rename pop-up on the selected station.
    factory->ChangeName();
    settle();
    POP_ChangeColoNmae* rename = shownPage<POP_ChangeColoNmae>();
    if (!rename || !rename->nameInput || !rename->model) return fail("the rename pop-up did not open");
    std::printf("rename pop-up for station %d\n", rename->colonizeUid);
    rename->nameInput->setValue("Ark");
    rename->model->SureChangeName();
    if (!settleUntil([] { return station(made)->m_customName == "Ark"; })) return fail("the rename was not applied");
    std::printf("rename pop-up %s\n", shownPage<POP_ChangeColoNmae>() ? "open" : "closed");
    printRow();

    std::printf("== destroy\n");
    // The free station's row offers the destroy, whose dialog confirms it.
    const auto row = factory->getOwnListButton(made);
    if (!row) return fail("the new station has no row");
    row->OperateClick();
    settle();
    POP_DestroyDialog* dialog = shownPage<POP_DestroyDialog>();
    if (!dialog || !dialog->m_model) return fail("the destroy dialog did not open");
    std::printf("destroy dialog: \"%s\"\n", dialog->m_model->TipsProperty.get().c_str());
    dialog->m_model->SendDecompose();
    if (!settleUntil([this] { return factoryScreen() && !factoryScreen()->getOwnListButton(made); })) {
      return fail("the factory kept the destroyed station");
    }
    std::printf("destroyed: E_Colonize_Delete heard, off the factory's list\n");
    printFactory(*factoryScreen());
    printResources();
    return 0;
  }

 private:
  // The pop-up of that kind shown under the panel manager, or none.
  template <class Page>
  Page* shownPage() {
    for (Page* page : rig_.manager->gameObject().GetComponentsInChildren<Page>(false)) {
      if (page->gameObject().activeInHierarchy()) return page;
    }
    return nullptr;
  }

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
  static std::int32_t shownUid() {
    const PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get();
    const ColonizeShipBehaviour* ship = planet ? planet->playerColonialShip.get() : nullptr;
    return ship && ship->colonizeStation ? ship->colonizeStation->uid : 0;
  }

  // The universe's rows carry no name or model; each new record of the player gets the
  // name the ship screen shows, the package's colonize ship and refinery models, and its
  // refineries the stock that the universe gives them.
  static void dressStations() {
    for (const auto& s : Player::player->ColonizeStationList()) {
      if (!s->path.empty()) continue;
      s->name = "colony_ship_lv" + std::to_string(s->level);
      s->path = kShipModel;
      for (const auto& refinery : s->buildings.values()) {
        refinery->path = kRefineryModel;
        refinery->ResCount(ColonizeUniverse::kStock);
      }
    }
  }

  // Each placed refinery of the ship in orbit with the stock bar that the anchored
  // interface gives it, shown when it holds enough to collect.
  static void showRefineryBars() {
    DefendEditBehaviour* editor = DefendEditBehaviour::Current();
    if (!editor) return;
    for (const auto& placed : editor->BuildUnits) {
      RefineBehaviour* refinery = placed.get();
      if (!refinery || refinery->refinebar) continue;
      refinery->BindRefinebar(refinery->gameObject().AddComponent<DUIAdapter>());
      refinery->refreshCollectTag();
    }
  }

  // The player's choice of the station's row in a list (the change list, the factory's).
  template <class Rows>
  static bool chooseRow(Rows& list, std::int32_t uid) {
    const auto rows = list.items();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]->shipUID != uid) continue;
      list.SelectItem(static_cast<int>(i));
      return true;
    }
    return false;
  }

  // The hulks still around the ship in focus.
  static std::size_t orbitHulks() {
    const ColonizeShipBehaviour* ship = ColonizeShipBehaviour::current.get();
    return ship ? ship->debrisList.size() : 0;
  }
  // The universe's hulks lie where the refineries stand; the records put them apart
  // around the ship, as the server places them, so that the dredgers fly to them.
  static void spreadHulks() {
    float x = -20.0f;
    for (SpaceHulk& hulk : Player::player->DebrisList) {
      hulk.x = x;
      hulk.y = 4.0f;
      hulk.z = 30.0f;
      x += 20.0f;
    }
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
    std::printf("factory row %d: \"%s\" level %d state \"%s\" info \"%s\" sign %s%s progress %.2f\n", uid,
                row->NameProperty.get().c_str(), row->LevelProperty.get(), row->StateLabelProperty.get().c_str(),
                row->InfoProperty.get().c_str(), row->SignIconProperty.get().c_str(),
                row->InWorkingProperty.get() ? " working" : "", row->RepairPercentProperty.get());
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

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: colonize_screens_demo [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "The colonize screens over the colonize universe: the ship screen, the defender changed,\n"
    "collect all, the hulks mined, a station produced, upgraded, renamed and destroyed in the\n"
    "factory; requests with their bytes; the same on every run.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const auto wait = demo_support::WaitArgument(argc, argv, "colonize_screens_demo");
  if (!wait) return 2;
  ColonizeScreensDemo demo(*wait);
  return demo.run();
}
