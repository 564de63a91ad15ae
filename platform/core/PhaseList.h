#pragma once
// The behaviours of one per-frame call (Update, FixedUpdate, ...), contiguous and kept in
// (execution order, first-enabled) order. Changes made while the list is being run are
// taken in when the run ends: a removed behaviour is skipped at once, an added one
// joins from the next run.
#include <cstdint>
#include <vector>

namespace plat {

class Behaviour;

class PhaseList {
 public:
  struct Entry {
    int order;
    std::uint64_t sequence;
    Behaviour* behaviour;  // null once removed during a run
  };

  void Add(Behaviour& behaviour, int order, std::uint64_t sequence);
  void Remove(int order, std::uint64_t sequence);
  std::size_t size() const { return entries_.size() - holes_ + added_.size(); }

  // Calls f(Behaviour&) for each behaviour in order.
  template <class F>
  void Run(F&& f) {
    ++running_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Behaviour* behaviour = entries_[i].behaviour;
      if (behaviour) f(*behaviour);
    }
    if (--running_ == 0) settle();
  }

 private:
  void settle();
  std::vector<Entry> entries_;
  std::vector<Entry> added_;
  std::size_t holes_ = 0;
  int running_ = 0;
};

}  // namespace plat
