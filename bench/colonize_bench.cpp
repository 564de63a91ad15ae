// The defence editor's frame after a colonize ship's shape switch: 100 and 400 units
// on free bodies with their doubled solid boxes overlapping their neighbours, one
// fixed step with the push-apart pass on against the same units without it (Plain).
// Each iteration starts from the overlapping layout again (untimed), as the pass runs
// on units that have just come back behind the hull.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "tests/support/StageRig.h"

namespace {

using plat::Vector3;
namespace phys = plat::phys;

struct EditorUnits {
  EditorUnits(int count, bool pushApart) {
    const int side = int(std::ceil(std::sqrt(float(count))));
    for (int i = 0; i < count; ++i) {
      // 1.5 apart with boxes of 2: each overlaps its neighbours by half a box.
      Vector3 at{1.5f * float(i % side), 0.0f, 1.5f * float(i / side)};
      phys::Rigidbody& body = stage.body(stage.box("unit", at, Vector3::one * 2.0f), false);
      body.setDrag(10.0f);
      body.setAngularDrag(0.0f);
      body.setConstraints(phys::kFreezeRotation);
      body.setPushApart(pushApart);
      bodies.push_back(&body);
      layout.push_back(at);
    }
    stage.steps(1);
  }
  void reset() {
    for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->setPosition(layout[i]);
  }

  testing_support::StageRig stage;
  std::vector<phys::Rigidbody*> bodies;
  std::vector<Vector3> layout;
};

void runStep(benchmark::State& state, bool pushApart) {
  EditorUnits units(int(state.range(0)), pushApart);
  for (auto _ : state) {
    state.PauseTiming();
    units.reset();
    state.ResumeTiming();
    units.stage.steps(1);
  }
}

void BM_EditorSwitchFramePushApart(benchmark::State& state) { runStep(state, true); }
void BM_PlainEditorSwitchFrame(benchmark::State& state) { runStep(state, false); }

BENCHMARK(BM_EditorSwitchFramePushApart)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainEditorSwitchFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
