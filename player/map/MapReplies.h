#pragma once
// Small helpers of the map's reply handlers.
#include <string>
#include <utility>

#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace map_replies {

// Runs a hook that may be empty.
template <class F, class... Args>
void Call(const F& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

// The tag of the current panel; None without a panel manager.
inline Corvane::UI::UiTag CurrentTag() {
  const auto* panels = Corvane::UI::UIManager::Instance();
  return panels ? panels->currentTag : Corvane::UI::UiTag::None;
}

// True on success; a failure shows its err_info as a warning.
template <class Result>
bool Succeeded(const Result& result) {
  if (result.is_success()) return true;
  Corvane::UI::UITopManager::popWarning(result.err_info());
  return false;
}

}  // namespace map_replies
