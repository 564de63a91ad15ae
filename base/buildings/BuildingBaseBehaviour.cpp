/*
 * Swaps a station slot between its empty state and a standing building as start, over and cancel
 * events arrive. initBuilding gives the empty slot its record and effect; initPlayerBuilding and
 * buildStart both lead to buildBuilding, which places the object, hands it the record and
 * deactivates the slot. A tap takes another path: it shows a hologram and opens the building
 * panel. The hologram and the last tapped slot are static, so the slots share them.
 */
#include "base/buildings/BuildingBaseBehaviour.h"

#include <string>

#include "base/buildings/BuildingRules.h"
#include "base/buildings/list/BuildingListButton.h"
#include "base/screens/OwnedBuilding.h"
#include "core/WiringInventory.h"
#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/log/Log.h"
#include "platform/phys/Physics.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UIManager;
using Corvane::UI::UiTag;
using BuildingPtr = std::shared_ptr<Building>;

// Searches each child's whole subtree before its next sibling and returns the first match. The
// starting object's own name is not tested.
plat::GameObject* FindDepthFirst(plat::GameObject& object, std::string_view name) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    plat::GameObject* child = object.GetChild(i);
    if (child->name() == name) return child;
    if (plat::GameObject* found = FindDepthFirst(*child, name)) return found;
  }
  return nullptr;
}

void SetLayerAll(plat::GameObject& object, int layer) {
  object.setLayer(layer);
  for (std::size_t i = 0; i < object.childCount(); ++i) SetLayerAll(*object.GetChild(i), layer);
}

}  // namespace

// The cancel listener lives while the slot does: the slot is inactive while its
// building stands, and a cancelled construction is what brings it back.
void BuildingBaseBehaviour::Awake() {
  cancel_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_BuildCancelUpgrade,
      Listener<std::int8_t, BuildingPtr>(this, "HandleBuildCancelEvent", [this](std::int8_t t, const BuildingPtr& b) { HandleBuildCancelEvent(t, b); })));
}

void BuildingBaseBehaviour::OnDestroy() { cancel_.reset(); }

void BuildingBaseBehaviour::Start() { initBuilding(); }

void BuildingBaseBehaviour::OnEnable() {
  // Starting from an empty list keeps a repeated enable from registering the handlers twice.
  enabled_.clear();
  enabled_.emplace_back(Messenger::AddListener(EGameEvent::E_BuildStart, Listener<BuildingPtr>(this, "buildStart", [this](const BuildingPtr& b) { buildStart(b); })));
  enabled_.emplace_back(Messenger::AddListener(EGameEvent::E_BuildOver, Listener<BuildingPtr>(this, "HandleBuildOverEvent", [this](const BuildingPtr& b) { HandleBuildOverEvent(b); })));
  // Runs before the effect refresh because it finds the effect object and sets the record whose
  // needed level is compared.
  if (!building) initBuilding();
  refreshBaseEffect();
  // May deactivate the slot again at once, when the player already owns the kind.
  if (!buildingObject) initPlayerBuilding();
}

void BuildingBaseBehaviour::OnDisable() {
  enabled_.clear();
  setLabelShown(false);
}

void BuildingBaseBehaviour::setLabelShown(bool shown) {
  duiShown = shown;
  if (DUIAdapter* dui = labelParts.adapter.get()) dui->IsVisiable(shown);
}

void BuildingBaseBehaviour::initBuilding() {
  const BuildingPtr first = BuildingRules::findFirstBuilding(static_cast<std::int8_t>(bindType));
  if (!first) return;
  // A record already held is kept while the kind is owned. Otherwise the slot falls back to the
  // kind's first row at level 0, which is also how a cancelled construction resets it.
  if (!building || !OwnedBuilding(static_cast<std::int8_t>(bindType))) {
    building = first;
    building->level = 0;
  }
  baseEffect = plat::Ref<plat::GameObject>(FindDepthFirst(gameObject(), "effect"));
  refreshBaseEffect();
}

void BuildingBaseBehaviour::initPlayerBuilding() {
  const BuildingPtr owned = OwnedBuilding(static_cast<std::int8_t>(bindType));
  if (!owned) return;
  // Taken before the object check, so a slot whose object already stands still moves to the
  // player's current record.
  building = owned;
  if (buildingObject) return;
  buildBuilding(owned);
}

void BuildingBaseBehaviour::buildBuilding(const BuildingPtr& owned) {
  if (!owned) return;
  plat::Transform& slot = transform();
  plat::GameObject* parent = slot.parent() ? &slot.parent()->gameObject() : nullptr;
  plat::Ref<plat::GameObject> object =
      ResourcesLoader::loadInstance(owned->path, slot.position(), slot.rotation(), plat::Ref<plat::GameObject>(parent));
  plat::GameObject* placed = object.get();
  if (!placed) {
    // No template on this platform: a bare object stands for the model.
    placed = &plat::GameObject::Create("building_" + std::to_string(bindType), parent);
    placed->transform().setPosition(slot.position());
    placed->transform().setRotation(slot.rotation());
    // BuildingBehaviour compares events with this kind and takes no screen listeners when it is 0,
    // so a bare object must be given it here.
    placed->AddComponent<BuildingBehaviour>().buildingType = bindType;
    placed->AddComponent<Corvane::Camera::TBOrbitAdapter>();
  }
  BuildingBehaviour* behaviour = placed->GetComponent<BuildingBehaviour>();
  if (!behaviour) {
    plat::log::warning("BuildingBaseBehaviour: the template of slot " + gameObject().name() + " has no BuildingBehaviour");
    // The slot stays active and buildingObject stays empty, so the next enable tries again.
    plat::Destroy(*placed);
    return;
  }
  buildingObject = plat::Ref<plat::GameObject>(placed);
  ownBehavior = plat::Ref<BuildingBehaviour>(behaviour);
  // Gives the object its record, which decides between the hologram and the finished look.
  behaviour->initBuilding(owned);
  // The camera looking at the slot turns to the building standing on it now.
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get(); orbit && orbit->Target() == &gameObject()) orbit->Target(placed);
  setLabelShown(false);
  if (dynamic_cast<const PortalBuilding*>(owned.get())) SetLayerAll(*placed, plat::phys::Physics::layers().NameToLayer("STAGE"));
  if (owned->type == Building::BLD_HANGAR) {
    // The slot's name is appended, so a slot named "Main" yields "hangarMain", which keeps the
    // hangars of several slots apart.
    placed->setName("hangar" + gameObject().name());
    // Only the main hangar keeps floating labels; the extra copies stand unlabelled.
    if (!gameObject().name().ends_with("Main")) {
      for (DUIAdapter* label : placed->GetComponentsInChildren<DUIAdapter>(true)) label->setEnabled(false);
    }
  }
  // Comes last because it runs OnDisable, which drops the start and over listeners and hides the
  // label. The references to the placed object are already set by then.
  gameObject().SetActive(false);
}

void BuildingBaseBehaviour::makeHOLO() {
  // The preview is shared by the slots, so the one left by another slot has to go before a new one
  // is made.
  clearHOLO();
  if (!building) return;
  plat::Ref<plat::GameObject> preview = ResourcesLoader::loadInstance(building->path);
  BuildingBehaviour* behaviour = preview ? preview->GetComponent<BuildingBehaviour>() : nullptr;
  if (!behaviour) {
    plat::log::error("Building path err:" + building->path);
    if (preview) plat::Destroy(*preview);
    return;
  }
  // The preview never receives a record through initBuilding, so this changes its material without
  // reporting a command centre upgrade.
  behaviour->ChangeToHolo();
  plat::Transform& slot = transform();
  if (slot.parent()) preview->SetParent(&slot.parent()->gameObject());
  preview->transform().setPosition(slot.position());
  preview->transform().setRotation(slot.rotation());
  holoObj = preview;
}

void BuildingBaseBehaviour::clearHOLO() {
  if (plat::GameObject* preview = holoObj.get()) plat::Destroy(*preview);
  holoObj.reset();
}

// The command centre's slot shows its effect while no centre is owned. Other slots need an owned
// centre of sufficient level: with needMainLevel 3, a centre at level 3 shows it and one at level
// 2 hides it.
void BuildingBaseBehaviour::refreshBaseEffect() {
  plat::GameObject* effect = baseEffect.get();
  if (!effect || !Player::player || !Player::player->Buildings()) return;
  const BuildingPtr centre = OwnedBuilding(Building::BLD_COMMAND_CENTER);
  bool shown = false;
  if (bindType == Building::BLD_COMMAND_CENTER) {
    shown = !centre;
  } else {
    shown = centre && building && centre->level >= building->needMainLevel;
  }
  effect->SetActive(shown);
}

void BuildingBaseBehaviour::showBaseDui(bool shown) {
  if (!building || !gameObject().activeInHierarchy()) return;
  setLabelShown(true);
  // With the flag set, the label keeps the content it was bound with; only the bare form writes a
  // new state.
  if (shown || !labelParts.bound()) return;
  BuildingLabelState bare;
  bare.visible = true;
  bare.name = plat::ui::Localization::Get(building->name);
  labelParts.show(bare);
}

void BuildingBaseBehaviour::BindBldInfo(DUIAdapter& adapter) {
  // The click callback holds a Ref instead of this, so a click after the slot is destroyed does
  // nothing.
  plat::Ref<BuildingBaseBehaviour> self(*this);
  labelParts.bind(adapter, [self] {
    if (BuildingBaseBehaviour* slot = self.get()) slot->EnterBuildingView();
  });
  if (!building) return;
  if (plat::ui::Label* name = labelParts.name.get()) name->text = plat::ui::Localization::Get(building->name);
  if (plat::ui::Label* state = labelParts.state.get()) state->text = plat::ui::Localization::Get("SideBar_build");
}

bool BuildingBaseBehaviour::OnDUIBind(std::string_view method, DUIAdapter& adapter) {
  if (method != "BindBldInfo") return false;
  BindBldInfo(adapter);
  return true;
}

void BuildingBaseBehaviour::SetBehaviorEffect() {
  if (BuildingBehaviour* m = ownBehavior.get()) m->CheckWorkingEffect();
}

void BuildingBaseBehaviour::EnterBuildingView() {
  if (UIManager* ui = UIManager::Instance()) ui->Enter(UiTag::Building, {building, true});
}

void BuildingBaseBehaviour::OnTap(const plat::Gesture& gesture) {
  if (gesture.selection.get() != &gameObject()) return;
  if (tapAllowed && !tapAllowed()) return;
  // Recorded before the checks below, so a tap that opens nothing still makes this the current
  // slot.
  currentBaseBehaviour = plat::Ref<BuildingBaseBehaviour>(this);
  const UIManager* ui = UIManager::Instance();
  const bool inBuilding = ui && ui->currentTag == UiTag::Building;
  // While the panel is open, or when the kind cannot be built now, a tap only removes the preview.
  if (inBuilding || !building || BuildingListButton::getBuildingState(*building) != BuildingListButton::STATE_CANBUILD) {
    clearHOLO();
    return;
  }
  makeHOLO();
  EnterBuildingView();
}

bool BuildingBaseBehaviour::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<BuildingBaseBehaviour> table{{"OnTap", &BuildingBaseBehaviour::OnTap}};
  return table.Invoke(*this, method, gesture) || Behaviour::ReceiveGesture(method, gesture);
}

void BuildingBaseBehaviour::buildStart(const BuildingPtr& started) {
  // The event carries the started building to the listening slots, so each one picks out its own
  // kind. A slot that is already hidden has its building and must not place a second one.
  if (!started || started->type != bindType || !gameObject().activeSelf()) return;
  SoundKit::playSound("SE_Upgrade");
  clearHOLO();
  building = started;
  buildBuilding(started);
}

void BuildingBaseBehaviour::HandleBuildCancelEvent(std::int8_t type, const BuildingPtr& cancelled) {
  // A cancelled centre can change the effect of other slots as well, so this comes before the
  // check of the kind.
  if (cancelled && cancelled->type == Building::BLD_COMMAND_CENTER) refreshBaseEffect();
  // If the kind is still owned, an upgrade was cancelled and not the first construction; the
  // building stays and the slot remains hidden.
  if (type != bindType || OwnedBuilding(type)) return;
  // Only the references are dropped here; BuildingBehaviour destroys its own object on the same
  // event. They go before the activation because OnEnable reads buildingObject.
  buildingObject.reset();
  ownBehavior.reset();
  gameObject().SetActive(true);
  // The kind is no longer owned, so this replaces the cancelled record with the first row at level
  // 0, before the label is shown.
  initBuilding();
  showBaseDui(true);
}

void BuildingBaseBehaviour::HandleBuildOverEvent(const BuildingPtr& finished) {
  if (!finished) return;
  if (finished->type == Building::BLD_COMMAND_CENTER) refreshBaseEffect();
  if (building && finished->type == building->type) gameObject().SetActive(false);
}

CORVANE_HOOK_SLOT("BuildingBaseBehaviour", tapAllowed, BuildingBaseBehaviour::tapAllowed);
