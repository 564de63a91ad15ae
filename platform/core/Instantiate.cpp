// Engine::Instantiate: copies of object trees.
#include <fmt/format.h>

#include "platform/core/Diagnostics.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace plat {

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
  CloneMap map;
  return Instantiate(original, parent, map);
}

// Fills the caller's map with source and copy pairs, so the caller can look copies up afterwards.
GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent, CloneMap& map) {
  if (original.destroyed()) {
    throw MissingReference("missing reference: \"" + original.name() + "\" cannot be copied: it has been destroyed");
  }
  if (parent && parent->destroyed()) {
    throw MissingReference("missing reference: the parent for the copy of \"" + original.name() + "\" has been destroyed");
  }
  std::vector<Component*> copiedComponents;
  // Builds the copy depth first and runs no lifecycle callbacks. Nothing is linked to a scene yet;
  // the tree hangs from the returned pointer alone, which also keeps the raw pointers in
  // copiedComponents valid.
  auto copyTree = [&](auto& self, const GameObject& source) -> std::shared_ptr<GameObject> {
    auto copy = std::make_shared<GameObject>(GameObject::Key{}, *this, source.name_);
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    copy->templateOrigin_ = source.templateOrigin_;
    copy->templateRoot_ = source.templateRoot_;
    copy->transform_.CopyLocalPose(source.transform_);
    map.Add(source, *copy);
    for (const auto& component : source.components_) {
      if (component->destroying()) continue;
      const ComponentType& type = component->type();
      std::shared_ptr<Component> copied = type.clone ? type.clone(*component) : nullptr;
      if (!copied) {
        log::warning(fmt::format("{} on \"{}\" cannot be copied; the copy goes without it", type.name, source.name_));
        continue;
      }
      copied->gameObject_ = copy.get();
      copied->type_ = &type;
      copied->Object::engine_ = this;
      map.Add(*component, *copied);
      copiedComponents.push_back(copied.get());
      copy->components_.push_back(std::move(copied));
      copy->stampComponents();
    }
    for (const auto& child : source.children_) {
      if (child->destroying()) continue;
      std::shared_ptr<GameObject> childCopy = self(self, *child);
      childCopy->setParentLink(copy.get());
      copy->children_.push_back(std::move(childCopy));
    }
    return copy;
  };
  std::shared_ptr<GameObject> root = copyTree(copyTree, original);
  GameObject& copy = *root;
  // Only the root is renamed: "Ship" gives "Ship(Clone)", while its children keep their names.
  copy.name_ = original.name_ + "(Clone)";
  // A second pass, because a component may refer to an object copied after it; by now the map
  // holds the whole tree. A throw is logged and the remaining components still get their turn.
  for (Component* component : copiedComponents) {
    try {
      component->RemapReferences(map);
    } catch (...) {
      log::exception(fmt::format("copying {} on \"{}\" failed: {}", component->type().name, component->name(),
                                 errorText(std::current_exception())));
    }
  }
  if (parent) {
    copy.setParentLink(parent);
    copy.setSceneOfTree(parent->scene_);
    parent->children_.push_back(std::move(root));
  } else {
    // Without a parent the original's world pose becomes the local one, so a copied child stays
    // where the original stands: scale 2 under an unrotated parent of scale 3 gives 6.
    copy.transform_.setLocalPosition(original.transform_.position());
    copy.transform_.setLocalRotation(original.transform_.rotation());
    copy.transform_.setLocalScale(original.transform_.lossyScale());
    copy.setSceneOfTree(&scenes_.activeScene());
    scenes_.activeScene().roots_.push_back(std::move(root));
  }
  // Marking must precede HierarchyChanged: Sync then finds the behaviours destroying and returns
  // before Awake.
  if (parent && parent->destroying()) lifecycle_.Destroy(copy, 0.0f);
  // Comes last because Awake and OnEnable may run inside this call and need the remapped
  // references and final parent. Start is only queued, for RunStarts.
  lifecycle_.HierarchyChanged(copy);
  return copy;
}

}  // namespace plat
