/*
 * Keeps labelled values beside the hash and compares two step logs, going from the step number to
 * the hash and then to the single values, so the report is as exact as the logs allow.
 */
#include "platform/sim/StateHash.h"

#include <algorithm>

#include <fmt/format.h>

namespace plat::sim {

void StateHash::Keep(std::string_view label, std::uint64_t bits) { entries_.push_back({std::string(label), bits}); }

// Takes at most four parts, one per suffix. Add mixes them in the order given, so the hash is the
// same with or without kept entries.
void StateHash::addParts(std::string_view label, std::initializer_list<float> parts) {
  static constexpr const char* kSuffixes[] = {".x", ".y", ".z", ".w"};
  std::size_t i = 0;
  for (float part : parts) {
    Add(std::string(label) + kSuffixes[i], part);
    ++i;
  }
}

std::string StepLog::FirstDifference(const StepLog& a, const StepLog& b) {
  std::size_t common = std::min(a.steps_.size(), b.steps_.size());
  for (std::size_t i = 0; i < common; ++i) {
    const Step& x = a.steps_[i];
    const Step& y = b.steps_[i];
    if (x.step == y.step && x.hash == y.hash) continue;
    if (x.step != y.step) return fmt::format("record {}: step {} against step {}", i, x.step, y.step);
    // Only the shared values are compared first; with 3 against 4 values and the first three
    // equal, the count is reported below.
    std::size_t values = std::min(x.entries.size(), y.entries.size());
    for (std::size_t v = 0; v < values; ++v) {
      if (x.entries[v].label != y.entries[v].label || x.entries[v].bits != y.entries[v].bits) {
        return fmt::format("step {}: \"{}\" {:#x} against \"{}\" {:#x}", x.step, x.entries[v].label,
                           x.entries[v].bits, y.entries[v].label, y.entries[v].bits);
      }
    }
    if (x.entries.size() != y.entries.size()) {
      return fmt::format("step {}: {} values against {}", x.step, x.entries.size(), y.entries.size());
    }
    // Reached when no entries were kept or the kept ones agree.
    return fmt::format("step {}: hash {:#x} against {:#x}", x.step, x.hash, y.hash);
  }
  // All shared records agree here, so one log is the beginning of the other.
  if (a.steps_.size() != b.steps_.size()) {
    return fmt::format("{} steps against {}", a.steps_.size(), b.steps_.size());
  }
  return {};
}

}  // namespace plat::sim
