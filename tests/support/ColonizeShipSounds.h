#pragma once
// The colonize ship's shape switch plays its sounds by template name (names holding
// "AttackTo" or "DefendTo"), and no test package holds sound templates. For rigs and
// tools that load the ship: an empty template for such a path, its name added to the
// list of sounds played; none for any other path.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/template/TemplateBuilder.h"
#include "ui/services/ResourcesLoader.h"

namespace testing_support {

inline ResourcesLoader::TemplatePtr SwitchSoundTemplate(std::string_view path, std::vector<std::string>& played) {
  if (path.find("AttackTo") == std::string_view::npos && path.find("DefendTo") == std::string_view::npos) return nullptr;
  played.emplace_back(path);
  return plat::ui::TemplateBuilder(std::string(path)).build(std::string(path));
}

}  // namespace testing_support
