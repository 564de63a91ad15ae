#pragma once
// Which of a widget's state looks show: the child paths among `looks` whose visibility
// binding shows them, joined by "+"; empty when none does.
#include <initializer_list>
#include <string>

#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/binding/VisibilityBinding.h"

namespace testing_support {

inline std::string ShownLooks(const plat::GameObject& root, std::initializer_list<const char*> looks) {
  std::string shown;
  for (const char* look : looks) {
    const auto* binding = plat::FindChildComponent<plat::ui::VisibilityBinding>(root, look);
    if (binding && binding->ObjectVisible()) shown += (shown.empty() ? "" : "+") + std::string(look);
  }
  return shown;
}

}  // namespace testing_support
