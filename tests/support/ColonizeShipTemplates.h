#pragma once
// The colonize ship "colonizeShip_1" and its kin loaded from the test package, for rigs
// and tools: the package as the process's, effect sounds on, templates from the package
// and then from the fallback. The shape switch plays its sounds by template name (names
// holding "AttackTo" or "DefendTo") and no test package holds sound templates: such a
// path gives an empty template and its name is added to the sounds played.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"

namespace testing_support {

inline void UseColonizeShipTemplates(std::vector<std::string>& soundsPlayed,
                                     std::function<ResourcesLoader::TemplatePtr(std::string_view)> fallback = {}) {
  ProcessServices services;
  services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
  setProcessServices(std::move(services));
  GameComponent::m_isFXSoundOpen = true;
  ResourcesLoader::Hooks hooks;
  hooks.source = [&soundsPlayed, fallback = std::move(fallback)](std::string_view path) -> ResourcesLoader::TemplatePtr {
    if (path.find("AttackTo") != std::string_view::npos || path.find("DefendTo") != std::string_view::npos) {
      soundsPlayed.emplace_back(path);
      return plat::ui::TemplateBuilder(std::string(path)).build(std::string(path));
    }
    if (auto found = LoadTemplateFromPackage(path)) return found;
    return fallback ? fallback(path) : nullptr;
  };
  ResourcesLoader::SetHooks(std::move(hooks));
}

}  // namespace testing_support
