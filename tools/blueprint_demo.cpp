// The blueprint road against the stand-in game server on loopback: the client logs in;
// the blueprint screen's opening asks for the red-blueprint settings (3036/10 -> 1331)
// and its draw panel, shown, for the box state (3036/1 -> 1243) and shows the box stage,
// which is swiped to box 3; the draw panel's ten draw (3036/2 -> 1236) opens box 3,
// whose card stack shows 2.5 s later and is tapped, and the panel turns the ten cards
// over 0.5 s apart until a tap dismisses them; then an equip (3036/5 -> 1246), a sale (3036/6 -> 1247), a red reset (3036/8 -> 1332)
// with its two-blueprint reveal, keeping the new one (3036/11 -> 1335), and an attribute
// re-roll (3036/17 -> 1352). Every request and reply is printed with its bytes, the
// events of each step in order, the stage's state and the owned blueprints per ship type
// after each step; the owned lists are checked after each reply. Two runs print the same.
// Exits 0 when every reply came and every check held.
//
//   blueprint_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <cstdio>
#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/gesture/Gesture.h"
#include "player/Player.h"
#include "proto/replaceBlueprint.pb.h"
#include "strategy/blueprints/BlueMapBehaviour.h"
#include "strategy/blueprints/BlueprintBehaviour.h"
#include "strategy/blueprints/BlueprintScreens.h"
#include "strategy/blueprints/ExtractPanel.h"
#include "tests/support/BlueprintTables.h"
#include "tests/support/BlueprintWire.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/PlayerViewStub.h"
#include "tests/support/UiRig.h"
#include "tools/DemoGameClient.h"
#include "tools/ToolHelp.h"

namespace {

using testing_support::BlueprintRecord;
using testing_support::Bytes;
using testing_support::FakeGameServer;
using testing_support::ServerRequest;
using BlueprintList = BlueMapManager::BlueprintList;

// The one main id all the scripted requests share; the sub id alone picks the handler.
constexpr std::int16_t kMain = BlueMapManager::kMainId;
// Uids 101 to 104 have to match what drawn() hands out: odd uids land on ship type 1 and even ones
// on type 2, so 102 is fitted on type 2 and the sale of 103 and 104 takes one from each type. 201
// and 301 lie outside 101 to 110, so a blueprint made by a later reply never shares a uid with a
// drawn one.
constexpr std::int32_t kEquipped = 102, kSoldA = 103, kSoldB = 104, kRed = 101, kReset = 201, kReRolled = 301;

// Puts a protobuf message into a body as its byte count in an i32 followed by the serialized
// bytes. It returns the buffer it was given, so the result can go straight into one().
template <class M>
Bytes& sized(Bytes& b, const M& message) {
  const std::string raw = message.SerializeAsString();
  b.i32(static_cast<std::int32_t>(raw.size()));
  return b.append(std::vector<std::uint8_t>(raw.begin(), raw.end()));
}

// Wraps a body as the only frame of an answer, so each scripted request gets exactly one reply.
std::vector<testing_support::Frame> one(std::int16_t id, const Bytes& body) { return {FakeGameServer::reply(id, body.data())}; }

// The ten drawn: uids 101 to 110, ship types 1 and 2 in turn; 101 is type 1's red one.
std::vector<BlueprintRecord> drawn() {
  std::vector<BlueprintRecord> out;
  for (std::int32_t i = 0; i < 10; ++i) {
    const std::int16_t type = i % 2 == 0 ? 1 : 2;
    // The first card alone gets grade 7; the others run through 1 to 6, as 1 + i % 6 cannot reach
    // 7. For example i = 5 gives 6, i = 6 gives 1 and i = 9 gives 4.
    const std::int16_t grade = i == 0 ? 7 : static_cast<std::int16_t>(1 + i % 6);
    // The sid joins type and grade: i = 0 gives 107 and i = 1 gives 202. Sid and uid are separate
    // numbers that can coincide, as i = 6 has sid 101 and uid 107. The property value rises with i
    // from 1.5 to 10.5, so no two cards carry the same one.
    out.push_back({.sid = static_cast<std::int16_t>(type * 100 + grade), .uid = 101 + i, .isNew = true, .property = {{11, 1.5f + static_cast<float>(i)}}});
  }
  return out;
}

// The handlers ignore the request they are given and answer with fixed bodies. A change in what
// the client sends therefore shows in the printed request bytes, not in the reply, and the
// constants used here must stay in step with the calls in main.
void script(FakeGameServer& server) {
  server.on(kMain, 1, [](const ServerRequest&) {
    Bytes b;
    // The body has no field names, so the order and width of these writes are the format; moving
    // one shifts all that follow it.
    b.i32(3600).u8(3).u8(5).u8(4).u8(6).b(true).i32(7200).u8(2).u8(7).i32(8).i32(20);
    return one(1243, b);
  });
  server.on(kMain, 10, [](const ServerRequest&) {
    Proto::LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM settings;
    settings.set_is_open(true);
    settings.set_reset_cost(30);
    Bytes b;
    return one(1331, sized(b, settings));
  });
  server.on(kMain, 2, [](const ServerRequest&) {
    Bytes b;
    b.b(true).u8(1).i32(500).i32(600).i32(700);
    // The ten records follow the flag and counters in draw order, which main later expects to find
    // again within each type's list.
    return one(1236, blueprintList(b, drawn()));
  });
  server.on(kMain, 5, [](const ServerRequest&) {
    Bytes b;
    return one(1246, b.b(true).i32(kEquipped));
  });
  server.on(kMain, 6, [](const ServerRequest&) {
    Bytes b;
    // This reply names no uids, so which blueprints leave the owned lists cannot be read from it.
    return one(1247, b.b(true).i32(88));
  });
  server.on(kMain, 8, [](const ServerRequest&) {
    Bytes b;
    b.b(true).i16(1).i32(kRed);
    // The reply carries the old uid 101 ahead of the new record. Sid 107 keeps type 1 and grade 7,
    // while the property id changes from 11 to 12, which the re-roll step later passes on.
    return one(1332, blueprintRecord(b, {.sid = 107, .uid = kReset, .property = {{12, 4.0f}}}));
  });
  server.on(kMain, 11, [](const ServerRequest&) {
    Proto::LOGIC_CLIENT_SELECT_RESETED_BLUEPRINT chosen;
    chosen.set_success(true);
    chosen.set_ship_type(1);
    // Names the blueprint to drop, not the one kept: main chooses 201, so 101 goes.
    chosen.set_delete_uid(kRed);
    Bytes b;
    return one(1335, sized(b, chosen));
  });
  server.on(kMain, 17, [](const ServerRequest&) {
    Bytes b;
    b.b(true).i16(1).i32(kReset);
    // Same sid as the blueprint re-rolled, but a new uid and property 13 in place of 12, so the
    // client has to add it as another entry.
    return one(1352, blueprintRecord(b, {.sid = 107, .uid = kReRolled, .property = {{13, 2.5f}}}));
  });
}

// The UI shell on a stepped engine, the blueprint components registered and a panel
// manager whose current panel is the blueprint screen.
class DemoUi : public testing_support::UiRig {
 public:
  DemoUi() {
    RegisterBlueprintScreens();
    start();
    // The tag is assigned directly, with no panel entered through the manager; the view stub in
    // main reports the same tag.
    makeManager().currentTag = Corvane::UI::UiTag::BlueMap;
  }
};

// Prints the events of the road as they come.
class EventLog {
 public:
  // Events without a value go through plain and those with one number or flag through with; the
  // two that carry a list have listeners of their own. The template argument has to name the
  // payload type of its event.
  EventLog() {
    plain(EGameEvent::E_WhenBlueMapOver, "E_WhenBlueMapOver");
    plain(EGameEvent::E_blueprint_ShowExtractBlueprint, "E_blueprint_ShowExtractBlueprint");
    plain(EGameEvent::E_blueprint_ChangeDarkMatter, "E_blueprint_ChangeDarkMatter");
    plain(EGameEvent::E_blueprint_SellSucess, "E_blueprint_SellSucess");
    plain(EGameEvent::E_REFRESH_RED_MAP_RESET_TIME, "E_REFRESH_RED_MAP_RESET_TIME");
    plain(EGameEvent::SELECT_RESETED_BLUEPRINT_RSP, "SELECT_RESETED_BLUEPRINT_RSP");
    with<std::int32_t>(EGameEvent::E_blueprint_ShowUI, "E_blueprint_ShowUI");
    with<std::int32_t>(EGameEvent::E_blueprint_ExtractBoxSuccess, "E_blueprint_ExtractBoxSuccess");
    with<std::int32_t>(EGameEvent::E_blueprint_RefreshBlueprint, "E_blueprint_RefreshBlueprint");
    with<std::int32_t>(EGameEvent::E_RESET_RED_MAP_RSP, "E_RESET_RED_MAP_RSP");
    with<std::int32_t>(EGameEvent::E_RESET_BLUEMAP_SKILL_RSP, "E_RESET_BLUEMAP_SKILL_RSP");
    with<std::int16_t>(EGameEvent::E_blueprint_HasNewBlueprint, "E_blueprint_HasNewBlueprint");
    with<bool>(EGameEvent::E_blueprint_CanFreeExtract, "E_blueprint_CanFreeExtract");
    using ListPtr = std::shared_ptr<const BlueprintList>;
    // A null list is printed as 0, the same as an empty one.
    add(EGameEvent::E_blueprint_ExtractSuccess, Listener<ListPtr>(this, "extract", [](const ListPtr& list) {
          std::printf("   event E_blueprint_ExtractSuccess %zu\n", list ? list->size() : 0);
        }));
    add(EGameEvent::E_blueprint_RefreshBoxInfo, Listener<std::vector<std::int32_t>>(this, "box", [](const std::vector<std::int32_t>& info) {
          std::string values;
          for (std::int32_t v : info) values += " " + std::to_string(v);
          std::printf("   event E_blueprint_RefreshBoxInfo%s\n", values.c_str());
        }));
  }

 private:
  // Takes listeners of different payload types and keeps each resulting subscription in the one
  // vector.
  template <class L>
  void add(EGameEvent event, L listener) {
    subs_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  }
  // The lambda holds only the pointer to the name, so the name must outlive the log; the string
  // literals passed above do.
  void plain(EGameEvent event, const char* name) {
    add(event, Listener<>(this, name, [name] { std::printf("   event %s\n", name); }));
  }
  template <class T>
  void with(EGameEvent event, const char* name) {
    // The cast lets one format serve all payload types here; a bool prints as 0 or 1.
    add(event, Listener<T>(this, name, [name](const T& v) { std::printf("   event %s %d\n", name, static_cast<int>(v)); }));
  }
  // Held as long as the log itself, which main keeps until it returns.
  std::vector<Messenger::Subscription> subs_;
};

// Gives the uids in list order, so comparing with a literal vector checks order as well as
// content. A type with no list gives an empty vector, which lets the waits call this before the
// first reply. The manager must be installed.
std::vector<std::int32_t> owned(std::int16_t type) {
  std::vector<std::int32_t> out;
  if (const BlueprintList* list = BlueMapManager::Find()->hasAllBluemap().find(type)) {
    for (const auto& bp : *list) out.push_back(bp->uid);
  }
  return out;
}

void printOwned() {
  for (const auto& [type, list] : BlueMapManager::Find()->hasAllBluemap()) {
    std::printf("   owned type %d:", type);
    for (const auto& bp : list) {
      std::printf(" %d(grade %d%s%s)", bp->uid, bp->RealLevel(), bp->isEquiped ? ", fitted" : "", bp->isNew ? ", new" : "");
    }
    std::printf("\n");
  }
}

void printStage(const BlueprintBehaviour& stage) {
  std::printf("   stage: box %d, canExtract %d, isTrun %d, drawn %d shown %d\n", stage.Index(), stage.canExtract ? 1 : 0,
              stage.isTrun ? 1 : 0, stage.extractCount, stage.hasExtractCount);
}

void printDrawPanel(const ExtractPanel_Model& draw) {
  std::size_t shown = 0;
  // A card counts as turned once its hide property is false.
  for (const auto& card : draw.ExtractBlueprintList.items()) shown += card->IsHideProperty.get() ? 0 : 1;
  std::printf("   draw panel: box %d, ten draw costs %s, result on hand %d, ten cards shown %d (%zu turned), over %d\n",
              draw.curBoxIndex(), draw.TenceCostValueProperty.get().c_str(), draw.CanClickProperty.get() ? 1 : 0,
              draw.ShowExtractBlueprintsProperty.get() ? 1 : 0, draw.ShowExtractBlueprintsProperty.get() ? shown : 0,
              draw.playOver ? 1 : 0);
}

void step(const char* title) { std::printf("-- %s\n", title); }

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: blueprint_demo [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "The blueprint road: settings, the box stage, a ten draw and its cards, an equip, a sale, a\n"
    "red reset, a re-roll; request bytes, replies, events and the owned blueprints after each\n"
    "step, checked. Ends \"blueprint_demo: ok\"; the same on every run.\n"
    "See docs/tools.md.\n";

// The steps build on each other: each starts from the owned lists the previous one left, so
// reordering them means changing the expected uids. Exit code 2 is for a bad argument, 1 for a
// failed login, a missing stage or any check that did not hold.
int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const auto wait = demo_support::WaitArgument(argc, argv, "blueprint_demo");
  if (!wait) return 2;
  bool ok = true;
  // A failed check is reported and remembered but does not stop the run, so later steps still
  // print; ok cannot become true again. The result is returned for a caller that cannot go on, as
  // with the missing stage.
  const auto check = [&ok](bool held, const char* what) {
    if (!held) std::fprintf(stderr, "blueprint_demo: %s\n", what);
    ok = ok && held;
    return held;
  };

  DemoUi ui;
  SampleFactoryComponent::setTables(testing_support::blueprintTables());
  // Both managers have to be installed before the Find() calls below are dereferenced.
  InstallShipFactoryManager();
  InstallBlueMapManager();
  testing_support::SnapshotValues snapshot;
  snapshot.coin = 1000;
  FakeGameServer server(snapshot);
  // The handlers are in place before the login, so no request can arrive ahead of its answer.
  script(server);
  demo_support::DemoGameClient client(*wait, true);
  testing_support::PlayerViewStub screens;
  screens.currentPanel = [] { return Corvane::UI::UiTag::BlueMap; };
  // Prints the shown uids and then the old blueprint's, if there is one.
  screens.playBlueprintReveal = [](const BlueprintList& shown, const std::shared_ptr<Blueprint>& old) {
    std::printf("   reveal:");
    for (const auto& bp : shown) std::printf(" %d", bp->uid);
    if (old) std::printf(" %d", old->uid);
    std::printf("\n");
  };
  // Created before the login, so events raised while logging in are printed too.
  EventLog events;
  if (!client.login(server, "blueprint_demo")) return 1;
  ShipFactoryManager::Find()->RefreshShipCache();
  BlueMapManager& manager = *BlueMapManager::Find();

  plat::Ref<plat::GameObject> stageObject = ResourcesLoader::loadInstance("SceneObj/blueprint");
  BlueprintBehaviour* stage = stageObject ? stageObject->GetComponentIfAny<BlueprintBehaviour>() : nullptr;
  if (!check(stage != nullptr, "the stage template is missing")) return 1;
  // The stage starts hidden, as showing it is part of what the opening panel does.
  stageObject->SetActive(false);
  ExtractPanel& panel = ui.h.engine().CreateObject("ExtractBlueMap", &ui.ui.root()).AddComponent<ExtractPanel>();
  ExtractPanel_Model& draw = *panel.m_model;

  step("the blueprint screen opens in draw mode (3036/10 -> 1331, 3036/1 -> 1243)");
  manager.SendRefreshResetTime();
  panel.ShowMySelf({});
  // The two replies are awaited together, so their order does not matter. A zero free-buy time
  // counts as not yet arrived, so the scripted box state must give a nonzero one.
  check(client.pumpUntil([&] { return manager.m_restmapInfo.has_value() && draw.boxInfo.seniouBoxFreeBuyTime != 0; }),
        "the settings or the box state did not come");
  // Waiting for a reply and moving the UI clock are separate: pumpUntil serves the connection,
  // while advance runs the frames that timed effects need.
  ui.advance(0.1f);
  printStage(*stage);
  printDrawPanel(draw);

  step("a swipe to the left turns to box 3");
  plat::Gesture swipe;
  swipe.direction = plat::SwipeDirection::Left;
  stage->OnSwipe(swipe);
  ui.advance(2.0f);
  // The stage and the draw panel each hold a box index, and the draw that follows relies on both
  // being at 3.
  check(stage->Index() == 3 && !stage->isTrun && draw.curBoxIndex() == 3, "the turn to box 3 did not end");
  printStage(*stage);
  printDrawPanel(draw);

  step("the draw panel's ten draw on box 3 (3036/2 -> 1236)");
  draw.BuyTence();
  // Waits on the total only; the exact lists are checked next, so a missing reply and a wrong
  // filing give different messages.
  check(client.pumpUntil([] { return owned(1).size() + owned(2).size() == 10; }), "the draw was not answered");
  check(owned(1) == std::vector<std::int32_t>{101, 103, 105, 107, 109} && owned(2) == std::vector<std::int32_t>{102, 104, 106, 108, 110},
        "the drawn blueprints are not filed by type in draw order");
  printOwned();
  // Stops just short of the 2.5 s delay to print the stage before the stack is due; the further
  // 0.2 s brings the time to 2.65 s, past it.
  ui.advance(2.45f);
  printStage(*stage);
  ui.advance(0.2f);
  plat::GameObject* stack = stage->cardTence.get();
  check(stack && stack->activeSelf(), "the card stack is not shown 2.5 s after the reply");
  std::printf("   card stack shown: %d\n", stack && stack->activeSelf() ? 1 : 0);

  step("a tap on the card stack: the ten cards turn over 0.5 s apart");
  if (stack) stack->GetComponentIfAny<BlueMapBehaviour>()->OnClick();
  ui.advance(0.25f);
  std::printf("   card stack shown: %d\n", stack && stack->activeSelf() ? 1 : 0);
  printDrawPanel(draw);
  ui.advance(2.0f);
  printDrawPanel(draw);
  // Brings the time since the tap to 6.25 s. Ten cards 0.5 s apart have nine gaps, 4.5 s from
  // first to last, so the last has turned with time to spare.
  ui.advance(4.0f);
  check(draw.playOver, "the ten cards did not finish");
  printDrawPanel(draw);

  step("a tap dismisses the result");
  draw.NextBlueprintClick();
  ui.advance(0.1f);
  check(stage->canExtract && !draw.CanClickProperty.get(), "the result was not dismissed");
  printStage(*stage);
  printDrawPanel(draw);

  step("the equip of 102 on ship type 2 (3036/5 -> 1246)");
  manager.SendBlueprintEquip(kEquipped, 2);
  // The lookup is tested before its flag is read, since the wait may run while no such blueprint
  // is found.
  check(client.pumpUntil([&] { return manager.GetBlueprintByUid(kEquipped) && manager.GetBlueprintByUid(kEquipped)->isEquiped; }),
        "the equip was not answered");
  printOwned();

  step("the sale of 103 and 104 (3036/6 -> 1247)");
  manager.SendBlueprintSell({kSoldA, kSoldB});
  // Each type held five and loses one, so both must reach four.
  check(client.pumpUntil([] { return owned(1).size() == 4 && owned(2).size() == 4; }), "the sale was not answered");
  check(owned(1) == std::vector<std::int32_t>{101, 105, 107, 109} && owned(2) == std::vector<std::int32_t>{102, 106, 108, 110},
        "the sold blueprints are still owned");
  std::printf("   dark matter %d\n", Player::player->darkMatter);
  printOwned();

  step("the red reset of 101 (3036/8 -> 1332)");
  manager.SendResetRedMap(kRed, 1);
  // The count goes from four to five because the old blueprint stays owned until the choice is
  // made.
  check(client.pumpUntil([] { return owned(1).size() == 5; }), "the red reset was not answered");
  check(owned(1) == std::vector<std::int32_t>{101, 105, 107, 109, kReset}, "the old and the new red blueprint are not both owned");
  printOwned();

  step("keeping the new one (3036/11 -> 1335)");
  manager.SendChooseMap(kReset);
  // Dropping either red blueprint would bring the count to four, so the list check after it is
  // what proves that 201 stayed and 101 went.
  check(client.pumpUntil([] { return owned(1).size() == 4; }), "the choice was not answered");
  check(owned(1) == std::vector<std::int32_t>{105, 107, 109, kReset}, "the old red blueprint was not dropped");
  printOwned();

  step("the attribute re-roll of 201 (3036/17 -> 1352)");
  // 12 is the property id that 201 received in the reset reply.
  manager.SendResetAttr(kReset, 12);
  check(client.pumpUntil([] { return owned(1).size() == 5; }), "the re-roll was not answered");
  check(owned(1) == std::vector<std::int32_t>{105, 107, 109, kReset, kReRolled}, "the re-rolled blueprint is not owned beside the old");
  printOwned();

  // The panel is hidden while the managers and the player are still in place; the shared state is
  // cleared after it.
  panel.HideMySelf();
  GeneralManager::ResetForTests();
  Player::player.reset();
  std::printf(ok ? "blueprint_demo: ok\n" : "blueprint_demo: the end state is not as expected\n");
  return ok ? 0 : 1;
}
