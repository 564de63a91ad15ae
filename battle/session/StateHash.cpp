#include "battle/session/StateHash.h"

#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"
#include "battle/units/FightBehavior.h"
#include "core/RandomNew.h"
#include "platform/core/Behaviour.h"
#include "platform/sim/BattleRandom.h"

namespace {

// A text as 64 bits (FNV-1a), for names that have no number.
std::uint64_t textBits(std::string_view text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

plat::sim::StateHash BattleStateHash::Of(bool keepEntries) {
  plat::sim::StateHash hash(keepEntries);
  hash.Add("frame", BattleSceneBehaviour::battleFrame);
  hash.Add("RandomNew", RandomNew::state());
  hash.Add("RandomNew draws", std::uint64_t(RandomNew::drawCount()));
  const plat::Random::State& engine = plat::sim::EngineRandom().state();
  for (std::uint32_t word : {engine.s0, engine.s1, engine.s2, engine.s3}) hash.Add("engine random", std::uint64_t(word));

  const auto& entries = BattleSceneBehaviour::fightInfo();
  // Targets are named by their entry number, which both runs share.
  std::unordered_map<const plat::Behaviour*, int> numbers;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (const plat::Behaviour* owner = entries[i].owner.get()) numbers.emplace(owner, int(i));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const plat::Behaviour* owner = entries[i].tick ? entries[i].owner.get() : nullptr;
    if (!owner || owner->destroying()) continue;
    hash.Add("entry", int(i));
    const auto* unit = dynamic_cast<const FightBehavior*>(owner);
    hash.Add("kind", unit ? int(unit->m_FightBehaviorType) : kNotAUnit);
    hash.Add("side", unit ? int(unit->battleCamp()) : 0);
    hash.Add("position", owner->transform().position());
    hash.Add("rotation", owner->transform().rotation());
    if (!unit) continue;
    const Fightable* record = unit->GetFightable();
    hash.Add("life", record ? record->CurrentLife() : 0.0f);
    if (const auto* armed = dynamic_cast<const ArmerBehavior*>(unit)) {
      auto target = numbers.find(armed->target());
      hash.Add("target", target == numbers.end() ? -1 : target->second);
      const AIState* state = armed->mAIState.get();
      hash.Add("ai state", state ? textBits(typeid(*state).name()) : std::uint64_t{0});
    }
    if (unit->mBuffMgr) unit->mBuffMgr->HashInto(hash);
  }
  return hash;
}
