#pragma once
// BossMapBehaviour: the boss raid's map object ("SceneObj/BossMapBehaviour"). It lays
// the manager's grid of cells out centred on the world origin, bounds its pan camera
// ("BossMapCamera") by the move area ("MoveBox"), holds the selection marker
// ("SelObj") and rebuilds one cell object per cell while it is shown. Main thread only.
#include <cstdint>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace plat {
class GameObject;
class PanCamera;
namespace phys {
class BoxCollider;
}
namespace ui {
class Sprite;
}
}  // namespace plat

class CorpsBossGridBehaviour;

class BossMapBehaviour : public MonoSingleton<BossMapBehaviour> {
 public:
  // tan 25°: how far the tilted camera looks ahead per unit of height.
  static constexpr float kViewSlope = 0.46630767f;
  static constexpr float kPanSensitivity = 0.5f;
  // The move area's centre after InitMap.
  static constexpr plat::Vector3 kMoveAreaCenter{0.0f, 150.0f, -100.0f};
  // The fade from black while the map is rebuilt.
  static constexpr float kRebuildFadeSeconds = 3.0f;
  static constexpr const char* kCellTemplate = "BossMapGrid";
  static constexpr const char* kRebuildRoutine = "RefreshMap";

  plat::Ref<plat::GameObject> shipParent;
  float cellSize = 20.0f;
  plat::Vector3 m_MapOriginePoint;
  plat::Ref<plat::PanCamera> m_Camera;
  plat::Ref<plat::phys::BoxCollider> m_CameraMoveArea;
  // The cell objects in creation order.
  std::vector<plat::Ref<CorpsBossGridBehaviour>> corpsBossGrids;
  std::int32_t m_MapX = 0, m_MapY = 0;
  float m_MapXSize = 0.0f, m_MapYSize = 0.0f;
  plat::Ref<plat::GameObject> m_SelObj;
  plat::Ref<plat::ui::Sprite> m_SelRender;
  plat::Vector3 m_InitMoveAreaSize;

  // Finds the parts (a missing one is logged and its steps skipped) and picks taps
  // through "BossMapCamera" while the map is active.
  void Init() override;
  void Release() override {}

  // Places the map at the origin, hides the main orbit camera, activates the map, takes
  // the manager's size and restarts the rebuild.
  void ShowStage();
  // Stops the rebuild, hides the marker, destroys the cell objects and deactivates the map.
  void HideStage();

  // Sizes and centres the map for m_MapX by m_MapY cells and fits the move area.
  void InitMap();
  // The move area spans the map less one cell and what the camera sees ahead of it.
  void RefreshCameraMoveAreaSize();
  // The world position of cell (x, y).
  plat::Vector3 GetPosInMap(std::int32_t x, std::int32_t y) const;
  // The pan camera glides to cell (x, y) within its move area.
  void MoveToPoint(std::int32_t x, std::int32_t y);
  // Moves to the first cell object of the own base; nothing without one.
  void MoveToMineBase();
  // The first cell object on (x, y), or none.
  CorpsBossGridBehaviour* GetGridBehaviour(std::int32_t x, std::int32_t y) const;

  // The marker's sprite blinks: alpha a triangle wave between 0 and 1, 1 s each way.
  void AniAlpha();
  void Update() override { AniAlpha(); }

 private:
  // Rebuilds the cell objects from the manager's cells: the own base and the boss at
  // once, the others one per fixed step; then E_BOSSMAP_REFRESH_OVER.
  plat::Routine RefreshMap();
  // A cell object for the cell of key under shipParent; none when the cell or the
  // template is missing.
  void createCell(std::int64_t key);
  void clearCells();
};
