// Runs the scripted physics stage on a fake clock and prints every 100th step's state
// hash, the events heard so far and the sample ray's hit. Runs that differ only in
// --frame print the same lines: the stage repeats step for step at any frame rate.
//   stage_demo [--bodies N] [--steps S] [--seed K] [--frame SECONDS]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "tests/support/StageScene.h"
#include "tools/ToolHelp.h"

namespace {

// Limits that keep a typing slip from running for hours.
constexpr long kMaxBodies = 100'000;
constexpr long kMaxSteps = 10'000'000;

int usage() {
  std::fprintf(stderr, "usage: stage_demo [--bodies N] [--steps S] [--seed K] [--frame SECONDS]\n");
  return 2;
}

bool readLong(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (!end || *end != '\0' || end == text || value < low || value > high) return false;
  out = value;
  return true;
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: stage_demo [--bodies N] [--steps S] [--seed K] [--frame SECONDS]\n"
    "The scripted physics scene on a fake clock: every 100th step's state hash, the events\n"
    "heard and the sample ray's hit (default 1000 steps). Other frame lengths print the same.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  testing_support::StageSceneOptions options;
  options.steps = 1000;
  float frame = 1.0f / 30.0f;
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    if (i + 1 >= argc) return usage();
    const char* value = argv[++i];
    long number = 0;
    if (flag == "--bodies" && readLong(value, 1, kMaxBodies, number)) {
      options.bodies = int(number);
    } else if (flag == "--steps" && readLong(value, 1, kMaxSteps, number)) {
      options.steps = number;
    } else if (flag == "--seed" && readLong(value, 0, 0xFFFFFFFFL, number)) {
      options.seed = std::uint32_t(number);
    } else if (flag == "--frame") {
      char* end = nullptr;
      float seconds = std::strtof(value, &end);
      // Between one step and the engine's cap on a frame.
      if (!end || *end != '\0' || !std::isfinite(seconds) || seconds < 0.001f || seconds > 0.3333f) return usage();
      frame = seconds;
    } else {
      return usage();
    }
  }
  testing_support::StageSceneReport report = testing_support::RunStageScene(options, frame);
  const auto& steps = report.log.steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].step % 100 != 0) continue;
    const auto& events = report.eventsSoFar[i];
    std::printf("%s\n", fmt::format("step {:>7} hash {:016x} enter {} stay {} exit {} collide {} ray {}", steps[i].step,
                                    steps[i].hash, events[0], events[1], events[2], events[3], report.samples[i])
                            .c_str());
  }
  return 0;
}
