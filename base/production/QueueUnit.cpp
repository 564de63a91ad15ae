/*
 * Counts one more unit of a type into a production queue, creating the type's entry when the queue
 * has none.
 */
#include "base/production/QueueUnit.h"

#include <memory>

#include "player/production/PipelineData.h"
#include "player/production/ProducePipeline.h"
#include "player/production/SaturatedSum.h"

void QueueOneUnit(ProducePipeline& queue, std::int8_t type, std::int32_t perUnit) {
  ProducePipeline::Entry entry = queue.GetPipelineData(type);
  if (!entry) {
    entry = std::make_shared<PipelineData>();
    entry->m_type = type;
    entry->m_buildTime = perUnit;
  }
  entry->m_buildCount += 1;
  // Multiplied in 64 bits before clamping, so a large product cannot wrap; 3 units of 40 give 120.
  entry->m_allTime = ClampToInt32(static_cast<std::int64_t>(entry->m_buildCount) * perUnit);
  queue.AddBuildData(entry);
}
