/*
 * Builds the world the defence editor needs in a test: tables, managers, a player, a stage, and
 * hooks that stand in for its notices and unit models. The constructor sets all of this up, and
 * reset(), handed to UiRig, clears the process-wide part of it. A test then gives the player ships
 * or guards, opens the panel, selects a button and taps the station. What the editor reports
 * collects in shown, and its requests in the recorder. useStation() must have succeeded before a
 * test relies on station.
 */
#include "tests/support/DefendScreenRig.h"

#include "base/guards/GuardManager.h"
#include "base/refinery/RefineBehaviour.h"
#include "battle/session/BattleManager.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "fleet/defend/DefendEditComponents.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/defend/DefendParts.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "base/colonize/ColonizeStageBehaviour.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "player/fleets/CombatUnit.h"
#include "player/map/Slg.h"
#include "tests/support/ProbeView.h"
#include "tests/support/TableRows.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

namespace fleet_testing {

using testing_support::row;

namespace {

// The type drives the costs as well as the kind: type 2 gives a normal ship with needPop 2 and
// needLevel 2, and type 3 a corps ship with 3 and 3.
std::shared_ptr<Ship> shipRow(std::int16_t sid, std::int8_t type) {
  auto s = row<Ship>(sid);
  s->type = type;
  s->kind = type == 3 ? Ship::KIND_CORPSHIP : Ship::KIND_NORMAL;
  s->name = "ship_name_" + std::to_string(type);
  s->needPop = type;
  s->needLevel = type;
  s->produceType = 1;
  return s;
}

std::shared_ptr<RefineBuilding> refineRow(std::int16_t sid, std::int8_t type, std::int32_t refineType) {
  auto r = row<RefineBuilding>(sid);
  r->type = type;
  r->refineType = refineType;
  r->name = "refine_name_" + std::to_string(type);
  return r;
}

// A placed unit: the package's unit template at the point, with the behaviour.
template <class T>
T& unitAt(const plat::Ref<plat::GameObject>& parent, const plat::Vector3& at, bool local) {
  // The two coordinate modes differ once the parent is moved, turned or scaled: local places the
  // unit relative to the parent, otherwise the point is in world space.
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance("DefendUnit", parent);
  plat::GameObject& object = *made;
  if (local) {
    object.transform().setLocalPosition(at);
  } else {
    object.transform().setPosition(at);
  }
  return object.AddComponent<T>();
}

}  // namespace

// Static because UiRig takes it as a plain function, so it can use no member of a rig. What it
// clears outlives a single rig; any further static the constructor fills needs clearing here too,
// or it reaches the next test.
void DefendScreenRig::reset() {
  ColonizeStageBehaviour::ResetForTests();
  ColonizeShipBehaviour::current.reset();
  DefendManager::Reset();
  ResetDefendEditorForTests();
  Player::player.reset();
  SampleFactoryComponent::setTables(nullptr);
  SetGameRequestSender({});
  playerServices() = PlayerServices{};
  GeneralManager::ResetForTests();
  Slg::ResetForTests();
  BattleManager::ResetForTests();
  SoundKit::ResetForTests();
}

DefendScreenRig::DefendScreenRig(PlayerState state) : UiRig(&DefendScreenRig::reset) {
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  t->shipSample.Add(shipRow(kShip1, 1));
  t->shipSample.Add(shipRow(kShip2, 2));
  t->shipSample.Add(shipRow(kCorpsShip, 3));
  auto guard = row<GuardSatellite>(kGuard);
  guard->needPop = 2;
  guard->name = "guard_name";
  t->guardSatelliteSample.Add(guard);
  auto fort = row<Fort>(kFort);
  fort->needPop = 1;
  t->fortSample.Add(fort);
  t->buildingSample.Add(refineRow(kCrystalRefinery, 31, RefineBuilding::REFINE_TYPE_CRYSTAL));
  t->buildingSample.Add(refineRow(kMetalRefinery, 32, RefineBuilding::REFINE_TYPE_METAL));
  auto colonize = row<ColonizeStation>(kStationRow);
  colonize->type = 3;
  colonize->path = "colonizeShip_1";
  t->colonizeStation.Add(colonize);
  tables = t;
  SampleFactoryComponent::setTables(t);
  requests.install();

  InstallDefendManager();
  InstallShipFactoryManager();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  yard = ShipFactoryManager::Find();

  Player::player = std::make_shared<Player>();
  Player& p = *Player::player;
  p.roleName = "Vega";
  p.Coin(100);
  p.Crystal(50);
  if (state == PlayerState::ByHand) {
    auto held = t->colonizeStation.getInstance(kStationRow);
    held->uid = kStation;
    held->state = Player::CS_DEFEND_HOME;
    // The station keys its buildings by refine type, not by row id, so the crystal and metal rows
    // take two separate entries. A second row of the same refine type would replace the first.
    for (std::int16_t sid : {kCrystalRefinery, kMetalRefinery}) {
      auto refine = std::static_pointer_cast<RefineBuilding>(t->buildingSample.getInstance(sid));
      held->buildings[static_cast<std::int8_t>(refine->refineType)] = refine;
    }
    // The list must be set before useStation() runs, since that call looks the station up through
    // the player.
    p.ColonizeStationList(std::make_shared<Player::StationList>(Player::StationList{held}));
    useStation();
  }

  DefendManager::Notices n;
  n.warning = [this](const std::string& text) { shown.push_back("warning:" + text); };
  n.success = [this](const std::string& text) { shown.push_back("success:" + text); };
  // No answer is given here: the text is logged and the yes callback kept, so a test accepts the
  // dialog by calling confirm. The no callback is dropped, and a later dialog replaces an unused
  // confirm.
  n.dialog = [this](const std::string& text, std::function<void()> yes, std::function<void()>) {
    shown.push_back("dialog:" + text);
    confirm = std::move(yes);
  };
  DefendManager::notices = n;

  RegisterDefendEditor();
  using plat::ui::TemplateRegistry;
  // Registered only when absent, because the registry may still hold the template from an earlier
  // rig.
  if (!TemplateRegistry::Has("Probe_View")) TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
  for (const char* name : {"MainScreen", "Battle", "TurretDeploy"}) addProbePanel(name, "Probe_View");
  start();
  stageRoot = &h.engine().CreateObject("Stage");

  ColonizeStageBehaviour::stageRoot = stageRoot;
  DefendEditBehaviour::Hooks& hooks = DefendEditBehaviour::hooks;
  hooks.warning = [this](const std::string& key) { shown.push_back("warning:" + key); };
  // The returned pointer is to a component of the new game object, so it is valid only as long as
  // that object lives. The caller does not own it.
  hooks.createDeployShip = [](const std::shared_ptr<Ship>& r, const plat::Ref<plat::GameObject>& parent,
                              const std::shared_ptr<CombatUnit>& unit, const plat::Vector3& at, bool local) {
    auto& s = unitAt<ShipBehaviour>(parent, at, local);
    s.record = r;
    s.formationUnit = unit;
    return &s;
  };
  hooks.createDeployGuard = [](const std::shared_ptr<OwnedGuard>& r, const plat::Ref<plat::GameObject>& parent,
                               const plat::Vector3& at, bool local) {
    auto& g = unitAt<GuardBehaviour>(parent, at, local);
    g.record = r;
    return &g;
  };
  // Unlike the ship and guard hooks, this one gets no parent or position and adds no behaviour; it
  // hands back the bare object.
  hooks.loadRefine = [](const RefineBuilding&) {
    plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance("DefendUnit");
    return made.get();
  };
}

// Stopping here, and not in the base class alone, matters because the notices and hooks capture
// this: shown and confirm are destroyed before the base destructor runs.
DefendScreenRig::~DefendScreenRig() { stop(); }

// Refreshes station on every call, leaving it null on failure, so a pointer from before a snapshot
// is not kept by mistake. Call it again whenever the player's station list is replaced.
bool DefendScreenRig::useStation() {
  station = Player::player ? Player::player->getColonizeStationByUID(kStation) : nullptr;
  if (!station) return false;
  station->_popNum = 20;
  return true;
}

// Ships are stored under their type, so owning the same row twice, first 5 and then 3, leaves 3
// and not 8.
void DefendScreenRig::own(std::int16_t sid, std::int16_t count) {
  auto copy = tables->shipSample.getInstance(sid);
  copy->Count(count);
  (*yard->Ships())[copy->type] = copy;
}

// Without a guard manager the guard is still returned, but it is in no list.
std::shared_ptr<OwnedGuard> DefendScreenRig::ownGuard(std::int32_t uid, std::int32_t colonizeUid) {
  auto g = MakeOwnedGuard(kGuard);
  g->uid = uid;
  g->colonizeUid = colonizeUid;
  if (GuardManager* guards = GuardManager::Find()) guards->GuardList().push_back(g);
  return g;
}

// The manager is started on first use, so the player and tables can still be changed before the
// first open(). The single frame must be enough to create the panel, because the view is
// dereferenced without a check.
DefendEdit_View& DefendScreenRig::open(const Corvane::UI::UIArgs& args) {
  if (!manager) startManager();
  manager->Enter(Corvane::UI::UiTag::DefendEdit, args);
  frame();
  return *view();
}

DefendEdit_View* DefendScreenRig::view() { return panelComponent<DefendEdit_View>(Corvane::UI::UiTag::DefendEdit); }

// With no current editor this does nothing and does not step a frame.
void DefendScreenRig::tap(const plat::Vector3& at) {
  DefendEditBehaviour* e = editor();
  if (!e) return;
  plat::Gesture g;
  g.eventName = "OnTap";
  g.selection = plat::Ref<plat::GameObject>(e->gameObject());
  g.hitPoint = at;
  e->ReceiveGesture("OnTap", g);
  frame();
}

namespace {

// Stops at the first match in list order. False means that there is no view, no model or no
// matching button, and the selection is then left as it was.
bool selectButton(DefendEdit_View* v, const std::function<bool(const DefendUnitButton&)>& match) {
  if (!v || !v->model) return false;
  auto& list = v->model->shipButtons;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!match(*list.at(i))) continue;
    // Clearing the selection first makes the next call a real change even if this button was
    // already selected.
    list.SelectItem(-1);
    list.SelectItem(static_cast<int>(i));
    return true;
  }
  return false;
}

}  // namespace

// The null test comes first because the list also holds buttons without a ship; those simply do
// not match.
bool DefendScreenRig::selectShipButton(std::int16_t sid) {
  return selectButton(view(), [sid](const DefendUnitButton& b) { return b.m_ship && b.m_ship->sid == sid; });
}

bool DefendScreenRig::selectRefineButton(std::int16_t sid) {
  return selectButton(view(), [sid](const DefendUnitButton& b) { return b.m_refine && b.m_refine->sid == sid; });
}

}  // namespace fleet_testing
