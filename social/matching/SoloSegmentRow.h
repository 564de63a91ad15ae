#pragma once
// The solo segment row that a wire id names: null without tables, without the
// row, or for an id outside the row id range.
#include <cstdint>
#include <memory>

#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/UnitReaders.h"

inline std::shared_ptr<const SoloSlgSegment> SoloSegmentRow(std::int64_t sid) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  const auto id = unitwire::rowId(sid);
  return tables && id ? tables->soloSegment.get(*id) : nullptr;
}
