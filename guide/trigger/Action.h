#pragma once
// The least of the trigger engine's guide actions: the base with its chained
// action and the table that creates actions by tag.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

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

// Creates actions by their tag; the features register their kinds.
class ActionFactory {
 public:
  using Maker = std::function<std::shared_ptr<Action>()>;
  static void Register(std::int32_t tag, Maker maker) { makers()[tag] = std::move(maker); }
  // Null for a tag no feature registered.
  static std::shared_ptr<Action> Create(std::int32_t tag) {
    const auto it = makers().find(tag);
    return it == makers().end() || !it->second ? nullptr : it->second();
  }

 private:
  static std::map<std::int32_t, Maker>& makers() {
    static std::map<std::int32_t, Maker> table;
    return table;
  }
};

}  // namespace Corvane::Trigger
