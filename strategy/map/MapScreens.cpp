/*
 * Forwards the map model's requests to whichever scene pieces are alive: the unit root for cell
 * views, SlgArmyMarch for marches, and the board, camera and status bar for the rest. Each call
 * fetches its piece anew and tests it, so the model can call at any time, before the scene is
 * built or after it is gone. Most calls are then simply dropped; queries answer false, and
 * RemoveFleet still clears the march's record. The class has no state of its own, and the
 * war-state calls write static fields elsewhere.
 */
#include "strategy/map/MapScreens.h"

#include "battle/session/BattleManager.h"
#include "core/scene/SceneReference.h"
#include "fleet/formation/FormatManager.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Physics.h"
#include "platform/render/Camera.h"
#include "player/map/MarchDisplay.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/SLGStatusBar_Model.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgCellViews.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SlgGridMath.h"
#include "strategy/map/SlgMapunitControl.h"
#include "strategy/map/UISelectUnit.h"
#include "strategy/map/Slg_View.h"
#include "strategy/map/ViewKind.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

constexpr float kWindowRayLength = 1000.0f;

// Fetched at each use and never kept, since the piece can go away with its scene. Null means there
// is none at present, so test the result before use.
SlgMapunitControl* units() { return SlgMapunitControl::instance(); }
SlgArmyMarch* display() { return SlgArmyMarch::instance(); }
// Reads through cell.data without a test, so a cell passed to RefreshCell, ChangeOwnState or
// RemoveAllBuilding must carry its data. With no unit root the key is never worked out.
std::int32_t keyOf(const SlgGridInfo& cell) { return SlgExtensions::GetKey(*cell.data); }

}  // namespace

MapScreens& MapScreens::instance() {
  // Made on first use and kept until the program ends. InstallMap and UninstallMap therefore pass
  // the same object, which lets the second take off what the first registered.
  static MapScreens screens;
  return screens;
}

// --- The cell views ------------------------------------------------------------------

bool MapScreens::CellViewsExist() { return units() != nullptr; }

void MapScreens::RefreshCell(SlgGridInfo& cell) {
  if (SlgMapunitControl* root = units()) root->RefreshCell(keyOf(cell));
}

// A change of owner only takes the cell's building views off; nothing is drawn again from here.
void MapScreens::ChangeOwnState(SlgGridInfo& cell) { RemoveAllBuilding(cell); }

void MapScreens::RemoveAllBuilding(SlgGridInfo& cell) {
  if (SlgMapunitControl* root = units()) root->RemoveAllBuilding(keyOf(cell));
}

void MapScreens::RefreshMap(const std::vector<std::int32_t>& keys) {
  if (SlgMapunitControl* root = units()) root->RefreshMap(keys);
}

void MapScreens::RefreshInfo(std::int32_t x, std::int32_t y) {
  if (SlgMapunitControl* root = units()) root->RefreshInfo(x, y);
}

void MapScreens::AddRadarEffect(std::int32_t key) {
  if (SlgMapunitControl* root = units()) root->AddRadarEffect(key);
}

void MapScreens::EndRadar(std::int32_t x, std::int32_t y) {
  if (SlgMapunitControl* root = units()) root->EndRadar(x, y);
}

// False can mean either that the root said no or that there is no root; the caller cannot tell the
// two apart.
bool MapScreens::StargateFinish(std::int32_t x, std::int32_t y) {
  SlgMapunitControl* root = units();
  return root && root->StargateFinish(x, y);
}

// The same root call as RemoveAllBuilding, for callers that hold the key and not the cell.
void MapScreens::RemoveCellBuildings(std::int32_t key) {
  if (SlgMapunitControl* root = units()) root->RemoveAllBuilding(key);
}

void MapScreens::CheckLight(std::int32_t key) {
  if (SlgMapunitControl* root = units()) root->CheckLight(key);
}

bool MapScreens::HasUnitInfo(std::int32_t key) {
  SlgMapunitControl* root = units();
  return root && root->UnitInfo.contains(key);
}

// Calls the root's RefreshInfo without coordinates, where the method of that name above refreshes
// one cell.
void MapScreens::RefreshAllInfo() {
  if (SlgMapunitControl* root = units()) root->RefreshInfo();
}

void MapScreens::RemoveInfo(std::int32_t key) {
  if (SlgMapunitControl* root = units()) root->RemoveInfo(key);
}

void MapScreens::ShowRaderEffect(std::int32_t x, std::int32_t y) {
  if (SlgMapunitControl* root = units()) root->ShowRaderEffect(x, y);
}

void MapScreens::RemoveStarGateView(std::int32_t key) {
  SlgMapunitControl* root = units();
  if (!root) return;
  // Only the STARGATE view is taken off, so other buildings on the cell stay.
  if (SlgCellViews* cell = root->Cell(key)) cell->RemoveBuilding(ViewKind::STARGATE);
  // Asked for by key on the root, so the effect is requested even when the cell has no views.
  root->ShowBoomEffect(key, 3);
}

void MapScreens::CleanCellViews() {
  if (SlgMapunitControl* root = units()) root->CleanView();
}

// --- The march display ------------------------------------------------------------------

bool MapScreens::MarchDisplayExists() { return display() != nullptr; }

void MapScreens::RefreshAtkModel(const std::shared_ptr<FleetMarch>& march) {
  if (SlgArmyMarch* d = display()) d->RefreshAtkModel(march);
}

void MapScreens::FinishMarch(const FleetMarch& march) {
  if (SlgArmyMarch* d = display()) d->FinishMarch(march);
}

// Unlike the other march calls, this one has work to do without a display: the march's record must
// still go, so RemoveMarchRecord gets the same arguments. Only one of the two paths runs, so with
// a display the record is left to the display's own RemoveFleet.
void MapScreens::RemoveFleet(std::int32_t uid, bool atk, bool addColonize) {
  if (SlgArmyMarch* d = display()) {
    d->RemoveFleet(uid, atk, addColonize);
  } else {
    RemoveMarchRecord(uid, atk, addColonize);
  }
}

void MapScreens::DrwaMarchLine(bool immediately) {
  // A display whose object is inactive ignores the request. Nothing is remembered here, so the
  // lines have to be asked for again once it is active.
  if (SlgArmyMarch* d = display(); d && d->gameObject().activeInHierarchy()) d->DrwaMarchLine(immediately);
}

void MapScreens::PlayTransEffect(const std::shared_ptr<FleetMarch>& march, bool isStarGate) {
  if (SlgArmyMarch* d = display()) d->PlayTransEffect(march, isStarGate);
}

void MapScreens::ChangeLine(std::int32_t type, std::int32_t uid) {
  if (SlgArmyMarch* d = display()) d->ChangeLine(type, uid);
}

void MapScreens::ShowFleetModel() {
  if (SlgArmyMarch* d = display()) d->ShowFleetModel();
}

void MapScreens::ClearFleetModel() {
  if (SlgArmyMarch* d = display()) d->ClearFleetModel();
}

void MapScreens::ChangeOtherLine(const std::shared_ptr<FleetMarch>& march) {
  if (SlgArmyMarch* d = display()) d->ChangeOtherLine(march);
}

void MapScreens::ShowOtherFleets() {
  SlgArmyMarch* d = display();
  // Tests for an active display once for both calls below, so the foreign models and the company
  // lines are refreshed together or not at all.
  if (!d || !d->gameObject().activeInHierarchy()) return;
  d->ShowOtherFleetModel();
  d->DrawCompanyLine();
}

void MapScreens::PlaySkillAoi(std::int32_t type, std::int32_t x, std::int32_t y) {
  if (SlgArmyMarch* d = display()) d->PlaySkillAoi(type, x, y);
}

// The march display and the selection HUD are tested separately, so one still refreshes when the
// other is missing.
void MapScreens::AfterAreaPush() {
  if (SlgArmyMarch* d = display()) d->RefreshMining();
  if (UISelectUnit* hud = UISelectUnit::instance()) hud->RefreshPos();
}

// --- The map scene, the status bar, the editor ---------------------------------------

// The first hit of a ray from the main camera within 1000 units, else the world origin.
GridPostion MapScreens::GridAtViewport(float x, float y) {
  const Slg& slg = Slg::instance();
  // The origin depends on the map's size, so Origin and GetCell must be given the same MaxX and
  // MaxY or the point lands in the wrong cell.
  const plat::Vector3 origin = SlgGridMath::Origin(slg.MaxX(), slg.MaxY);
  // Stays at zero when there is no main camera or the ray hits nothing. The caller still gets a
  // cell then, with no sign that the ray missed.
  plat::Vector3 point{0.0f, 0.0f, 0.0f};
  if (const plat::Camera* camera = plat::Camera::main()) {
    plat::phys::RaycastHit hit;
    if (plat::phys::Physics::Raycast(camera->ViewportPointToRay({x, y, 0.0f}), hit, kWindowRayLength)) point = hit.point;
  }
  return SlgGridMath::GetCell(point, origin, slg.MaxX(), slg.MaxY);
}

// The camera's target moves to the cell's centre (MoveTargetPosition, not at once).
void MapScreens::MoveCameraToCell(std::int32_t x, std::int32_t y) {
  SceneReference* references = SceneReference::Instance();
  plat::GameObject* camera = references ? references->FindReference("slgCamera") : nullptr;
  Orvelle::Dravicam* touch = camera ? camera->GetComponent<Orvelle::Dravicam>() : nullptr;
  SlgGrid* board = SlgGrid::instance();
  // Both pieces are needed: the board turns the cell into a world point and the camera script
  // moves to it. If either is missing the request is dropped, not kept for later.
  if (touch && board) touch->MoveTargetPosition(board->GetCellCenter(x, y), false);
}

void MapScreens::CleanBoard() {
  if (SlgGrid* board = SlgGrid::instance()) board->CleanView();
}

void MapScreens::RemainTimeText(const std::string& text) {
  // The text goes to the bar's model, not straight to a label. Without a bar, or before the bar
  // has its model, the text is lost, and the next call brings a fresh one.
  if (SLGStatusBar_View* bar = SLGStatusBar_View::instance.get(); bar && bar->model) bar->model->remainTimeProperty.set(text);
}

void MapScreens::OpenMapFormation(std::int32_t fleetUid) {
  // The edit target is written before the panel is entered, so it is in place by the time the
  // formation screen opens. The same fleet uid also travels in the panel's arguments. Without a
  // panel manager the target is still set, but no screen opens.
  FormationEditTarget::ifslg = true;
  FormationEditTarget::slgFleetUID = fleetUid;
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(Corvane::UI::UiTag::Formation, {true, fleetUid});
}

void MapScreens::PlaySound(const std::string& id) { SoundKit::playSound(id); }

// --- The war state ----------------------------------------------------------------

void MapScreens::ReinitMapView() { Slg_View::IfInit = true; }

void MapScreens::ResetBattleMode() { BattleManager::battleMode = BattleType::NONE; }

void MapScreens::GalaxyNextOpenTime(std::int32_t seconds) { GalaxyBattleManager::nextOpenTime = seconds; }
