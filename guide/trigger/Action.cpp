/*
 * Creates an action from its kind number through the factory table, and lists the base fields that
 * are common to the action classes.
 */
#include "guide/trigger/Action.h"

namespace Corvane::Trigger {

std::shared_ptr<Action> Action::loadAction(Actions kind) { return ActionFactory::Create(static_cast<std::int32_t>(kind)); }

const plat::refl::Fields<Action>& Action::fields() {
  // Built on the first call and kept, so later calls return the same list.
  static const auto f = plat::refl::Fields<Action>("Corvane.Trigger.Action")
                            .field("comment", &Action::comment)
                            .field("callBackActionTag", &Action::callBackActionTag)
                            .field("callBackAction", &Action::callBackAction);
  return f;
}

}  // namespace Corvane::Trigger
