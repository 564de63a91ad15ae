#pragma once
// The production and upgrade jobs of turrets and guard satellites: server-timed
// countdowns keyed by the unit's uid, each holding one worker of the pool from its
// start to its time-over, finish-now or cancel. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/timer/TimeEvent.h"
#include "net/ByteBuffer.h"
#include "platform/containers/OrderedMap.h"

// One job's countdown. The uid names the unit; sid is the row produced (0 for an upgrade).
class UnitJobEvent : public TimeEvent {
 public:
  virtual std::int32_t Uid() const = 0;
  // The elapsed fraction; 1 once the countdown ended, also for a zero-length job.
  float Progress();
};

class TurretProduceEvent : public UnitJobEvent {
 public:
  std::int16_t fortSid = 0;
  std::int32_t fortUid = 0;
  std::int32_t Uid() const override { return fortUid; }
};

class TurretUpgradeEvent : public UnitJobEvent {
 public:
  std::int32_t fortUid = 0;
  std::int32_t Uid() const override { return fortUid; }
};

class GuardProduceEvent : public UnitJobEvent {
 public:
  std::int16_t guardtSid = 0;
  std::int32_t guardUid = 0;
  std::int32_t Uid() const override { return guardUid; }
};

class GuardUpgradeEvent : public UnitJobEvent {
 public:
  std::int32_t guardUid = 0;
  std::int32_t Uid() const override { return guardUid; }
};

// One timer record as the wire carries it: (int16 sid) int32 uid, int32 remaining and
// int32 total seconds.
struct UnitJobRecord {
  std::int16_t sid = 0;
  std::int32_t uid = 0;
  std::int32_t remain = 0;
  std::int32_t total = 0;
};

// Reads one record; withSid for the production form. Throws as the buffer does.
UnitJobRecord ReadUnitJobRecord(Corvane::Net::ByteBuffer& b, bool withSid);

// The jobs of one kind (turret production, guard upgrade, ...).
template <class Event>
class UnitJobs {
 public:
  using Map = plat::OrderedMap<std::int32_t, std::shared_ptr<Event>>;
  struct Kind {
    bool withSid = false;
    // The worker pool's take and give-back of this kind of job.
    std::function<void(std::shared_ptr<TimeEvent>, std::int32_t uid)> takeWorker;
    std::function<void(std::int32_t uid)> freeWorker;
    // Fills the event's own fields from a record.
    std::function<void(Event&, const UnitJobRecord&)> fill;
    // Run when the countdown of that uid ends.
    std::function<void(std::int32_t uid)> timeOver;
  };

  explicit UnitJobs(Kind kind) : kind_(std::move(kind)) {}
  // The countdowns call back into this object: it stops them when it goes.
  ~UnitJobs() { Clear(); }
  UnitJobs(const UnitJobs&) = delete;
  UnitJobs& operator=(const UnitJobs&) = delete;

  Map& Events() { return map_; }
  std::shared_ptr<Event> Get(std::int32_t uid) const {
    const auto* found = map_.find(uid);
    return found ? *found : nullptr;
  }

  // Starts the job from its record, stores it (a job it replaces stops) and takes
  // its worker.
  std::shared_ptr<Event> Start(const UnitJobRecord& record) {
    auto event = make(record);
    store(event);
    return event;
  }
  // Stores a started job under its uid.
  void Add(const std::shared_ptr<Event>& event) {
    if (event) store(event);
  }

  // Starts a dropped job again with the time it had left and stores it.
  void Restore(const std::shared_ptr<Event>& event) {
    if (!event) return;
    event->RemainTime();
    event->startup();
    store(event);
  }

  // Stops the job of the uid and frees its worker; false when there was none.
  bool Remove(std::int32_t uid) {
    if (auto* found = map_.find(uid)) stop(*found);
    if (kind_.freeWorker) kind_.freeWorker(uid);
    return map_.erase(uid);
  }

  // A timer list: int8 count (0 or less: empty), then the records, read whole
  // before anything changes (ApplyList of ReadRecords).
  void ReadList(Corvane::Net::ByteBuffer& b) { ApplyList(ReadRecords(b)); }
  // The records of a timer list; changes nothing. Throws as the buffer does.
  std::vector<UnitJobRecord> ReadRecords(Corvane::Net::ByteBuffer& b) const {
    const int n = b.readByte();
    std::vector<UnitJobRecord> records;
    for (int i = 0; i < n; ++i) records.push_back(ReadUnitJobRecord(b, kind_.withSid));
    return records;
  }
  // The jobs become the records': those no longer named stop and free their
  // workers; a uid named twice keeps its last record.
  void ApplyList(const std::vector<UnitJobRecord>& records) {
    Map next;
    for (const UnitJobRecord& r : records) {
      if (auto* twice = next.find(r.uid)) stop(*twice);
      next.insert_or_assign(r.uid, make(r));
    }
    for (auto& [uid, event] : map_) {
      stop(event);
      if (!next.contains(uid) && kind_.freeWorker) kind_.freeWorker(uid);
    }
    map_ = std::move(next);
    for (auto& [uid, event] : map_) {
      if (kind_.takeWorker) kind_.takeWorker(event, uid);
    }
  }

  // Stops and forgets every job; the workers are the pool's to reset.
  void Clear() {
    for (auto& [uid, event] : map_) stop(event);
    map_.clear();
  }

 private:
  std::shared_ptr<Event> make(const UnitJobRecord& r) {
    auto event = std::make_shared<Event>();
    if (kind_.fill) kind_.fill(*event, r);
    const std::int32_t uid = r.uid;
    std::weak_ptr<Event> weak = event;
    auto timeOver = kind_.timeOver;
    // Only the job still listed for the uid ends it: a replaced countdown is stopped.
    event->timeOverAction = [this, weak, uid, timeOver] {
      auto self = weak.lock();
      if (!self || Get(uid) != self) return;
      if (timeOver) timeOver(uid);
    };
    event->InitEvent(r.remain, r.total);
    return event;
  }
  void store(const std::shared_ptr<Event>& event) {
    const std::int32_t uid = event->Uid();
    if (auto* old = map_.find(uid); old && *old != event) stop(*old);
    map_.insert_or_assign(uid, event);
    if (kind_.takeWorker) kind_.takeWorker(event, uid);
  }
  static void stop(const std::shared_ptr<Event>& event);

  Kind kind_;
  Map map_;
};

// Takes a countdown off the timer service.
void StopUnitJob(const std::shared_ptr<TimeEvent>& event);

template <class Event>
void UnitJobs<Event>::stop(const std::shared_ptr<Event>& event) {
  StopUnitJob(event);
}
