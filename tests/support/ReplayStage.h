#pragma once
// A headless stage that plays a 1601 body as the client does, without its screens: the
// battle session and fleet wiring, the scenario's tables and templates and its battle
// scene. The body goes through the reply dispatch to the real 1601 handler; then the
// replay screen's part (the sides spawned by the map shape, the tick opened) and battle
// steps until the replay leaves or the cap. Each play starts from a cleared session.
//
//   testing_support::ReplayStage stage;
//   auto played = stage.Play(scenario.body1601(record), 600);
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class SampleFactory;

namespace testing_support {

class Harness;

class ReplayStage {
 public:
  ReplayStage();
  ~ReplayStage();
  ReplayStage(const ReplayStage&) = delete;
  ReplayStage& operator=(const ReplayStage&) = delete;

  struct Played {
    // The handler read the body through and put the replay in place.
    bool replaying = false;
    // Units on both sides once spawned.
    std::size_t units = 0;
    // Steps run, and whether the replay left by itself (its end marker) within them.
    int steps = 0;
    bool left = false;
  };
  // The body after its reply id.
  Played Play(std::span<const std::uint8_t> body, int stepCap);

  // The battle scene made from the scenario's template (none if it could not be made).
  bool ready() const;

 private:
  void clear();

  std::unique_ptr<Harness> harness_;
  std::shared_ptr<SampleFactory> tables_;
  plat::Ref<plat::GameObject> scene_;
};

}  // namespace testing_support
