/*
 * Sizes the map board to the model's cell counts and turns a screen point into a selected cell.
 * RefreshMap scales the board, measures slgOrigin from the result, and fits the move box, border,
 * camera limits, fog and units to it. Cell lookups rely on that origin, so GetCellCenter triggers
 * a refresh when it is still zero. A pick goes from RayPos through the OnBoard check to
 * SelectPlane, which creates the marker on first use and then moves it. The live board is reached
 * through instance(), set in Awake and cleared in OnDestroy.
 */
#include "strategy/map/SlgGrid.h"

#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "player/map/FowManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgGridMath.h"
#include "strategy/map/SlgMapunitControl.h"
#include "core/timer/TimeEventManager.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/binding/ExtensionMethods.h"
#include "ui/services/sound/SoundKit.h"

namespace {

constexpr float kHudDelaySeconds = 0.1f;
// The camera may look this many cells, and this many units, beyond the board.
constexpr float kCameraCellsBeyond = 5.0f;
constexpr float kCameraUnitsBeyond = 20.0f;
// The fog area is this many world units per column of the board.
constexpr float kFogUnitsPerColumn = 30.0f;

// A local static is built on first use, so instance() works whatever the initialisation order of
// other statics, and gives null before a board awakes.
plat::Ref<SlgGrid>& liveBoard() {
  static plat::Ref<SlgGrid> board;
  return board;
}

// Floors instead of truncating, so a point just outside the low edge gives -1 and not cell 0.
std::int32_t floorCell(float value, float cellSize) { return plat::Mathf::FloorToInt(value / cellSize); }

}  // namespace

SlgGrid* SlgGrid::instance() { return liveBoard().get(); }

void SlgGrid::Awake() {
  liveBoard() = *this;
  Init();
}

void SlgGrid::OnDestroy() {
  // A board that is no longer the registered one must not clear the entry of its successor.
  if (liveBoard().get() == this) liveBoard().reset();
}

// Can be run again: GetCell repeats it while the renderer or border is missing. Objects that are
// not found leave null refs, which RefreshMap tests before use.
void SlgGrid::Init() {
  render = gameObject().GetComponent<plat::Renderer>();
  plat::GameObject* root = gameObject().parent();
  border = root ? root->FindChild("SLG_border") : nullptr;
  borderMesh = nullptr;
  if (plat::GameObject* frame = border.get()) {
    if (plat::GameObject* first = frame->GetChild(0)) borderMesh = first->GetComponent<plat::Renderer>();
  }
  plat::GameObject* moveBox = root ? root->FindChild("moveBox") : nullptr;
  boxCollider = moveBox ? moveBox->GetComponent<plat::phys::BoxCollider>() : nullptr;
  offSet = {cellSize * 0.5f, 0.0f, cellSize * 0.5f};
}

plat::Vector3 SlgGrid::GetCellCenter(std::int32_t x, std::int32_t y) {
  // A zero origin means the board has not been measured yet. Passing false sizes it without
  // starting the fog or refreshing the units.
  if (slgOrigin.Equals(plat::Vector3::zero)) RefreshMap(false);
  offSet = {cellSize * 0.5f, 0.0f, cellSize * 0.5f};
  return SlgGridMath::GetCellCenter(x, y, slgOrigin, cellSize);
}

GridPostion SlgGrid::GetCell(const plat::Vector3& position) {
  if (!render || !border) Init();
  const Slg& model = Slg::instance();
  return SlgGridMath::GetCell(position, slgOrigin, model.MaxX(), model.MaxY, cellSize);
}

bool SlgGrid::OnBoard(const plat::Vector3& position) const {
  // Adding the origin moves the zero point from the board's centre to its corner. With an origin
  // of 150 and cells of 30, x = -150 is column 0, x = 149 is column 9, and x = 150 is column 10,
  // one too far on a board of ten.
  const plat::Vector3 p = position + slgOrigin;
  return Slg::instance().OnBoard(floorCell(p.x, cellSize), floorCell(p.z, cellSize));
}

void SlgGrid::RayPos(plat::Vector2 screenPoint) {
  Orvelle::Dravicam* camera = slgCam.get();
  plat::Camera* lens = camera ? camera->gameObject().GetComponent<plat::Camera>() : nullptr;
  if (!lens) {
    plat::log::warning("SlgGrid: no map camera to pick a cell with");
    return;
  }
  plat::phys::RaycastHit hit;
  if (!plat::phys::Physics::Raycast(lens->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}), hit)) return;
  // The ray may hit something that reaches past the board, such as the wider move box, so the
  // point is checked before a cell is selected.
  if (OnBoard(hit.point)) SelectPlane(hit.point);
}

void SlgGrid::SelectPlane(const plat::Vector3& position) {
  // The HUD of the previous cell is hidden before the marker moves.
  HideSelect(true);
  const GridPostion cell = GetCell(position);
  // The marker is loaded once and reused. If loading fails, nothing is stored and the next
  // selection tries again.
  if (!selectPlane) {
    plat::GameObject* parent = gameObject().parent();
    selectPlane = ResourcesLoader::loadInstance("SelectMapUnit", plat::Ref<plat::GameObject>(parent));
    if (!selectPlane) {
      plat::log::error("SlgGrid: the template SelectMapUnit is missing; nothing is selected");
      return;
    }
    tar = selectPlane->GetComponent<SelectMapUnit>();
    selectPlane->transform().setLocalScale({cellSize, cellSize, 0.0f});
    // The delayed call holds a Ref, since the marker may be gone when the timer fires.
    plat::Ref<SelectMapUnit> marker = tar;
    TimeEventManager::Instance().DelyAction(kHudDelaySeconds, [marker] {
      if (SelectMapUnit* unit = marker.get()) unit->ShowHud();
    });
  }
  selectPlane->transform().setLocalPosition(GetCellCenter(cell));
  selectPlane->SetActive(true);
  if (SelectMapUnit* unit = tar.get()) unit->ShowHud();
  SoundKit::playSound("SE_Button");
}

void SlgGrid::HideSelect(bool state) {
  if (SelectMapUnit* unit = tar.get()) unit->HideHud(state);
}

void SlgGrid::RefreshMap(bool refresh) {
  const Slg& model = Slg::instance();
  // MaxX and MaxY are last indexes, so the counts are one higher: a MaxX of 99 means 100 columns.
  const float n = static_cast<float>(model.MaxX() + 1);
  const float m = static_cast<float>(model.MaxY + 1);
  const float c = cellSize;
  transform().setLocalScale({n * c, 0.0f, m * c});
  // One texture tile per cell.
  if (plat::Renderer* board = render.get()) {
    if (const std::shared_ptr<plat::Material> look = board->material()) look->SetTextureScale("_MainTex", {n, m});
  }
  // Measured after the scaling above, because the bounds follow the scale. The extents are half
  // the board's size.
  slgOrigin = SceneObjectExtensionMethods::GetBounds(gameObject()).extents;
  if (plat::phys::BoxCollider* box = boxCollider.get()) box->setSize({n * c + kMoveBoxMargin, kMoveBoxHeight, m * c + kMoveBoxMargin});
  if (plat::GameObject* frame = border.get()) {
    const float drawn = borderMesh ? borderMesh->bounds().size().x : 0.0f;
    // The drawn width already includes the current scale, so a frame that fits gives 1 and keeps
    // its scale. An unscaled frame 600 wide on a 3000 wide board is scaled by 5.
    if (drawn > 0.0f && n * c / drawn != 1.0f) frame->transform().setLocalScale({n * c / drawn, 1.0f, m * c / drawn});
    frame->transform().setPosition(plat::Vector3{n * c * 0.5f, 0.0f, m * c * 0.5f} - slgOrigin);
  }
  if (Orvelle::Dravicam* camera = slgCam.get()) {
    // The extra cells are shared by both sides, the extra units are added on each. For 100 columns
    // of size 30 the limit is 105 * 30 / 2 + 20 = 1595 from the centre.
    const plat::Vector2 reach{(n + kCameraCellsBeyond) * c * 0.5f + kCameraUnitsBeyond,
                              (m + kCameraCellsBeyond) * c * 0.5f + kCameraUnitsBeyond};
    camera->boundaryMax = reach;
    camera->boundaryMin = {-reach.x, -reach.y};
  }
  // Comes after the new limits are set on the camera.
  if (SlgManager* manager = SlgManager::Find()) manager->UpdateCamPos();
  if (!refresh) return;
  FowManager& fow = FowManager::Instance();
  // The fog is set up and booted once; later refreshes find it active and go straight to the
  // units.
  if (!fow.IsActive()) {
    fow.InitFOWParam(c, static_cast<float>(model.MaxX()) * kFogUnitsPerColumn, plat::Vector3::zero);
    fow.BootFow();
  }
  if (SlgMapunitControl* units = SlgMapunitControl::instance()) units->RefreshMap();
}

void SlgGrid::CleanView() {
  // Back to scale one, so the next RefreshMap measures the border at its unscaled width.
  if (plat::GameObject* frame = border.get()) frame->transform().setLocalScale(plat::Vector3::one);
}
