#pragma once
// UIResourcesPreLoader: the main panels' templates, warmed up during the login
// loading queue (one per frame, with progress), created once under the panel
// manager's object when "universe" starts, and the atlas map the panel manager uses
// to find a sprite's atlas.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Atlas.h"

class UIResourcesPreLoader : public plat::Behaviour {
 public:
  static constexpr std::size_t kPanelCount = 61;
  // Pairs of (panel template path, count text); the counts are not read.
  static const std::array<std::string_view, 2 * kPanelCount> UI_Universe_Res;

  // Atlases in load order, each with its sprite names.
  using AtlasDictionary = std::vector<std::pair<std::shared_ptr<const plat::ui::Atlas>, std::vector<std::string>>>;
  // Starts loading a template in the background; answers whether it is done already.
  using BeginLoad = std::function<bool(std::string_view path)>;
  // Empty: reads the template from the package and drops it.
  static void SetBeginLoad(BeginLoad begin);

  // One panel per frame: begins its load and reports (k + 1) / 61; it does not wait
  // for the loads it started. Run it on any behaviour's routine runner.
  static plat::Routine initResources();
  static float GetPercent();
  // A copy of every listed panel as a child of panelRoot named after its path; a
  // missing template is logged ("ui preload null ---<path>") and skipped, one that is
  // not whole (ResourcesLoader::loadPanel, warned about there) is skipped and listed in
  // the answer.
  static std::vector<std::string> InitResourcesSyn(plat::GameObject& panelRoot);
  // Replaces the map with the atlases of GameConst::allAtlas found in the package.
  static void InitAllAtlas(AtlasDictionary& allAtlasDic);

  static void ResetForTests();
};
