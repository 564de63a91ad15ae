/*
 * Keeps the views, information markers and effects of the map's cells in step with the model.
 * Calls that concern a cell's views go through Cell, which checks the model and makes the views on
 * first use; this root owns them, along with the table of markers. Refreshes read the model again
 * rather than take new values, so the model has to be updated first. Markers and explosions are
 * rented from the resource loader and parented here, and CleanView drops views and markers
 * together.
 */
#include "strategy/map/SlgMapunitControl.h"

#include <array>
#include <string_view>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "player/map/FowManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "proto/SlgObjProto.pb.h"
#include "player/map/NetEventListner.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/MapUnit.h"
#include "strategy/map/NeedMarkUnit.h"
#include "strategy/map/SlgCellViews.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SlgLight.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

constexpr std::string_view kRadarEffect = "radar";
constexpr std::string_view kInfoPoint = "ShowPoint";
constexpr std::int32_t kBaseCellType = 1;
constexpr float kBoomScale = 0.6f;

// The explosion templates by type (index); type 0 and unknown types have none.
constexpr std::array<std::string_view, 9> kBoomTemplates{
    "", "shock_02", "shock_01", "StarGate_02", "StarGate_03", "Fortress_01_1", "Fortress_01_2", "hack_space_blue",
    "hack_space_red"};

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
plat::Ref<SlgMapunitControl>& liveRoot() {
  static plat::Ref<SlgMapunitControl> root;
  return root;
}

// The view window widened by the settings' margin, read once for a whole test or walk.
class WidenedWindow {
 public:
  WidenedWindow(const GridPostion* min, const GridPostion* max) : open_(!min || !max) {
    if (open_) return;
    // Bounds are 64-bit so the margin cannot overflow near the int32 limits. Corners at x 10 and
    // 20 with a margin of 3 let columns 7 to 23 pass, both ends included.
    const std::int64_t margin = CommonSetting::Tuning().军团战可视范围外圈;
    minX_ = std::int64_t{min->m_x} - margin;
    maxX_ = std::int64_t{max->m_x} + margin;
    minY_ = std::int64_t{min->m_y} - margin;
    maxY_ = std::int64_t{max->m_y} + margin;
  }

  bool contains(const Proto::SlgGrid& record) const {
    if (open_ || record.type() == kBaseCellType) return true;
    return minX_ <= record.x() && record.x() <= maxX_ && minY_ <= record.y() && record.y() <= maxY_;
  }

 private:
  // True when a corner is missing; the bounds then stay zero and are not consulted.
  bool open_;
  std::int64_t minX_ = 0;
  std::int64_t maxX_ = 0;
  std::int64_t minY_ = 0;
  std::int64_t maxY_ = 0;
};

bool onMapPanel() {
  const Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance();
  return panels && panels->currentTag == Corvane::UI::UiTag::SLG;
}

}  // namespace

// Defined here, where SlgCellViews is a complete type, because destroying the unique_ptr values in
// cells_ needs it.
SlgMapunitControl::SlgMapunitControl() = default;
SlgMapunitControl::~SlgMapunitControl() = default;
// A copy starts with no cells of its own: views belong to the root that rented them.
SlgMapunitControl::SlgMapunitControl(const SlgMapunitControl& other)
    : plat::Behaviour(other), ownBlue(other.ownBlue), ownRed(other.ownRed) {}

SlgMapunitControl* SlgMapunitControl::instance() { return liveRoot().get(); }

void SlgMapunitControl::Awake() { liveRoot() = *this; }
void SlgMapunitControl::OnEnable() {
  // Taken again on each enabling, so a root that is switched back on replaces whichever was live.
  liveRoot() = *this;
  if (auto* clock = Corvane::Net::NetEventListner::Instance()) clock->SubscribeMapTicks();
}

void SlgMapunitControl::OnDestroy() {
  // Only the live root clears the reference; a newer one that has already taken over stays in
  // place.
  if (liveRoot().get() == this) liveRoot().reset();
}

SlgCellViews* SlgMapunitControl::Cell(std::int32_t key) {
  // The model is asked before the table, so views left from a cell it no longer stores are not
  // handed out.
  if (!Slg::instance().GetGridInfo(key)) return nullptr;
  if (std::unique_ptr<SlgCellViews>* held = cells_.find(key)) return held->get();
  auto made = std::make_unique<SlgCellViews>(key, *this);
  // Taken before the move empties made. The table owns the views, so the pointer holds until the
  // entry is replaced or CleanView runs.
  SlgCellViews* cell = made.get();
  cells_.insert_or_assign(key, std::move(made));
  return cell;
}

void SlgMapunitControl::RefreshCell(std::int32_t key) {
  if (SlgCellViews* cell = Cell(key)) cell->RefreshMap(nullptr, nullptr);
}

void SlgMapunitControl::RefreshMap(const std::vector<std::int32_t>& keys) {
  for (std::int32_t key : keys) RefreshCell(key);
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESH_UIMARK);
}

void SlgMapunitControl::RefreshMap() {
  const SlgManager* manager = SlgManager::Find();
  const GridPostion* min = manager ? &manager->m_minGrid : nullptr;
  const GridPostion* max = manager ? &manager->m_maxGrid : nullptr;
  // The window test first, on the stored records: most cells of a large board lie
  // outside it, and a refresh could change the store under the walk.
  const WidenedWindow window(min, max);
  // Cell looks each collected key up again, so a cell dropped from the store by an earlier refresh
  // is skipped.
  std::vector<std::int32_t> keys;
  for (const auto& [key, cell] : Slg::instance().SlgAllGrid) {
    if (cell && cell->data && window.contains(*cell->data)) keys.push_back(key);
  }
  for (std::int32_t key : keys) {
    if (SlgCellViews* cell = Cell(key)) cell->RefreshMap(min, max);
  }
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESH_UIMARK);
}

bool SlgMapunitControl::InRange(std::int32_t a, std::int32_t min, std::int32_t max) {
  const std::int64_t margin = CommonSetting::Tuning().军团战可视范围外圈;
  return std::int64_t{min} - margin <= a && a <= std::int64_t{max} + margin;
}

bool SlgMapunitControl::InRange(const Proto::SlgGrid& record, const GridPostion* min, const GridPostion* max) const {
  return WidenedWindow(min, max).contains(record);
}

void SlgMapunitControl::RefreshCellInfo(std::int32_t key) {
  const bool needed = Slg::instance().NeedShowInfo(key);
  plat::Ref<NeedMarkUnit>* held = UnitInfo.find(key);
  // An entry whose marker has been destroyed counts as absent, so a needed marker is rented again
  // and overwrites it.
  const bool present = held && *held;
  if (needed && !present) {
    SlgGrid* board = SlgGrid::instance();
    if (!board) return;
    plat::Ref<plat::GameObject> point = ResourcesLoader::RentBattleObj(
        kInfoPoint, board->GetCellCenter(GridPostion(key)), plat::Quaternion::identity, gameObject());
    NeedMarkUnit* marker = point ? point->GetComponent<NeedMarkUnit>() : nullptr;
    if (!marker) return;
    // Scaled to the cell and without height: (20, 0, 20) at the default cell size.
    point->transform().setLocalScale({board->boxSize(), 0.0f, board->boxSize()});
    marker->key = key;
    UnitInfo.insert_or_assign(key, *marker);
  } else if (!needed && present) {
    // Returned before the erase, because held points into UnitInfo.
    ResourcesLoader::ReturnBattleObjectByName(kInfoPoint, (*held)->gameObject());
    UnitInfo.erase(key);
  }
}

void SlgMapunitControl::RefreshMarker(std::int32_t key) {
  if (plat::Ref<NeedMarkUnit>* held = UnitInfo.find(key); held && *held) (*held)->RefreshInfo();
}

void SlgMapunitControl::RefreshInfo() {
  for (const auto& [key, marker] : UnitInfo) {
    if (marker) marker->RefreshInfo();
  }
}

void SlgMapunitControl::RefreshInfo(std::int32_t x, std::int32_t y) {
  const std::int32_t key = GridPostion::KeyOf(x, y);
  if (!Slg::instance().GetGridInfo(key)) return;
  // Made before it is read, so RefreshMarker also finds a marker that this call has just created.
  RefreshCellInfo(key);
  RefreshMarker(key);
}

void SlgMapunitControl::RemoveInfo(std::int32_t key) {
  const Slg& model = Slg::instance();
  plat::Ref<NeedMarkUnit>* held = UnitInfo.find(key);
  if (model.GridCanSee(key) || model.slgMark.contains(key) || !held) return;
  // A destroyed marker has nothing to return, yet its entry still goes.
  if (*held) ResourcesLoader::ReturnBattleObjectByName(kInfoPoint, (*held)->gameObject());
  UnitInfo.erase(key);
}

void SlgMapunitControl::AddRadarEffect() {
  // The keys are copied first, so the light checks may change SlgRadar without disturbing a walk
  // over it.
  std::vector<std::int32_t> keys;
  for (const auto& [key, radar] : Slg::instance().SlgRadar) keys.push_back(key);
  for (std::int32_t key : keys) AddRadarEffect(key);
}

void SlgMapunitControl::AddRadarEffect(std::int32_t key) {
  SlgCellViews* cell = Cell(key);
  if (cell && cell->CanAddView(ViewKind::SCAN_EFFECT)) cell->CheckLight();
}

void SlgMapunitControl::RemoveRadarEffect(std::int32_t x, std::int32_t y) {
  if (!Slg::instance().GridIsSelf(x, y)) CheckLight(GridPostion::KeyOf(x, y));
}

void SlgMapunitControl::CheckLight(std::int32_t key) {
  // Stored cells check through their views; others have no views and go straight to the fog.
  if (SlgCellViews* cell = Cell(key)) {
    cell->CheckLight();
  } else {
    SlgLight::CheckLight(key);
  }
}

void SlgMapunitControl::RemoveAllBuilding(std::int32_t key) {
  if (SlgCellViews* cell = Cell(key)) cell->RemoveAllBuilding();
}

void SlgMapunitControl::EndRadar(std::int32_t x, std::int32_t y) {
  if (!gameObject().activeInHierarchy()) return;
  RemoveRadarEffect(x, y);
  const Slg& model = Slg::instance();
  // Counted in 64 bits, so x + 1 cannot overflow. For x = 5, y = 0 on a larger board the rows run
  // from -1 to 1; row -1 is off the board and six cells remain.
  for (std::int64_t i = std::int64_t{x} - 1; i <= std::int64_t{x} + 1; ++i) {
    for (std::int64_t j = std::int64_t{y} - 1; j <= std::int64_t{y} + 1; ++j) {
      // Off the board a key would alias a cell of the next column.
      if (model.OnBoard(i, j)) RemoveInfo(GridPostion::KeyOf(i, j));
    }
  }
}

bool SlgMapunitControl::StargateFinish(std::int32_t x, std::int32_t y) {
  SlgCellViews* cell = Cell(GridPostion::KeyOf(x, y));
  return cell && cell->StargateFinish();
}

void SlgMapunitControl::HideALLView(MapUnit& unit) {
  if (SlgCellViews* cell = Cell(unit.key())) cell->HideALLView(unit);
}

void SlgMapunitControl::ShowBoomEffect(std::int32_t key, std::int32_t type) {
  // Tested before the queue, so this call adds no type without a template to Booms; 1 to 8 pass.
  if (type <= 0 || type >= static_cast<std::int32_t>(kBoomTemplates.size())) return;
  if (!onMapPanel()) {
    Slg::instance().Booms.push_back(Boom{key, type});
    return;
  }
  SlgGrid* board = SlgGrid::instance();
  if (!board) return;
  const std::string_view effect = kBoomTemplates[static_cast<std::size_t>(type)];
  plat::Ref<plat::GameObject> boom = ResourcesLoader::RentBattleObj(
      effect, board->GetCellCenter(GridPostion(key)), plat::Quaternion::identity, gameObject());
  if (!boom) return;
  SoundKit::playSound(boom->transform().position(), "bld_boom");
  // A cell size of 20 gives a scale of 12.
  const float scale = board->boxSize() * kBoomScale;
  boom->transform().setLocalScale({scale, scale, scale});
}

void SlgMapunitControl::MoveToBasePosition() {
  // The camera is a sibling of the unit root, found by name under their shared parent; renaming or
  // moving it turns this call into a no-op.
  plat::GameObject* root = gameObject().parent();
  plat::GameObject* camera = root ? root->FindChild("slgCamera") : nullptr;
  Orvelle::Dravicam* touch = camera ? camera->GetComponent<Orvelle::Dravicam>() : nullptr;
  SlgGrid* board = SlgGrid::instance();
  if (touch && board) touch->MoveTargetPosition(board->GetCellCenter(Slg::instance().basePosition), true);
}

void SlgMapunitControl::CleanView() {
  // The list is moved out first, so a view that takes itself off mapUnits while it is hidden
  // cannot upset the loop.
  std::vector<plat::Ref<MapUnit>> units = std::move(mapUnits);
  mapUnits.clear();
  for (const plat::Ref<MapUnit>& unit : units) {
    if (MapUnit* live = unit.get()) HideALLView(*live);
  }
  if (SlgGrid* board = SlgGrid::instance(); board && board->selectPlane) board->selectPlane->SetActive(false);
  // Cleared only after the loop above, since HideALLView looks the cells up here.
  cells_.clear();
  UnitInfo.clear();
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    if (plat::GameObject* child = gameObject().GetChild(i)) plat::Destroy(*child);
  }
}

void SlgMapunitControl::ShowRaderEffect(std::int32_t x, std::int32_t y) {
  SlgGrid* board = SlgGrid::instance();
  if (!board) return;
  const plat::Vector3 centre = board->GetCellCenter(x, y);
  radarEffect = ResourcesLoader::rentObject(kRadarEffect, centre, plat::Quaternion::identity);
  StopRoutine("RevealFog");
  StartRoutine("RevealFog", RevealFog(centre));
}

// The position comes by value: a coroutine keeps its own copy across the wait, where a reference
// could dangle.
plat::Routine SlgMapunitControl::RevealFog(plat::Vector3 position) {
  co_await plat::WaitForSeconds{kScanRevealSeconds};
  // Covered first, then checked: a cell that is lit for its own sake (own, a radar, a
  // march start) stays lit.
  FowManager::Instance().HideGrid(position);
  // The board is fetched after the wait, as it may have gone meanwhile; the centre is turned back
  // into its cell's key.
  if (SlgGrid* board = SlgGrid::instance()) CheckLight(board->GetCell(position).key());
  if (radarEffect) {
    ResourcesLoader::returnObjectByName(kRadarEffect, radarEffect);
    radarEffect = nullptr;
  }
}
