#pragma once
// ResourcesPreloader: the battle and map templates, and a routine that puts one
// idle copy of each into the pools of the template cache. It lives on the boot
// object; nothing starts its routine by itself.
#include <array>
#include <string_view>

#include "core/MonoSingleton.h"
#include "platform/core/Routine.h"

class ResourcesPreloader : public MonoSingleton<ResourcesPreloader> {
 public:
  static constexpr std::size_t kTemplateCount = 143;
  // Pairs of (template path, count text); each path gets exactly one copy.
  static const std::array<std::string_view, 2 * kTemplateCount> res;

  void Init() override {}
  void Release() override {}

  // Does nothing but report 1 when any pool exists already (after deactivating the
  // idle copies); otherwise one template per frame.
  static plat::Routine initResources();
  static float GetPercent();

  static void ResetForTests();
};
