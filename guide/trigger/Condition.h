#pragma once
// The base of the guide trigger conditions: what a trigger asks, in list order,
// when one of its events fires. Concrete conditions register their kind in the
// condition kind table; the triggers file stores them under their class names.
#include <cstdint>
#include <memory>
#include <string>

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
};

const plat::refl::EnumInfo& reflEnum(Condition::ComparType);

using ConditionFactory = TagFactory<Condition>;

}  // namespace Corvane::Trigger

// Fields holding a Condition hold any registered condition class.
template <>
struct plat::refl::StoredPolymorphic<Corvane::Trigger::Condition> : std::true_type {};
