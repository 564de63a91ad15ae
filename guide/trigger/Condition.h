#pragma once
// The least of the trigger engine's guide conditions: the base a trigger asks
// whether it may fire, and the table that creates conditions by tag.
#include <memory>
#include <string>

#include "guide/trigger/TagFactory.h"

namespace Corvane::Trigger {

class Condition {
 public:
  virtual ~Condition() = default;
  // The base holds always.
  virtual bool checkCondition() { return true; }
  virtual std::string ToString() const { return "Condition"; }
  virtual std::shared_ptr<Condition> Clone() const { return std::make_shared<Condition>(*this); }
};

using ConditionFactory = TagFactory<Condition>;

}  // namespace Corvane::Trigger
