#include "platform/ui/UiCamera.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Collider.h"
#include "platform/ui/ColliderBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiEventDelivery.h"
#include "platform/ui/UiEventState.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

namespace detail {
UiEventState& eventState() {
  static UiEventState state;
  return state;
}
}  // namespace detail

namespace {

// Enabled cameras in the order they were enabled.
std::vector<UiCamera*>& enabledCameras() {
  static std::vector<UiCamera*> cameras;
  return cameras;
}

bool inMask(int mask, int layer) { return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u) != 0; }

float aspect() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// The highest widget depth on the object, or below it when it has none of its own.
bool widgetDepth(const GameObject& object, int& depth) {
  if (const Widget* own = object.GetComponent<Widget>()) {
    depth = own->depth;
    return true;
  }
  bool found = false;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    int childDepth = 0;
    const GameObject* child = object.GetChild(i);
    if (!child->activeInHierarchy() || !widgetDepth(*child, childDepth)) continue;
    if (!found || childDepth > depth) depth = childDepth;
    found = true;
  }
  return found;
}

// One cast over the enabled colliders (Collider::enabledColliders) rather than over
// every object. It finds what a walk of the objects active in the hierarchy would, in
// the walk's order (the engine's own search: active scene, then the persistent one;
// depth first, an object's colliders before its children): a collider counts when no
// object from it up to its root is being destroyed, it is on an active object of an
// event layer and its root is in one of the two scenes; the hits are then put in the
// walk's order.
class ColliderCast {
 public:
  ColliderCast(const UiCamera& camera, const Vector3& world) : camera_(camera), world_(world) {}

  std::vector<UiHit> run(const Engine& engine) {
    const SceneManager& scenes = engine.scenes();
    scenes_[0] = &scenes.activeScene();
    scenes_[1] = &scenes.persistentScene();
    std::vector<Found> found;
    for (Collider* collider : Collider::enabledColliders()) {
      if (collider->destroying() || !camera_.takesEventsOn(collider->gameObject().layer())) continue;
      // The box first: most colliders are away from the point, and their boxes and
      // mapped points are kept from the last cast.
      if (!ContainsLocalPoint(*collider, collider->localPointOf(world_))) continue;
      const int scene = sceneOfReachable(collider->gameObject());
      if (scene < 0) continue;
      found.push_back({collider, scene, {}});
    }
    for (Found& entry : found) entry.order = walkOrder(*entry.collider, entry.scene);
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.order < b.order; });
    std::vector<UiHit> hits;
    hits.reserve(found.size());
    for (const Found& entry : found) {
      GameObject& object = entry.collider->gameObject();
      if (!Panel::IsVisibleThroughPanels(object, world_)) continue;
      UiHit hit;
      hit.object = &object;
      hit.collider = entry.collider;
      hit.point = world_;
      if (const Panel* panel = Panel::Find(object)) hit.panelDepth = panel->depth;
      widgetDepth(object, hit.widgetDepth);
      hits.push_back(hit);
    }
    return hits;
  }

 private:
  struct Found {
    Collider* collider;
    int scene;
    // Where the walk meets it: the scene, then each object's place among its parent's
    // children (one more than its index), then 0 and the collider's place among its
    // object's components, so that an object's colliders come before its children's.
    std::vector<std::size_t> order;
  };

  // The index of the object's root's scene among the two, or -1 when the walk would
  // not reach the object.
  int sceneOfReachable(const GameObject& object) const {
    const GameObject* node = &object;
    for (;; node = node->parent()) {
      if (node->destroying() || !node->activeInHierarchy()) return -1;
      if (!node->parent()) break;
    }
    for (int i = 0; i < 2; ++i) {
      if (node->scene() == scenes_[i]) return i;
    }
    return -1;
  }

  std::vector<std::size_t> walkOrder(const Collider& collider, int scene) {
    std::vector<std::size_t> order;
    order.reserve(16);
    const GameObject& object = collider.gameObject();
    std::size_t component = 0;
    while (component < object.componentCount() && object.GetComponentAt(component) != &collider) ++component;
    order.push_back(component);
    order.push_back(0);
    const GameObject* node = &object;
    for (; node->parent(); node = node->parent()) {
      const GameObject& parent = *node->parent();
      std::size_t child = 0;
      while (child < parent.childCount() && parent.GetChild(child) != node) ++child;
      order.push_back(child + 1);
    }
    std::vector<GameObject*>& roots = roots_[scene];
    if (!rootsKnown_[scene]) {
      roots = scenes_[scene]->GetRootObjects();
      rootsKnown_[scene] = true;
    }
    order.push_back(static_cast<std::size_t>(std::find(roots.begin(), roots.end(), node) - roots.begin()) + 1);
    order.push_back(static_cast<std::size_t>(scene));
    std::reverse(order.begin(), order.end());
    return order;
  }

  const UiCamera& camera_;
  const Vector3 world_;
  const Scene* scenes_[2] = {nullptr, nullptr};
  std::vector<GameObject*> roots_[2];
  bool rootsKnown_[2] = {false, false};
};

}  // namespace

bool UiCamera::showsLayer(int layer) const { return cullingMask == -1 || inMask(cullingMask, layer); }

bool UiCamera::takesEventsOn(int layer) const {
  const int mask = eventReceiverMask == -1 ? cullingMask : eventReceiverMask;
  return mask == -1 || inMask(mask, layer);
}

Vector3 UiCamera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect();
  return {local.x / (2.0f * halfWidth) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

Vector3 UiCamera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect();
  const Vector3 local{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
  return transform().position() + transform().rotation() * local;
}

Vector3 UiCamera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 UiCamera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(
      {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z});
}

std::vector<UiHit> UiCamera::RaycastAll(Vector2 screenPoint) const {
  std::vector<UiHit> hits;
  if (!isActiveAndEnabled()) return hits;
  hits = ColliderCast(*this, ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f})).run(engine());
  // Front first; of equal depth, the one later in the hierarchy (drawn on top).
  std::reverse(hits.begin(), hits.end());
  std::stable_sort(hits.begin(), hits.end(), [](const UiHit& a, const UiHit& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
    return a.widgetDepth > b.widgetDepth;
  });
  return hits;
}

std::optional<UiHit> UiCamera::Raycast(Vector2 screenPoint) const {
  std::vector<UiHit> hits = RaycastAll(screenPoint);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

void UiCamera::OnEnable() { enabledCameras().push_back(this); }

void UiCamera::OnDisable() {
  auto& list = enabledCameras();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<UiCamera*> UiCamera::cameras() {
  std::vector<UiCamera*> list = enabledCameras();
  std::stable_sort(list.begin(), list.end(), [](const UiCamera* a, const UiCamera* b) { return a->depth > b->depth; });
  return list;
}

namespace {
// The first of cameras() that passes: the highest depth, of equal depths the first
// enabled; without building the sorted list (the held buttons ask every frame).
template <class Test>
UiCamera* frontmostWhere(Test test) {
  UiCamera* best = nullptr;
  for (UiCamera* camera : enabledCameras()) {
    if ((!best || camera->depth > best->depth) && test(*camera)) best = camera;
  }
  return best;
}
}  // namespace

UiCamera* UiCamera::FindCameraForLayer(int layer) {
  return frontmostWhere([layer](const UiCamera& camera) { return camera.showsLayer(layer); });
}

UiCamera* UiCamera::FindCameraFor(const GameObject& object) {
  const int layer = object.layer();
  return frontmostWhere(
      [layer](const UiCamera& camera) { return camera.showsLayer(layer) && camera.takesEventsOn(layer); });
}

std::optional<UiHit> UiCamera::RaycastAllCameras(Vector2 screenPoint, UiCamera** camera) {
  for (UiCamera* candidate : cameras()) {
    if (!candidate->useEvents) continue;
    if (std::optional<UiHit> hit = candidate->Raycast(screenPoint)) {
      if (camera) *camera = candidate;
      return hit;
    }
  }
  if (camera) *camera = nullptr;
  return std::nullopt;
}

bool UiCamera::IsOverUi(Vector2 screenPoint) { return RaycastAllCameras(screenPoint).has_value(); }

UiCamera* UiCamera::current() {
  const detail::UiEventState& state = detail::eventState();
  if (UiCamera* delivering = state.currentCamera.get()) return delivering;
  if (UiCamera* last = state.lastEventCamera.get()) return last;
  std::vector<UiCamera*> list = cameras();
  return list.empty() ? nullptr : list.front();
}

const TouchRecord* UiCamera::currentTouch() { return detail::eventState().currentTouch; }
Vector2 UiCamera::lastTouchPosition() { return detail::eventState().lastTouchPosition; }
Vector3 UiCamera::lastWorldPosition() { return detail::eventState().lastWorldPosition; }
GameObject* UiCamera::hoveredObject() { return detail::eventState().hovered.get(); }
GameObject* UiCamera::selectedObject() { return detail::eventState().selected.get(); }

void UiCamera::SetSelectedObject(GameObject* object) {
  detail::UiEventState& state = detail::eventState();
  GameObject* previous = state.selected.get();
  if (previous == object) return;
  state.selected = Ref<GameObject>(object);
  if (previous) detail::Deliver(*previous, "select", [](UiEventHandler& h) { h.OnUiSelect(false); });
  if (object) detail::Deliver(*object, "select", [](UiEventHandler& h) { h.OnUiSelect(true); });
}

void UiCamera::SetClickHook(TouchHook hook) { detail::eventState().clickHook = std::move(hook); }
void UiCamera::SetDragEndHook(TouchHook hook) { detail::eventState().dragEndHook = std::move(hook); }

}  // namespace plat::ui
