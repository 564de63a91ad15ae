/*
 * Fills the process-wide tables, prices, player and managers with small invented data, then starts
 * the UI rig on top of them. The constructor works in dependency order: table rows come first,
 * because the player's buildings are looked up in them, and the managers, screens and templates
 * are in place before the rig starts. The helpers then change that same global state directly: the
 * player's buildings, the shipyard's ships and the formation manager's fleets.
 */
#include "tests/support/FormationScreenRig.h"

#include "base/BaseComponents.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ShipBehaviour.h"
#include "core/GeneralManager.h"
#include "core/contents/GameContents.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Combat.h"
#include "fleet/screen/FormationScreenComponents.h"
#include "platform/phys/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/ProbeView.h"
#include "tests/support/TableRows.h"
#include "ui/services/sound/SoundKit.h"

namespace fleet_testing {

using testing_support::row;

namespace {

// Indexed by track position and holding building types. The types are not contiguous: position 4
// is type 56, but position 5 is type 58.
constexpr std::int8_t kTracks[] = {52, 53, 54, 55, 56, 58};
// The third of the hangar rows the constructor adds, 5700 + 3.
constexpr std::int16_t kHangar = 5703;

// Type times 100 plus level, so position 5 at level 2 gives 5802. The position must be 0 to 5, as
// nothing checks it here.
std::int16_t trackSid(std::int32_t position, std::int32_t level) {
  return static_cast<std::int16_t>(kTracks[position] * 100 + level);
}

std::shared_ptr<Ship> shipRow(std::int8_t type) {
  auto s = row<Ship>(FormationScreenRig::shipSid(type));
  s->type = type;
  s->kind = type == 5 ? Ship::KIND_CORPSHIP : type == 8 ? Ship::KIND_RESTRICETED : Ship::KIND_NORMAL;
  s->name = "ship_name_" + std::to_string(type);
  s->path = "m_ship" + std::to_string(type);
  s->produceType = type <= 4 ? 1 : 2;
  // Falls from 9 for type 1 to 2 for type 8, so ordering by level reverses the order by type.
  s->needLevel = 10 - type;  // the heavier yard's types first by level
  // Type 7 is the one row that costs no population.
  s->needPop = type == 7 ? 0 : type;
  s->needMetal = 10 * type;
  s->buildTime = 60;
  return s;
}

std::shared_ptr<PortalBuilding> trackRow(std::int8_t type, std::int32_t level) {
  auto t = row<PortalBuilding>(static_cast<std::int16_t>(type * 100 + level));
  t->type = type;
  t->level = level;
  t->name = "track";
  t->popNum = 100;
  // Only level 1 names a successor, 5201 leading to 5202. Levels 2 and 10 end the chain with 0.
  t->nextLevelSid = level == 1 ? static_cast<std::int16_t>(type * 100 + 2) : 0;
  t->needMainLevel = level + 1;
  t->levelUpCrystal = 50;
  // Only the level 10 row carries the enhancement and its attack and life bonuses.
  if (level == 10) {
    t->enhancedLevel = 1;
    t->atkAddPercentage = 0.25f;
    t->lifeAddPercentage = 0.5f;
  }
  return t;
}

}  // namespace

// Static because it is handed to the base constructor, before this object's own members exist.
void FormationScreenRig::reset() {
  Player::player.reset();
  SampleFactoryComponent::setTables(nullptr);
  SetGameRequestSender({});
  playerServices() = PlayerServices{};
  GameContents::setContents(nullptr);
  GeneralManager::ResetForTests();
  Slg::ResetForTests();
  BattleManager::ResetForTests();
  CorpsManager::corpsId.clear();
  SoundKit::ResetForTests();
  ResetBaseScreensForTests();
  ResetFormationScreenForTests();
}

std::vector<std::int16_t> FormationScreenRig::ownedBuildingSids() {
  std::vector<std::int16_t> sids;
  for (std::int32_t i = 0; i < 6; ++i) sids.push_back(trackSid(i, 1));
  sids.push_back(kHangar);
  return sids;
}

FormationScreenRig::FormationScreenRig(PlayerState state) : UiRig(&FormationScreenRig::reset) {
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  for (std::int8_t type = 1; type <= 8; ++type) t->shipSample.Add(shipRow(type));
  for (std::int8_t type : kTracks) {
    // Levels 3 to 9 have no row, so track() has only these three levels to draw on.
    for (std::int32_t level : {1, 2, 10}) t->buildingSample.Add(trackRow(type, level));
  }
  for (std::int32_t lv = 1; lv <= 3; ++lv) {
    auto hangar = row<HangarBuilding>(static_cast<std::int16_t>(5700 + lv));
    hangar->type = Building::BLD_HANGAR;
    hangar->level = lv;
    // Storage is 100, 200 and 300, so the owned level 3 hangar stores 300.
    hangar->storePop = 100 * lv;
    t->buildingSample.Add(hangar);
  }
  for (std::int16_t n = 1; n <= 9; ++n) {
    auto points = row<FormationShipPoint>(n);
    std::string* texts[] = {&points->pos1, &points->pos2, &points->pos3, &points->pos4, &points->pos5,
                            &points->pos6, &points->pos7, &points->pos8, &points->pos9};
    // All nine positions are filled whatever n is. The last number tells the rows apart: row 2
    // starts with "0,5,20" and ends with "8,5,20".
    for (int i = 0; i < 9; ++i) *texts[i] = std::to_string(i) + ",5," + std::to_string(10 * n);
    t->formationShipPointSample.Add(points);
  }
  tables = t;
  SampleFactoryComponent::setTables(t);
  // Prices that grow with the amount: a coin a unit of metal, a coin a minute of building.
  auto prices = std::make_shared<GameContents>();
  // Both price lists share one linear range and differ only in the step. A ship row's buildTime of
  // 60 fills exactly one step of the time list.
  auto range = [](auto& out, float step) {
    out.rangeMin = 0;
    out.rangeMax = 100000;
    out.range = step;
    out.a = 1;
    out.b = 0;
  };
  range(prices->resCostList.emplace_back(), 1.0f);
  range(prices->shipTimeCostList.emplace_back(), 60.0f);
  prices->timeCostList.push_back(prices->shipTimeCostList.back());
  GameContents::setContents(prices);
  requests.install();
  Player::player = std::make_shared<Player>();
  Player::player->Buildings(std::make_shared<Player::BuildingMap>());
  if (state == PlayerState::ByHand) {
    for (std::int16_t sid : ownedBuildingSids()) {
      auto building = std::dynamic_pointer_cast<Building>(t->buildingSample.getInstance(sid));
      (*Player::player->Buildings())[building->type] = building;
    }
  }
  // Both managers are installed before InitManager runs, and the raw pointers to them are fetched
  // only afterwards.
  InstallShipFactoryManager();
  InstallFormatManager();
  GeneralManager::InitManager();
  yard = ShipFactoryManager::Find();
  formats = FormatManager::Find();
  if (formats) formats->Initialize();
  RegisterBaseScreens();
  RegisterFormationScreen();
  using plat::ui::TemplateRegistry;
  // reset() leaves the template registry alone, so a later rig in the same process may find these
  // names already registered.
  if (!TemplateRegistry::Has("ShipBehaviour")) TemplateRegistry::Register<ShipBehaviour>("ShipBehaviour");
  if (!TemplateRegistry::Has("BoxCollider")) TemplateRegistry::Register<plat::phys::BoxCollider>("BoxCollider");
  if (!TemplateRegistry::Has("ParticleSystem")) TemplateRegistry::Register<plat::ParticleSystem>("ParticleSystem");
  if (!TemplateRegistry::Has("Probe_View")) TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
  for (const char* name : {"MainScreen", "Battle", "SLG"}) addProbePanel(name, "Probe_View");
  for (std::int8_t type = 1; type <= 8; ++type) {
    // The template name is the ship row's path plus "_01", as in "m_ship3_01", except for the
    // corps ship, which is plain "m_ship5".
    const std::string path = "m_ship" + std::to_string(type) + (type == 5 ? "" : "_01");
    addTemplate(path, plat::ui::TemplateBuilder(path).component("ShipBehaviour").component("BoxCollider"));
  }
  start();
}

// Stops here rather than in the base destructor, while the requests, tables and stage reference
// are still alive.
FormationScreenRig::~FormationScreenRig() { stop(); }

// Replaces any earlier entry of the type instead of adding to it: own(3, 5) followed by own(3, 2)
// leaves a stock of 2.
std::shared_ptr<Ship> FormationScreenRig::own(std::int8_t shipType, std::int16_t count) {
  std::shared_ptr<Ship> copy = tables->shipSample.getInstance(shipSid(shipType));
  copy->Count(count);
  (*yard->Ships())[shipType] = copy;
  return copy;
}

std::shared_ptr<Formation> FormationScreenRig::place(std::int32_t position, std::int8_t shipType, std::int32_t ships) {
  auto f = std::make_shared<Formation>();
  f->bindBldType = kTracks[position];
  f->index = position;
  f->useShipType = shipType;
  std::int32_t placed = 0;
  for (const auto& cell : f->units) {
    // Tested before the cell is written, so 0 ships leaves the grid untouched, and a number above
    // the cell count simply fills every cell.
    if (placed == ships) break;
    cell->ShipType(shipType);
    ++placed;
  }
  // Keyed by the track's building type, not its position, so placing again on a track replaces its
  // formation.
  formats->Fleets().insert_or_assign(static_cast<std::uint8_t>(f->bindBldType), f);
  return f;
}

// The returned building is the same object the player's map holds, so a test can change it
// afterwards. Any building of that type already there is replaced.
std::shared_ptr<Building> FormationScreenRig::track(std::int32_t position, std::int32_t level) {
  auto copy = std::dynamic_pointer_cast<Building>(tables->buildingSample.getInstance(trackSid(position, level)));
  (*Player::player->Buildings())[kTracks[position]] = copy;
  return copy;
}

// Built on the first call and kept in root, so later calls return the same stage.
FormationRoot& FormationScreenRig::stage() {
  if (!root) {
    // The package's stage, made hidden as the scene's loader makes it.
    plat::GameObject& made =
        plat::ui::Template::FromJson(testing_support::PackageTemplateJson("SceneObj/Hangar"), "SceneObj/Hangar")
            ->Instantiate(h.engine());
    root = plat::Ref<FormationRoot>(made.GetComponent<FormationRoot>());
    root->gameObject().SetActive(false);
  }
  return *root;
}

// The manager is started by the first call only; the frame is stepped before the model is read.
Formation_Model& FormationScreenRig::open(const Corvane::UI::UIArgs& args) {
  if (!manager) startManager();
  manager->Enter(Corvane::UI::UiTag::Formation, args);
  frame();
  return model();
}

// Needs the formation panel to exist already, so call open() first.
Formation_Model& FormationScreenRig::model() {
  return *panelComponent<Formation_View>(Corvane::UI::UiTag::Formation)->m_model;
}

}  // namespace fleet_testing
