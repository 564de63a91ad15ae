#pragma once
// What the buff_demo scenarios print per battle step: every unit of both side lists (in
// list order) with its position, life and buffs, then the battle generator's state and draws.
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "battle/buffs/BattleBuffMgr.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/FightBehavior.h"
#include "core/RandomNew.h"

namespace buff_demo {

// Every buff of the unit's two sets and self attributes, in walk order.
template <class F>
void EachBuff(const FightBehavior& unit, F&& visit) {
  for (const auto* set : {&unit.mBuffMgr->mBuffs, &unit.mBuffMgr->guardBuffs}) {
    for (const auto& entry : *set) {
      for (const auto& buff : *entry.list) visit(*buff);
    }
  }
  for (const auto& buff : unit.mSelfAttrib) visit(*buff);
}

inline std::string UnitLine(const FightBehavior& unit) {
  const plat::Vector3 at = unit.transform().position();
  std::string line = fmt::format("  {} at ({:.3f}, {:.3f}, {:.3f}) life {:.2f}", unit.gameObject().name(), at.x, at.y,
                                 at.z, unit.record ? unit.record->CurrentLife() : 0.0f);
  EachBuff(unit, [&](const BattleBuff& buff) {
    line += fmt::format(" {}{}", buff.className(), buff.IsActive() ? "" : "(off)");
  });
  return line;
}

// The step's block: a header, both sides and the generator.
inline void PrintStep(long step) {
  std::string text = fmt::format("step {} frame {}\n", step, BattleSceneBehaviour::battleFrame);
  for (const auto* side : {&BattleSceneBehaviour::Attackers, &BattleSceneBehaviour::Defenders}) {
    for (const auto& unit : *side) {
      if (unit) text += UnitLine(*unit) + "\n";
    }
  }
  text += fmt::format("  RandomNew state {} draws {}\n", RandomNew::state(), RandomNew::drawCount());
  std::fputs(text.c_str(), stdout);
}

}  // namespace buff_demo
