/*
 * Searches and measures scene subtrees, lists children, and chains a finish action to a routine.
 * For the latter, StartRoutine wraps the given routine in runThenFinish and starts that on
 * ZanduExtender; the wrapper starts the inner routine on the same host, waits for its end and
 * calls the action.
 */
#include "ui/services/binding/ExtensionMethods.h"

#include <memory>

#include "core/tools/SceneTools.h"
#include "platform/render/Renderer.h"
#include "ui/services/SceneWalk.h"
#include "ui/services/binding/ZanduExtender.h"

namespace {

// Both parameters are taken by value because a coroutine keeps its own copies of them across the
// wait, when the caller's variables are gone.
plat::Routine runThenFinish(std::shared_ptr<plat::Routine> routine, std::function<void()> finish) {
  plat::RoutineHandle inner = ZanduExtender::Instance().StartRoutine(std::move(*routine));
  auto ended = [inner] { return !inner.running(); };
  // A routine that has already ended when StartRoutine returns skips the wait, so finish runs at
  // once.
  if (inner.running()) co_await plat::WaitUntil(ended);
  if (finish) finish();
}

}  // namespace

plat::GameObject* SceneObjectExtensionMethods::FindChild(const plat::GameObject& object, std::string_view name) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    plat::GameObject* child = object.GetChild(i);
    // An object being destroyed is passed over with its whole subtree, so a live object of the
    // same name further on can still be found.
    if (!child || child->destroying()) continue;
    if (child->name() == name) return child;
    if (plat::GameObject* found = FindChild(*child, name)) return found;
  }
  return nullptr;
}

plat::Bounds SceneObjectExtensionMethods::GetBounds(const plat::GameObject& object) {
  const std::vector<plat::Renderer*> renderers = ComponentsInActiveTree<plat::Renderer>(object);
  if (renderers.empty()) return plat::Bounds(plat::Vector3::zero, plat::Vector3::zero);
  // Seeded with the first renderer's box, since growing from a zero box would pull in the origin:
  // boxes spanning x 5 to 6 and 8 to 9 give 5 to 9, not 0 to 9.
  plat::Bounds bounds = renderers.front()->bounds();
  for (std::size_t i = 1; i < renderers.size(); ++i) bounds.Encapsulate(renderers[i]->bounds());
  return bounds;
}

// Direct children only, in child order, without the test for objects being destroyed that
// FindChild makes.
std::vector<plat::GameObject*> SceneObjectExtensionMethods::Children(const plat::GameObject& object) {
  std::vector<plat::GameObject*> children;
  for (std::size_t i = 0; i < object.childCount(); ++i) children.push_back(object.GetChild(i));
  return children;
}

void SceneObjectExtensionMethods::SetLayer(plat::GameObject& object, int layer) { SceneTools::ChangeLayers(object, layer); }

plat::RoutineHandle SceneObjectExtensionMethods::StartRoutine(const plat::GameObject& /*object*/, plat::Routine routine,
                                                              std::function<void()> finish) {
  auto owned = std::make_shared<plat::Routine>(std::move(routine));
  return ZanduExtender::Instance().StartRoutine(runThenFinish(std::move(owned), std::move(finish)));
}

float TransformExtensionMethods::DistanceTo(const plat::Transform& transform, const plat::Vector3& point) {
  return plat::Vector3::Distance(transform.position(), point);
}

std::vector<plat::Transform*> TransformExtensionMethods::Children(const plat::Transform& transform) {
  std::vector<plat::Transform*> children;
  const plat::GameObject& object = transform.gameObject();
  for (std::size_t i = 0; i < object.childCount(); ++i) children.push_back(&object.GetChild(i)->transform());
  return children;
}
