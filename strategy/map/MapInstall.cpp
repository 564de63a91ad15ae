#include "strategy/map/MapInstall.h"

#include "battle/session/BattleManager.h"
#include "core/scene/SceneReference.h"
#include "fleet/formation/FormatManager.h"
#include "platform/phys/Physics.h"
#include "platform/render/Camera.h"
#include "player/map/MarchDisplay.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/map/SlgAreaViews.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/MapBarInstall.h"
#include "strategy/map/MapPanels.h"
#include "strategy/map/MapUnit.h"
#include "strategy/map/SlgCellViews.h"
#include "strategy/map/SlgFleet_View.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SlgMapScene.h"
#include "strategy/map/SlgMapunitControl.h"
#include "strategy/map/SlgGridMath.h"
#include "strategy/map/ViewKind.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "strategy/war/InstallCampWar.h"
#include "strategy/war/MapWarPanels.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/services/ResourcesLoader.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace {

constexpr float kWindowRayLength = 1000.0f;

// The cell under a viewport point of the main camera: the first hit within
// 1000 units, else the world origin.
GridPostion cellAtViewport(float x, float y) {
  const Slg& slg = Slg::instance();
  const plat::Vector3 origin = SlgGridMath::Origin(slg.MaxX(), slg.MaxY);
  plat::Vector3 point{0.0f, 0.0f, 0.0f};
  if (const plat::Camera* camera = plat::Camera::main()) {
    plat::phys::RaycastHit hit;
    if (plat::phys::Physics::Raycast(camera->ViewportPointToRay({x, y, 0.0f}), hit, kWindowRayLength)) point = hit.point;
  }
  return SlgGridMath::GetCell(point, origin, slg.MaxX(), slg.MaxY);
}

// The cell views answer the model's and the map service's calls while the unit root lives.
void installCellViews() {
  auto units = [] { return SlgMapunitControl::instance(); };
  auto keyOf = [](const SlgGridInfo& cell) { return SlgExtensions::GetKey(*cell.data); };
  Slg::hooks.cleanCellViews = [units] {
    if (SlgMapunitControl* root = units()) root->CleanView();
  };
  SlgManager::hooks.refreshCell = [units, keyOf](SlgGridInfo& cell) {
    if (SlgMapunitControl* root = units()) root->RefreshCell(keyOf(cell));
  };
  SlgAreaViews& views = slgAreaViews();
  views.cellViewsExist = [units] { return units() != nullptr; };
  auto removeBuildings = [units, keyOf](SlgGridInfo& cell) {
    if (SlgMapunitControl* root = units()) root->RemoveAllBuilding(keyOf(cell));
  };
  views.changeOwnState = removeBuildings;
  views.removeAllBuilding = removeBuildings;
  views.refreshCells = [units](const std::vector<std::int32_t>& keys) {
    if (SlgMapunitControl* root = units()) root->RefreshMap(keys);
  };
  views.refreshInfo = [units](std::int32_t x, std::int32_t y) {
    if (SlgMapunitControl* root = units()) root->RefreshInfo(x, y);
  };
  views.addRadarEffect = [units](std::int32_t key) {
    if (SlgMapunitControl* root = units()) root->AddRadarEffect(key);
  };
  views.radarEnded = [units](std::int32_t x, std::int32_t y) {
    if (SlgMapunitControl* root = units()) root->EndRadar(x, y);
  };
  views.stargateFinish = [units](std::int32_t x, std::int32_t y) {
    SlgMapunitControl* root = units();
    return root && root->StargateFinish(x, y);
  };
  views.removeCellBuildings = [units](std::int32_t key) {
    if (SlgMapunitControl* root = units()) root->RemoveAllBuilding(key);
  };
}

// What the march, fleet and mark replies ask of the map scene.
void installReplyViews() {
  auto units = [] { return SlgMapunitControl::instance(); };
  SlgManager::Hooks& hooks = SlgManager::hooks;
  hooks.hasUnitInfo = [units](std::int32_t key) {
    SlgMapunitControl* root = units();
    return root && root->UnitInfo.contains(key);
  };
  hooks.refreshAllInfo = [units] {
    if (SlgMapunitControl* root = units()) root->RefreshInfo();
  };
  hooks.removeInfo = [units](std::int32_t key) {
    if (SlgMapunitControl* root = units()) root->RemoveInfo(key);
  };
  hooks.showRaderEffect = [units](std::int32_t x, std::int32_t y) {
    if (SlgMapunitControl* root = units()) root->ShowRaderEffect(x, y);
  };
  hooks.removeStarGateView = [units](std::int32_t key) {
    SlgMapunitControl* root = units();
    if (!root) return;
    if (SlgCellViews* cell = root->Cell(key)) cell->RemoveBuilding(ViewKind::STARGATE);
    root->ShowBoomEffect(key, 3);
  };
  hooks.moveCameraToCell = [](std::int32_t x, std::int32_t y) {
    SceneReference* references = SceneReference::Instance();
    plat::GameObject* camera = references ? references->FindReference("slgCamera") : nullptr;
    Orvelle::Dravicam* touch = camera ? camera->GetComponent<Orvelle::Dravicam>() : nullptr;
    SlgGrid* board = SlgGrid::instance();
    if (touch && board) touch->MoveTargetPosition(board->GetCellCenter(x, y), false);
  };
  hooks.openMapFormation = [](std::int32_t fleetUid) {
    FormationEditTarget::ifslg = true;
    FormationEditTarget::slgFleetUID = fleetUid;
    if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(Corvane::UI::UiTag::Formation, {true, fleetUid});
  };
  hooks.playSound = [](const std::string& id) { SoundKit::playSound(id); };
}

// The march display answers the model's, the map service's and the fleets' calls
// while it lives.
void installMarchDisplay() {
  auto display = [] { return SlgArmyMarch::instance(); };
  MarchDisplay& marches = marchDisplay();
  marches.refreshAtkModel = [display](const std::shared_ptr<FleetMarch>& march) {
    if (SlgArmyMarch* d = display()) d->RefreshAtkModel(march);
  };
  marches.finishMarch = [display](const FleetMarch& march) {
    if (SlgArmyMarch* d = display()) d->FinishMarch(march);
  };
  SlgManager::Hooks& hooks = SlgManager::hooks;
  hooks.marchDisplayExists = [display] { return display() != nullptr; };
  hooks.removeFleet = [display](std::int32_t uid, bool atk, bool addColonize) {
    if (SlgArmyMarch* d = display()) {
      d->RemoveFleet(uid, atk, addColonize);
    } else {
      RemoveMarchRecord(uid, atk, addColonize);
    }
  };
  hooks.drwaMarchLine = [display](bool immediately) {
    if (SlgArmyMarch* d = display(); d && d->gameObject().activeInHierarchy()) d->DrwaMarchLine(immediately);
  };
  hooks.playTransEffect = [display](const std::shared_ptr<FleetMarch>& march, bool isStarGate) {
    if (SlgArmyMarch* d = display()) d->PlayTransEffect(march, isStarGate);
  };
  hooks.changeLine = [display](std::int32_t type, std::int32_t uid) {
    if (SlgArmyMarch* d = display()) d->ChangeLine(type, uid);
  };
  hooks.checkLight = [](std::int32_t key) {
    if (SlgMapunitControl* root = SlgMapunitControl::instance()) root->CheckLight(key);
  };
  hooks.showFleetModel = [display] {
    if (SlgArmyMarch* d = display()) d->ShowFleetModel();
  };
  hooks.unitMarchSender = [](bool on) {
    if (!on) {
      MapUnit::sendMarchReq = {};
      return;
    }
    MapUnit::sendMarchReq = [](const FleetMarch& march, std::int16_t x, std::int16_t y, MapUnit* unit) {
      if (SlgManager* manager = SlgManager::Find()) {
        manager->SendMarchReq(march.ftype(), march.uid(), march.starX, march.starY, x, y, unit ? &unit->playDown : nullptr);
      }
    };
  };
  Slg::hooks.clearFleetModel = [display] {
    if (SlgArmyMarch* d = display()) d->ClearFleetModel();
  };
  SlgAreaViews& views = slgAreaViews();
  views.changeOtherLine = [display](const std::shared_ptr<FleetMarch>& march) {
    if (SlgArmyMarch* d = display()) d->ChangeOtherLine(march);
  };
  views.showOtherFleets = [display] {
    SlgArmyMarch* d = display();
    if (!d || !d->gameObject().activeInHierarchy()) return;
    d->ShowOtherFleetModel();
    d->DrawCompanyLine();
  };
  views.playSkillAoi = [display](std::int32_t type, std::int32_t x, std::int32_t y) {
    if (SlgArmyMarch* d = display()) d->PlaySkillAoi(type, x, y);
  };
  views.afterAreaPush = [display] {
    if (SlgArmyMarch* d = display()) d->RefreshMining();
  };
}

}  // namespace

void InstallMap() {
  InstallSlgManager();
  SlgManager::Hooks& hooks = SlgManager::hooks;
  hooks.resetBattleMode = [] { BattleManager::battleMode = BattleType::NONE; };
  hooks.galaxyNextOpenTime = [](std::int32_t seconds) { GalaxyBattleManager::nextOpenTime = seconds; };
  hooks.gridAtViewport = cellAtViewport;
  Slg::hooks.cleanBoard = [] {
    if (SlgGrid* board = SlgGrid::instance()) board->CleanView();
  };
  installCellViews();
  installReplyViews();
  installMarchDisplay();
  ResourcesLoader::SetSlgHook([] { return Slg::instance().InSlg(); });
  RegisterMapComponents();
  RegisterMapWarPanels();
  InstallCampWar();
  // The map panel.
  InstallMapPanels();
  // The fleet dispatch panel.
  plat::ui::TemplateRegistry::Register<SlgFleet_View>("SlgFleet_View");
  // The status bar, mark pointers and solo items.
  InstallMapBar();
}
