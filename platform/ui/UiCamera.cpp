#include "platform/ui/UiCamera.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/TreeChanges.h"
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

// The plain fields a cast read, kept with its answer (CastMemo): a later cast compares
// them, since nothing tells when they are written.
struct ColliderRead {
  const Collider* collider;
  int layer;
  Vector3 center;
  Vector3 size;
  // The widget whose rectangle a zero size took, and the rectangle's fields.
  const Widget* widget;
  int width;
  int height;
  Pivot pivot;
};
struct PanelRead {
  const Panel* panel;
  Clipping clipping;
  Vector4 baseClipRegion;
  Vector2 clipOffset;
  int depth;
};
struct WidgetRead {
  const Widget* widget;
  int depth;
};

template <class T>
bool bitwiseEqual(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool noSize(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

ColliderRead readOf(const Collider& collider) {
  ColliderRead read{&collider, collider.gameObject().layer(), collider.center, collider.size, nullptr, 0, 0,
                    Pivot::Center};
  if (noSize(collider.size)) {
    if (const Widget* widget = collider.boxWidget()) {
      read.widget = widget;
      read.width = widget->width;
      read.height = widget->height;
      read.pivot = widget->pivot;
    }
  }
  return read;
}

// Whether the collider still has what `read` holds; the tree is as it was, so the
// widget found for a zero size is the same one.
bool stillReads(const Collider& collider, const ColliderRead& read) {
  if (&collider != read.collider || collider.gameObject().layer() != read.layer ||
      !bitwiseEqual(collider.center, read.center) || !bitwiseEqual(collider.size, read.size)) {
    return false;
  }
  if (!read.widget) return true;
  const Widget& widget = *read.widget;
  return widget.width == read.width && widget.height == read.height && widget.pivot == read.pivot;
}

// The highest widget depth on the object, or below it when it has none of its own;
// each widget whose depth was read goes into `read`.
bool widgetDepth(const GameObject& object, int& depth, std::vector<WidgetRead>& read) {
  if (const Widget* own = object.GetComponentIfAny<Widget>()) {
    depth = own->depth;
    read.push_back({own, own->depth});
    return true;
  }
  bool found = false;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    int childDepth = 0;
    const GameObject* child = object.GetChild(i);
    if (!child->activeInHierarchy() || !widgetDepth(*child, childDepth, read)) continue;
    if (!found || childDepth > depth) depth = childDepth;
    found = true;
  }
  return found;
}

// Every panel on the object and above it, as a cast's clipping and depth read them.
void readPanelsAbove(const GameObject& object, std::vector<PanelRead>& read) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    for (std::size_t i = 0; i < at->componentCount(); ++i) {
      Component* component = at->GetComponentAt(i);
      if (component->destroying()) continue;
      if (const auto* panel = componentCast<Panel>(component)) {
        read.push_back({panel, panel->clipping, panel->baseClipRegion, panel->clipOffset, panel->depth});
      }
    }
  }
}

// A cast's answer and everything it read: the camera's masks, the point, the scenes,
// the tree's change count and the transforms' last write stamp, and the plain fields
// of every enabled collider, of the panels above the colliders under the point and of
// the widgets whose depths were read. While all of them are as they were, a cast at the
// same point gives the same answer.
struct CastMemo {
  const UiCamera* camera = nullptr;
  int cullingMask = 0;
  int eventReceiverMask = 0;
  Vector3 world;
  const Scene* scenes[2] = {nullptr, nullptr};
  std::uint64_t treeChanges = 0;
  std::uint64_t transformWrites = 0;
  std::vector<ColliderRead> colliders;
  std::vector<PanelRead> panels;
  std::vector<WidgetRead> widgets;
  // Front first, as RaycastAll answers.
  std::vector<UiHit> hits;

  bool holdsFor(const UiCamera& at, const Vector3& point, const SceneManager& sceneManager) const {
    if (camera != &at || at.cullingMask != cullingMask || at.eventReceiverMask != eventReceiverMask ||
        !bitwiseEqual(point, world) || treeChanges != TreeChanges::count() ||
        transformWrites != Transform::lastWriteStamp() || scenes[0] != &sceneManager.activeScene() ||
        scenes[1] != &sceneManager.persistentScene()) {
      return false;
    }
    // The tree is unchanged, so the list of enabled colliders is too (a collider joins
    // and leaves it as it is enabled and disabled) and what the memo points at lives.
    const std::vector<Collider*>& list = Collider::enabledColliders();
    if (list.size() != colliders.size()) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!stillReads(*list[i], colliders[i])) return false;
    }
    for (const PanelRead& read : panels) {
      const Panel& panel = *read.panel;
      if (panel.clipping != read.clipping || !bitwiseEqual(panel.baseClipRegion, read.baseClipRegion) ||
          !bitwiseEqual(panel.clipOffset, read.clipOffset) || panel.depth != read.depth) {
        return false;
      }
    }
    for (const WidgetRead& read : widgets) {
      if (read.widget->depth != read.depth) return false;
    }
    return true;
  }
};

// The last cast of each camera (a few cameras at most take events).
constexpr std::size_t kMemos = 4;
std::vector<CastMemo>& castMemos() {
  static std::vector<CastMemo> memos;
  return memos;
}

CastMemo& memoFor(const UiCamera& camera) {
  std::vector<CastMemo>& memos = castMemos();
  for (CastMemo& memo : memos) {
    if (memo.camera == &camera) return memo;
  }
  if (memos.size() < kMemos) return memos.emplace_back();
  // The oldest entry makes room.
  std::rotate(memos.begin(), memos.begin() + 1, memos.end());
  return memos.back();
}

// One cast over the enabled colliders (Collider::enabledColliders) rather than over
// every object. It finds what a walk of the objects active in the hierarchy would, in
// the walk's order (the engine's own search: active scene, then the persistent one;
// depth first, an object's colliders before its children): a collider counts when no
// object from it up to its root is being destroyed, it is on an active object of an
// event layer and its root is in one of the two scenes; the hits are then put in the
// walk's order. What it reads goes into the memo.
class ColliderCast {
 public:
  ColliderCast(const UiCamera& camera, const Vector3& world, CastMemo& memo)
      : camera_(camera), world_(world), memo_(memo) {}

  std::vector<UiHit> run(const Engine& engine) {
    const SceneManager& scenes = engine.scenes();
    scenes_[0] = &scenes.activeScene();
    scenes_[1] = &scenes.persistentScene();
    memo_.colliders.clear();
    memo_.panels.clear();
    memo_.widgets.clear();
    std::vector<Found> found;
    for (Collider* collider : Collider::enabledColliders()) {
      memo_.colliders.push_back(readOf(*collider));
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
      readPanelsAbove(object, memo_.panels);
      if (!Panel::IsVisibleThroughPanels(object, world_)) continue;
      UiHit hit;
      hit.object = &object;
      hit.collider = entry.collider;
      hit.point = world_;
      if (const Panel* panel = Panel::Find(object)) hit.panelDepth = panel->depth;
      widgetDepth(object, hit.widgetDepth, memo_.widgets);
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
  CastMemo& memo_;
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
  const Vector3 world = ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
  CastMemo& memo = memoFor(*this);
  if (memo.holdsFor(*this, world, engine().scenes())) return memo.hits;
  // Whatever the cast's callbacks might change is read afresh next time: the memo keeps
  // the counts from before the cast.
  memo.camera = nullptr;
  const std::uint64_t treeChanges = TreeChanges::count();
  const std::uint64_t transformWrites = Transform::lastWriteStamp();
  hits = ColliderCast(*this, world, memo).run(engine());
  // Front first; of equal depth, the one later in the hierarchy (drawn on top).
  std::reverse(hits.begin(), hits.end());
  std::stable_sort(hits.begin(), hits.end(), [](const UiHit& a, const UiHit& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
    return a.widgetDepth > b.widgetDepth;
  });
  memo.camera = this;
  memo.cullingMask = cullingMask;
  memo.eventReceiverMask = eventReceiverMask;
  memo.world = world;
  memo.scenes[0] = &engine().scenes().activeScene();
  memo.scenes[1] = &engine().scenes().persistentScene();
  memo.treeChanges = treeChanges;
  memo.transformWrites = transformWrites;
  memo.hits = hits;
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
