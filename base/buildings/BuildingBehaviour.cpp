/*
 * Keeps a placed building's look, label and taps in step with one record, m_building. initBuilding
 * is the hub: it stores the record, sets the animator's level, picks hologram or finished material
 * and updates the working effect, and start, over and building list events lead to it. Screen
 * events refresh the label and release the completion effect that isPlayEffect holds ready. Awake
 * has to save the source material before a hologram is shown, or buildOver has nothing to restore.
 * Listeners in enabled_ follow activation; those in life_ last until destruction.
 */
#include "base/buildings/BuildingBehaviour.h"

#include "base/buildings/BuildingManager.h"
#include "base/buildings/BuildingRules.h"
#include "base/buildings/list/BuildingListButton.h"
#include "base/screens/OwnedBuilding.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/WiringInventory.h"
#include "core/tools/PlayerValues.h"
#include "scene/camera/CameraEffect.h"
#include "scene/camera/TBOrbit.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UIManager;
using Corvane::UI::UiTag;
using BuildingPtr = std::shared_ptr<Building>;

UiTag CurrentTag() {
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->currentTag : UiTag::None;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
bool StartsWithNoHolo(const plat::Material& material) { return material.name.rfind("noholo", 0) == 0; }

void EnterBuildingPanel(const Corvane::UI::UIArgs& args) {
  if (UIManager* ui = UIManager::Instance()) ui->Enter(UiTag::Building, args);
}

}  // namespace

// A copy takes the kind and the template's references, but no record, label or listeners; it gets
// those from its own Awake and initBuilding. The copied references still name the source's objects
// until RemapReferences runs.
BuildingBehaviour::BuildingBehaviour(const BuildingBehaviour& other)
    : plat::Behaviour(other),
      buildingType(other.buildingType),
      holo(other.holo),
      workingEffect(other.workingEffect),
      overEffect(other.overEffect),
      animator(other.animator) {}

void BuildingBehaviour::Awake() {
  // An animator that is already assigned wins; the component lookup is only the fallback.
  if (!animator) animator = plat::Ref<plat::Animator>(gameObject().GetComponent<plat::Animator>());
  if (animator) level_ = animator->GetInteger("level");
  if (auto* renderer = gameObject().GetComponentInChildren<plat::Renderer>(true)) {
    m_renderers = plat::Ref<plat::Renderer>(renderer);
    // Saved here, ahead of any swap, because the renderer's list no longer holds it once the
    // hologram material is in.
    srcMaterial = renderer->sharedMaterial();
  }
  gameObject().setTag("TAG_BLD");
  isPlayEffect = true;
  // Stored resources can decide whether an upgrade is possible, so the label is computed again,
  // but only while the main screen is current.
  life_.emplace_back(Messenger::AddListener(EGameEvent::E_STORE_RES_RSP, Listener<PlayerResType>(this, "STORE_RES_RSP", [this](PlayerResType) {
                                              if (CurrentTag() == UiTag::MainScreen) RefreshBindInfo();
                                            })));
  life_.emplace_back(Messenger::AddListener(EGameEvent::E_uiSwitch, Listener<UiTag>(this, "UISwitch", [this](UiTag t) { UISwitch(t); })));
}

void BuildingBehaviour::Start() {
  // An object without a kind takes no screen listeners, so it neither refreshes its label nor
  // plays the completion effect on a screen change.
  if (buildingType == 0) return;
  life_.emplace_back(Messenger::AddListener(EGameEvent::E_ShowUI, Listener<UiTag>(this, "OnShowMainScreen", [this](UiTag t) { OnShowMainScreen(t); })));
  life_.emplace_back(Messenger::AddListener(EGameEvent::E_HideUI, Listener<UiTag>(this, "OnHideMainScreen", [this](UiTag t) { OnHideMainScreen(t); })));
}

void BuildingBehaviour::OnEnable() {
  enabled_.clear();
  enabled_.emplace_back(Messenger::AddListener(EGameEvent::E_BuildStart, Listener<BuildingPtr>(this, "OnBuildEvent", [this](const BuildingPtr& b) { OnBuildEvent(b); })));
  enabled_.emplace_back(Messenger::AddListener(EGameEvent::E_BuildOver, Listener<BuildingPtr>(this, "buildOverEvent", [this](const BuildingPtr& b) { buildOverEvent(b); })));
  enabled_.emplace_back(Messenger::AddListener(
      EGameEvent::E_BuildCancelUpgrade,
      Listener<std::int8_t, BuildingPtr>(this, "buildCancelEvent", [this](std::int8_t t, const BuildingPtr& b) { buildCancelEvent(t, b); })));
  enabled_.emplace_back(Messenger::AddListener(
      EGameEvent::E_buildingsChangeEvent,
      Listener<std::shared_ptr<Player::BuildingMap>>(this, "HandleBuildingsChange",
                                                     [this](const std::shared_ptr<Player::BuildingMap>& m) { HandleBuildingsChange(m); })));
}

void BuildingBehaviour::OnDisable() { enabled_.clear(); }

void BuildingBehaviour::OnDestroy() {
  enabled_.clear();
  life_.clear();
  // A building lost in a battle hands the camera to the battle scene.
  TBOrbit* orbit = TBOrbit::mainOrbit.get();
  BattleSceneBehaviour* battle = BattleSceneBehaviour::current.get();
  if (BattleManager::InBattle() && orbit && battle && orbit->Target() == &gameObject()) orbit->Target(&battle->gameObject());
}

void BuildingBehaviour::RemapReferences(const plat::CloneMap& map) {
  // Turns references to the template's parts into references to the clone's own, so that switching
  // an effect on one building does not switch it on another.
  map.Remap(workingEffect);
  map.Remap(overEffect);
  map.Remap(animator);
}

void BuildingBehaviour::Level(std::int32_t level) {
  level_ = level;
  // On a colony two levels share one animator stage: levels 5 and 6 both give 3. level_ keeps the
  // real level.
  if (animator) animator->SetInteger("level", onColonize() ? (level + 1) / 2 : level);
}

void BuildingBehaviour::removeChild(plat::GameObject& object) { plat::Destroy(object); }

void BuildingBehaviour::SetWorkingEffect(bool shown) {
  workingShown_ = shown;
  if (workingEffect) workingEffect->SetActive(shown);
}

void BuildingBehaviour::swapMaterials(const std::shared_ptr<plat::Material>& to) {
  plat::Renderer* renderer = m_renderers.get();
  if (!renderer || !to) return;
  plat::MaterialList materials = renderer->sharedMaterials();
  for (std::shared_ptr<plat::Material>& material : materials) {
    // Materials marked by the prefix survive, while the others, empty entries included, become the
    // given one: hull and noholo_glass turn into holo and noholo_glass.
    if (!material || !StartsWithNoHolo(*material)) material = to;
  }
  renderer->setSharedMaterials(std::move(materials));
}

void BuildingBehaviour::initBuilding(const BuildingPtr& building) {
  // The record is stored first because Level, buildOver, ChangeToHolo and CheckWorkingEffect run
  // on this building from here on. A null record clears it, and the object stays active without
  // further change.
  m_building = building;
  gameObject().SetActive(true);
  if (!building) return;
  Level(building->level);
  // A job with no time left counts as finished even if its event is still attached, so the
  // building does not stay a hologram while waiting for the over event.
  if (!building->upgradeEvent || building->upgradeEvent->RemainTime() <= 0.0f) {
    buildOver(building);
  } else {
    ChangeToHolo();
  }
  CheckWorkingEffect();
}

void BuildingBehaviour::ChangeToHolo() {
  // The hook fires only for a stored command centre record, so a preview that was never given a
  // record does not trigger it.
  if (m_building && m_building->type == Building::BLD_COMMAND_CENTER && centreUpgradeStarted) centreUpgradeStarted(m_building);
  swapMaterials(holo);
}

void BuildingBehaviour::buildOver(const BuildingPtr& building) {
  // Over events of another kind are ignored; before a record is stored, any kind is accepted.
  if (!building || (m_building && building->type != m_building->type)) return;
  swapMaterials(srcMaterial);
  Level(building->level);
}

// Sets the effect by the kind's running job. Kinds not listed keep the state they had.
void BuildingBehaviour::CheckWorkingEffect() {
  if (!m_building) return;
  const Player* player = Player::player.get();
  switch (m_building->type) {
    case Building::BLD_STORE_CRYSTAL:
      SetWorkingEffect(player && !player->CrystalConvertEvents().empty());
      break;
    case Building::BLD_STORE_METAL:
      SetWorkingEffect(player && !player->MetalConvertEvents().empty());
      break;
    case Building::BLD_TECH: {
      const BuildingPtr tech = OwnedBuilding(Building::BLD_TECH);
      // While the tech building itself is being upgraded, its effect is left as it stands.
      if (tech && tech->upgradeEvent) break;
      SetWorkingEffect(player && !player->TechUpgradeEvents().empty());
      break;
    }
    case Building::BLD_TURRETFACTORY:
      // An empty hook counts as no running job.
      SetWorkingEffect(jobRunning && jobRunning(m_building->type));
      break;
    case Building::BLD_COLONIZE_FACTORY: {
      const auto& job = player ? player->ColonizeShipProduceEvent() : nullptr;
      SetWorkingEffect(job && !job->isOver());
      break;
    }
    default:
      break;
  }
}

void BuildingBehaviour::RefreshBindInfo() {
  if (!m_building) return;
  label.visible = false;
  label.animationPlaying = false;
  TimeEvent* job = m_building->upgradeEvent.get();
  const bool running = job && !job->isOver();
  // The rules are asked only when no job runs, so a building is never shown as upgrading and
  // upgradable at once.
  const bool upgradable = !running && BuildingRules::CanUpgrade(*m_building) == UpgradeError::NONE;
  label.visible = true;
  label.name = plat::ui::Localization::Get(m_building->name);
  label.circleShown = false;
  label.highlighted = false;
  // The circle appears for either state: an idle upgradable building gets the text and sprite, a
  // running job the animation.
  if (running || upgradable) {
    label.highlighted = true;
    label.circleShown = true;
    if (upgradable) {
      label.state = plat::ui::Localization::Get("can_upgrade");
      label.circleSprite = "ANI_upgrade_01";
    } else {
      label.animationPlaying = true;
    }
  }
  labelParts.show(label);
}

void BuildingBehaviour::BindInfo(DUIAdapter& adapter) {
  plat::Ref<BuildingBehaviour> self(*this);
  labelParts.bind(adapter, [self] {
    if (BuildingBehaviour* building = self.get()) building->OnClickUIInfo();
  });
  // The state may have been computed before the adapter was bound, so it is shown at once instead
  // of at the next refresh.
  labelParts.show(label);
}

bool BuildingBehaviour::OnDUIBind(std::string_view method, DUIAdapter& adapter) {
  if (method != "BindInfo") return false;
  BindInfo(adapter);
  return true;
}

void BuildingBehaviour::PlayEffect() {
  // The flag makes the effect play once; it stays quiet until buildOverEvent sets the flag again
  // away from the main screen.
  if (!isPlayEffect) return;
  if (overEffect) overEffect->SetActive(true);
  Messenger::Broadcast(EGameEvent::E_Play_Building_Effect, m_building);
  isPlayEffect = false;
  RefreshBindInfo();
}

void BuildingBehaviour::OnClickUIInfo() {
  if (!m_building) return;
  TimeEvent* job = m_building->upgradeEvent.get();
  const bool running = job && !job->isOver();
  // The same test as in RefreshBindInfo, so the panel is told true exactly when that label would
  // show its circle.
  const bool flag = running || BuildingRules::CanUpgrade(*m_building) == UpgradeError::NONE;
  EnterBuildingPanel({m_building, flag, UiTag::MainScreen});
}

void BuildingBehaviour::OnSelectEffect(const std::shared_ptr<Building>& building, plat::GameObject* object) {
  if (!building) return;
  if (building->upgradeEvent) SoundKit::playSound("SE_button_bld_inbuild");
  if (!object) return;
  CameraEffect* effects = CameraEffect::m_mainCameraEffect.get();
  // The highlight needs both an outline on the object and the camera effect; the camera below
  // turns to the object even without them.
  if (HighlightSwitch* outline = object->GetComponent<HighlightSwitch>(); outline && effects) {
    effects->ShowHighlight();
    effects->AddHighLighter(outline);
  }
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) {
    orbit->IsLockCamera(false);
    orbit->Target(object);
  }
}

void BuildingBehaviour::EnterBuildingView() { EnterBuildingPanel({m_building, false}); }

void BuildingBehaviour::OnTap(const plat::Gesture& gesture) {
  // The selection check keeps a tap on another object from opening this building, and colony
  // buildings do not open the panel by tap.
  if (gesture.selection.get() != &gameObject() || !m_building || onColonize()) return;
  if (CurrentTag() != UiTag::MainScreen || gameObject().tag() != "TAG_BLD") return;
  EnterBuildingView();
}

bool BuildingBehaviour::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<BuildingBehaviour> table{{"OnTap", &BuildingBehaviour::OnTap}};
  return table.Invoke(*this, method, gesture) || Behaviour::ReceiveGesture(method, gesture);
}

void BuildingBehaviour::OnBuildEvent(const BuildingPtr& building) {
  if (!building || building->type != buildingType) return;
  SoundKit::playSound("SE_Upgrade");
  initBuilding(building);
  // Hides the effect of an earlier completion, so that it does not show through the new
  // construction.
  if (overEffect) overEffect->SetActive(false);
}

void BuildingBehaviour::buildOverEvent(const BuildingPtr& building) {
  if (!building || building->type != buildingType) return;
  buildOver(building);
  // Adopts the finished record after the look is restored. If that record still carries a running
  // job, initBuilding puts the hologram back.
  initBuilding(building);
  if (CurrentTag() == UiTag::MainScreen) {
    PlayEffect();
  } else {
    // Away from the main screen the effect would go unseen, so it is left ready for
    // OnShowMainScreen to play.
    isPlayEffect = true;
  }
}

void BuildingBehaviour::buildCancelEvent(std::int8_t type, const BuildingPtr& building) {
  if (type != buildingType) return;
  // No record means that nothing is left to go back to, so the object is removed.
  if (!building) {
    plat::Destroy(gameObject());
    return;
  }
  m_building = building;
  if (building->buildLocation == Building::LOCATION_COLONIZE) {
    buildOver(building);
  } else if (building->buildLocation == Building::LOCATION_STATION) {
    // A station building that is still owned only lost its upgrade and returns to its finished
    // look. One no longer owned was a first construction, so the object goes and its slot comes
    // back by its own cancel handler.
    if (OwnedBuilding(type)) {
      buildOver(building);
    } else {
      plat::Destroy(gameObject());
    }
  }
}

void BuildingBehaviour::HandleBuildingsChange(const std::shared_ptr<Player::BuildingMap>& map) {
  if (!map) return;
  const auto it = map->find(static_cast<std::int8_t>(buildingType));
  // A kind missing from the map, or mapped to null, leaves the building as it is; removal is the
  // cancel event's work.
  if (it != map->end() && it->second) initBuilding(it->second);
}

void BuildingBehaviour::UISwitch(UiTag tag) {
  if (tag != UiTag::MainScreen || !m_building) return;
  const BuildingPtr current = OwnedBuilding(m_building->type);
  // Catches up with a level that changed without this object taking part: if it holds level 4 and
  // the player owns level 5, it is treated as just finished.
  if (current && current->level != m_building->level) buildOverEvent(current);
}

void BuildingBehaviour::OnShowMainScreen(UiTag tag) {
  if (tag != UiTag::MainScreen || !m_building) return;
  RefreshBindInfo();
  if (!BuildingManager::JudgeIsUpgrade(*m_building)) return;
  const UIManager* ui = UIManager::Instance();
  // A previous screen means the player came back to this one, so the effect plays at once; on the
  // first screen it waits for the delay.
  if (ui && ui->prevTag != UiTag::None) {
    PlayEffect();
  } else {
    // Stopped first, so that showing the screen twice within the delay leaves one pending routine
    // and not two.
    StopRoutine("firstEffect");
    StartRoutine("firstEffect", delayedEffect());
  }
}

plat::Routine BuildingBehaviour::delayedEffect() {
  co_await plat::WaitForSeconds{kFirstEffectDelay};
  PlayEffect();
}

void BuildingBehaviour::OnHideMainScreen(UiTag tag) {
  if (!m_building) return;
  // The label is hidden only with the main screen, but the steps below run when any screen is
  // hidden.
  if (tag == UiTag::MainScreen) {
    label.visible = false;
    labelParts.show(label);
  }
  // The level is stored under the building's name, so buildings that share a name share the entry,
  // and the last one written stays.
  PlayerValues::SetInt(m_building->name, m_building->level);
  if (overEffect) overEffect->SetActive(false);
}

CORVANE_HOOK_SLOT("BuildingBehaviour", jobRunning, BuildingBehaviour::jobRunning);
CORVANE_HOOK_SLOT("BuildingBehaviour", centreUpgradeStarted, BuildingBehaviour::centreUpgradeStarted);
