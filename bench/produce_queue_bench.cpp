// The shipyard queue at its largest record: 127 entries (a signed 8-bit count) of up
// to 32767 units each (a signed 16-bit count). Timed: reading the record with its
// start, one buy reply's add with the recalculation, cancelling one unit of the last
// entry, and the remaining time; against summing count x time over a plain array of
// the same 127 entries in the same run. Last, a hold of 5000 units, one add per unit
// as the screen's hold does, with a listener on every add standing in for the screen.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/shipyard/ShipFactoryPipeline.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"

namespace {

constexpr int kEntries = 127;

struct PlainEntry {
  std::int32_t count, buildTime, passTime;
};

std::int32_t unitsOf(int i) { return 32767 - i * 97; }
std::int32_t secondsOf(int i) { return 30 + i % 17 * 11; }

std::vector<PlainEntry> plainEntries() {
  std::vector<PlainEntry> v;
  for (int i = 0; i < kEntries; ++i) v.push_back({unitsOf(i), secondsOf(i), i == 0 ? 12 : 0});
  return v;
}

std::vector<std::uint8_t> fullRecord() {
  Corvane::Net::ByteBuffer b;
  b.writeByte(0);
  b.writeByte(2);
  b.writeByte(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    b.writeByte(static_cast<std::int8_t>(i + 1));
    b.writeShort(static_cast<std::int16_t>(unitsOf(i)));
    b.writeInt(kEntries - i);  // time order reversed: the read sorts them
    b.writeInt(secondsOf(i));
    b.writeInt(i == 0 ? 12 : 0);
    b.writeInt(unitsOf(i) * secondsOf(i));
  }
  return b.byteArry();
}

std::shared_ptr<ShipFactoryPipeline> fullQueue() {
  auto queue = std::make_shared<ShipFactoryPipeline>();
  Corvane::Net::ByteBuffer in(fullRecord());
  queue->bytesRead(in);
  return queue;
}

void Baseline_SumPlainArray(benchmark::State& state) {
  const std::vector<PlainEntry> entries = plainEntries();
  for (auto _ : state) {
    std::int64_t total = 0;
    for (const PlainEntry& e : entries) total += static_cast<std::int64_t>(e.count) * e.buildTime - e.passTime;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(Baseline_SumPlainArray);

void BytesReadWithStart(benchmark::State& state) {
  const std::vector<std::uint8_t> record = fullRecord();
  for (auto _ : state) {
    auto queue = std::make_shared<ShipFactoryPipeline>();
    Corvane::Net::ByteBuffer in{std::vector<std::uint8_t>(record)};
    queue->bytesRead(in);
    benchmark::DoNotOptimize(queue->totalTime());
  }
  TimeEventManager::Instance().Release();
}
BENCHMARK(BytesReadWithStart);

void AddBuildDataAndRecalculate(benchmark::State& state) {
  auto queue = fullQueue();
  auto reply = std::make_shared<PipelineData>();
  reply->m_type = kEntries;  // the last entry, as a buy reply for it brings
  reply->m_buildTime = secondsOf(kEntries - 1);
  std::int32_t count = 1;
  for (auto _ : state) {
    reply->m_buildCount = count;
    reply->m_allTime = count * reply->m_buildTime;
    queue->AddBuildData(reply);
    queue->CalculationTotalTime();
    count = count % 32767 + 1;
    benchmark::DoNotOptimize(queue->totalTime());
  }
  TimeEventManager::Instance().Release();
}
BENCHMARK(AddBuildDataAndRecalculate);

void DeletePipeDataOfTheLastEntry(benchmark::State& state) {
  auto queue = fullQueue();
  auto last = queue->GetPipelineData(kEntries);
  for (auto _ : state) {
    benchmark::DoNotOptimize(queue->DeletePipeData(kEntries));
    ++last->m_buildCount;  // keeps the entry in the list
  }
  TimeEventManager::Instance().Release();
}
BENCHMARK(DeletePipeDataOfTheLastEntry);

void GetRemainTime(benchmark::State& state) {
  auto queue = fullQueue();
  for (auto _ : state) benchmark::DoNotOptimize(queue->GetRemainTime());
  TimeEventManager::Instance().Release();
}
BENCHMARK(GetRemainTime);

// One iteration: 5000 units added one by one to an idle queue, each announced to a listener.
void HoldOf5000UnitsWithTheScreenListening(benchmark::State& state) {
  std::int64_t heard = 0;
  Messenger::Subscription screen(Messenger::AddListener(
      EGameEvent::E_AddShipPipe,
      Listener<std::int8_t, ProducePipeline::Entry>(&heard, "screen", [&heard](const std::int8_t&, const ProducePipeline::Entry& e) {
        heard += e->m_buildCount;
      })));
  for (auto _ : state) {
    auto queue = std::make_shared<ShipFactoryPipeline>();
    auto entry = std::make_shared<PipelineData>();
    entry->m_type = 3;
    entry->m_buildTime = 40;
    for (int unit = 0; unit < 5000; ++unit) {
      ++entry->m_buildCount;
      entry->m_allTime = entry->m_buildTime * entry->m_buildCount;
      queue->AddBuildData(entry);
    }
    benchmark::DoNotOptimize(queue->GetRemainTime());
  }
  benchmark::DoNotOptimize(heard);
  TimeEventManager::Instance().Release();
}
BENCHMARK(HoldOf5000UnitsWithTheScreenListening)->Unit(benchmark::kMicrosecond);

}  // namespace
