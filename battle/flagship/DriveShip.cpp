#include "battle/flagship/DriveShip.h"

#include "platform/render/Camera.h"

std::int32_t DriveShip::ShipKind() const {
  Ship* record = ship();
  return record ? record->kind : 0;
}

plat::Ray DriveShip::GetSightRay() const {
  plat::Camera* camera = plat::Camera::main();
  plat::GameObject* mark = sightMark.get();
  if (!camera || !mark) return plat::Ray(transform().position(), transform().forward());
  plat::Vector3 screen = camera->WorldToScreenPoint(mark->transform().position());
  return camera->ScreenPointToRay(screen);
}
