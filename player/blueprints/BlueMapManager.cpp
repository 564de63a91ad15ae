/*
 * Reads owned blueprints from network records, files them, and answers questions about research
 * rows. Blueprints and research rows come from the shared row tables, which may not be there yet,
 * so lookups check for them. InstallBlueMapManager connects this to the unit rows through the
 * hooks in unitServices, so those rows can file a blueprint or ask about research without calling
 * the manager directly.
 */
#include "player/blueprints/BlueMapManager.h"

#include <fmt/format.h>

#include "core/GeneralManager.h"
#include "core/KestrionDebug.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitServices.h"
#include "core/tables/rows/Units.h"
#include "net/ByteBuffer.h"

std::shared_ptr<Blueprint> BlueMapManager::ByteReadBlueMap(Corvane::Net::ByteBuffer& buffer, bool canAdd) {
  const std::int16_t sid = buffer.readShort();
  auto tables = SampleFactoryComponent::RowTables();
  std::shared_ptr<Blueprint> blueprint = tables ? tables->blueMapsSample.getInstance(sid) : nullptr;
  if (!blueprint) {
    KestrionDebug::LogError(fmt::format("blueprint sid err:{}", sid));
    // The record has no use here, but a throwaway Blueprint must still read it so that the buffer
    // stands at the next field for the caller.
    Blueprint().bytesRead(buffer);
    return nullptr;
  }
  blueprint->bytesRead(buffer);
  // The filed and the returned pointer share one object, so a later change by the caller shows in
  // owned too.
  if (canAdd) AddBlueMap(blueprint);
  return blueprint;
}

void BlueMapManager::AddBlueMap(const std::shared_ptr<Blueprint>& blueprint) {
  if (blueprint) owned.push_back(blueprint);
}

std::vector<std::shared_ptr<const BlueprintResearch>> BlueMapManager::GetBlueprintResearchLessLevel(std::int32_t shipType,
                                                                                                  std::int32_t level) {
  std::vector<std::shared_ptr<const BlueprintResearch>> rows;
  auto tables = SampleFactoryComponent::RowTables();
  if (!tables) return rows;
  for (std::size_t i = 0; i < tables->blueprintResearchSample.Count(); ++i) {
    auto row = tables->blueprintResearchSample.Item(i);
    // The limit is inclusive: level 3 takes the rows of levels 1, 2 and 3 for this ship type.
    if (row->shipType == shipType && row->researchLevel <= level) rows.push_back(row);
  }
  return rows;
}

std::array<float, 2> BlueMapManager::GetReseachAddArray(const Blueprint&, std::int32_t) { return {0.0f, 0.0f}; }

BlueMapManager* BlueMapManager::Find() {
  return dynamic_cast<BlueMapManager*>(GeneralManager::FindManager("BlueMapManager"));
}

bool InstallBlueMapManager() {
  const bool registered = GeneralManager::SetFactory("BlueMapManager", [] { return std::make_unique<BlueMapManager>(); });
  // The hooks are set whatever SetFactory returned; its result is only passed on at the end.
  UnitServices& s = unitServices();
  s.addOwnedBlueprint = [](const std::shared_ptr<Blueprint>& blueprint) {
    // The manager is looked up at each call, so the hook keeps no pointer to it. While there is
    // none, the blueprint is not filed.
    if (BlueMapManager* manager = BlueMapManager::Find()) manager->AddBlueMap(blueprint);
  };
  s.researchAdd = [](const Blueprint& blueprint, EquipAtrType type) {
    return BlueMapManager::GetReseachAddArray(blueprint, static_cast<std::int32_t>(type));
  };
  s.researchUnlocksSkill = [](const Blueprint& blueprint) {
    // One unlocking row at or below the blueprint's own research level is enough.
    for (const auto& row : BlueMapManager::GetBlueprintResearchLessLevel(blueprint.shipType, blueprint.researchLevel)) {
      if (row->unLockSkill) return true;
    }
    return false;
  };
  return registered;
}
