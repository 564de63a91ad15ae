#pragma once
// A buff's handlers on a weapon's notifications, called only while the buff lives: a hook
// list entry owned by the buff (removed at its end), or a chained function that runs what
// it ran before, then the handler.
#include <functional>
#include <memory>

#include "battle/buffs/BattleBuff.h"
#include "battle/units/HookList.h"

template <class Buff>
void HookBuffOn(HookList<void()>& list, Buff& buff, void (Buff::*handler)()) {
  std::weak_ptr<BattleBuff> self = buff.weak_from_this();
  list.Add(&buff, [self, handler] {
    if (auto live = self.lock()) (static_cast<Buff*>(live.get())->*handler)();
  });
}

template <class Buff>
void ChainBuffOn(std::function<void()>& slot, Buff& buff, void (Buff::*handler)()) {
  std::function<void()> before = slot;
  std::weak_ptr<BattleBuff> self = buff.weak_from_this();
  slot = [before, self, handler] {
    if (before) before();
    if (auto live = self.lock()) (static_cast<Buff*>(live.get())->*handler)();
  };
}
