#pragma once
// AI states for the armed-unit tests: each writes its entry, steps and exit to a journal,
// and a no-target rule that hands out new "idle" states and records what it was asked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/AIState.h"

namespace testing_support {

struct Journal {
  std::vector<std::string> calls;
};

class TestState : public AIState {
 public:
  TestState(std::string name, Journal& journal) : name_(std::move(name)), journal_(&journal) {}

  // What a step returns; staying without one.
  std::function<std::shared_ptr<AIState>()> next;
  std::function<void()> onEnter;

  void OnEnter() override {
    journal_->calls.push_back(name_ + " enter");
    if (onEnter) onEnter();
  }
  std::shared_ptr<AIState> OnStep() override {
    journal_->calls.push_back(name_ + " step");
    return next ? next() : nullptr;
  }
  void OnExit() override { journal_->calls.push_back(name_ + " exit"); }

 private:
  std::string name_;
  Journal* journal_;
};

// Installed while alive; asked as "attacker|defender <AI type> stay|move".
struct NoTargetRule {
  explicit NoTargetRule(Journal& journal) {
    AIState::noTargetProvider = [this, &journal](bool attacker, std::int32_t aitype, bool stay) {
      asked.push_back(std::string(attacker ? "attacker " : "defender ") + std::to_string(aitype) +
                      (stay ? " stay" : " move"));
      return std::make_shared<TestState>("idle", journal);
    };
  }
  ~NoTargetRule() { AIState::noTargetProvider = nullptr; }
  NoTargetRule(const NoTargetRule&) = delete;
  NoTargetRule& operator=(const NoTargetRule&) = delete;
  std::vector<std::string> asked;
};

}  // namespace testing_support
