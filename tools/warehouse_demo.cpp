// The warehouse against the stand-in game server on loopback: the client logs in
// (3000 -> 1001, a snapshot with two pieces of equipment, two materials and a buff
// item), opens the warehouse and prints the equipment, material and buff tabs (page
// label and every filled cell: name, level or count, new mark). From the equipment
// tab it opens the components pop-up under a panel manager, from the test package's
// template, prints its list and selection and closes it. Then it makes a
// piece (3026/1 -> 1178), strengthens it (3026/3 -> 1180), decomposes it
// (3026/2 -> 1179), resolves a material (3034/2 -> 1283), buys a buff item
// (3018/17 -> 1221) and uses one (3034/1 -> 1218), printing every request and reply
// with its bytes and the tab after each. The make and strengthen steps call the
// services, as their pop-ups would. Exits 0 when every reply came and was applied.
//
//   warehouse_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/items/EquipManager.h"
#include "base/items/EquipStorageManager.h"
#include "base/items/popups/ItemPopups.h"
#include "base/items/popups/POP_Component.h"
#include "base/storage/EquipStorage_View.h"
#include "core/GeneralManager.h"
#include "core/KestrionDebug.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "platform/res/Package.h"
#include "platform/ui/binding/DataContext.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/Harness.h"
#include "tests/support/ItemTables.h"
#include "tests/support/PlayerSampleTables.h"
#include "tools/DemoGameClient.h"
#include "tools/ToolHelp.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"
#include "ui/shell/UIManager.h"

namespace {

using testing_support::Bytes;
using testing_support::FakeGameServer;
using testing_support::Frame;
using testing_support::ServerRequest;

constexpr std::int16_t kStationRow = 501, kMade = 10701, kMaterial = 3001, kGear = 909;
constexpr std::int32_t kHome = 11, kMadeUid = 9003;

std::vector<Frame> one(std::int16_t id, const Bytes& body) { return {FakeGameServer::reply(id, body.data())}; }

// The server's answers to the warehouse requests, with the counts it keeps.
void script(FakeGameServer& server) {
  using ESM = EquipStorageManager;
  server.on(3026, 1, [](const ServerRequest&) {
    return one(ESM::EQUIP_MAKE_RSP, Bytes().b(true).i32(kMadeUid).i32(1900).u8(1).i16(kMaterial).i32(1));
  });
  server.on(3026, 3, [](const ServerRequest&) {
    return one(ESM::EQUIP_STRENGTH_RSP, Bytes().b(true).i8(ESM::Type_Bag).i32(0).i8(0).i32(1700).u8(1).i16(3002).i32(0));
  });
  server.on(3026, 2, [](const ServerRequest&) {
    return one(EquipManager::EQUIP_DECOMPOSE_RSP, Bytes().b(true).i32(1820).i8(2).i16(kMaterial).i32(3).i16(3002).i32(1));
  });
  server.on(3034, 2, [](const ServerRequest& r) {
    // Body: int16 row id, int32 count resolved; the stack held 3.
    const std::int32_t count = r.payload.size() >= 9 ? r.payload[5] | (r.payload[6] << 8) : 0;
    return one(ESM::RESOLVE_PROP, Bytes().b(true).i16(kMaterial).i32(3 - count).i32(40 + 5 * count));
  });
  server.on(3018, 17, [](const ServerRequest&) {
    return one(ESM::STOREAGE_BUY_BUFF_RSP, Bytes().b(true).i32(90).i32(0).i16(kGear).i32(2));
  });
  server.on(3034, 1, [](const ServerRequest&) { return one(ESM::USE_PROPERTY_RSP, Bytes().b(true).i16(kGear).i32(1)); });
}

std::shared_ptr<SampleFactory> tables() {
  auto t = testing_support::playerSampleTables();
  testing_support::addItemTables(*t);
  auto station = testing_support::row<ColonizeStation>(kStationRow);
  station->type = 1;
  t->colonizeStation.Add(station);
  return t;
}

testing_support::SnapshotValues snapshot() {
  testing_support::SnapshotValues s;
  s.crystal = 2000;
  s.coin = 120;
  s.militaryIntegral = 40;
  s.buildings = {{101, false}};
  s.stations = {{kStationRow, kHome, 1}};
  s.props = {{kMaterial, 2}, {3002, 1}};
  s.gears = {{kGear, 1}};
  s.equipment = {{10702, 9001}, {10801, 9002}};
  return s;
}

// The warehouse panel with its three stock tabs, as its template lays them out.
EquipStorage_View& makeWarehouse(plat::Engine& engine) {
  plat::GameObject& root = engine.CreateObject("EquipStorage");
  root.AddComponent<plat::ui::DataContext>();
  plat::GameObject& layout = engine.CreateObject("Layout", &root);
  const auto tab = [&](const char* name) -> plat::GameObject& {
    plat::GameObject& holder = engine.CreateObject(name, &layout);
    plat::GameObject& panel = engine.CreateObject(name, &holder);
    panel.AddComponent<plat::ui::DataContext>();
    return panel;
  };
  tab("Equip").AddComponent<EquipPanel>();
  tab("Material").AddComponent<MaterialPanel>();
  tab("Buff").AddComponent<BuffPanel>();
  return root.AddComponent<EquipStorage_View>();
}

// A cell showing a piece: name, uid, level and the note.
template <class Cell>
void printPiece(const Cell& cell, const char* note) {
  std::printf(" [%s uid %d %s%s]", cell.myEquipment->ShowName().c_str(), cell.uid, cell.LevelProperty.get().c_str(), note);
}

void printEquip(const EquipPanel_Model& m) {
  std::printf("   equipment tab page %s:", m.PageProperty.get().c_str());
  bool any = false;
  for (const auto& cell : m.grid.List.items()) {
    if (!cell->myEquipment) continue;
    any = true;
    printPiece(*cell, cell->IsNew() ? ", new" : "");
  }
  std::printf(any ? "\n" : " (empty)\n");
}

// The components pop-up as the warehouse would open it, with the equipment tab's
// cells and its selected cell: made from the test package's template under a panel
// manager, printed, closed, and the manager gone again. False when it did not open
// or did not close.
bool showComponents(plat::Engine& engine, const EquipPanel_Model& equip) {
  // Only the pop-up's template is read: the panel manager would preload every panel.
  ResourcesLoader::Hooks templates;
  templates.source = [](std::string_view path) {
    return path == "POP_Component" ? LoadTemplateFromPackage(path) : nullptr;
  };
  ResourcesLoader::SetHooks(std::move(templates));
  plat::GameObject& panels = engine.CreateObject("UIManager");
  // Its preload finds none of the panels; each miss would be logged.
  const bool logging = std::exchange(KestrionDebug::EnableLog, false);
  panels.AddComponent<Corvane::UI::UIManager>();
  KestrionDebug::EnableLog = logging;
  // The package only now, so the manager's wake loads no atlases from it.
  const auto package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
  const auto previous = std::exchange(processServices().package, package);
  RegisterItemPopups();
  const Componet_Model::Cells cells = equip.grid.List.items();
  const Componet_Model::Cell selected = equip.selectedCell();
  EquipManager::CreatePOP_Component({cells, selected});
  plat::GameObject* made = panels.FindChild("POP_Component(Clone)");
  POP_Component* popup = made ? made->GetComponentIfAny<POP_Component>() : nullptr;
  bool closed = false;
  if (popup) {
    const Componet_Model& model = *popup->m_model;
    std::printf("   components pop-up:");
    for (const auto& cell : model.ComponentEquipList.items()) printPiece(*cell, "");
    std::printf("\n   selected:");
    if (model.lastProduceSelected && model.lastProduceSelected->myEquipment) {
      printPiece(*model.lastProduceSelected, "");
    } else {
      std::printf(" none");
    }
    std::printf("\n");
    popup->m_model->CloseDetail();
    closed = made->destroying();
    std::printf(closed ? "   components pop-up closed\n" : "   components pop-up still open\n");
  }
  engine.DestroyImmediate(panels);
  ResetItemPopupsForTests();
  ResourcesLoader::SetHooks({});
  processServices().package = previous;
  return closed;
}

void printMaterials(const MaterialPanel_Model& m) {
  std::printf("   material tab page %s:", m.PageProperty.get().c_str());
  bool any = false;
  for (const auto& cell : m.grid.List.items()) {
    if (!cell->mMaterial) continue;
    any = true;
    std::printf(" [%s x%d%s]", cell->mMaterial->name.c_str(), cell->Number(), cell->IsNew() ? ", new" : "");
  }
  std::printf("%s   military points %d\n", any ? "\n" : " (empty)\n", m.HaveJFProperty.get());
}

void printBuffs(const BuffPanel_Model& m) {
  std::printf("   buff tab page %s:", m.PageProperty.get().c_str());
  for (const auto& cell : m.grid.List.items()) {
    if (!cell->HasItem()) continue;
    const bool glass = cell->PageType() == BuffStorageButton::Type_TimeHourglass;
    const std::string& name = glass ? cell->m_timeHourglass->name : cell->prop->name;
    std::printf(" [%s%s x%s%s]", glass ? "hourglass " : "", name.c_str(), cell->Number().empty() ? "0" : cell->Number().c_str(),
                cell->NoBuff() ? ", none held" : "");
  }
  std::printf("\n   coin %d\n", Player::player->Coin());
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: warehouse_demo [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "The warehouse's tabs with their pages and cells, an item made, strengthened and\n"
    "decomposed, a material resolved, a buff item bought and used; each request's bytes and\n"
    "the tab after it.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const auto wait = demo_support::WaitArgument(argc, argv, "warehouse_demo");
  if (!wait) return 2;
  const auto fail = [](const char* what) {
    std::fprintf(stderr, "warehouse_demo: %s\n", what);
    return 1;
  };

  testing_support::Harness stage;
  float now = 1.0f;
  setTimerClock([&now] { return now; });
  SampleFactoryComponent::setTables(tables());
  InstallEquipStorageManager();
  InstallEquipManager();

  FakeGameServer server(snapshot());
  script(server);
  demo_support::DemoGameClient client(*wait, true);
  if (!client.login(server, "warehouse_demo")) return 1;
  EquipStorageManager& storage = *EquipStorageManager::Find();
  EquipManager& equipment = *EquipManager::Find();

  EquipStorage_View& warehouse = makeWarehouse(stage.engine());
  EquipPanel_Model& equip = *warehouse.equipPanel->m_model;
  MaterialPanel_Model& materials = *warehouse.materialPanel->model;
  BuffPanel_Model& buffs = *warehouse.buffPanel->m_model;
  const auto showTab = [&](std::int32_t tab) {
    warehouse.ChooseIndex({tab});
    std::printf("   marks: equipment %s, material %s\n", warehouse.model->EquipNewProperty.get() ? "new" : "-",
                warehouse.model->MaterialNewProperty.get() ? "new" : "-");
  };
  std::printf("-- the warehouse after login\n");
  warehouse.show({std::int32_t{EquipStorage_Model::TAB_EQUIP}});
  printEquip(equip);
  if (!showComponents(stage.engine(), equip)) return fail("the components pop-up did not open or close");
  showTab(EquipStorage_Model::TAB_MATERIAL);
  printMaterials(materials);
  showTab(EquipStorage_Model::TAB_BUFF);
  printBuffs(buffs);

  std::printf("-- make %d (3026/1 -> 1178)\n", kMade);
  showTab(EquipStorage_Model::TAB_EQUIP);
  if (!storage.SendMakeEquip(kMade)) return fail("the make was refused on the client");
  if (!client.pumpUntil([&] { return Player::player->GetEquipment(kMadeUid) != nullptr; })) {
    return fail("the make was not answered");
  }
  printEquip(equip);

  std::printf("-- strengthen uid %d (3026/3 -> 1180)\n", kMadeUid);
  if (!storage.SendStrengthEquip(EquipStorageManager::Type_Bag, 0, kMadeUid, 0)) {
    return fail("the strengthen was refused on the client");
  }
  if (!client.pumpUntil([&] { return Player::player->GetEquipment(kMadeUid)->level == 2; })) {
    return fail("the strengthen was not answered");
  }
  printEquip(equip);

  std::printf("-- decompose uid %d (3026/2 -> 1179)\n", kMadeUid);
  if (!equipment.SendDecomposeEquip(kMadeUid)) return fail("the decompose was refused on the client");
  if (!client.pumpUntil([&] { return Player::player->GetEquipment(kMadeUid) == nullptr; })) {
    return fail("the decompose was not answered");
  }
  printEquip(equip);

  std::printf("-- resolve 2 of material %d (3034/2 -> 1283)\n", kMaterial);
  showTab(EquipStorage_Model::TAB_MATERIAL);
  PropsResolve_Model resolve;
  resolve.Open({Player::player->PropDic()->at(kMaterial)});
  resolve.AddCount();
  resolve.Destroy();
  if (!client.pumpUntil([&] { return Player::player->GetPropNum(kMaterial) == 1; })) {
    return fail("the resolve was not answered");
  }
  printMaterials(materials);

  std::printf("-- buy buff item %d (3018/17 -> 1221)\n", kGear);
  showTab(EquipStorage_Model::TAB_BUFF);
  buffs.BuyBuff();
  if (!client.pumpUntil([&] { return Player::player->Coin() == 90; })) return fail("the purchase was not answered");
  printBuffs(buffs);

  std::printf("-- use buff item %d (3034/1 -> 1218)\n", kGear);
  bool used = false;
  Messenger::Subscription heard(
      Messenger::AddListener(EGameEvent::E_USE_PROPERTY_RSP, Listener<>(&used, "demo", [&used] { used = true; })));
  buffs.UseBuff();
  if (!client.pumpUntil([&] { return used; })) return fail("the use was not answered");
  printBuffs(buffs);

  const auto gear = Player::player->GearDic()->find(kGear);
  const bool done = Player::player->EquipDic()->size() == 2 && Player::player->GetPropNum(kMaterial) == 1 &&
                    gear != Player::player->GearDic()->end() && gear->second->number() == 1 &&
                    Player::player->MilitaryIntegral() == 50;
  warehouse.hide();
  resolve.Close();
  GeneralManager::ResetForTests();
  Player::player.reset();
  TimeEventManager::Instance().Release();
  setTimerClock({});
  std::printf(done ? "warehouse_demo: ok\n" : "warehouse_demo: the end state is not as expected\n");
  return done ? 0 : 1;
}
