#pragma once
// A 64-bit hash of what a battle step left behind (floats by their bits), and a log of
// one hash per step that names the first difference between two runs.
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

  void Add(std::string_view label, std::uint64_t bits);
  void Add(std::string_view label, std::int64_t value) { Add(label, std::uint64_t(value)); }
  void Add(std::string_view label, int value) { Add(label, std::uint64_t(std::int64_t(value))); }
  void Add(std::string_view label, float value);
  void Add(std::string_view label, double value);
  void Add(std::string_view label, const Vector3& value);
  void Add(std::string_view label, const Quaternion& value);

  std::uint64_t value() const { return hash_; }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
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
