#pragma once
// A seedable xorshift generator with the engine's ranges. Visual code draws from
// Random::global(); whatever decides a battle draws from the battle's own (sim/).
#include <cstdint>
#include <functional>

namespace plat {

class Random {
 public:
  struct State {
    std::uint32_t s0, s1, s2, s3;
    bool operator==(const State&) const = default;
  };

  explicit Random(std::uint32_t seed = 0) { InitState(seed); }

  static Random& global();

  void InitState(std::uint32_t seed);
  const State& state() const { return state_; }
  void setState(const State& state) { state_ = state; }

  // [0, 1], both ends included.
  float value();
  // [min, max] for floats; [min, max) for integers (min when they are equal; with
  // max < min, (max, min]).
  float Range(float min, float max);
  int Range(int min, int max);

  // Called before every draw (the battle generators' off-step check).
  void setDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }

 private:
  std::uint32_t next();

  State state_{};
  std::function<void()> drawHook_;
};

}  // namespace plat
