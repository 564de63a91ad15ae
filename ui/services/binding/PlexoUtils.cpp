/*
 * Shows and hides UI subtrees mainly by enabling widgets and colliders, so objects mostly stay
 * active while hidden. SetVisible walks down the tree and leaves each node to SetPlexoVisible,
 * while InstallVisibilityRules routes the platform's visibility bindings into SetVisible, with
 * HiddenAbove holding back a show under a hidden ancestor. SetCellContext refreshes a list cell in
 * a fixed order: record, bindings, then the cell itself. The other functions build names, search
 * ancestors, walk subtrees or pass binding paths and texts to the platform.
 */
#include "ui/services/binding/PlexoUtils.h"

#include <algorithm>
#include <utility>

#include "platform/bind/LocalizeFormat.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/EnabledBinding.h"
#include "platform/ui/binding/Visibility.h"
#include "platform/ui/binding/VisibilityBinding.h"

namespace {

plat::ui::Slider* parentSlider(const plat::GameObject& object) {
  const plat::GameObject* parent = object.parent();
  return parent ? parent->GetComponentIfAny<plat::ui::Slider>() : nullptr;
}

bool ignored(const std::string& name) {
  return std::find(PlexoUtils::ignoreList.begin(), PlexoUtils::ignoreList.end(), name) != PlexoUtils::ignoreList.end();
}

}  // namespace

void PlexoUtils::SetVisible(plat::GameObject* object, bool visible) {
  if (!object) return;
  SetPlexoVisible(object, visible);
  for (std::size_t i = 0; i < object->childCount(); ++i) {
    plat::GameObject* child = object->GetChild(i);
    if (!child || child->destroying()) continue;
    bool childVisible = visible;
    // Bindings are asked only on a show; a hide goes down unconditionally. If a child's binding
    // says hidden, its subtree is walked with false, so a grandchild whose own binding says
    // visible stays hidden too.
    if (visible) {
      if (const auto* binding = child->GetComponentIfAny<plat::ui::VisibilityBinding>()) childVisible = binding->ObjectVisible();
    }
    SetVisible(child, childVisible);
  }
}

void PlexoUtils::SetCellContext(plat::GameObject& cell, std::shared_ptr<plat::bind::Context> context) {
  plat::ui::DataContext* holder = cell.GetComponentIfAny<plat::ui::DataContext>();
  if (!holder) holder = &cell.AddComponent<plat::ui::DataContext>();
  // The new record is set before the bindings are invalidated, so that they are worked out again
  // from it and not from the cell's previous record.
  holder->SetContext(std::move(context));
  for (plat::ui::VisibilityBinding* binding : cell.GetComponentsInChildren<plat::ui::VisibilityBinding>(true)) {
    binding->Invalidate();
  }
  const plat::ui::VisibilityBinding* above = nullptr;
  // Starts at the parent, so a binding on the cell itself has no say here, and stops at the
  // nearest ancestor that has one.
  for (const plat::GameObject* node = cell.parent(); node && !above; node = node->parent()) {
    above = node->GetComponentIfAny<plat::ui::VisibilityBinding>();
  }
  plat::ui::ApplyVisibility(cell, above ? above->ObjectVisible() : true);
}

void PlexoUtils::SetPlexoVisible(plat::GameObject* object, bool visible) {
  if (!object) return;
  // Hiding disables every collider on the object; showing enables them only if the platform's rule
  // for this object allows it.
  const bool tappable = visible && plat::ui::ColliderEnabledWhenShown(*object);
  for (plat::ui::Collider* collider : object->GetComponents<plat::ui::Collider>()) collider->setEnabled(tappable);
  const std::string& name = object->name();
  for (plat::ui::Widget* widget : object->GetComponents<plat::ui::Widget>()) {
    plat::ui::Slider* slider = parentSlider(*object);
    // The slider must be on the direct parent. At value 0 the fill keeps its state on both show
    // and hide, so showing the panel does not bring up a fill on an empty bar; at 0.3 it goes on
    // to setEnabled.
    if (name == "fb" && slider && slider->value() <= 0.0f) continue;
    if (name == "Slider" && slider) {
      // The whole object is switched here and the widget's own enabled flag is left alone. The
      // activeSelf test skips a repeated SetActive when the object carries several widgets.
      if (object->activeSelf() != visible) object->SetActive(visible);
      continue;
    }
    // The ignore list spares widgets only; the colliders of such an object were already switched
    // above.
    if (!ignored(name)) widget->setEnabled(visible);
  }
}

// Every binding on every ancestor is asked, and one that hides is enough, even if a nearer one
// shows.
bool PlexoUtils::HiddenAbove(const plat::GameObject& object) {
  for (const plat::GameObject* node = object.parent(); node; node = node->parent()) {
    for (const plat::ui::VisibilityBinding* above : node->GetComponents<plat::ui::VisibilityBinding>()) {
      if (!above->ObjectVisible()) return true;
    }
  }
  return false;
}

// A hidden ancestor turns the show into an explicit hide of the subtree. For a hide, the ancestor
// walk is skipped because && stops at the false value.
void PlexoUtils::InstallVisibilityRules() {
  // A binding that shows its object under a hidden one leaves it hidden, as an
  // inactive parent would; the parent's showing brings it back.
  plat::ui::SetVisibilityApplier(
      [](plat::GameObject& object, bool visible) { SetVisible(&object, visible && !HiddenAbove(object)); });
}

std::string PlexoUtils::LocalizeFormat(std::string_view text) {
  return plat::bind::LocalizeFormat(
      text, [](std::string_view key) -> std::optional<std::string> { return plat::ui::Localization::Get(key); });
}

// The chain is collected from the object upward and read backwards: Icon under Panel under Root
// gives "Root.Panel.Icon".
std::string PlexoUtils::FullName(const plat::GameObject& object) {
  std::vector<const plat::GameObject*> chain;
  for (const plat::GameObject* node = &object; node; node = node->parent()) chain.push_back(node);
  std::string name;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!name.empty()) name += '.';
    name += (*it)->name();
  }
  return name;
}

plat::bind::Context* PlexoUtils::FindRootContext(const plat::GameObject& object, std::int32_t depth) {
  return plat::ui::ContextAbove(object, depth);
}

std::int32_t PlexoUtils::GetPathDepth(std::string_view path) { return plat::bind::GetPathDepth(path); }

std::string_view PlexoUtils::GetCleanPath(std::string_view path) { return plat::bind::GetCleanPath(path); }

// Compares by identity, beginning with the object itself; a null object or an empty candidate list
// gives null.
plat::GameObject* PlexoUtils::FindParent(plat::GameObject* object, std::span<plat::GameObject* const> candidates) {
  for (; object; object = object->parent()) {
    if (std::find(candidates.begin(), candidates.end(), object) != candidates.end()) return object;
  }
  return nullptr;
}

// Inactive objects are visited as well. The child count is read again on each pass, so children
// that the action appends to the root are reached too.
void PlexoUtils::ForObjectsSubTree(plat::GameObject* root, const ObjectAction& action) {
  if (!root || !action) return;
  action(*root);
  for (std::size_t i = 0; i < root->childCount(); ++i) ForObjectsSubTree(root->GetChild(i), action);
}
