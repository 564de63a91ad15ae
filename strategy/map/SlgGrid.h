#pragma once
// SlgGrid: the board of the strategic map ("map_grid" under "SlgMap"): cell centres and
// the cell under a world point, the tap that selects a cell, the selection marker, and
// the sizing of the board, its border, the tap area ("moveBox"), the camera's limits
// and the fog from the model's board size (Slg MaxX, MaxY).
//
// Geometry: the board stands at the world origin and covers (MaxX + 1) x (MaxY + 1)
// cells of cellSize; cell (0, 0) lies at the -x, -z corner, columns grow along +x and
// rows along +z. One live instance (instance()), set when the board wakes.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "player/map/GridPostion.h"

namespace plat {
class Renderer;
namespace phys {
class BoxCollider;
}
}  // namespace plat
namespace Orvelle {
class Dravicam;
}
class SelectMapUnit;

class SlgGrid : public plat::Behaviour {
 public:
  static constexpr float kDefaultCellSize = 20.0f;
  // The tap area reaches this far beyond the board on every side (in all, x and z), and
  // is this tall.
  static constexpr float kMoveBoxMargin = 1000.0f;
  static constexpr float kMoveBoxHeight = 400.0f;

  // The live board, or null.
  static SlgGrid* instance();

  float cellSize = kDefaultCellSize;
  plat::Vector3 offSet;
  // Half the board's size; zero until the board is first sized.
  plat::Vector3 slgOrigin;
  plat::Ref<Orvelle::Dravicam> slgCam;
  plat::Ref<plat::Renderer> render;
  plat::Ref<plat::GameObject> border;
  plat::Ref<plat::Renderer> borderMesh;
  plat::Ref<plat::phys::BoxCollider> boxCollider;
  plat::Ref<plat::GameObject> selectPlane;
  plat::Ref<SelectMapUnit> tar;

  float boxSize() const { return cellSize; }

  // The world centre of a cell (height 0); sizes the board first while it is unsized.
  plat::Vector3 GetCellCenter(std::int32_t x, std::int32_t y);
  plat::Vector3 GetCellCenter(const GridPostion& cell) { return GetCellCenter(cell.m_x, cell.m_y); }
  // The cell under a world point, clamped to the board.
  GridPostion GetCell(const plat::Vector3& position);
  // Whether the world point lies over the board (unclamped).
  bool OnBoard(const plat::Vector3& position) const;
  // A tap at the screen point: selects the cell the map camera's ray meets, when that
  // point lies over the board; nothing otherwise.
  void RayPos(plat::Vector2 screenPoint);
  // Selects the cell under the world point: the marker is made on the first selection,
  // moved to the cell's centre and shown.
  void SelectPlane(const plat::Vector3& position);
  void HideSelect(bool state);
  // Sizes the board from the model; with refresh, starts the fog when it is not running
  // and refreshes the cell views of the view window.
  void RefreshMap(bool refresh);
  void Init();
  // The border's scale back to one, so the next sizing measures it afresh.
  void CleanView();

  void Awake() override;
  void OnDestroy() override;
};
