#pragma once
// The weapon factory's production queue: the production queue with the weapon
// service's reactions. Each finished unit is reported to the server (3009/34), a
// dropped entry is announced, and a read queue's units count into the service's
// running count. Made with std::make_shared (see ProducePipeline). Main thread only.
#include "player/production/ProducePipeline.h"

class AmmoFactoryPipeline final : public ProducePipeline {
 public:
  // The base add, unchanged.
  void AddBuildData(const Entry& entry) override;
  // Reports the unit (3009/34 with the type) while the entry's units are not negative.
  void HandleProduceFinished(const Entry& entry) override;
  // The base removal; a removed entry announces E_RemoveAmmoPipe (entry).
  bool RemoveBuildData(const Entry& entry) override;
  // The base read; when it read entries, their units are added to
  // AmmoManager::currentCount. A record cut short throws before anything changes.
  AmmoFactoryPipeline& bytesRead(Corvane::Net::ByteBuffer& buffer) override;
};
