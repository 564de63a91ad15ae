#include "base/guards/OwnedUnits.h"

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"

std::shared_ptr<OwnedFort> MakeOwnedFort(std::int16_t sid) {
  auto tables = SampleFactoryComponent::Tables();
  auto row = tables ? tables->fortSample.get(sid) : nullptr;
  return row ? std::make_shared<OwnedFort>(*row) : nullptr;
}

std::shared_ptr<OwnedGuard> MakeOwnedGuard(std::int16_t sid) {
  auto tables = SampleFactoryComponent::Tables();
  auto row = tables ? tables->guardSatelliteSample.get(sid) : nullptr;
  return row ? std::make_shared<OwnedGuard>(*row) : nullptr;
}
