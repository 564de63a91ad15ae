#include "platform/ui/UiCamera.h"

#include <algorithm>

#include "platform/core/ComponentCast.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/TransformStep.h"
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

// One cast's walk over the objects active in the hierarchy, in the order of the
// engine's own search (active scene, then the persistent one; depth first). The
// point is carried down into each object's local space once a cast, only along
// the paths that lead to colliders, rather than from the root for each collider.
class ColliderCast {
 public:
  ColliderCast(const UiCamera& camera, const Vector3& world) : camera_(camera), world_(world) {}

  std::vector<UiHit> run(const Engine& engine) {
    const SceneManager& scenes = engine.scenes();
    for (const Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()}) {
      for (GameObject* root : scene->GetRootObjects()) visit(*root);
    }
    return std::move(hits_);
  }

 private:
  struct Step {
    const GameObject* object;
    const Transform* transform;
    bool chained;  // every transform up to here has the walk's parent as its parent
    bool known = false;
    Vector3 local;
    // The panels' answers for this object and its ancestors (the walk's path is the
    // object's parent chain), taken once a cast however many hits lie below.
    bool panelsKnown = false;
    bool visible = true;              // no enabled panel up to here clips the point away
    const Panel* nearest = nullptr;   // the nearest panel at or above (Panel::Find)
  };

  void visit(GameObject& object) {
    if (object.destroying() || !object.activeInHierarchy()) return;
    const Transform& transform = object.transform();
    const Transform* expectedParent = path_.empty() ? nullptr : path_.back().transform;
    const bool chained = transform.parent() == expectedParent && (path_.empty() || path_.back().chained);
    path_.push_back({&object, &transform, chained, false, {}});
    // GetComponents<Collider>'s order without its list: the walk meets every object.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      Component* component = object.GetComponentAt(i);
      if (component->destroying()) continue;
      if (Collider* collider = componentCast<Collider>(component)) test(*collider, object);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) visit(*object.GetChild(i));
    path_.pop_back();
  }

  const Vector3& localPoint(std::size_t depth) {
    Step& step = path_[depth];
    if (!step.known) {
      step.local = InverseTransformFromParent(*step.transform, depth == 0 ? world_ : localPoint(depth - 1));
      step.known = true;
    }
    return step.local;
  }

  // Panel::IsVisibleThroughPanels and Panel::Find for the object at the depth.
  const Step& panels(std::size_t depth) {
    Step& step = path_[depth];
    if (!step.panelsKnown) {
      const Step* above = depth == 0 ? nullptr : &panels(depth - 1);
      step.visible = !above || above->visible;
      step.nearest = above ? above->nearest : nullptr;
      if (const Panel* own = step.object->GetComponent<Panel>()) {
        step.nearest = own;
        for (const Panel* panel : step.object->GetComponents<Panel>()) {
          if (!step.visible) break;
          if (panel->isActiveAndEnabled() && !panel->IsVisible(world_)) step.visible = false;
        }
      }
      step.panelsKnown = true;
    }
    return step;
  }

  void test(Collider& collider, GameObject& object) {
    if (!collider.isActiveAndEnabled() || !camera_.takesEventsOn(object.layer())) return;
    const bool inside =
        path_.back().chained ? ContainsLocalPoint(collider, localPoint(path_.size() - 1)) : collider.Contains(world_);
    if (!inside) return;
    const Step& seen = panels(path_.size() - 1);
    if (!seen.visible) return;
    UiHit hit;
    hit.object = &object;
    hit.collider = &collider;
    hit.point = world_;
    if (seen.nearest) hit.panelDepth = seen.nearest->depth;
    widgetDepth(object, hit.widgetDepth);
    hits_.push_back(hit);
  }

  const UiCamera& camera_;
  const Vector3 world_;
  std::vector<Step> path_;
  std::vector<UiHit> hits_;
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

UiCamera* UiCamera::FindCameraForLayer(int layer) {
  for (UiCamera* camera : cameras()) {
    if (camera->showsLayer(layer)) return camera;
  }
  return nullptr;
}

UiCamera* UiCamera::FindCameraFor(const GameObject& object) {
  for (UiCamera* camera : cameras()) {
    if (camera->showsLayer(object.layer()) && camera->takesEventsOn(object.layer())) return camera;
  }
  return nullptr;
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
