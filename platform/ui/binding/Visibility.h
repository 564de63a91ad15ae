#pragma once
// Showing and hiding a widget subtree without deactivating it: widgets and colliders
// are enabled or disabled, so bindings below keep following their model.
#include <functional>

namespace plat {
class GameObject;
}

namespace plat::ui {

// The widgets and colliders of one object.
void SetObjectVisible(GameObject& object, bool visible);
// The object and its whole subtree; when showing, a child that carries a visibility
// binding takes that binding's own visibility for itself and its subtree.
void SetSubtreeVisible(GameObject& object, bool visible);

// How visibility bindings apply themselves; the game installs its own rules (names it
// never touches, sliders). Returns the previous one; an empty function restores the
// default, SetSubtreeVisible.
using VisibilityApplier = std::function<void(GameObject& object, bool visible)>;
VisibilityApplier SetVisibilityApplier(VisibilityApplier applier);
void ApplyVisibility(GameObject& object, bool visible);

}  // namespace plat::ui
