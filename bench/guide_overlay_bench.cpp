// The guide overlay, each measure beside a plain baseline in the same run:
// - 1,000 frames of the UI with the overlay showing a tap hand gliding to its anchor, a
//   caption sequence and a talk, against 1,000 frames with the overlay inactive;
//   aim: at most 1.3x.
// - showGesture on a "buildingType_N/rest" anchor (the rewrite to the building list's
//   path and the lookup) among 1,000 active objects, against the engine's lookup of the
//   same path alone; aim: at most 1.5x.
// Figures: bench/README.md.
#include <string>

#include <benchmark/benchmark.h>

#include "tests/guide/overlay/OverlayRig.h"

namespace {

using overlay_tests::OverlayRig;
using Types = ShowGesture::GestureTypes;

constexpr int kFrames = 1000;
constexpr int kObjects = 1000;
constexpr std::int32_t kCaptionSeconds = 1000000000;

// 1,000 active objects under the UI root, then the building list's item 0 at the end
// of the search.
void crowd(OverlayRig& rig) {
  plat::GameObject& many = rig.h.engine().CreateObject("Many", &rig.ui.root());
  for (int i = 0; i < kObjects; ++i) rig.h.engine().CreateObject("Object" + std::to_string(i), &many);
  plat::GameObject* at = &rig.h.engine().CreateObject("UIManager", &rig.ui.root());
  for (const char* part : {"Building", "sideBar", "move", "stationBuildingAnchors", "stationBuilding", "List",
                           "0", "STATE", "Enter"}) {
    at = &rig.h.engine().CreateObject(part, at);
  }
}

void BM_OverlayFrames(benchmark::State& state) {
  const bool showing = state.range(0) != 0;
  OverlayRig rig;
  Help_View& view = rig.makeOverlay();
  plat::GameObject& anchor = rig.h.engine().CreateObject("Anchor", &rig.ui.root());
  anchor.transform().setPosition({3.0f, 2.0f, 0.0f});
  if (showing) {
    view.showGesture(Types::tap, "UIRoot/Anchor", "", "", "", true, Help_View::kNoPosition, nullptr, false);
    view.showNpcTalk({"talk1", "talk2"}, true, true);
    // Long enough to outlast every frame of the run.
    view.showCaption({"cap10", "cap4"}, {kCaptionSeconds, kCaptionSeconds}, false);
  } else {
    view.gameObject().SetActive(false);
  }
  for (auto _ : state) rig.h.frames(kFrames);
  state.SetLabel(showing ? "hand, caption and talk" : "overlay inactive");
}
BENCHMARK(BM_OverlayFrames)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ShowGestureBuildingPath(benchmark::State& state) {
  OverlayRig rig;
  Help_View& view = rig.makeOverlay();
  crowd(rig);
  for (auto _ : state) {
    view.showGesture(Types::tap, "buildingType_3/STATE/Enter", "", "", "", true, Help_View::kNoPosition, nullptr, false);
    benchmark::DoNotOptimize(view.m_tapClickTarget.get());
  }
}
BENCHMARK(BM_ShowGestureBuildingPath)->Unit(benchmark::kMicrosecond);

void BM_LookupAlone(benchmark::State& state) {
  OverlayRig rig;
  rig.makeOverlay();
  crowd(rig);
  const std::string path = std::string(Help_View::kBuildingListPath) + "0/STATE/Enter";
  for (auto _ : state) benchmark::DoNotOptimize(rig.h.engine().Find(path));
}
BENCHMARK(BM_LookupAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
