/*
 * Counts holders in two tables, one from key text to a shared answer, one from an ordered list of
 * answers to a shared KeptList. The first hold makes an entry and the last erases it. Holders keep
 * bare pointers to entries and keys, which stay put in both map types while other entries come and
 * go.
 */
#include "guide/trigger/KeptAnswer.h"

#include <map>
#include <unordered_map>
#include <utility>

namespace Corvane::Trigger {

namespace {

struct KeyedAnswer {
  KeptAnswer answer;
  std::size_t holders = 0;
};

// Never destroyed: conditions may let go of their holds at exit.
std::unordered_map<std::string, KeyedAnswer>& keyed() {
  static auto* table = new std::unordered_map<std::string, KeyedAnswer>;
  return *table;
}

// Never destroyed, as the answers' table.
std::map<std::vector<const KeptAnswer*>, KeptList>& lists() {
  static auto* table = new std::map<std::vector<const KeptAnswer*>, KeptList>;
  return *table;
}

}  // namespace

KeptListHold holdKeptList(std::vector<const KeptAnswer*> parts) {
  auto [it, added] = lists().try_emplace(std::move(parts));
  it->second.parts_ = &it->first;
  ++it->second.holders_;
  return KeptListHold(&it->second);
}

void KeptListGive::operator()(KeptList* list) const {
  if (--list->holders_ > 0) return;
  auto& table = lists();
  table.erase(table.find(*list->parts_));
}

std::size_t KeptAnswers::keys() { return keyed().size(); }

void KeptAnswerHold::take(const std::string& key) {
  if (holds_ > 0) {
    ++holds_;
    return;
  }
  if (key.empty()) return;
  auto [it, added] = keyed().try_emplace(key);
  ++it->second.holders;
  answer_ = &it->second.answer;
  key_ = &it->first;
  holds_ = 1;
}

void KeptAnswerHold::give() {
  if (holds_ == 0) return;
  if (--holds_ == 0) drop();
}

void KeptAnswerHold::drop() {
  if (!key_) return;
  // key_ points into the entry that may be erased here, so the lookup comes first and the reset
  // last.
  auto& table = keyed();
  const auto it = table.find(*key_);
  if (it != table.end() && --it->second.holders == 0) table.erase(it);
  answer_ = &KeptAnswers::none();
  key_ = nullptr;
  holds_ = 0;
}

}  // namespace Corvane::Trigger
