#pragma once
// The least of the blueprint manager: reading an owned blueprint from a ship or
// reply record, the owned blueprints it is filed into, and the research rows of a
// ship type. Requests, replies and the catalogue come with the blueprint feature.
// Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IManager.h"
#include "core/tables/rows/Items.h"

namespace Corvane::Net {
class ByteBuffer;
}

class BlueMapManager : public IManager {
 public:
  void Initialize() override {}
  // Back at login: no owned blueprints.
  void UnInitialize() override { owned.clear(); }
  void RegistNetHandler() override {}

  // The owned blueprints in the order they were filed.
  std::vector<std::shared_ptr<Blueprint>> owned;

  // An int16 row id, then the raw record read into a copy of that row; filed when
  // canAdd. An unknown row id logs "blueprint sid err:", reads the record past and
  // gives none.
  std::shared_ptr<Blueprint> ByteReadBlueMap(Corvane::Net::ByteBuffer& buffer, bool canAdd);
  void AddBlueMap(const std::shared_ptr<Blueprint>& blueprint);

  // The research rows of the ship type whose researchLevel is at most the level, in
  // table order.
  static std::vector<std::shared_ptr<const BlueprintResearch>> GetBlueprintResearchLessLevel(std::int32_t shipType,
                                                                                            std::int32_t level);
  // The blueprint's research bonus (flat, fraction) for the attribute: (0, 0) until the
  // research rows carry their bonus table.
  static std::array<float, 2> GetReseachAddArray(const Blueprint& blueprint, std::int32_t attributeType);

  static BlueMapManager* Find();
};

// Registers the manager's factory and the unit rows' blueprint hooks (filing,
// research bonus, skill unlock). False when the registry was already filled.
bool InstallBlueMapManager();
