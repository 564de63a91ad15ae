#pragma once
// Presses a command as a player does: through the button of the template that binds it.
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "tests/support/UiDriver.h"

namespace testing_support {

// The first active object below the root, in hierarchy order, whose click binding runs the
// command (its path without a depth prefix is the command's name); null when there is none.
inline plat::GameObject* commandButton(plat::GameObject& root, std::string_view command) {
  if (!root.activeInHierarchy()) return nullptr;
  if (const auto* binding = root.GetComponent<plat::ui::ClickCommandBinding>()) {
    std::string_view path = binding->path;
    if (const std::size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(dot + 1);
    if (path == command) return &root;
  }
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    if (plat::GameObject* found = commandButton(*root.GetChild(i), command)) return found;
  }
  return nullptr;
}

// Clicks the button below the root that runs the command, through the UI driver's click
// (the collider, the camera, what covers the point). Fails, naming the command, when no
// active button binds it or the click cannot reach it.
inline ::testing::AssertionResult pressCommand(UiDriver& ui, plat::GameObject& root, std::string_view command) {
  plat::GameObject* button = commandButton(root, command);
  if (!button) {
    return ::testing::AssertionFailure() << "no active button below " << root.name() << " presses " << command;
  }
  return ui.click(*button);
}

}  // namespace testing_support
