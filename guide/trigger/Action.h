#pragma once
// The base of the guide trigger actions: what a trigger does, in list order,
// once its conditions hold. An action may chain another (callBackAction) and
// decides itself whether that runs at once, later or never. Concrete actions
// register their kind in the action kind table.
#include <cstdint>
#include <memory>
#include <string>

#include "guide/trigger/Kinds.h"
#include "guide/trigger/TagFactory.h"
#include "platform/refl/Derived.h"

namespace Corvane::Trigger {

class Action {
 public:
  virtual ~Action() = default;

  // An editor flag; not stored.
  bool inEdit = false;
  // An editor note, stored and never read.
  std::string comment;
  // The chained action's kind as the editing tool wrote it; never read.
  Actions callBackActionTag = Actions::None;
  // The action run after this one, or none.
  std::shared_ptr<Action> callBackAction;

  // The base runs the chained action, if any.
  virtual void action() {
    if (callBackAction) callBackAction->action();
  }
  // A field-by-field copy whose chain is copied whole.
  std::shared_ptr<Action> Clone() const {
    std::shared_ptr<Action> copied = copy();
    if (copied->callBackAction) copied->callBackAction = copied->callBackAction->Clone();
    return copied;
  }

  // A fresh action of the kind's class with its defaults; none for a kind without one.
  static std::shared_ptr<Action> loadAction(Actions kind);

  static const plat::refl::Fields<Action>& fields();

 protected:
  // A field-by-field copy of the class as it is (the chain shared).
  virtual std::shared_ptr<Action> copy() const { return std::make_shared<Action>(*this); }
};

using ActionFactory = TagFactory<Action>;

}  // namespace Corvane::Trigger

// Fields holding a Action hold any registered action class.
template <>
struct plat::refl::StoredPolymorphic<Corvane::Trigger::Action> : std::true_type {};
