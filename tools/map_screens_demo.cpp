// The map screens against the stand-in game server on loopback, playing the scripted
// war: the login (3000 -> 1001), "universe"'s panel manager on its first panel, the
// corps war asked as the hub asks it (5500/9 -> 4023, 5500/1 -> 4001), the map panel
// "SLG" and its status bar with their bound texts (remaining time, occupancy, scores,
// ping); the panel asks the removal of the war's fleets that hold no ships (5501/6, left
// unanswered: the fleets stay); the attack list (5501/19 -> 4520) with its status lines;
// a tapped cell's HUD; the dispatch of a fleet from it (fleet, distance, time;
// 5501/8 -> 4009), the march's status and its line in the attack list each second to
// its arrival (5501/9 -> 4009); the HUD of an enemy cell (owner, corps, minerals); the
// leave through the status bar's back button, the first press closing the dispatch
// still open (the scripted war is a drill war: 5500/12), back to the package's
// Expedition_View, which asks the war times (3048/1) and the rank season (3043/7).
// Every request is printed as "main/sub", every reply by its id. The demo waits on
// applied answers, never on time: two runs print the same. Exits 0 when every step
// was answered.
//
//   map_screens_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/BaseWiring.h"
#include "hub/main/MainScreen_View.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimerClock.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/map/FleetMarch.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgClient.pb.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgFleet_View.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/UISelectUnit.h"
#include "strategy/war/Expedition_View.h"
#include "tests/strategy/map/SlgPanelRig.h"
#include "tests/support/BaseFeatures.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/MapWarScript.h"
#include "tests/support/MapWire.h"
#include "tests/support/MarchLegReply.h"
#include "tests/support/PlayerSampleTables.h"
#include "tools/DemoGameClient.h"
#include "tools/DemoLabels.h"
#include "tools/ToolHelp.h"

namespace {

using testing_support::FakeGameServer;
using testing_support::Frame;
using testing_support::mapReply;
using testing_support::MapWarScript;
using testing_support::ServerRequest;

constexpr std::int16_t kFleetMain = 5501;
const GridPostion kStart{2, 1};   // where the war's fleets stand
const GridPostion kTarget{4, 1};     // the tapped cell the fleet is sent to
const GridPostion kEnemyCell{7, 8};  // a cell of the enemy corps, tapped after the march
constexpr std::int32_t kNeedTime = 4;  // the leg's time the dispatch shows
constexpr int kMostSeconds = 30;
constexpr int kMostFrames = 600;  // the longest a step may take, the fleet's descent included
constexpr const char* kPanel = "UIRoot/UIManager/SLG";
constexpr const char* kBar = "UIRoot/UIManager/SLGStatusBar";

Frame framed(const std::vector<std::uint8_t>& payload) {
  return testing_support::ScriptedServer::reply(static_cast<std::int16_t>(payload[0] | (payload[1] << 8)),
                                                std::span<const std::uint8_t>(payload).subspan(2));
}

// The request's message after its ids and size.
template <class M>
M asked(const ServerRequest& request) {
  M m;
  const std::vector<std::uint8_t>& bytes = request.payload;
  if (bytes.size() > 7) m.ParseFromArray(bytes.data() + 7, static_cast<int>(bytes.size() - 7));
  return m;
}

// A 4009 of the fleet's leg to the tapped cell, moveTime seconds into it.
Frame marchReply(std::int32_t uid, std::int32_t moveTime) {
  return framed(mapReply(4009, testing_support::marchLeg(uid, kStart, kTarget, moveTime, kNeedTime)));
}

// The war as MapWarScript plays it, the attack count and the march of the fleet sent.
void script(FakeGameServer& server, MapWarScript& war) {
  war.install(server);
  server.on(kFleetMain, 19, [](const ServerRequest&) {
    Proto::LOGIC_CLIENT_GET_FORMATION_COUNT_STATE count;
    count.mutable_result_info()->set_is_success(true);
    count.set_count(2);
    return std::vector<Frame>{framed(mapReply(4520, count))};
  });
  // The march sets out, and its state asked at the leg's end is the arrival.
  server.on(kFleetMain, 8, [](const ServerRequest& request) {
    return std::vector<Frame>{marchReply(asked<Proto::CLIENT_LOGIC_SLG_MARCH>(request).uid(), 0)};
  });
  server.on(kFleetMain, 9, [](const ServerRequest& request) {
    return std::vector<Frame>{marchReply(asked<Proto::CLIENT_LOGIC_GET_MARCH_STATE>(request).uid(), -kNeedTime)};
  });
}

using demo_support::printLabels;

class MapScreensDemo {
 public:
  explicit MapScreensDemo(std::chrono::milliseconds wait) : rig_(&prepare), server_(snapshot()), client_(wait, false) {
    testing_support::fillBaseFeatures(baseFeatures_);
    setTimerClock([this] { return static_cast<float>(rig_.h.clock().monotonic().count() / 1e9); });
    // The per-step ticker the game boots with: marches and countdowns run on it.
    rig_.h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
    script(server_, war_);
  }
  ~MapScreensDemo() { setTimerClock({}); }
  MapScreensDemo(const MapScreensDemo&) = delete;
  MapScreensDemo& operator=(const MapScreensDemo&) = delete;

  int run() {
    std::printf("== login\n");
    // The login reads the snapshot with the player's tables; the map's go back after it.
    const auto mapTables = SampleFactoryComponent::Tables();
    SampleFactoryComponent::setTables(testing_support::playerSampleTables());
    const bool loggedIn = client_.login(server_, "map_screens_demo");
    SampleFactoryComponent::setTables(mapTables);
    if (!loggedIn) return fail("the login was not applied");
    std::printf("player %s\n", Player::player->UserId().c_str());

    std::printf("== \"universe\"\n");
    if (!rig_.manager) return fail("no panel manager");
    std::printf("panel manager up, current panel %s\n", currentPanel().c_str());

    std::printf("== the corps war asked, the map\n");
    SlgManager::Find()->GetSlgState(false);
    if (!settleUntil([this] { return rig_.panel() != nullptr; })) return fail("the map panel did not open");
    Slg& slg = Slg::instance();
    std::printf("war %s, board %dx%d, attack fleets %zu\n", slg.WarID.c_str(), slg.MaxX() + 1, slg.MaxY + 1,
                slg.slgAtkMarth.size());
    printTexts();

    std::printf("== the attack list\n");
    if (!rig_.ui.click(std::string(kPanel) + "/Layout/AtkButton")) return fail("the attack button did not answer");
    if (!settleUntil([&slg] { return slg.CanUseCount == 2; })) return fail("the attack count did not come");
    // The status lines are written by the list's 1 s routine.
    rig_.advance(1.0f);
    settle();
    printTexts();

    std::printf("== a tapped cell\n");
    UISelectUnit* hud = tapCell(kTarget);
    if (!hud) return fail("the tap made no HUD");

    std::printf("== the dispatch\n");
    hud->MoveAtk();
    settle();
    SlgFleet_View* dispatch = dispatchView();
    if (!dispatch || !dispatch->model || !dispatch->model->curFleet) return fail("the dispatch chose no fleet");
    SlgFleet_Model& choice = *dispatch->model;
    std::printf("fleet %d, distance %s, time %s, to %s\n", choice.curFleet->uid(), choice.disProperty.get().c_str(),
                choice.timeProperty.get().c_str(), choice.gridPosProperty.get().c_str());
    const std::shared_ptr<FleetMarch> march = slg.GetAtkFleetMarch(choice.curFleet->uid());
    choice.DoneClick();  // the sub-panel's confirm
    if (!march || !settleUntil([&march] { return march->state == 1; })) return fail("the march did not go out");

    std::printf("== the march, the attack list open\n");
    if (!rig_.ui.click(std::string(kPanel) + "/Layout/AtkButton")) return fail("the attack button did not answer");
    if (!settleUntil([this] { return rig_.model().showSlgAtkFleet(); })) return fail("the attack list did not open");
    for (int second = 0; second <= kMostSeconds; ++second) {
      std::printf("%d s: fleet %d state %d [%d,%d] -> [%d,%d] %.0f of %d s, list \"%s\"\n", second, march->uid(),
                  march->state, march->starX, march->starY, march->endX, march->endY, march->pastTime(), march->totalTime(),
                  statusLine(march->uid()).c_str());
      if (march->state != 1) break;
      if (second == kMostSeconds) return fail("the march did not arrive");
      rig_.advance(1.0f);
      settle();
    }
    printTexts();

    std::printf("== an enemy cell tapped\n");
    if (!tapCell(kEnemyCell)) return fail("the tap made no HUD");

    std::printf("== leave\n");
    const std::string back = std::string(kBar) + "/layout/bg/back";
    // Each back closes what is open over the map first.
    printOpen("before");
    for (int press = 1; press <= 3 && slg.InSlg(); ++press) {
      if (!rig_.ui.click(back)) return fail("the back button did not answer");
      settle();
      printOpen("back " + std::to_string(press));
    }
    std::printf("in war: %s\n", slg.InSlg() ? "yes" : "no");
    return slg.InSlg() ? fail("the leave was not applied") : 0;
  }

 private:
  // The base services the login's snapshot fills; the package's hub first panel and the
  // battle-mode hub the leave returns to, their views as the hub's wiring registers them.
  static void prepare(map_tests::SlgPanelRig&) {
    InstallBase();
    using plat::ui::TemplateRegistry;
    if (!TemplateRegistry::Has("MainScreen_View")) TemplateRegistry::Register<MainScreen_View>("MainScreen_View");
    if (!TemplateRegistry::Has("Expedition_View")) TemplateRegistry::Register<Expedition_View>("Expedition_View");
  }

  static testing_support::SnapshotValues snapshot() {
    testing_support::SnapshotValues values;
    values.userId = "pilot";
    values.corpsId = MapWarScript::kSelf;
    return values;
  }

  // The rig keeps the log from the console: on a failure it goes to stderr, where a
  // reply its reader refused shows why.
  int fail(const char* why) {
    std::printf("FAILED: %s\n", why);
    for (const auto& line : rig_.log.lines()) {
      std::fprintf(stderr, "[%s] %s\n", plat::logLevelName(line.level), line.text.c_str());
    }
    return 1;
  }

  // Steps a frame, then until every request is out, the server has answered each
  // and each answer was applied, a frame after each round of answers.
  void settle() { client_.settle(server_, [this] { rig_.frame(); }); }
  // Settles frame after frame until the condition holds; false after kMostFrames.
  template <class Done>
  bool settleUntil(const Done& done) {
    return client_.settleUntil(server_, [this] { rig_.frame(); }, done, kMostFrames);
  }

  // The cell chosen as a tap chooses it; its HUD, printed, or null.
  UISelectUnit* tapCell(GridPostion cell) {
    SlgGrid& board = *SlgGrid::instance();
    board.SelectPlane(board.GetCellCenter(cell.m_x, cell.m_y));
    settle();
    UISelectUnit* hud = selectedHud();
    if (!hud) return nullptr;
    std::printf("HUD of [%d,%d]\n", cell.m_x, cell.m_y);
    printLabels(hud->gameObject());
    return hud;
  }

  static UISelectUnit* selectedHud() {
    SelectMapUnit* marker = SlgGrid::instance()->tar.get();
    plat::GameObject* shown = marker ? marker->uiobj.get() : nullptr;
    return shown ? shown->GetComponentIfAny<UISelectUnit>() : nullptr;
  }
  // The panel's dispatch sub-panel.
  SlgFleet_View* dispatchView() {
    Slg_View* panel = rig_.panel();
    plat::GameObject* shown = panel ? panel->slgFleet_View.get() : nullptr;
    return shown ? shown->GetComponentIfAny<SlgFleet_View>() : nullptr;
  }

  std::string currentPanel() const { return Corvane::UI::UiTagName(rig_.manager->currentTag); }
  // The attack list's status line of the fleet.
  std::string statusLine(std::int32_t uid) {
    for (const auto& entry : rig_.model().atkFleet.items()) {
      if (entry->fleetData && entry->fleetData->uid() == uid) return entry->stauslabProperty.get();
    }
    return {};
  }

  void printOpen(const std::string& when) {
    const Slg_View* panel = rig_.panel();
    const bool list = panel && panel->model && panel->model->showSlgAtkFleet();
    const bool dispatch = panel && panel->model && panel->model->ShowSlgFleetUI();
    std::printf("%s: attack list %s, dispatch %s, current panel %s\n", when.c_str(), list ? "open" : "closed",
                dispatch ? "open" : "closed", currentPanel().c_str());
  }

  void printTexts() {
    for (const char* path : {kPanel, kBar}) {
      std::printf("%s\n", path);
      if (const plat::GameObject* shown = rig_.h.engine().Find(path)) printLabels(*shown);
    }
  }

  // Declared first: the rig's statics and the fake clock outlive the client and server.
  map_tests::SlgPanelRig rig_;
  // The base's feature calls the snapshot reaches, as the client registers them.
  testing_support::PlayerFeaturesStub baseFeatures_;
  MapWarScript war_;
  FakeGameServer server_;
  demo_support::DemoGameClient client_;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: map_screens_demo [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "The map screens against the scripted war: the login, the war entered, the map panel \"SLG\"\n"
    "and its status bar, the attack list, a cell's HUD, a fleet's dispatch and march, the leave\n"
    "back to Expedition_View; the same on every run.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const auto wait = demo_support::WaitArgument(argc, argv, "map_screens_demo");
  if (!wait) return 2;
  MapScreensDemo demo(*wait);
  return demo.run();
}
