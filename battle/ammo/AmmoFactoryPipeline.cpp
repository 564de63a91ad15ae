#include "battle/ammo/AmmoFactoryPipeline.h"

#include <algorithm>
#include <climits>

#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"

void AmmoPipeEntry::bytesRead(Corvane::Net::ByteBuffer& b) {
  m_type = b.readByte();
  m_buildCount = b.readShort();
  m_timeOrder = b.readInt();
  m_buildTime = b.readInt();
  m_passTime = b.readInt();
  m_allTime = b.readInt();
}

void AmmoFactoryPipeline::bytesRead(Corvane::Net::ByteBuffer& b) {
  const int n = b.readByte();
  if (n <= 0) return;
  std::vector<AmmoPipeEntry> read(static_cast<std::size_t>(n));
  for (AmmoPipeEntry& entry : read) entry.bytesRead(b);
  std::stable_sort(read.begin(), read.end(),
                   [](const AmmoPipeEntry& a, const AmmoPipeEntry& c) { return a.m_timeOrder < c.m_timeOrder; });
  stopTimer();
  list_ = std::move(read);
  CalculationTotalTime();
  if (AmmoPipeEntry* running = head()) StartBuild(running->m_buildTime - running->m_passTime);
}

void AmmoFactoryPipeline::AddBuildData(const AmmoPipeEntry& entry) {
  m_totalTime = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t(m_totalTime) + entry.m_buildTime, INT32_MIN, INT32_MAX));
  auto same = std::find_if(list_.begin(), list_.end(), [&](const AmmoPipeEntry& e) { return e.m_type == entry.m_type; });
  if (same != list_.end()) {
    same->m_allTime = entry.m_allTime;
    same->m_buildTime = entry.m_buildTime;
    same->m_buildCount = entry.m_buildCount;
  } else {
    list_.push_back(entry);
  }
  if (timer_ || stopped_) return;
  if (AmmoPipeEntry* running = head()) StartBuild(running->m_buildTime - running->m_passTime);
}

bool AmmoFactoryPipeline::DeletePipeData(std::int8_t type) {
  auto it = std::find_if(list_.begin(), list_.end(), [type](const AmmoPipeEntry& e) { return e.m_type == type; });
  if (it == list_.end()) return false;
  const bool wasRunning = &*it == head();
  --it->m_buildCount;
  if (wasRunning && it->m_buildCount <= 0) {
    stopTimer();
    it->m_passTime = 0;
  }
  removeEmpty();
  if (!timer_ && !stopped_) {
    if (AmmoPipeEntry* running = head()) StartBuild(running->m_buildTime - running->m_passTime);
  }
  CalculationTotalTime();
  return true;
}

void AmmoFactoryPipeline::CalculationTotalTime() {
  const AmmoPipeEntry* running = head();
  std::int64_t total = 0;
  for (const AmmoPipeEntry& e : list_) {
    if (e.m_buildCount <= 0) continue;
    if (&e == running) {
      total += std::int64_t(e.m_buildCount - 1) * e.m_buildTime;
    } else {
      total += std::int64_t(e.m_buildCount) * e.m_buildTime - e.m_passTime;
    }
  }
  m_totalTime = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, INT32_MAX));
}

void AmmoFactoryPipeline::ClearBuildData() {
  stopTimer();
  m_totalTime = 0;
  list_.clear();
}

void AmmoFactoryPipeline::Stop() {
  stopped_ = true;
  stopTimer();
  unitDone = nullptr;
  removed = nullptr;
}

float AmmoFactoryPipeline::GetRemainTime() {
  if (list_.empty()) return 0.0f;
  return float(m_totalTime) + (timer_ ? timer_->RemainTime() : 0.0f);
}

void AmmoFactoryPipeline::StartBuild(std::int32_t seconds) {
  std::weak_ptr<AmmoFactoryPipeline> weak = weak_from_this();
  timer_ = TimeEventManager::Instance().DelyAction(float(std::max(seconds, 0)), [weak] {
    if (auto queue = weak.lock()) queue->OnUnitDone();
  });
}

void AmmoFactoryPipeline::OnUnitDone() {
  timer_.reset();
  if (stopped_) return;
  AmmoPipeEntry* running = head();
  if (!running) return;
  --running->m_buildCount;
  running->m_passTime = 0;
  const AmmoPipeEntry done = *running;
  if (unitDone) unitDone(done);
  if (stopped_) return;
  removeEmpty();
  if (!timer_) {
    if (AmmoPipeEntry* next = head()) StartBuild(next->m_buildTime);
  }
  CalculationTotalTime();
}

AmmoPipeEntry* AmmoFactoryPipeline::head() {
  auto it = std::find_if(list_.begin(), list_.end(), [](const AmmoPipeEntry& e) { return e.m_buildCount > 0; });
  return it == list_.end() ? nullptr : &*it;
}

void AmmoFactoryPipeline::removeEmpty() {
  std::vector<AmmoPipeEntry> gone;
  for (const AmmoPipeEntry& e : list_) {
    if (e.m_buildCount <= 0) gone.push_back(e);
  }
  if (gone.empty()) return;
  std::erase_if(list_, [](const AmmoPipeEntry& e) { return e.m_buildCount <= 0; });
  // Reported after the list is settled: a listener may change the queue.
  for (const AmmoPipeEntry& e : gone) {
    if (removed) removed(e);
  }
}

void AmmoFactoryPipeline::stopTimer() {
  if (!timer_) return;
  TimeEventManager::Instance().removeTimeEvent(timer_);
  timer_.reset();
}
