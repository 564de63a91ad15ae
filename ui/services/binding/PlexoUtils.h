#pragma once
// The functions the data-binding layer and the list items share: showing and hiding
// widget subtrees (with the game's exceptions for sliders and click flashes), finding
// components along the scene tree, binding-path depths and localisation keys inside
// bound texts.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bind/BindingPath.h"
#include "platform/bind/Context.h"
#include "platform/core/GameObject.h"
#include "ui/services/SceneWalk.h"

class PlexoUtils {
 public:
  using ObjectAction = std::function<void(plat::GameObject& object)>;

  static constexpr std::int32_t MaxPathDepth = plat::bind::MaxPathDepth;
  // Objects whose widgets SetPlexoVisible never enables or disables.
  static inline std::vector<std::string> ignoreList{"ClickEffect"};

  PlexoUtils() = delete;

  // The object's widgets and colliders and those of its whole subtree; when showing,
  // a child with a visibility binding takes that binding's visibility for its subtree.
  static void SetVisible(plat::GameObject* object, bool visible);
  // The same for the object alone: colliders follow; an "fb" fill of an empty slider
  // is left alone; a "Slider" widget of a slider activates or deactivates its object.
  static void SetPlexoVisible(plat::GameObject* object, bool visible);
  // A list cell takes its record: the record becomes the cell's data context (every
  // binding below hears it), the visibility bindings below re-apply, and the cell shows
  // as the nearest visibility binding above it does (shown when there is none), so a
  // cell filled under a hidden tab stays hidden.
  static void SetCellContext(plat::GameObject& cell, std::shared_ptr<plat::bind::Context> context);
  // Makes the binding layer's visibility bindings apply themselves through SetVisible,
  // never showing an object that a binding above it hides.
  static void InstallVisibilityRules();
  // Whether a visibility binding on an object above this one hides it.
  static bool HiddenAbove(const plat::GameObject& object);

  // "$key$" replaced by the key's localised text, "$$" by "$"; a lone "$" ends the text.
  static std::string LocalizeFormat(std::string_view text);
  // The names from the scene root down to the object, joined with ".".
  static std::string FullName(const plat::GameObject& object);
  // The data context depth levels above the object (MaxPathDepth: the outermost).
  static plat::bind::Context* FindRootContext(const plat::GameObject& object, std::int32_t depth);
  // 0 for a path without "#"; an unreadable depth warns and gives 0.
  static std::int32_t GetPathDepth(std::string_view path);
  static std::string_view GetCleanPath(std::string_view path);
  // The object itself or its nearest ancestor that is one of the candidates; null if none.
  static plat::GameObject* FindParent(plat::GameObject* object, std::span<plat::GameObject* const> candidates);
  // The root, then depth first every descendant, each before its children.
  static void ForObjectsSubTree(plat::GameObject* root, const ObjectAction& action);

  // T may be a class or an interface: components are matched by dynamic_cast.
  template <class T>
  static T* GetComponentAs(const plat::GameObject& object) {
    return object.GetComponent<T>();
  }
  template <class T>
  static std::vector<T*> GetComponentsAs(const plat::GameObject& object) {
    return object.GetComponents<T>();
  }
  // On the object and its active descendants.
  template <class T>
  static std::vector<T*> GetComponentsInChildrenAs(const plat::GameObject& object) {
    return ComponentsInActiveTree<T>(object);
  }
  template <class T>
  static T* GetComponentInParents(const plat::GameObject* object) {
    for (; object; object = object->parent()) {
      if (T* found = object->GetComponentIfAny<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  static T* GetComponentInParentsAs(const plat::GameObject* object) {
    return GetComponentInParents<T>(object);
  }
  template <class T>
  static T* GetComponentInParentsExcluding(const plat::GameObject* object) {
    return object ? GetComponentInParents<T>(object->parent()) : nullptr;
  }
  template <class T>
  static T* GetComponentInParentsExcludingAs(const plat::GameObject* object) {
    return GetComponentInParentsExcluding<T>(object);
  }
};
