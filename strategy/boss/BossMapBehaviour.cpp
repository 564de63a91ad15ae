#include "strategy/boss/BossMapBehaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/gesture/PanCamera.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/ui/Sprite.h"

namespace {

plat::GameObject* findPart(plat::GameObject& root, const char* name) {
  plat::GameObject* part = root.FindChild(name);
  if (!part) plat::log::warning(std::string("boss map: no part \"") + name + "\"");
  return part;
}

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
}

void BossMapBehaviour::InitMap() {
  m_MapXSize = static_cast<float>(m_MapX) * cellSize;
  m_MapYSize = static_cast<float>(m_MapY) * cellSize;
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
  const float height = camera ? camera->localHeight() : 0.0f;
  area->setSize(plat::Vector3(std::max(0.0f, m_MapXSize - cellSize - 2.0f * height * kViewSlope), 0.0f, m_MapYSize));
}

plat::Vector3 BossMapBehaviour::GetPosInMap(std::int32_t x, std::int32_t y) const {
  return plat::Vector3(static_cast<float>(x) * cellSize + m_MapOriginePoint.x, 0.0f,
                       static_cast<float>(y) * cellSize + m_MapOriginePoint.z);
}

void BossMapBehaviour::MoveToPoint(std::int32_t x, std::int32_t y) {
  if (plat::PanCamera* camera = m_Camera.get()) camera->FlyTo(GetPosInMap(x, y));
}
