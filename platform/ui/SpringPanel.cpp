/*
 * Glides a panel toward its target by a fraction of the remaining distance each frame, then
 * switches itself off and reports the arrival.
 */
#include "platform/ui/SpringPanel.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Panel.h"

namespace plat::ui {

SpringPanel& SpringPanel::Begin(GameObject& panelObject, const Vector3& target, float strength) {
  SpringPanel* spring = panelObject.GetComponentIfAny<SpringPanel>();
  if (!spring) spring = &panelObject.AddComponent<SpringPanel>();
  spring->target = target;
  spring->strength = strength;
  spring->setEnabled(true);
  return *spring;
}

bool SpringPanel::Advance(float seconds) {
  Transform& t = transform();
  const Vector3 before = t.localPosition();
  // Exponential approach: the same path whatever the frame lengths.
  const float keep = std::exp(-strength * seconds);
  // With strength 10 and 0.1 s, keep is e^-1, about 0.37, so 100 units of distance shrink to about
  // 37.
  Vector3 after = target + (before - target) * keep;
  const bool arrived = (after - target).magnitude() < 0.01f;
  if (arrived) after = target;
  if (Panel* panel = gameObject().GetComponentIfAny<Panel>()) {
    panel->MoveBy(after - before);
  } else {
    t.setLocalPosition(after);
  }
  return arrived;
}

void SpringPanel::Update() {
  if (!Advance(engine().time().deltaTime())) return;
  // Disabled before the event, so a listener that calls Begin keeps its new glide enabled.
  setEnabled(false);
  onFinished.emit();
}

}  // namespace plat::ui
