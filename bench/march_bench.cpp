// The map's march ticks and march lines against plain loops doing the same work:
// one physics step of N ticking marches against N plain callbacks, and N lines
// through their whole life (drawn, moved along, ended) against the same vertices
// computed into plain arrays.
//
// Figures (RelWithDebInfo, median of 5, load 13 on 15 cores):
//   ticks   100: 188 ns against 275 ns plain; 1,000: 1.68 against 2.88 us;
//           10,000: 17.6 against 22.4 us (each march's leg ticked on its pooled
//           clock from a dense list of 16-byte entries; before it, with the record
//           behind a weak reference: 2.9x at 10,000).
//   lines   10: 80.6 against 27.3 us; 100: 816 against 273 us; 1,000: 8.02 against
//           2.72 ms (2.9x to 3.0x; load 14). The vertices are written into the
//           line's own storage (before: a new array each retraction step), those the
//           retraction passed are one point computed once, and the arc's ends are
//           read into locals the writes cannot alias: 3.3x to 3.5x before. About
//           half of what is left is the model's facing (LookAt each step it moves),
//           which the plain loop does not compute.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "player/map/FleetMarch.h"
#include "player/map/NetEventListner.h"
#include "strategy/map/DrawLine.h"
#include "strategy/map/MarchCurve.h"
#include "tests/support/Harness.h"

namespace {

// Legs long enough never to end while measured.
constexpr std::int32_t kLongLeg = 1 << 30;
constexpr float kStep = 0.02f;
// A line's life: it moves for this many steps, then plays its end.
constexpr int kMoveSteps = 50;
constexpr int kEndSteps = 40;
constexpr int kSegments = 80;

void BM_MarchTicks(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  testing_support::Harness h;
  auto& listener = h.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
  std::vector<std::shared_ptr<FleetMarch>> marches;
  for (int i = 0; i < n; ++i) {
    auto march = std::make_shared<FleetMarch>();
    march->totalTime() = kLongLeg;
    march->state = 1;
    march->AddTimeHandler();
    marches.push_back(std::move(march));
  }
  for (auto _ : state) listener.FleetDataUpdate.Run(kStep);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_PlainTicks(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<float> past(static_cast<std::size_t>(n));
  std::vector<std::function<void()>> calls;
  for (float& p : past) {
    calls.emplace_back([&p] {
      p += kStep;
      benchmark::DoNotOptimize(p < static_cast<float>(kLongLeg));
    });
  }
  for (auto _ : state) {
    for (const auto& call : calls) call();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_MarchLines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  testing_support::Harness h;
  struct Line {
    DrawLine* line;
    std::shared_ptr<FleetMarch> march;
  };
  std::vector<Line> lines;
  for (int i = 0; i < n; ++i) {
    plat::GameObject& object = h.engine().CreateObject("Drawer");
    object.AddComponent<plat::LineRenderer>();
    DrawLine& line = object.AddComponent<DrawLine>();
    line.lineRender = plat::Ref<plat::LineRenderer>(object.GetComponent<plat::LineRenderer>());
    line.curModel = plat::Ref<plat::GameObject>(&h.engine().CreateObject("model"));
    auto march = std::make_shared<FleetMarch>();
    march->totalTime() = 10;
    lines.push_back({&line, march});
  }
  for (auto _ : state) {
    for (Line& l : lines) {
      DrawLine& line = *l.line;
      l.march->pastTime() = 0.0f;
      line.marchFleet = l.march;
      line.High(30);
      line.startCircle = false;
      line.DrawCurveImmediately({0, 1, 0}, {60, 0, 40});
      for (int s = 0; s < kMoveSteps; ++s) {
        l.march->pastTime() += kStep;
        line.FixedUpdate();
      }
      l.march->pastTime() = static_cast<float>(l.march->totalTime());
      line.startCircle = true;
      for (int s = 0; s < kEndSteps; ++s) line.FixedUpdate();
      benchmark::DoNotOptimize(line.lineRender->positions().data());
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_PlainLines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const plat::Vector3 p1{0, 1, 0};
  const plat::Vector3 p2{60, 0, 40};
  std::vector<std::vector<plat::Vector3>> vertices(static_cast<std::size_t>(n), std::vector<plat::Vector3>(kSegments));
  std::vector<plat::Vector3> models(static_cast<std::size_t>(n));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      std::vector<plat::Vector3>& v = vertices[static_cast<std::size_t>(i)];
      const plat::Vector3 c = march_curve::Control(p1, p2, 30.0f);
      for (int k = 1; k <= kSegments; ++k) v[static_cast<std::size_t>(k - 1)] = march_curve::Point(static_cast<float>(k) / kSegments, p1, c, p2);
      float past = 0.0f;
      for (int s = 0; s < kMoveSteps; ++s) {
        past += kStep;
        models[static_cast<std::size_t>(i)] = march_curve::Point(past / 10.0f, p1, c, p2);
      }
      // The retraction rewrites every vertex for its ten steps.
      float fade = 0.0f;
      for (int s = 0; s < 10; ++s) {
        fade += 0.1f;
        for (int k = 1; k <= kSegments; ++k) {
          const float t = static_cast<float>(k) / kSegments;
          v[static_cast<std::size_t>(k - 1)] = march_curve::Point(t > fade ? t : fade, p1, c, p2);
        }
      }
      benchmark::DoNotOptimize(v.data());
      benchmark::DoNotOptimize(models.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_MarchTicks)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainTicks)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_MarchLines)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_PlainLines)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
