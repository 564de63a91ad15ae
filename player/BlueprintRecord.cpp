/*
 * Reads one blueprint record by its row id and consumes the record's bytes whether or not the id
 * is known, so a caller reading several in a row stays aligned with the next one.
 */
#include "player/BlueprintRecord.h"

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"

std::shared_ptr<Blueprint> ReadBlueprintRecord(Corvane::Net::ByteBuffer& buffer) {
  const std::int16_t sid = buffer.readShort();
  auto tables = SampleFactoryComponent::RowTables();
  std::shared_ptr<Blueprint> blueprint = tables ? tables->blueMapsSample.getInstance(sid) : nullptr;
  if (!blueprint) {
    Blueprint scratch;
    scratch.bytesRead(buffer);
    KestrionDebug::LogError(fmt::format("blueprint sid err:{}", sid));
    return nullptr;
  }
  blueprint->bytesRead(buffer);
  return blueprint;
}
