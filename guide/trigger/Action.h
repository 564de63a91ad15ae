#pragma once
// The least of the trigger engine's guide actions: the base with its chained
// action and the table that creates actions by tag.
#include <memory>

#include "guide/trigger/TagFactory.h"

namespace Corvane::Trigger {

class Action {
 public:
  virtual ~Action() = default;
  // The action run after this one, or none.
  std::shared_ptr<Action> next;

  // The base runs the chained action, if any.
  virtual void action() {
    if (next) next->action();
  }
  virtual std::shared_ptr<Action> Clone() const { return std::make_shared<Action>(*this); }
};

using ActionFactory = TagFactory<Action>;

}  // namespace Corvane::Trigger
