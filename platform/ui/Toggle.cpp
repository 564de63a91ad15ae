/*
 * Keeps a list of the enabled toggles, through which a toggle that goes on switches off the others
 * of its group. Disabled toggles are outside the list, so neither setValue on another toggle nor
 * GetActiveToggle sees them. Each switch updates the sprite before onChange runs.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <vector>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

namespace {
// Enabled toggles, for their groups.
std::vector<Toggle*>& enabledToggles() {
  static std::vector<Toggle*> toggles;
  return toggles;
}
}  // namespace

Toggle* Toggle::GetActiveToggle(int group) {
  for (Toggle* toggle : enabledToggles()) {
    if (toggle->group == group && toggle->value()) return toggle;
  }
  return nullptr;
}

void Toggle::setValue(bool value) {
  if (value == value_) return;
  value_ = value;
  // The others report false before this one reports true.
  if (value_ && group != 0) {
    // A copy: switching others off may run code that enables or disables toggles.
    const std::vector<Toggle*> others = enabledToggles();
    for (Toggle* other : others) {
      if (other != this && other->group == group && other->value_) other->setValue(false);
    }
  }
  show();
  onChange.emit(value_);
}

void Toggle::show() {
  if (Widget* sprite = activeSprite.get()) sprite->setAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::Awake() {
  // Written directly, so the starting state raises no onChange and leaves the group alone.
  value_ = startsActive;
  show();
}

void Toggle::OnEnable() { enabledToggles().push_back(this); }

void Toggle::OnDisable() {
  auto& list = enabledToggles();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Toggle::OnUiClick() {
  if (value_ && group != 0 && !optionCanBeNone) return;
  setValue(!value_);
}

void Toggle::RemapReferences(const CloneMap& map) { map.Remap(activeSprite); }

}  // namespace plat::ui
