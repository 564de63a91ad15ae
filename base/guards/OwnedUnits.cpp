/*
 * Looks up a row id in the current sample tables and returns the instance found, or null while
 * there are no tables.
 */
#include "base/guards/OwnedUnits.h"

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"

std::shared_ptr<OwnedFort> MakeOwnedFort(std::int16_t sid) {
  auto tables = SampleFactoryComponent::Tables();
  return tables ? tables->fortSample.getInstance(sid) : nullptr;
}

std::shared_ptr<OwnedGuard> MakeOwnedGuard(std::int16_t sid) {
  auto tables = SampleFactoryComponent::Tables();
  return tables ? tables->guardSatelliteSample.getInstance(sid) : nullptr;
}
