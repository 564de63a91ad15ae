/*
 * Builds and rearranges the tree of game objects and passes messages to their behaviours. An
 * object in the tree is owned by one list, its parent's children or its scene's roots, and a move
 * carries the owning pointer from one list to the other. Activity changes, moves to a new parent
 * and added behaviours are handed to the lifecycle, which may call back into game code, so the
 * object's own state is settled first. Changes to the tree's shape or components are noted in
 * TreeChanges, on which kept cast answers depend.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Diagnostics.h"
#include "platform/core/Engine.h"
#include "platform/core/LookupMisses.h"
#include "platform/core/TreeChanges.h"
#include "platform/log/Log.h"

namespace plat {
namespace {
// Under a parent scaled to 0 on an axis no local scale restores the world scale; 0 keeps infinity
// and NaN out of the transform.
float divideOrZero(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

GameObject::GameObject(Key, Engine& engine, std::string name) : transform_(*this), name_(std::move(name)) {
  Object::engine_ = &engine;
  TreeChanges::Note();
}

GameObject::~GameObject() { transform_.takeOffLog(); }

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  return Engine::current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return Engine::current().Find(nameOrPath); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!destroyed()) engine().lifecycle().HierarchyChanged(*this);
}

GameObject* GameObject::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

Component* GameObject::GetComponentAt(std::size_t index) const {
  return index < components_.size() ? components_[index].get() : nullptr;
}

// Empty segments are kept: "a//b" gives "a", "" and "b". The views point into path and are good
// only while its text lives.
std::vector<std::string_view> GameObject::splitPath(std::string_view path) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    segments.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return segments;
}

GameObject* GameObject::FindChild(std::string_view path, const plat::SourcePlace& where) const {
  if (path.empty()) return nullptr;
  const GameObject* node = this;
  for (std::string_view segment : splitPath(path)) {
    const GameObject* next = nullptr;
    // The first match in child order is final: with two children named "a", "a/b" is looked for
    // under the first only, even if just the second has a "b".
    for (const auto& child : node->children_) {
      if (!child->destroying() && child->name_ == segment) {
        next = child.get();
        break;
      }
    }
    if (!next) {
      lookups::Record(lookups::Kind::Child, path, name_, where);
      return nullptr;
    }
    node = next;
  }
  lookups::RecordFound(lookups::Kind::Child, path, where);
  return const_cast<GameObject*>(node);
}

void GameObject::recordMissing(const std::type_info& type, const plat::SourcePlace& where) const {
  // Named from the root of the template's copy: its path below that root, then the type.
  std::string path;
  // For a copy whose root "Panel" holds "Row/Icon", a miss on Icon is recorded as "Row/Icon:" and
  // the type, and a miss on Panel as the type alone. The walk also stops below a parent of another
  // origin, as when the object was moved out of its copy.
  for (const GameObject* node = this;
       !node->templateRoot_ && node->parent_ && node->parent_->templateOrigin_ == templateOrigin_;
       node = node->parent_) {
    path = path.empty() ? node->name_ : node->name_ + "/" + path;
  }
  const std::string typeText = typeName(type);
  lookups::Record(lookups::Kind::Component, path.empty() ? typeText : path + ":" + typeText, *templateOrigin_, where);
}

void GameObject::attach(std::shared_ptr<Component> component, const ComponentType& type) {
  if (destroyed()) throw MissingReference("missing reference: cannot add " + type.name + " to a destroyed object");
  Component& added = *component;
  type.made.store(true, std::memory_order_relaxed);
  added.gameObject_ = this;
  added.type_ = &type;
  added.Object::engine_ = Object::engine_;
  // A component added during the object's destruction takes the same mark, so lookups and messages
  // skip it.
  if (destroying()) added.destroying_ = true;
  components_.push_back(std::move(component));
  stampComponents();
  TreeChanges::Note();
  // Comes last because it can run the component's Awake, which may use its object or look up
  // components: owner, type and list entry must be in place by then.
  if (type.isBehaviour) engine().lifecycle().Sync(static_cast<Behaviour&>(added));
}

// The list is chosen before the parent link is cleared, since the choice depends on it. The
// returned pointer keeps the object alive until it is placed again. scene_ stays as it was:
// SetParent uses it to find the roots for an object that loses its parent.
std::shared_ptr<GameObject> GameObject::takeFromContainer() {
  auto* container = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
  setParentLink(nullptr);
  ++parentChanges_;
  TreeChanges::Note();
  if (container) {
    for (auto it = container->begin(); it != container->end(); ++it) {
      if (it->get() == this) {
        std::shared_ptr<GameObject> self = std::move(*it);
        container->erase(it);
        return self;
      }
    }
  }
  return std::static_pointer_cast<GameObject>(shared_from_this());
}

void GameObject::SetSiblingIndex(std::size_t index) {
  if (destroyed()) return;
  auto* siblings = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
  if (!siblings || siblings->empty()) return;
  const auto at = std::find_if(siblings->begin(), siblings->end(), [this](const auto& s) { return s.get() == this; });
  if (at == siblings->end()) return;
  const auto to = siblings->begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings->size() - 1));
  if (to == at) return;
  // Only the siblings between the two places shift: in a, b, c, d, moving a to 2 gives b, c, a, d,
  // and moving d to 1 gives a, d, b, c.
  if (to > at) {
    std::rotate(at, at + 1, to + 1);
  } else {
    std::rotate(to, at, at + 1);
  }
  // The order of the walk changed: a kept cast answer no longer holds.
  TreeChanges::Note();
}

void GameObject::setSceneOfTree(Scene* scene) {
  // A tree shares its root's scene, so one already in the scene is done.
  if (scene_ == scene) return;
  scene_ = scene;
  for (const auto& child : children_) child->setSceneOfTree(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || destroyed()) return;
  if (parent) {
    // The walk begins at parent itself, so an object is also refused as its own parent.
    for (const GameObject* up = parent; up; up = up->parent_) {
      if (up == this) {
        log::warning(fmt::format("\"{}\" cannot become a child of its own descendant \"{}\"", name_, parent->name_));
        return;
      }
    }
    if (parent->destroyed()) throw MissingReference("missing reference: the new parent of \"" + name_ + "\" has been destroyed");
  }
  // The world pose is read only when it is to stay: each read walks the parent chain.
  Vector3 worldPosition, worldScale;
  Quaternion worldRotation;
  if (worldPositionStays) {
    worldPosition = transform_.position();
    worldRotation = transform_.rotation();
    worldScale = transform_.lossyScale();
  }
  std::shared_ptr<GameObject> self = takeFromContainer();
  if (parent) {
    parent->children_.push_back(std::move(self));
    setParentLink(parent);
    setSceneOfTree(parent->scene_);
  } else {
    Scene* scene = scene_ ? scene_ : &engine().scenes().activeScene();
    scene->roots_.push_back(std::move(self));
    setSceneOfTree(scene);
  }
  transform_.markWritten();
  if (worldPositionStays) {
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
    // The local scale is the world scale divided by the new parent's: 6 under a parent of 2
    // becomes 3.
    Vector3 parentScale = parent ? parent->transform_.lossyScale() : Vector3::one;
    transform_.setLocalScale({divideOrZero(worldScale.x, parentScale.x), divideOrZero(worldScale.y, parentScale.y),
                              divideOrZero(worldScale.z, parentScale.z)});
  }
  // Told only once list, links, scene and pose are final, so behaviours woken or disabled by the
  // move see its result.
  engine().lifecycle().HierarchyChanged(*this);
}

template <class F>
bool GameObject::deliver(std::string_view method, F&& receive) {
  if (!activeInHierarchy_ || destroying()) return false;
  // Gathered before any call because a method may add components, which can reallocate components_
  // during a walk. A behaviour added that way does not get this message.
  std::vector<Behaviour*> receivers;
  for (const auto& component : components_) {
    if (component->type().isBehaviour && !component->destroying()) receivers.push_back(static_cast<Behaviour*>(component.get()));
  }
  bool handled = false;
  for (Behaviour* receiver : receivers) {
    // An earlier receiver may have destroyed this one.
    if (receiver->destroyed()) continue;
    try {
      // The call stands left of the ||, so it is made even after another behaviour has handled the
      // message.
      handled = receive(*receiver) || handled;
    } catch (...) {
      Lifecycle::reportFailure(*receiver, fmt::format("message \"{}\"", method), std::current_exception());
      // A receiver that threw counts as having the method.
      handled = true;
    }
  }
  return handled;
}

bool GameObject::SendMessage(std::string_view method, const std::string& text) {
  return deliver(method, [&](Behaviour& receiver) { return receiver.ReceiveMessage(method, text); });
}

bool GameObject::SendGesture(std::string_view method, const Gesture& gesture) {
  return deliver(method, [&](Behaviour& receiver) { return receiver.ReceiveGesture(method, gesture); });
}

}  // namespace plat
