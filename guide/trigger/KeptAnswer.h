#pragma once
// One answer per broadcast for equal pure conditions. A pure condition's answer
// depends only on its class, its field values and the state it reads; asking it
// writes nothing. Conditions of one pure class with equal fields (keyed when their
// trigger goes live) then hold one KeptAnswer: in a run of walks, the first asked
// answers for all of them.
//
// A run of walks is one broadcast's walk over its triggers and, for the guide events
// hearing one bus event together (HeardGroup.h), over every member's triggers. The run
// ends, and with it every kept answer, at anything that may write what conditions read:
// the next broadcast or walk, a firing that points the overlay or runs actions, a hold
// released after actions, an impure condition asked, an event's step after its firing.
// Asked outside a walk (Trigger::conditionsHold, a delayed firing) a condition always
// answers itself.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Trigger {

// The run of walks in which the key's conditions last held, and the one in which they
// last failed: at most one of them is the run under way.
struct KeptAnswer {
  std::uint64_t heldIn = 0;
  std::uint64_t failedIn = 0;
};

// What kept answers tell of a list of conditions, in order, without asking any: they
// fail, they hold, or one must be asked.
enum class Kept { fails, hold, ask };

class KeptAnswers {
 public:
  // The run of walks under way: an answer asked in it is current.
  static std::uint64_t run() { return run_; }
  // Ends the run: every kept answer is old.
  static void drop() { ++run_; }
  // A walk starts: it continues the run when the group before it said so (carry),
  // else it starts a new one.
  static void startWalk() {
    if (!carried_) ++run_;
    carried_ = false;
  }
  // The next walk continues the run (a group between its members); false ends it.
  static void carry(bool carried) { carried_ = carried; }
  // The distinct keys held by live conditions.
  static std::size_t keys();
  // What a condition without a key holds: never current, never written.
  static KeptAnswer& none() { return none_; }

 private:
  static inline std::uint64_t run_ = 1;
  static inline bool carried_ = false;
  static inline KeptAnswer none_{};
};

// A condition's hold on the answer it shares with equal conditions. A copy holds
// nothing: a cloned condition is keyed when its own trigger goes live.
class KeptAnswerHold {
 public:
  KeptAnswerHold() = default;
  KeptAnswerHold(const KeptAnswerHold&) {}
  KeptAnswerHold& operator=(const KeptAnswerHold&) { return *this; }
  ~KeptAnswerHold() { drop(); }

  // The key's answer; KeptAnswers::none() while nothing is held.
  KeptAnswer& answer() const { return *answer_; }
  bool held() const { return holds_ > 0; }
  // One more hold under `key` (the first keys it; later ones keep the first key);
  // nothing for an empty key (a condition that never shares).
  void take(const std::string& key);
  // One hold less; the last leaves the key.
  void give();

 private:
  void drop();

  KeptAnswer* answer_ = &KeptAnswers::none();
  const std::string* key_ = nullptr;
  std::uint32_t holds_ = 0;
};

class KeptList;

// Gives a hold on a list up; the last hold removes the list.
struct KeptListGive {
  void operator()(KeptList* list) const;
};
// A trigger's hold on the list its conditions' answers make; null holds none.
using KeptListHold = std::unique_ptr<KeptList, KeptListGive>;
// A hold on the list of `parts`, made by the first.
KeptListHold holdKeptList(std::vector<const KeptAnswer*> parts);

// The kept answers of a list's conditions, in list order (empty places left out), and
// what they gave in the run under way: one per distinct list, shared by every trigger
// whose conditions were keyed to those answers in that order, so such a trigger's
// kept answers are one test once the first of them settled the run.
class KeptList {
 public:
  [[gnu::always_inline]] Kept answer() {
    const std::uint64_t run = KeptAnswers::run();
    if (heldIn_ == run) return Kept::hold;
    if (failedIn_ == run) return Kept::fails;
    // The first part not held decides; an answer not asked yet settles nothing.
    for (const KeptAnswer* part : *parts_) {
      if (part->heldIn == run) continue;
      if (part->failedIn != run) return Kept::ask;
      failedIn_ = run;
      return Kept::fails;
    }
    heldIn_ = run;
    return Kept::hold;
  }

 private:
  friend struct KeptListGive;
  friend KeptListHold holdKeptList(std::vector<const KeptAnswer*> parts);
  std::uint64_t heldIn_ = 0;
  std::uint64_t failedIn_ = 0;
  // The table's key: the parts.
  const std::vector<const KeptAnswer*>* parts_ = nullptr;
  std::size_t holders_ = 0;
};

}  // namespace Corvane::Trigger
