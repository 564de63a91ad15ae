/*
 * Scrolls a panel so that a chosen item comes to its middle. Recenter picks the nearest direct
 * child and hands it to CenterOn, which works out the panel's new position and starts a
 * SpringPanel towards it. The triggers, a finished drag and a grid layout, are connected in
 * OnEnable and dropped in OnDisable.
 */
#include "platform/ui/CenterOnChild.h"

#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"

namespace plat::ui {

Panel* CenterOnChild::panel() const {
  ScrollView* view = scrollView();
  return view ? view->panel() : Panel::Find(gameObject());
}

ScrollView* CenterOnChild::scrollView() const {
  for (const GameObject* at = &gameObject(); at; at = at->parent()) {
    if (ScrollView* view = at->GetComponentIfAny<ScrollView>()) return view;
  }
  return nullptr;
}

void CenterOnChild::OnEnable() {
  if (ScrollView* view = scrollView()) dragFinished_ = view->onDragFinished.connect([this] { Recenter(); });
  // Items laid out anew by a grid on this object move away from the middle: the centred
  // one is brought back, however the layout and the centring were ordered in the frame.
  if (Grid* grid = gameObject().GetComponentIfAny<Grid>()) {
    repositioned_ = grid->onReposition.connect([this] {
      GameObject* centred = centered_.get();
      if (centred && !centred->destroying()) CenterOn(*centred);
    });
  }
}

// The connected lambdas hold a bare this, so they must not outlast the enabled time. A spring
// already begun is not stopped here.
void CenterOnChild::OnDisable() {
  dragFinished_.reset();
  springFinished_.reset();
  repositioned_.reset();
}

void CenterOnChild::Recenter() {
  Panel* owner = panel();
  if (!owner) return;
  const std::array<Vector3, 4> corners = owner->worldCorners();
  const Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);
  GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  GameObject& own = gameObject();
  for (std::size_t i = 0; i < own.childCount(); ++i) {
    GameObject* child = own.GetChild(i);
    if (!child->activeInHierarchy() || child->destroying()) continue;
    // Squared distances order the same as real ones and need no root. On a tie the earlier child
    // wins.
    const float distance = (child->transform().position() - center).sqrMagnitude();
    if (distance < best) {
      best = distance;
      nearest = child;
    }
  }
  if (nearest) CenterOn(*nearest);
}

void CenterOnChild::CenterOn(GameObject& target) {
  Panel* owner = panel();
  if (!owner) return;
  ScrollView* view = scrollView();
  const Transform& space = owner->transform();
  const std::array<Vector3, 4> corners = owner->worldCorners();
  const Vector3 center = space.InverseTransformPoint(Vector3::Lerp(corners[0], corners[2], 0.5f));
  // Both points are taken into the panel's own space, where the offset can be limited axis by
  // axis.
  Vector3 offset = space.InverseTransformPoint(target.transform().position()) - center;
  if (view && !view->canMoveHorizontally()) offset.x = 0.0f;
  if (view && !view->canMoveVertically()) offset.y = 0.0f;
  offset.z = 0.0f;
  // Remembered so that a later grid layout can bring the same item back.
  centered_ = Ref<GameObject>(target);
  // The panel moves against the offset: from local x 0, an item 150 to the right sends it to -150.
  SpringPanel& spring = SpringPanel::Begin(owner->gameObject(), space.localPosition() - offset, springStrength);
  springFinished_ = spring.onFinished.connect([this] { onFinished.emit(); });
  onCenter.emit(target);
}

}  // namespace plat::ui
