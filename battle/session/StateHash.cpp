#include "battle/session/StateHash.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <typeinfo>
#include <functional>
#include <vector>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ArmerBehavior.h"
#include "battle/units/FightBehavior.h"
#include "core/RandomNew.h"
#include "platform/core/Behaviour.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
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

// textBits of a class's name, kept per class: every armed unit's state is named each step.
// Matched by address, with no name comparison; a second record of one class (one per
// shared library, say) holds the same bits.
std::uint64_t classBits(const std::type_info& type) {
  static std::vector<std::pair<const std::type_info*, std::uint64_t>> known;
  for (const auto& [kind, bits] : known) {
    if (kind == &type) return bits;
  }
  return known.emplace_back(&type, textBits(type.name())).second;
}

struct HashedEntry {
  const plat::Behaviour* owner = nullptr;
  const FightBehavior* unit = nullptr;
  const ArmerBehavior* armed = nullptr;
  int number = 0;
  // Its place in the tick list.
  std::size_t place = 0;
};

bool ownerBefore(const HashedEntry& a, const HashedEntry& b) { return std::less<>()(a.owner, b.owner); }

// The entry of that owner, or none (none for no owner either).
const HashedEntry* findEntry(const std::vector<HashedEntry>& sorted, const plat::Behaviour* owner) {
  if (!owner) return nullptr;
  auto it = std::lower_bound(sorted.begin(), sorted.end(), HashedEntry{owner}, ownerBefore);
  return it != sorted.end() && it->owner == owner ? &*it : nullptr;
}

}  // namespace

plat::sim::StateHash BattleStateHash::Of(bool keepEntries) {
  plat::sim::StateHash hash(keepEntries);
  hash.Add("frame", BattleSceneBehaviour::battleFrame);
  hash.Add("RandomNew", RandomNew::state());
  hash.Add("RandomNew draws", std::uint64_t(RandomNew::drawCount()));
  // Only the battle's own generator: the visual one counts what the screens drew.
  if (const plat::sim::BattleRandom* battle = plat::sim::RunningBattleRandom()) {
    const plat::Random::State& engine = battle->state();
    for (std::uint32_t word : {engine.s0, engine.s1, engine.s2, engine.s3}) hash.Add("engine random", std::uint64_t(word));
  } else {
    if (!std::exchange(refusedOnce_, true)) plat::log::error("battle state hash: no battle generator is installed");
    hash.Add("no battle generator", kNoBattleGenerator);
  }

  const auto& entries = BattleSceneBehaviour::fightInfo();
  // Entries and targets are named by their registration number counted from the battle's
  // own first (a unit's collider, which the battle numbers afresh as it starts, after
  // whatever else the world held then), else by their place in the list; both runs share
  // either. An owner listed twice keeps the number of its first place.
  const std::uint32_t base = BattleSceneBehaviour::RegistrationBase();
  std::vector<HashedEntry> numbers;
  numbers.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const plat::Behaviour* owner = entries[i].owner.get();
    if (!owner) continue;
    int number = int(i);
    // The tick list found the owner's unit and armed unit as it was added.
    const FightBehavior* unit = entries[i].unit;
    if (unit) {
      if (const plat::phys::Collider* collider = unit->m_colider.get(); collider && collider->registration() > base) {
        number = int(collider->registration() - base);
      }
    }
    numbers.push_back({owner, unit, entries[i].armed, number, i});
  }
  // Looked up by owner: sorted by address, the first place of each owner kept. Each place
  // learns its owner's record as the copies are dropped, so only targets are searched.
  std::stable_sort(numbers.begin(), numbers.end(), ownerBefore);
  std::vector<std::size_t> recordOf(entries.size(), 0);
  std::size_t kept = 0;
  for (std::size_t n = 0; n < numbers.size(); ++n) {
    if (n > 0 && numbers[n].owner == numbers[kept - 1].owner) {
      recordOf[numbers[n].place] = kept - 1;
      continue;
    }
    recordOf[numbers[n].place] = kept;
    numbers[kept++] = numbers[n];
  }
  numbers.resize(kept);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const plat::Behaviour* owner = entries[i].tick ? entries[i].owner.get() : nullptr;
    if (!owner || owner->destroying()) continue;
    const HashedEntry* numbered = &numbers[recordOf[i]];
    hash.Add("entry", numbered->number);
    const FightBehavior* unit = numbered->unit;
    hash.Add("kind", unit ? int(unit->m_FightBehaviorType) : kNotAUnit);
    hash.Add("side", unit ? int(unit->battleCamp()) : 0);
    hash.Add("position", owner->transform().position());
    hash.Add("rotation", owner->transform().rotation());
    if (!unit) continue;
    const Fightable* record = unit->GetFightable();
    hash.Add("life", record ? record->CurrentLife() : 0.0f);
    hash.Add("full life", record ? record->life : 0.0f);
    if (const ArmerBehavior* armed = numbered->armed) {
      const HashedEntry* target = findEntry(numbers, armed->target());
      hash.Add("target", target ? target->number : -1);
      const AIState* state = armed->mAIState.get();
      hash.Add("ai state", state ? classBits(typeid(*state)) : std::uint64_t{0});
    }
    if (unit->mBuffMgr) unit->mBuffMgr->HashInto(hash);
  }
  return hash;
}

const plat::sim::StepLog& BattleStepHashes::log() {
  Flush();
  return log_;
}

void BattleStepHashes::Restart() {
  BattleStateHash::refusedOnce_ = false;
  due_ = false;
  log_ = plat::sim::StepLog();
}

void BattleStepHashes::Due(std::int32_t frame) {
  if (!enabled_) return;
  Flush();
  due_ = true;
  dueFrame_ = frame;
}

void BattleStepHashes::Flush() {
  if (!std::exchange(due_, false)) return;
  log_.Record(dueFrame_, BattleStateHash::Of(keepEntries_));
}

std::string BattleStepHashes::Desync(const plat::sim::StepLog& live, const plat::sim::StepLog& replay) {
  const auto& a = live.steps();
  const auto& b = replay.steps();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i >= b.size()) return fmt::format("first differing step {}: the replay ended", a[i].step);
    const auto& x = a[i];
    const auto& y = b[i];
    if (x.step == y.step && x.hash == y.hash) continue;
    if (x.step != y.step) return fmt::format("first differing step {}: replay step {}", x.step, y.step);
    for (std::size_t v = 0; v < std::min(x.entries.size(), y.entries.size()); ++v) {
      if (x.entries[v].label != y.entries[v].label || x.entries[v].bits != y.entries[v].bits) {
        return fmt::format("first differing step {}: \"{}\" {:#x} against \"{}\" {:#x}", x.step, x.entries[v].label,
                           x.entries[v].bits, y.entries[v].label, y.entries[v].bits);
      }
    }
    return fmt::format("first differing step {}: hash {:#x} against {:#x}", x.step, x.hash, y.hash);
  }
  return {};
}
