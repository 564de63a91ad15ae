#pragma once
// The battle rows and templates of the tests' scripted scenario over the package's, for
// the tools that fight or replay a battle while the package has no battle rows of its
// own: the scenario's tables stand in for the package's (given back afterwards) and its
// templates are found before the package's. Kept in this one place so it goes as a whole
// once the package carries the rows.
#include <memory>
#include <string_view>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "tests/support/BattleScenario.h"
#include "ui/services/ResourcesLoader.h"

namespace battle_tools {

// The package's tables lack the scenario's ship rows.
inline bool LacksScenarioRows(const SampleFactory* tables) {
  return !tables || !tables->shipSample.get(testing_support::scenario::kFirstShip);
}

// While alive: the scenario's tables installed when the process's tables lack its rows.
class ScenarioTableOverlay {
 public:
  ScenarioTableOverlay() : package_(SampleFactoryComponent::Tables()) {
    if (LacksScenarioRows(package_.get())) scenario_ = testing_support::ScenarioTables();
  }
  ~ScenarioTableOverlay() {
    if (scenario_) SampleFactoryComponent::setTables(package_);
  }
  ScenarioTableOverlay(const ScenarioTableOverlay&) = delete;
  ScenarioTableOverlay& operator=(const ScenarioTableOverlay&) = delete;

  bool active() const { return bool(scenario_); }
  // The tables in use: the scenario's or the package's.
  const SampleFactory* tables() const { return scenario_ ? scenario_.get() : package_.get(); }

 private:
  std::shared_ptr<const SampleFactory> package_;
  std::shared_ptr<SampleFactory> scenario_;
};

// The scenario's template for the path, asked before the package's; none for other paths.
inline ResourcesLoader::TemplatePtr ScenarioOverlayTemplate(std::string_view path) {
  return testing_support::ScenarioTemplate(path);
}

}  // namespace battle_tools
