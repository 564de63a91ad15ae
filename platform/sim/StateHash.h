#pragma once
// A 64-bit hash of what a battle step left behind (floats by their bits), and a log of
// one hash per step that names the first difference between two runs.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace plat::sim {

class StateHash {
 public:
  struct Entry {
    std::string label;
    std::uint64_t bits;
  };

  // With entries kept, each value is remembered under its label for StepLog's report.
  explicit StateHash(bool keepEntries = false) : keepEntries_(keepEntries) {}

  // Inline: a battle step hashes some twenty values per unit, and without kept entries a
  // value costs only its mixing.
  void Add(std::string_view label, std::uint64_t bits) {
    Mix(bits);
    if (keepEntries_) Keep(label, bits);
  }
  void Add(std::string_view label, std::int64_t value) { Add(label, std::uint64_t(value)); }
  void Add(std::string_view label, int value) { Add(label, std::uint64_t(std::int64_t(value))); }
  void Add(std::string_view label, float value) { Add(label, floatBits(value)); }
  void Add(std::string_view label, double value) { Add(label, std::bit_cast<std::uint64_t>(value)); }
  void Add(std::string_view label, const Vector3& value) {
    if (keepEntries_) return addParts(label, {value.x, value.y, value.z});
    Mix(floatBits(value.x));
    Mix(floatBits(value.y));
    Mix(floatBits(value.z));
  }
  void Add(std::string_view label, const Quaternion& value) {
    if (keepEntries_) return addParts(label, {value.x, value.y, value.z, value.w});
    Mix(floatBits(value.x));
    Mix(floatBits(value.y));
    Mix(floatBits(value.z));
    Mix(floatBits(value.w));
  }

  std::uint64_t value() const { return hash_; }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  static std::uint64_t floatBits(float value) { return std::bit_cast<std::uint32_t>(value); }
  static constexpr std::uint64_t kPrime = 1099511628211ull;
  static constexpr std::uint64_t kPrimeTo4 = kPrime * kPrime * kPrime * kPrime;
  // FNV-1a over the value's eight bytes, lowest first. A zero byte only multiplies, so the
  // four zero high bytes of a float (or int) are one multiplication by the prime's fourth
  // power: the same hash for half the steps. The bytes are written out, four at a time:
  // a loop over a count of four or eight costs about twice the mixing.
  void Mix(std::uint64_t bits) {
    const std::uint32_t low = std::uint32_t(bits);
    const std::uint32_t high = std::uint32_t(bits >> 32);
    MixWord(low);
    if (high == 0) {
      hash_ *= kPrimeTo4;
    } else {
      MixWord(high);
    }
  }
  void MixWord(std::uint32_t word) {
    std::uint64_t h = hash_;
    h = (h ^ (word & 0xFFu)) * kPrime;
    h = (h ^ ((word >> 8) & 0xFFu)) * kPrime;
    h = (h ^ ((word >> 16) & 0xFFu)) * kPrime;
    h = (h ^ (word >> 24)) * kPrime;
    hash_ = h;
  }
  void Keep(std::string_view label, std::uint64_t bits);
  // Each part under the label with ".x", ".y", ".z", ".w" (entries kept).
  void addParts(std::string_view label, std::initializer_list<float> parts);

  std::uint64_t hash_ = 14695981039346656037ull;
  bool keepEntries_;
  std::vector<Entry> entries_;
};

class StepLog {
 public:
  struct Step {
    std::int64_t step;
    std::uint64_t hash;
    std::vector<StateHash::Entry> entries;
  };

  void Record(std::int64_t step, const StateHash& hash) { steps_.push_back({step, hash.value(), hash.entries()}); }
  const std::vector<Step>& steps() const { return steps_; }

  // Empty when both logs agree step for step; else the first step that differs and, when
  // entries were kept, the first value in it that differs.
  static std::string FirstDifference(const StepLog& a, const StepLog& b);

 private:
  std::vector<Step> steps_;
};

}  // namespace plat::sim
