#pragma once
// The map manager as the game installs it, for tests and tools: a colonize-station
// row 601 whose records are their uid alone, the map's fleets and the map installed,
// every manager made, bound and initialised. Undone by uninstallMapManager().
// deliverMapReply hands a reply to its handler.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/ByteBuffer.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "player/map/FleetMarch.h"
#include "player/map/SlgManager.h"
#include "strategy/map/MapInstall.h"
#include "tests/support/TableRows.h"

namespace testing_support {

inline void installMapManager() {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  tables->colonizeStation.Add(row<ColonizeStation>(601));
  SampleFactoryComponent::setTables(tables);
  snapshotSections().colonizeStation = [](Corvane::Net::ByteBuffer& b) -> SnapshotSections::StationStep {
    return [uid = b.readInt()](ColonizeStation& s) { s.uid = uid; };
  };
  InstallMap();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  GeneralManager::Initialize();
}

// A reply's payload (reply id first) to its handler, as the network pump hands it.
inline void deliverMapReply(std::vector<std::uint8_t> bytes) {
  const std::int16_t id = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
  Corvane::Net::ByteBuffer reply(std::move(bytes));
  reply.setPosition(2);
  GeneralManager::FindHandler(id)(id, reply);
}

inline void uninstallMapManager() {
  UninstallMap();
  FleetMarch::sendMarchCheck = {};
  SlgManager::Info_num = 0;
  GeneralManager::ResetForTests();
  playerServices() = PlayerServices{};
  snapshotSections() = defaultSnapshotSections();
  SampleFactoryComponent::setTables(nullptr);
}

}  // namespace testing_support
