/*
 * Keeps ship models in two lists, used and parked, and moves them between the two as the fleet's
 * formations change. Refresh parks everything first, then takes a parked model of the wanted name
 * or rents one, and last hangs the used models on the anchors for that number of formations. A
 * model's name is the key to both its reuse and its scale.
 */
#include "strategy/map/RefreshFleetModel.h"

#include <algorithm>
#include <fmt/format.h>
#include <initializer_list>
#include <string>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Units.h"
#include "platform/core/CloneMap.h"
#include "platform/math/Quaternion.h"
#include "player/fleets/AtkFleet.h"
#include "player/fleets/Formation.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "ui/services/ResourcesLoader.h"

namespace {

struct ScaleRow {
  std::initializer_list<std::string_view> texts;
  float scale;
};

const ScaleRow kScaleRows[] = {
    {{"m_ship_03", "l_ship_08", "ship_15"}, 0.9f},
    {{"l_ship_06", "m_ship_04", "l_ship_07", "m_ship_05", "xl_ship_09"}, 0.7f},
    {{"ship_13", "ship_14", "ship_21", "ship_19", "ship_17"}, 0.7f},
    {{"xl_ship_11", "xxl_ship_12", "flagship_3", "ship_18", "ship_24", "ship_26", "ship_25", "ship_27", "ship_28",
      "ship_29", "ship_30"},
     0.6f},
    {{"xl_ship_10"}, 0.5f},
    {{"ship_22", "ship_20", "ship_23"}, 1.0f},
};

}  // namespace

// Matches anywhere in the name, so a name containing "xl_ship_08" also contains "l_ship_08" and
// gets 0.9. Should a name fit two rows, the earlier one wins.
float RefreshFleetModel::ScaleFor(std::string_view name) {
  for (const ScaleRow& row : kScaleRows) {
    for (std::string_view text : row.texts) {
      if (name.find(text) != std::string_view::npos) return row.scale;
    }
  }
  return 0.0f;
}

plat::GameObject& RefreshFleetModel::SetScale(plat::GameObject& model) {
  if (const float s = ScaleFor(model.name()); s > 0.0f) model.transform().setLocalScale({s, s, s});
  return model;
}

void RefreshFleetModel::RemapReferences(const plat::CloneMap& map) {
  for (auto* models : {&Pos, &notUseFleet, &useFleet}) {
    for (plat::Ref<plat::GameObject>& model : *models) map.Remap(model);
  }
  map.Remap(Temp);
}

void RefreshFleetModel::Clear() {
  for (auto it = useFleet.rbegin(); it != useFleet.rend(); ++it) {
    plat::GameObject* model = it->get();
    // An empty reference is not carried over, so models that no longer exist drop out of both
    // lists.
    if (!model) continue;
    model->transform().setLocalScale(plat::Vector3::zero);
    model->SetParent(Temp.get(), false);
    notUseFleet.push_back(*it);
  }
  useFleet.clear();
}

void RefreshFleetModel::Refresh() {
  // Runs before the early returns, so a fleet without a march shows no models.
  Clear();
  fleet = Slg::instance().GetAtkFleetMarch(uid);
  if (!fleet || !fleet->slgATK) return;
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  const std::shared_ptr<ShipFactoryManager::ShipMap> ships = yard ? yard->RealShips() : nullptr;
  std::int32_t n = 0;
  for (const std::shared_ptr<Formation>& formation : fleet->slgATK->formationsDic.values()) {
    if (!formation || formation->useShipType == 0 || formation->getUnitCount() == 0) continue;
    // Counted before the model is looked up: with three formations and one model missing, the
    // layout for three is still used and its first two anchors are filled.
    ++n;
    if (!ships) continue;
    const auto row = ships->find(formation->useShipType);
    if (row == ships->end() || !row->second) continue;
    // A path "ship_13" at model level 1 gives "ship_13_01".
    const std::string name = fmt::format("{0}_0{1}", row->second->path, int(row->second->modelLevel()));
    auto parked = std::find_if(notUseFleet.begin(), notUseFleet.end(), [&](const plat::Ref<plat::GameObject>& model) {
      return model.get() && model->name() == name;
    });
    if (parked != notUseFleet.end()) {
      // Copied before the erase, which invalidates the iterator.
      useFleet.push_back(*parked);
      notUseFleet.erase(parked);
    } else if (plat::Ref<plat::GameObject> made = ResourcesLoader::rentObject(name); made.get()) {
      // The name must equal the one searched for above, or the model would not be found again once
      // parked.
      made->setName(name);
      useFleet.push_back(made);
    }
  }
  // Without any counted formation this passes -1, which SetParent turns away.
  SetParent(n - 1);
}

void RefreshFleetModel::SetParent(std::int32_t n) {
  if (n < 0 || static_cast<std::size_t>(n) >= Pos.size()) return;
  plat::GameObject* anchors = Pos[static_cast<std::size_t>(n)].get();
  if (!anchors) return;
  for (std::size_t i = 0; i < useFleet.size() && i < anchors->childCount(); ++i) {
    plat::GameObject* model = useFleet[i].get();
    if (!model) continue;
    model->SetParent(anchors->GetChild(i), false);
    // A reused model may still carry an earlier pose; the reset puts it exactly on its anchor.
    model->transform().setLocalPosition(plat::Vector3::zero);
    model->transform().setLocalRotation(plat::Quaternion::identity);
    SetScale(*model);
  }
}
