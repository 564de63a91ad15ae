/*
 * Runs a production queue with one timer for the head unit. StartBuild takes the first entry with
 * units left, starts its timer and subtracts that unit from m_totalTime; OnOneProduceFinished does
 * the same for the unit after it. Adding, cancelling and loading entries must keep that split:
 * m_totalTime covers the waiting units, the timer covers the running one, and GetRemainTime adds
 * the two.
 */
#include "player/production/ProducePipeline.h"

#include <algorithm>

#include "player/production/SaturatedSum.h"
#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"

namespace {

// Seconds the head unit's timer runs for: what is left of it when the record carried
// passed time, else a whole unit.
std::int32_t headUnitSeconds(const PipelineData& entry) {
  // A 60 s unit with 20 s passed runs for 40; with none passed it runs the full 60.
  return entry.m_passTime >= 1 ? entry.m_buildTime - entry.m_passTime : entry.m_buildTime;
}

}  // namespace

ProducePipeline::~ProducePipeline() { RemoveDelayEvent(); }

void ProducePipeline::AddBuildData(const Entry& entry) {
  if (!entry) return;
  // The new unit counts as waiting at first. On an idle queue StartBuild takes it off again: a 30
  // s unit brings the total to 30, then back to 0 with a 30 s timer.
  m_totalTime += static_cast<float>(entry->m_buildTime);
  if (Entry queued = GetPipelineData(entry->m_type)) {
    // The count is taken over, not added, so the caller passes the entry's new full count. The
    // caller may also pass the queued entry itself, which needs no copy.
    if (queued != entry) queued->copyof(*entry);
    return;
  }
  buildList.push_back(entry);
  // A list left holding only used-up entries has no timer either: start it too.
  if (buildList.size() == 1 || !delayEvent) StartBuild();
}

void ProducePipeline::StartBuild() {
  RemoveDelayEvent();
  Entry entry = buildList.empty() ? nullptr : GetAvaliablePipeLine();
  if (!entry) {
    // Also when the last used-up entry was just dropped: the yard shows nothing then.
    m_totalTime = 0.0f;
    RefreshModel(nullptr);
    return;
  }
  RefreshModel(entry);
  const std::int32_t seconds = headUnitSeconds(*entry);
  // Cleared after headUnitSeconds has used it; left in place, it would be subtracted again from
  // the entry's later units.
  if (entry->m_passTime >= 1) entry->m_passTime = 0;
  StartDelayEvent(static_cast<float>(seconds));
  m_totalTime -= static_cast<float>(seconds);
}

void ProducePipeline::RefreshModel(const Entry&) {}

void ProducePipeline::HandleProduceFinished(const Entry&) {}

bool ProducePipeline::RemoveBuildData(const Entry& entry) {
  if (!entry) return false;
  // Matched by type, not by pointer, so another entry object of the same type also removes the
  // queued one.
  auto it = std::find_if(buildList.begin(), buildList.end(),
                         [&](const Entry& e) { return e->m_type == entry->m_type; });
  if (it == buildList.end()) return false;
  buildList.erase(it);
  return true;
}

ProducePipeline& ProducePipeline::bytesRead(Corvane::Net::ByteBuffer& buffer) {
  const int n = buffer.readByte();
  if (n <= 0) return *this;
  std::vector<Entry> read;
  read.reserve(static_cast<std::size_t>(n));
  std::int64_t total = 0;
  for (int i = 0; i < n; ++i) {
    auto entry = std::make_shared<PipelineData>();
    entry->bytesRead(buffer);
    total = SaturatedAdd(total, entry->lastSeconds());
    read.push_back(std::move(entry));
  }
  std::stable_sort(read.begin(), read.end(),
                   [](const Entry& a, const Entry& b) { return a->m_timeOrder < b->m_timeOrder; });
  buildList = std::move(read);
  // Set before StartBuild, which subtracts the head unit. One entry of 3 units at 60 s with 20
  // passed gives 160 here, then 120 waiting and a 40 s timer.
  m_totalTime = static_cast<float>(total);
  StartBuild();
  return *this;
}

ProducePipeline::Entry ProducePipeline::GetAvaliablePipeLine() {
  while (!buildList.empty()) {
    // A copy of the handle, so the entry outlives its removal from the list.
    Entry head = buildList.front();
    if (head->m_buildCount > 0) return head;
    // The virtual removal announces; should it not remove the head, drop it here so the walk ends.
    if (!RemoveBuildData(head) && !buildList.empty() && buildList.front() == head) buildList.erase(buildList.begin());
  }
  return nullptr;
}

void ProducePipeline::StartDelayEvent(float seconds) {
  // Any earlier timer goes first, so the queue never has two running.
  RemoveDelayEvent();
  if (retired_) return;
  std::weak_ptr<ProducePipeline> self = weak_from_this();
  delayEvent = TimeEventManager::Instance().DelyAction(seconds, [self] {
    // The weak handle does not keep the queue alive; if the queue is gone, the action does
    // nothing.
    if (auto queue = self.lock()) queue->OnOneProduceFinished();
  });
}

void ProducePipeline::RemoveDelayEvent() {
  if (!delayEvent) return;
  // The member is emptied before the service is called, so running() is already false by then.
  auto event = std::move(delayEvent);
  delayEvent.reset();
  TimeEventManager::Instance().removeTimeEvent(event);
}

void ProducePipeline::OnOneProduceFinished() {
  // The timer has fired; its handle is dropped so that the queue counts as idle until the next
  // unit starts.
  RemoveDelayEvent();
  if (buildList.empty()) {
    m_totalTime = 0.0f;
    RefreshModel(nullptr);
    return;
  }
  Entry finished = buildList.front();
  // Lowered before the announcement, so overrides see the units still left. An entry at 0 is
  // dropped by the GetAvaliablePipeLine call below.
  finished->m_buildCount -= 1;
  HandleProduceFinished(finished);
  Entry next = GetAvaliablePipeLine();
  if (next) {
    // The next unit moves from waiting to running: with 120 waiting and 60 s units, 60 stay
    // waiting and the timer gets 60.
    m_totalTime -= static_cast<float>(next->m_buildTime);
    StartDelayEvent(static_cast<float>(next->m_buildTime));
  } else {
    m_totalTime = 0.0f;
  }
  RefreshModel(next);
}

bool ProducePipeline::DeletePipeData(std::int8_t type) {
  auto it = std::find_if(buildList.begin(), buildList.end(), [type](const Entry& e) { return e->m_type == type; });
  if (it == buildList.end()) return false;
  const auto i = static_cast<std::size_t>(it - buildList.begin());
  Entry entry = *it;
  entry->m_buildCount -= 1;
  // Cancelling the head's last unit abandons the running timer and starts the next entry. If the
  // head has units left, its timer runs on and one waiting unit fewer remains.
  if (i == 0 && entry->m_buildCount == 0) StartBuild();
  // Checked afresh, because StartBuild may have dropped the old head and moved another entry to
  // this index. This is the step that removes a used-up entry further back.
  if (i < buildList.size() && buildList[i]->m_buildCount == 0) {
    buildList.erase(buildList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  CalculationTotalTime();
  return true;
}

void ProducePipeline::CalculationTotalTime() {
  std::int64_t total = 0;
  for (const Entry& e : buildList) total = SaturatedAdd(total, e->lastSeconds());
  Entry head = GetAvaliablePipeLine();
  if (!head) {
    m_totalTime = 0.0f;
    return;
  }
  // The running unit is taken out, since its timer counts it: a head with 2 units of 60 s sums to
  // 120 and leaves 60 waiting.
  total = SaturatedAdd(total, -static_cast<std::int64_t>(headUnitSeconds(*head)));
  m_totalTime = static_cast<float>(total);
}

void ProducePipeline::ClearBuildData() {
  RemoveDelayEvent();
  m_totalTime = 0.0f;
  buildList.clear();
}

ProducePipeline::Entry ProducePipeline::GetPipelineData(std::int8_t type) const {
  for (const Entry& e : buildList) {
    if (e->m_type == type) return e;
  }
  return nullptr;
}

float ProducePipeline::GetRemainTime() const {
  if (buildList.empty()) return 0.0f;
  // With 60 s waiting and 25 s left on the timer, the result is 85.
  return m_totalTime + (delayEvent ? delayEvent->RemainTime() : 0.0f);
}
