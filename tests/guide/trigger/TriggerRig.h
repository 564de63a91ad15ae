#pragma once
// Test kinds for the trigger engine's tests: an event heard on the bus, a
// condition answering a stored flag and actions that record or throw.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "guide/trigger/Trigger.h"

namespace trigger_tests {

// Fires at each E_TapToContinue.
class Heard : public Corvane::Trigger::Event {
 public:
  static constexpr std::int32_t kKind = 9001;
  void init() override { Messenger::AddListener(EGameEvent::E_TapToContinue, this, &Heard::heard); }
  void Release() override { Messenger::RemoveListener(EGameEvent::E_TapToContinue, this, &Heard::heard); }
  static const plat::refl::Fields<Heard>& fields() {
    static const auto f = plat::refl::Fields<Heard>("TestHeard").base<Corvane::Trigger::Event>();
    return f;
  }

 protected:
  std::shared_ptr<Corvane::Trigger::Event> copy() const override { return std::make_shared<Heard>(*this); }

 private:
  void heard() { callEvent(); }
};

inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

// Answers `answer` and notes that it was asked.
class Flag : public Corvane::Trigger::Condition {
 public:
  static constexpr std::int32_t kKind = 9001;
  bool answer = true;
  bool checkCondition() override {
    journal().push_back(std::string("asked ") + (answer ? "yes" : "no"));
    return answer;
  }
  std::shared_ptr<Corvane::Trigger::Condition> Clone() const override { return std::make_shared<Flag>(*this); }
  static const plat::refl::Fields<Flag>& fields() {
    static const auto f = plat::refl::Fields<Flag>("TestFlag").base<Corvane::Trigger::Condition>().field("answer", &Flag::answer);
    return f;
  }
};

// Notes its text, runs an optional deed, then its chained action; throws when `text` is "throw".
class Note : public Corvane::Trigger::Action {
 public:
  static constexpr std::int32_t kKind = 9001;
  std::string text;
  static inline std::function<void(const std::string&)> deed;
  void action() override {
    if (text == "throw") throw std::runtime_error("a failing action");
    journal().push_back("ran " + text);
    if (deed) deed(text);
    Action::action();
  }
  static const plat::refl::Fields<Note>& fields() {
    static const auto f = plat::refl::Fields<Note>("TestNote").base<Corvane::Trigger::Action>().field("text", &Note::text);
    return f;
  }

 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override { return std::make_shared<Note>(*this); }
};

inline void registerTestKinds() {
  Corvane::Trigger::EventFactory::Register<Heard>(Heard::kKind);
  Corvane::Trigger::ConditionFactory::Register<Flag>(Flag::kKind);
  Corvane::Trigger::ActionFactory::Register<Note>(Note::kKind);
}

inline std::shared_ptr<Note> note(std::string text, std::shared_ptr<Corvane::Trigger::Action> chained = nullptr) {
  auto n = std::make_shared<Note>();
  n->text = std::move(text);
  n->callBackAction = std::move(chained);
  return n;
}

inline std::shared_ptr<Flag> flag(bool answer) {
  auto f = std::make_shared<Flag>();
  f->answer = answer;
  return f;
}

// A trigger of mission `sid` with `events` heard events.
inline std::shared_ptr<Corvane::Trigger::Trigger> trigger(std::int32_t id, std::int32_t sid, int events) {
  auto t = std::make_shared<Corvane::Trigger::Trigger>();
  t->id = id;
  t->sid = sid;
  t->nodeName = "node" + std::to_string(id);
  for (int i = 0; i < events; ++i) t->events.push_back(std::make_shared<Heard>());
  return t;
}

}  // namespace trigger_tests
