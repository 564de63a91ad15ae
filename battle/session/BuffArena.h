#pragma once
// The battle's owner of every buff: a buff lives until the battle scene is cleared,
// however it ended, so whatever kept it (a row copy, a listener, the priority record)
// holds a weak handle that reads none once the arena is cleared.
#include <cstddef>
#include <memory>
#include <vector>

class BattleBuff;

class BuffArena {
 public:
  void Adopt(std::shared_ptr<BattleBuff> buff) { buffs_.push_back(std::move(buff)); }
  void Clear() { buffs_.clear(); }
  std::size_t size() const { return buffs_.size(); }

 private:
  std::vector<std::shared_ptr<BattleBuff>> buffs_;
};
