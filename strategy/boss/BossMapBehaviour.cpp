/*
 * Builds and tears down the boss raid's map from the cells held by CorpsBossManager. ShowStage
 * copies the grid size, lets InitMap derive the extents and origin, and then starts RefreshMap,
 * which creates the cell objects over several fixed steps and broadcasts when it is done.
 * GetPosInMap depends on that origin, so InitMap has to run before a cell is placed or the camera
 * is sent to one. The lookups by position or type search corpsBossGrids, which is only partly
 * filled while a rebuild is running.
 */
#include "strategy/boss/BossMapBehaviour.h"

#include <algorithm>
#include <vector>

#include "battle/raid/CorpsBossManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/gesture/PanCamera.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Sprite.h"
#include "scene/camera/TBOrbit.h"
#include "scene/input/TapSelectionHandler.h"
#include "strategy/boss/CorpsBossGridBehaviour.h"
#include "strategy/boss/DestroyChildren.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/scene/CameraFade.h"

namespace {

// Returns null after logging when the part is absent, so callers test the result before using it.
plat::GameObject* findPart(plat::GameObject& root, const char* name) {
  plat::GameObject* part = root.FindChild(name);
  if (!part) plat::log::warning(std::string("boss map: no part \"") + name + "\"");
  return part;
}

// This cell type decides both which cells are created first and which one MoveToMineBase looks
// for.
constexpr std::int32_t kOwnBaseCell = 0;

// The own base and the boss appear before the other cells.
bool appearsAtOnce(const Proto::CorpsBossGrid& cell) { return cell.type() == kOwnBaseCell || cell.is_boss(); }

}  // namespace

void BossMapBehaviour::Init() {
  shipParent = findPart(gameObject(), "ShipParent");
  if (plat::GameObject* camera = findPart(gameObject(), "BossMapCamera")) {
    m_Camera = camera->GetComponent<plat::PanCamera>();
  }
  if (plat::GameObject* box = findPart(gameObject(), "MoveBox")) {
    m_CameraMoveArea = box->GetComponent<plat::phys::BoxCollider>();
  }
  if (plat::GameObject* marker = findPart(gameObject(), "SelObj")) {
    m_SelObj = marker;
    m_SelRender = marker->GetComponentInChildren<plat::ui::Sprite>(true);
  }
  if (plat::PanCamera* camera = m_Camera.get()) {
    camera->sensitivity = kPanSensitivity;
    camera->moveArea = m_CameraMoveArea;
  }
  // Taps pick through the map's camera while the map is shown; a miss is an empty click.
  auto* taps = gameObject().GetComponent<TapSelectionHandler>();
  // An existing handler is reused, so a repeated Init does not add a second one.
  if (!taps) taps = &gameObject().AddComponent<TapSelectionHandler>();
  const plat::PanCamera* pan = m_Camera.get();
  taps->SetPickCamera(pan ? pan->gameObject().GetComponent<plat::Camera>() : nullptr);
}

void BossMapBehaviour::InitMap() {
  m_MapXSize = static_cast<float>(m_MapX) * cellSize;
  m_MapYSize = static_cast<float>(m_MapY) * cellSize;
  // Half the extent is subtracted on x and z to centre the grid. Ten cells of size 20 span 200, so
  // the origin is -100: cell 0 lies at -100 and cell 9 at 80.
  m_MapOriginePoint = plat::Vector3(-0.5f * m_MapXSize, 0.0f, -0.5f * m_MapYSize);
  RefreshCameraMoveAreaSize();
  if (plat::phys::BoxCollider* area = m_CameraMoveArea.get()) {
    area->setCenter(kMoveAreaCenter);
    m_InitMoveAreaSize = area->size();
  }
}

void BossMapBehaviour::RefreshCameraMoveAreaSize() {
  plat::phys::BoxCollider* area = m_CameraMoveArea.get();
  if (!area) return;
  const plat::PanCamera* camera = m_Camera.get();
  // Without a camera the height counts as 0, and only the one-cell margin is taken off the width.
  const float height = camera ? camera->localHeight() : 0.0f;
  // Needs the extents set by InitMap. With a width of 200, cells of 20 and a camera height of 100,
  // the span is 200 - 20 - 93.3, about 86.7. A high camera over a small map would give a negative
  // width, which is clamped to 0.
  area->setSize(plat::Vector3(std::max(0.0f, m_MapXSize - cellSize - 2.0f * height * kViewSlope), 0.0f, m_MapYSize));
}

plat::Vector3 BossMapBehaviour::GetPosInMap(std::int32_t x, std::int32_t y) const {
  return plat::Vector3(static_cast<float>(x) * cellSize + m_MapOriginePoint.x, 0.0f,
                       static_cast<float>(y) * cellSize + m_MapOriginePoint.z);
}

void BossMapBehaviour::MoveToPoint(std::int32_t x, std::int32_t y) {
  if (plat::PanCamera* camera = m_Camera.get()) camera->FlyTo(GetPosInMap(x, y));
}

void BossMapBehaviour::ShowStage() {
  transform().setPosition(plat::Vector3::zero);
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->gameObject().SetActive(false);
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  // Without a manager the previous m_MapX and m_MapY stay in force.
  if (const CorpsBossManager* manager = CorpsBossManager::Find()) {
    m_MapX = manager->m_MapX;
    m_MapY = manager->m_MapY;
  }
  InitMap();
  // A rebuild still in progress is stopped first; otherwise two routines would both append cells
  // to corpsBossGrids.
  StopRoutine(kRebuildRoutine);
  StartRoutine(kRebuildRoutine, RefreshMap());
}

void BossMapBehaviour::HideStage() {
  // Stopped before the cells are cleared, so the routine cannot add new ones to the hidden map.
  StopRoutine(kRebuildRoutine);
  if (plat::GameObject* marker = m_SelObj.get()) marker->SetActive(false);
  clearCells();
  gameObject().SetActive(false);
}

void BossMapBehaviour::clearCells() {
  corpsBossGrids.clear();
  if (plat::GameObject* parent = shipParent.get()) DestroyChildren(*parent);
}

plat::Routine BossMapBehaviour::RefreshMap() {
  clearCells();
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, true, kRebuildFadeSeconds);
  // Keys only: a one-cell push during the rebuild is read when its cell is made.
  std::vector<std::int64_t> later;
  if (const CorpsBossManager* manager = CorpsBossManager::Find()) {
    // This pass does not suspend, so the own base and the boss exist before the first wait.
    for (const auto& [key, cell] : manager->m_CorpsBossMonsterDic) {
      if (appearsAtOnce(cell)) {
        createCell(key);
      } else {
        later.push_back(key);
      }
    }
  }
  // The dictionary may change between steps, so this pass walks the copied keys. A key removed
  // meanwhile is skipped by createCell.
  for (const std::int64_t key : later) {
    createCell(key);
    co_await plat::WaitForFixedStep{};
  }
  Messenger::Broadcast(EGameEvent::E_BOSSMAP_REFRESH_OVER);
}

void BossMapBehaviour::createCell(std::int64_t key) {
  // Looked up afresh for each cell, because the manager or the parent may have gone while
  // RefreshMap was waiting.
  const CorpsBossManager* manager = CorpsBossManager::Find();
  plat::GameObject* parent = shipParent.get();
  if (!manager || !parent) return;
  const Proto::CorpsBossGrid* cell = manager->m_CorpsBossMonsterDic.find(key);
  if (!cell) return;
  const plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(
      kCellTemplate, GetPosInMap(cell->x(), cell->y()), parent->transform().rotation(), plat::Ref<plat::GameObject>(parent));
  CorpsBossGridBehaviour* grid = made.get() ? made->GetComponent<CorpsBossGridBehaviour>() : nullptr;
  if (!grid) {
    plat::log::warning(std::string("boss map: no cell template \"") + kCellTemplate + "\"");
    return;
  }
  grid->Init(*cell);
  // Only objects that carry the grid component are listed, after Init has given them their cell
  // data.
  corpsBossGrids.emplace_back(grid);
}

void BossMapBehaviour::MoveToMineBase() {
  for (const plat::Ref<CorpsBossGridBehaviour>& ref : corpsBossGrids) {
    // Entries are references that can be empty, hence the test before m_Data is read.
    if (const CorpsBossGridBehaviour* grid = ref.get(); grid && grid->m_Data.type() == kOwnBaseCell) {
      MoveToPoint(grid->m_Data.x(), grid->m_Data.y());
      return;
    }
  }
}

CorpsBossGridBehaviour* BossMapBehaviour::GetGridBehaviour(std::int32_t x, std::int32_t y) const {
  for (const plat::Ref<CorpsBossGridBehaviour>& ref : corpsBossGrids) {
    CorpsBossGridBehaviour* grid = ref.get();
    if (grid && grid->m_Data.x() == x && grid->m_Data.y() == y) return grid;
  }
  return nullptr;
}

void BossMapBehaviour::AniAlpha() {
  const plat::GameObject* marker = m_SelObj.get();
  plat::ui::Sprite* sprite = m_SelRender.get();
  // Runs on every update, so it leaves early while the marker is hidden, itself or through a
  // parent.
  if (!marker || !marker->activeInHierarchy() || !sprite) return;
  sprite->setAlpha(plat::Mathf::PingPong(engine().time().time(), 1.0f));
}
