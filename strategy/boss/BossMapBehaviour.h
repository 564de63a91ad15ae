#pragma once
// BossMapBehaviour: the boss raid's map object ("SceneObj/BossMapBehaviour"). It lays
// the manager's grid of cells out centred on the world origin, bounds its pan camera
// ("BossMapCamera") by the move area ("MoveBox") and holds the selection marker
// ("SelObj"). Main thread only.
#include <cstdint>

#include "core/MonoSingleton.h"
#include "platform/core/Ref.h"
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

class BossMapBehaviour : public MonoSingleton<BossMapBehaviour> {
 public:
  // tan 25°: how far the tilted camera looks ahead per unit of height.
  static constexpr float kViewSlope = 0.46630767f;
  static constexpr float kPanSensitivity = 0.5f;
  // The move area's centre after InitMap.
  static constexpr plat::Vector3 kMoveAreaCenter{0.0f, 150.0f, -100.0f};

  plat::Ref<plat::GameObject> shipParent;
  float cellSize = 20.0f;
  plat::Vector3 m_MapOriginePoint;
  plat::Ref<plat::PanCamera> m_Camera;
  plat::Ref<plat::phys::BoxCollider> m_CameraMoveArea;
  std::int32_t m_MapX = 0, m_MapY = 0;
  float m_MapXSize = 0.0f, m_MapYSize = 0.0f;
  plat::Ref<plat::GameObject> m_SelObj;
  plat::Ref<plat::ui::Sprite> m_SelRender;
  plat::Vector3 m_InitMoveAreaSize;

  // Finds the parts; a missing one is logged and its steps skipped.
  void Init() override;
  void Release() override {}

  // Sizes and centres the map for m_MapX by m_MapY cells and fits the move area.
  void InitMap();
  // The move area spans the map less one cell and what the camera sees ahead of it.
  void RefreshCameraMoveAreaSize();
  // The world position of cell (x, y).
  plat::Vector3 GetPosInMap(std::int32_t x, std::int32_t y) const;
  // The pan camera glides to cell (x, y) within its move area.
  void MoveToPoint(std::int32_t x, std::int32_t y);
};
