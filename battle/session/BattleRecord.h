#pragma once
// The record of a battle being written: the actions carried out, in order, for replays.
#include <memory>
#include <vector>

#include "battle/session/ReAction.h"

class BattleRecord {
 public:
  std::vector<std::shared_ptr<ReAction>> actions;

  void addReAction(std::shared_ptr<ReAction> action) {
    if (action) actions.push_back(std::move(action));
  }
};
