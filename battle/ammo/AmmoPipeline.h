#pragma once
// The weapon factory's production queue as the weapon service sees it: the entries,
// the records the server sends, and the two reports the service acts on (a unit done,
// an entry gone). The shipyard's production queue can stand behind this interface
// (AmmoManager::makePipeline); AmmoFactoryPipeline is the queue used until then.
// Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane::Net {
class ByteBuffer;
}

// One queue entry: type, units left (int16 on the wire), order, seconds per unit,
// seconds passed of the running unit, seconds for all units.
struct AmmoPipeEntry {
  std::int8_t m_type = 0;
  std::int32_t m_buildCount = 0;
  std::int32_t m_timeOrder = 0;
  std::int32_t m_buildTime = 0;
  std::int32_t m_passTime = 0;
  std::int32_t m_allTime = 0;

  // Reads the 19-byte record; throws EndOfDataError when it is cut short.
  void bytesRead(Corvane::Net::ByteBuffer& buffer);
};

class AmmoPipeline {
 public:
  virtual ~AmmoPipeline() = default;

  // Called with the entry after its running unit is done (units already lowered).
  std::function<void(const AmmoPipeEntry&)> unitDone;
  // Called with an entry that left the queue through RemoveBuildData.
  std::function<void(const AmmoPipeEntry&)> removed;

  // A queue block: int8 count (0 or less keeps the list), then the entries; read whole,
  // sorted by order (ties by position) and started. Throws on a block cut short,
  // leaving the queue as it was.
  virtual void bytesRead(Corvane::Net::ByteBuffer& buffer) = 0;
  // An entry of the same type takes the given units and times; otherwise it is
  // appended and, as the only entry, starts.
  virtual void AddBuildData(const AmmoPipeEntry& entry) = 0;
  // One unit of the type fewer; false when none is queued.
  virtual bool DeletePipeData(std::int8_t type) = 0;
  virtual void CalculationTotalTime() = 0;
  // Timer stopped, total 0, list emptied.
  virtual void ClearBuildData() = 0;
  // The queue is no longer the service's: its timer stops and it reports nothing more.
  virtual void Stop() = 0;
  virtual const std::vector<AmmoPipeEntry>& buildList() const = 0;
  // Seconds still to go for the whole queue.
  virtual float GetRemainTime() = 0;
};
