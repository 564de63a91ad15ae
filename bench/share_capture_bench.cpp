// The share captures, each measure beside a plain baseline in the same run:
// - the share capture of a screen (an RGB image of the screen's size made and written
//   as a PNG file, as the capture routine does) at 1280x720 and 1920x1080, against
//   writing the same raw bytes to a file; aim: at most 4x (a frame's hitch on the main
//   thread).
// - an AR photo on the AR pop-up (the routine's three frames: the targets, the camera
//   and interface drawn, the combine, the readable copy, "ARShare.png" written and
//   offered on the share panel) when its render targets are already rented, against
//   the first photo, which rents them; aim: at most 0.5x.
// Figures: bench/README.md.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/render/RenderTexture.h"
#include "platform/sys/FileIo.h"
#include "platform/ui/Screen.h"
#include "player/host/ScreenCapture.h"
#include "tests/social/share/ShareRig.h"
#include "tests/support/TempDir.h"

namespace {

void screenSize(const benchmark::State& state) {
  plat::ui::Screen::setSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void BM_ShareCapture(benchmark::State& state) {
  screenSize(state);
  testing_support::TempDir data;
  const std::filesystem::path file = data / "share.png";
  for (auto _ : state) {
    auto image = screen_capture::TakeScreenImage("share.png");
    auto failed = screen_capture::WritePng(file, *image);
    benchmark::DoNotOptimize(failed);
  }
}
BENCHMARK(BM_ShareCapture)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_RawScreenWrite(benchmark::State& state) {
  screenSize(state);
  testing_support::TempDir data;
  const std::filesystem::path file = data / "share.raw";
  const auto image = screen_capture::TakeScreenImage("share.raw");
  for (auto _ : state) {
    auto failed = plat::fileio::writeAtomically(file, image->bytes);
    benchmark::DoNotOptimize(failed);
  }
}
BENCHMARK(BM_RawScreenWrite)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// range(0): 1 for a photo whose targets are already rented, 0 for a first photo.
void BM_ArPhoto(benchmark::State& state) {
  const bool rented = state.range(0) != 0;
  plat::ui::Screen::setSize(1280, 720);
  share_testing::ShareRig rig;
  rig.flags(true, true, true);
  rig.host->inject("CameraState", "success");
  POP_ShareAR* popup = rig.arPopup();
  auto photo = [&] {
    popup->m_Model->OnBtnShootClicked();
    rig.h.frames(3);
  };
  photo();
  for (auto _ : state) {
    if (!rented) {
      state.PauseTiming();
      // Given back and the pool emptied: the next photo rents three new targets.
      popup->hide();
      plat::RenderTexture::ResetForTests();
      popup->show({});
      state.ResumeTiming();
    }
    photo();
  }
  if (!popup->m_Model->ShowShare.get()) state.SkipWithError("no photo reached the share panel");
}
BENCHMARK(BM_ArPhoto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
