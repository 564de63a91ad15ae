#pragma once
// The queue of one shipyard (building type 2 small ships, 3 heavy ships). It
// announces its entries on the event bus, reports each finished unit through the
// ship factory service, and shows the ship in production inside the yard building
// once the shipyard screen has given it the building.
#include <cstdint>
#include <string>

#include "player/production/ProducePipeline.h"
#include "platform/core/Ref.h"

class BuildingBehaviour;

namespace plat {
class GameObject;
}

class ShipFactoryPipeline : public ProducePipeline {
 public:
  // The base add, then E_AddShipPipe (index, entry).
  void AddBuildData(const Entry& entry) override;
  // The yard building shows the owned ship of the entry's type while it has units;
  // with none it drops the model and its working effect.
  void RefreshModel(const Entry& entry) override;
  // Reports the unit (3009/1, which counts the ship at once), then E_OnShipProduced (entry, index).
  void HandleProduceFinished(const Entry& entry) override;
  // The base removal; a removed entry announces E_RemoveShipPipe (index) and, once
  // the queue is empty, E_AllShipFinished (building type).
  bool RemoveBuildData(const Entry& entry) override;
  // int8 index, int8 building type, then the queue record.
  ShipFactoryPipeline& bytesRead(Corvane::Net::ByteBuffer& buffer) override;

  // Population of the queued ships: count x the owned row's needPop, in 64 bits, saturated; 0 without a player.
  std::int32_t getBuildShipCap() const;
  // Takes over the yard building and the model shown in it from the queue this one
  // replaces, then shows its own head.
  void AdoptYard(ShipFactoryPipeline& replaced);

  std::int8_t index = 0;
  std::int8_t buildingType = 0;
  plat::Ref<BuildingBehaviour> factory;
  plat::Ref<plat::GameObject> _cacheModel;
  std::string _cachePath;

 private:
  void dropModel();
};
