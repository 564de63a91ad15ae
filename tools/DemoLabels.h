#pragma once
// What the screen demos print of a panel: its shown labels with text.
#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace demo_support {

// Every shown label with text under the object, by its path below it, in child order.
inline void printLabels(const plat::GameObject& object, const std::string& path = {}) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const plat::GameObject* child = object.GetChild(i);
    if (!child || !child->activeSelf()) continue;
    const std::string at = path.empty() ? child->name() : path + "/" + child->name();
    if (const auto* label = child->GetComponentIfAny<plat::ui::Label>(); label && label->isVisible() && !label->text.empty()) {
      std::printf("   %s: \"%s\"\n", at.c_str(), label->text.c_str());
    }
    printLabels(*child, at);
  }
}

}  // namespace demo_support
