#pragma once
// The scene components of the trigger engine. Neither has behaviour of its own:
// TriggerBehaviour holds one trigger (a copy of the object clones it, so two objects
// never share one trigger's live state); TriggerCollections names the triggers file.
#include <memory>
#include <string_view>

#include "guide/trigger/Trigger.h"
#include "platform/core/Behaviour.h"

namespace Corvane::Trigger {

class TriggerBehaviour : public plat::Behaviour {
 public:
  TriggerBehaviour() = default;
  TriggerBehaviour(const TriggerBehaviour& other)
      : plat::Behaviour(other), trigger(other.trigger ? other.trigger->Clone() : nullptr) {}

  std::shared_ptr<Trigger> trigger = std::make_shared<Trigger>();
};

class TriggerCollections : public plat::Behaviour {
 public:
  static constexpr std::string_view fileName = "triggers";
};

}  // namespace Corvane::Trigger
