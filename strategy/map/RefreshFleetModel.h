#pragma once
// RefreshFleetModel: on an attack fleet's map model, one small ship model per
// non-empty formation of the fleet, placed on the anchors the template sets for a
// fleet of that many formations; unused ship models are parked under Temp for reuse.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class FleetMarch;

class RefreshFleetModel : public plat::Behaviour {
 public:
  std::int32_t uid = 0;
  // Set with the template: entry n holds the anchors (its children) for n + 1 formations.
  std::vector<plat::Ref<plat::GameObject>> Pos;
  plat::Ref<plat::GameObject> Temp;
  std::shared_ptr<FleetMarch> fleet;
  std::vector<plat::Ref<plat::GameObject>> notUseFleet;
  std::vector<plat::Ref<plat::GameObject>> useFleet;

  // A copy's anchors, parking place and ship models are its own.
  void RemapReferences(const plat::CloneMap& map) override;

  // The ship models of the own attack fleet uid; none without its march.
  void Refresh();
  // Every used model parked, last first.
  void Clear();
  // The used models on the anchors of entry n; nothing for an entry the template lacks.
  void SetParent(std::int32_t n);
  // The model's scale by its name (first matching row); other names keep theirs.
  static plat::GameObject& SetScale(plat::GameObject& model);
  // The uniform scale for a model name, or none (0) when no row matches.
  static float ScaleFor(std::string_view name);
};
