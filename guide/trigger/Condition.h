#pragma once
// The base of the guide trigger conditions: what a trigger asks, in list order,
// when one of its events fires. Concrete conditions register their kind in the
// condition kind table; the triggers file stores them under their class names.
#include <cstdint>
#include <memory>
#include <string>

#include "guide/trigger/KeptAnswer.h"
#include "guide/trigger/Kinds.h"
#include "guide/trigger/TagFactory.h"
#include "platform/refl/Derived.h"

namespace Corvane::Trigger {

class Condition {
 public:
  enum class ComparType : std::int32_t { less = 0, equal = 1, greater = 2 };

  virtual ~Condition() = default;

  // An editor flag, stored and never read.
  bool inEdit = false;

  // The base holds always. A condition only reads: a firing asks it without holding
  // its trigger, so it must not remove triggers or raise events.
  virtual bool checkCondition() { return true; }
  virtual std::string ToString() const { return "Condition"; }
  // A field-by-field copy of the class as it is.
  virtual std::shared_ptr<Condition> Clone() const { return std::make_shared<Condition>(*this); }
  // The key under which equal conditions share one answer per run of walks
  // (KeptAnswer.h); empty, the default, for a condition that never shares. Only a
  // pure class (its answer from its fields and the state it reads alone, asking writes
  // nothing, independent of its trigger, time and chance) answers one, by keyOf.
  virtual std::string sharingKey() const { return {}; }

  // Asked inside a walk: the answer kept in this run for equal conditions, else its
  // own, kept. An impure condition's ask ends the run (it may have written what
  // others read).
  [[gnu::always_inline]] bool answerInWalk() {
    KeptAnswer& kept = kept_.answer();
    const std::uint64_t run = KeptAnswers::run();
    if (kept.heldIn == run) return true;
    if (kept.failedIn == run) return false;
    if (&kept == &KeptAnswers::none()) {
      struct RunEnds {
        ~RunEnds() { KeptAnswers::drop(); }
      } ends;
      return checkCondition();
    }
    const bool answer = checkCondition();
    (answer ? kept.heldIn : kept.failedIn) = run;
    return answer;
  }
  // The answer kept for this condition and its equals (KeptAnswers::none() for one
  // that never shares).
  const KeptAnswer& keptAnswer() const { return kept_.answer(); }
  // Called as its trigger goes live and is released: equal pure conditions are keyed
  // while a live trigger holds them (a condition held twice is keyed once).
  void holdKey() { kept_.take(kept_.held() ? std::string() : sharingKey()); }
  void giveKey() { kept_.give(); }

  // A fresh condition of the kind's class with its defaults; none for a kind without one.
  static std::shared_ptr<Condition> loadCondition(Conditions kind);

  // actual against expected by `type`; any other stored value compares for equality.
  template <class A, class B>
  static bool Compare(ComparType type, A actual, B expected) {
    switch (type) {
      case ComparType::less: return actual < expected;
      case ComparType::greater: return actual > expected;
      default: return actual == expected;
    }
  }

  static const plat::refl::Fields<Condition>& fields();

 protected:
  // The sharing key of `self`: its class and every stored field's value; empty when
  // a field is of a kind that has no key (lists, objects, pointers).
  template <class D>
  static std::string keyOf(const D& self) {
    return fieldsKey(D::fields(), &self);
  }

 private:
  static std::string fieldsKey(const plat::refl::ClassInfo& info, const void* owner);

  KeptAnswerHold kept_;
};

const plat::refl::EnumInfo& reflEnum(Condition::ComparType);

using ConditionFactory = TagFactory<Condition>;

}  // namespace Corvane::Trigger

// Fields holding a Condition hold any registered condition class.
template <>
struct plat::refl::StoredPolymorphic<Corvane::Trigger::Condition> : std::true_type {};
