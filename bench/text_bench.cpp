// Cost of the text conversions that panels run every refresh: composite
// formats holding standard number formats, default float text, number parsing and
// UTF-16 lengths.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/text/Utf16Ops.h"

namespace {

// Times one text conversion per loop pass and hands each result to DoNotOptimize, so the compiler
// cannot drop a call whose result nobody reads. The abbreviation and the two toText benchmarks add
// a small step to their number after each call, so a run converts changing values; the others
// repeat one fixed input. No state is shared between the benchmarks.
void BM_FormatAbbreviation(benchmark::State& state) {
  double value = 12345.678;
  for (auto _ : state) {
    benchmark::DoNotOptimize(plat::text::Format("{0:N2}K", value));
    value += 0.001;
  }
}
BENCHMARK(BM_FormatAbbreviation);

void BM_FormatMixedItems(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(plat::text::Format("[C74242]{0}[-]: {1:N0}/{2} {3:P1}", "crystal", 1234567, 89, 0.25));
  }
}
BENCHMARK(BM_FormatMixedItems);

void BM_FloatDefaultText(benchmark::State& state) {
  float value = 0.1f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(plat::text::toText(value));
    value += 0.37f;
  }
}
BENCHMARK(BM_FloatDefaultText);

void BM_DoubleShortestText(benchmark::State& state) {
  double value = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(plat::text::toText(value));
    value += 0.37;
  }
}
BENCHMARK(BM_DoubleShortestText);

void BM_ParseFloat(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(plat::text::TryParse<float>(" -1234.5678 "));
}
BENCHMARK(BM_ParseFloat);

void BM_Utf16Length(benchmark::State& state) {
  // In UTF-8 this is 45 bytes but 39 UTF-16 units: the two Chinese characters take three bytes and
  // one unit each, the emoji four bytes and two units.
  const std::string text = "Fleet 舰队 😀 arrives at 12:30, ETA 5 min";
  for (auto _ : state) benchmark::DoNotOptimize(plat::text::Utf16Length(text));
}
BENCHMARK(BM_Utf16Length);

}  // namespace
