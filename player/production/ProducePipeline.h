#pragma once
// A factory's running copy of its build list: entries of one unit type each, the
// first with units left is in production under one unit timer. Factories derive
// from it and react through the virtual steps. Made with std::make_shared: the
// unit timer reaches the queue through a weak handle, and a queue that goes (or
// is stopped with Stop) takes its timer off the timer service. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "player/production/PipelineData.h"

class DelyEvent;

namespace Corvane::Net {
class ByteBuffer;
}

class ProducePipeline : public std::enable_shared_from_this<ProducePipeline> {
 public:
  using Entry = std::shared_ptr<PipelineData>;

  ProducePipeline() = default;
  ProducePipeline(const ProducePipeline&) = delete;
  ProducePipeline& operator=(const ProducePipeline&) = delete;
  virtual ~ProducePipeline();

  // Adds the units of one type: totalTime grows by one unit; a queued entry of the
  // type takes the given one's count and times (copyof), else the entry is appended
  // and an idle queue starts.
  virtual void AddBuildData(const Entry& entry);
  // Starts the head unit; an emptied queue shows no model.
  virtual void StartBuild();
  // Shows the entry in production (none: nothing in production). The base shows nothing.
  virtual void RefreshModel(const Entry& entry);
  // A unit of the entry finished; its count is already one less. The base does nothing.
  virtual void HandleProduceFinished(const Entry& entry);
  // Removes the first entry of the given entry's type; false when there is none.
  virtual bool RemoveBuildData(const Entry& entry);
  // A queue record (int8 count, then that many entry records), read whole before
  // anything changes: count 0 or less changes nothing; otherwise the entries replace
  // the list, ordered stably by time order, and the head starts. Throws
  // EndOfDataError, with the queue unchanged, on a record cut short.
  virtual ProducePipeline& bytesRead(Corvane::Net::ByteBuffer& buffer);

  // The entry in production after dropping used-up entries at the head; none when idle.
  Entry GetAvaliablePipeLine();
  void StartDelayEvent(float seconds);
  void RemoveDelayEvent();
  // The unit timer's action.
  void OnOneProduceFinished();
  // Cancels one unit of the type; false when none is queued.
  bool DeletePipeData(std::int8_t type);
  void CalculationTotalTime();
  // Stops the timer and drops every entry, announcing nothing.
  void ClearBuildData();
  // Retires a queue its owner replaced: its unit timer stops and never starts again;
  // the entries stay.
  void Stop() {
    retired_ = true;
    RemoveDelayEvent();
  }
  Entry GetPipelineData(std::int8_t type) const;
  // Seconds until the whole queue is done: totalTime plus what the unit timer has left; 0 when empty.
  float GetRemainTime() const;

  float totalTime() const { return m_totalTime; }
  void totalTime(float seconds) { m_totalTime = seconds; }
  bool running() const { return delayEvent != nullptr; }

  std::vector<Entry> buildList;
  std::shared_ptr<DelyEvent> delayEvent;

 private:
  // Seconds of queued units not started; the running unit never counts here.
  float m_totalTime = 0.0f;
  bool retired_ = false;
};
