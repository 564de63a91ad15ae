// The corps record at its largest body (the corps information reply: 50 members, 100
// applicants, 40 techs, 10 ship types, 6 queued ships) read into a record, against
// walking the same bytes with the same reads into no record (aim: at most 10 times).
// Then 51 notice lines filed one by one into the record's newest-first list, against
// one stable sort of the same 51 lines (aim: at most 3 times).
// One run on the shared build machine (RelWithDebInfo): 86.6 us against 16.3 us (5.3
// times); 1.30 us against 0.63 us (2.1 times).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/tables/rows/CorpsReaders.h"
#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"
#include "tests/support/CorpsTables.h"
#include "tests/support/CorpsWire.h"

namespace {

// The body is built on the first call and kept in the function's static. Returning by value gives
// each caller its own copy, made before its timed loop.
std::vector<std::uint8_t> maximalBody() {
  static const std::vector<std::uint8_t> bytes = [] {
    testing_support::Bytes b;
    testing_support::corpsBody(
        b, testing_support::maximalCorpsBody({901, 1701, 1901, 1902}, {{801, 5}, {802, 6}, {803, -2}}));
    return b.data();
  }();
  return bytes;
}

// Both entry lists in walkBody share this layout. The order and width of the reads must match the
// written entry, as one wrong width shifts every read after it. DoNotOptimize keeps the compiler
// from dropping a read whose value goes nowhere.
void readMember(Corvane::Net::ByteBuffer& in) {
  benchmark::DoNotOptimize(in.readUTF());
  benchmark::DoNotOptimize(in.readUTF());
  for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(in.readShort());
  for (int i = 0; i < 2; ++i) benchmark::DoNotOptimize(in.readInt());
  benchmark::DoNotOptimize(in.readBool());
  benchmark::DoNotOptimize(in.readInt());
  benchmark::DoNotOptimize(in.readShort());
  benchmark::DoNotOptimize(in.readByte_());
  benchmark::DoNotOptimize(in.readByte_());
  benchmark::DoNotOptimize(in.readInt());
  benchmark::DoNotOptimize(in.readInt());
}

// The body's reads in order, keeping nothing.
void walkBody(Corvane::Net::ByteBuffer& in) {
  benchmark::DoNotOptimize(in.readShort());
  benchmark::DoNotOptimize(in.readUTF());
  benchmark::DoNotOptimize(in.readByte_());
  for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(in.readInt());
  benchmark::DoNotOptimize(in.readUTF());
  benchmark::DoNotOptimize(in.readUTF());
  benchmark::DoNotOptimize(in.readByte_());
  benchmark::DoNotOptimize(in.readByte_());
  benchmark::DoNotOptimize(in.readShort());
  benchmark::DoNotOptimize(in.readShort());
  for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(in.readUTF());
  benchmark::DoNotOptimize(in.readByte_());
  for (int i = 0; i < 4; ++i) benchmark::DoNotOptimize(in.readInt());
  benchmark::DoNotOptimize(in.readByte_());
  benchmark::DoNotOptimize(in.readByte_());
  for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(in.readInt());
  // The count is read once, in the loop's initialiser, and then counted down, so a count of zero
  // reads no entries and the walk goes on at the next field.
  for (int n = in.readByte_(); n > 0; --n) benchmark::DoNotOptimize(in.readShort());
  // Two lists follow each other, each behind its own count. With 50 members and 100 applicants,
  // readMember runs 150 times at 14 reads each, 2100 reads in all.
  for (int n = in.readShort(); n > 0; --n) readMember(in);
  for (int n = in.readShort(); n > 0; --n) readMember(in);
  for (int n = in.readByte_(); n > 0; --n) {
    benchmark::DoNotOptimize(in.readShort());
    for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(in.readInt());
  }
  for (int n = in.readByte_(); n > 0; --n) {
    benchmark::DoNotOptimize(in.readShort());
    benchmark::DoNotOptimize(in.readShort());
    benchmark::DoNotOptimize(in.readByte_());
    // This inner count belongs to the current entry, and the entry's bool comes after the inner
    // list, so the list has to be read through first.
    for (int m = in.readByte_(); m > 0; --m) benchmark::DoNotOptimize(in.readShort());
    benchmark::DoNotOptimize(in.readBool());
  }
  for (int n = in.readByte_(); n > 0; --n) {
    benchmark::DoNotOptimize(in.readByte());
    for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(in.readInt());
  }
}

void BM_MaximalBodyIntoARecord(benchmark::State& state) {
  testing_support::installCorpsTables();
  const std::vector<std::uint8_t> bytes = maximalBody();
  for (auto _ : state) {
    // Reading uses the buffer up, so each iteration needs a new one over its own copy of the
    // bytes. The walk makes the same copy, so that cost falls on both sides.
    Corvane::Net::ByteBuffer in{std::vector<std::uint8_t>(bytes)};
    std::shared_ptr<Corps> corps = Corps::DoBytesReadCorps(in);
    // This runs inside the timing, as does freeing the record at the end of the iteration; the
    // walk has no counterpart to either.
    corps->StopProduceTimers();
    benchmark::DoNotOptimize(corps);
  }
  // The tables are set through a static call and would otherwise stay in place for the benchmarks
  // that run after this one.
  SampleFactoryComponent::setTables(nullptr);
}
BENCHMARK(BM_MaximalBodyIntoARecord);

void BM_MaximalBodyWalked(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = maximalBody();
  for (auto _ : state) {
    Corvane::Net::ByteBuffer in{std::vector<std::uint8_t>(bytes)};
    walkBody(in);
    // Bytes left over mean the walk's reads no longer match the body's layout, and the two timings
    // would then cover different work.
    if (in.remaining() != 0) state.SkipWithError("the walk does not end with the body");
  }
}
BENCHMARK(BM_MaximalBodyWalked);

std::vector<std::shared_ptr<NoticeData>> notices() {
  std::vector<std::shared_ptr<NoticeData>> lines;
  // 37 and 51 share no factor, so the third value takes each of 0 to 50 once in scattered order:
  // 0, 37, 23, 9, 46 and so on.
  for (int i = 0; i < 51; ++i) lines.push_back(std::make_shared<NoticeData>(NoticeData{i, 1, (i * 37) % 51, "line"}));
  return lines;
}

void BM_FiftyOneNoticesFiledOneByOne(benchmark::State& state) {
  const auto lines = notices();
  for (auto _ : state) {
    // A new record each time, so filing starts from an empty list; making and freeing the record
    // is timed too.
    Corps corps;
    for (const auto& line : lines) corps.FileNotice(line);
    benchmark::DoNotOptimize(corps.noticeMsgList.data());
  }
}
BENCHMARK(BM_FiftyOneNoticesFiledOneByOne);

void BM_FiftyOneNoticesSortedOnce(benchmark::State& state) {
  const auto lines = notices();
  for (auto _ : state) {
    // Only the pointers are copied, and the source stays unsorted, so each iteration sorts the
    // same scattered order.
    std::vector<std::shared_ptr<NoticeData>> list = lines;
    // Later times come first. The strict comparison is what the sort requires, and lines with
    // equal times would keep their order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->timeInteger > b->timeInteger; });
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_FiftyOneNoticesSortedOnce);

}  // namespace
