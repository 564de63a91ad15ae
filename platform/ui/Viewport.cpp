/*
 * Turns two UI anchors into the camera's rect, at Start and again in each LateUpdate.
 */
#include "platform/ui/Viewport.h"

#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiCamera.h"

namespace plat::ui {

void Viewport::Apply() {
  Camera* camera = gameObject().GetComponentIfAny<Camera>();
  UiCamera* source = sourceCamera.get();
  GameObject* first = topLeft.get();
  GameObject* second = bottomRight.get();
  if (!camera || !source || !first || !second) return;
  const Vector3 tl = source->WorldToScreenPoint(first->transform().position());
  const Vector3 br = source->WorldToScreenPoint(second->transform().position());
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  // Dividing by the screen size gives fractions: on a 1000 x 500 screen, anchors at (100, 400) and
  // (600, 100) span x 0.1 to 0.6 and y 0.2 to 0.8.
  camera->setRect(Rect::MinMaxRect(tl.x / width, br.y / height, br.x / width, tl.y / height));
}

}  // namespace plat::ui
