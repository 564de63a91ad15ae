#pragma once
// Templates written in code for the template cache, with a count of reads per path,
// so tests can tell a cached or pooled copy from a fresh load. A name the package
// holds fails the test: the book writes fixtures only.
#include <map>
#include <string>
#include <string_view>

#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/PackageTemplates.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"

namespace uisvc_testing {

class TemplateBook {
 public:
  TemplateBook() { RegisterServiceComponents(); }

  // Installs this book as the loader's template source, keeping the other hooks.
  void install(ResourcesLoader::Hooks hooks = {}) {
    hooks.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (auto standIn = standIns_.find(path); standIn != standIns_.end()) {
        ++reads_[std::string(path)];
        return standIn->second;
      }
      auto it = templates_.find(path);
      if (it == templates_.end()) return nullptr;
      ++reads_[std::string(path)];
      return it->second.build(std::string(path));
    };
    ResourcesLoader::SetHooks(std::move(hooks));
  }

  // A template whose root is named after the path.
  plat::ui::TemplateBuilder& add(const std::string& path) {
    testing_support::ExpectFixtureName(path);
    return templates_.insert_or_assign(path, plat::ui::TemplateBuilder(path)).first->second;
  }
  void add(const std::string& path, const plat::ui::TemplateBuilder& builder) {
    testing_support::ExpectFixtureName(path);
    templates_.insert_or_assign(path, builder);
  }
  // The package's template of the path with no components and no children: a panel or
  // object whose loading a test counts, not its content.
  void addStandIn(const std::string& path) {
    standIns_.insert_or_assign(path, testing_support::PackageStandIn(path, nlohmann::json::array()));
  }
  // The package's template of the path as it is (a sound, say), counted like the book's.
  void addPackaged(const std::string& path) {
    standIns_.insert_or_assign(path, testing_support::PackageTemplateOrNone(path));
  }
  int reads(const std::string& path) const {
    auto it = reads_.find(path);
    return it == reads_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, plat::ui::TemplateBuilder, std::less<>> templates_;
  std::map<std::string, ResourcesLoader::TemplatePtr, std::less<>> standIns_;
  std::map<std::string, int> reads_;
};

}  // namespace uisvc_testing
