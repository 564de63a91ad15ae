/*
 * Keeps the listeners of each game event and the state broadcasts rely on. Each event maps to an
 * immutable chain of shared nodes: adding or removing a listener builds a new chain and swaps it
 * into the table, so a broadcast holding the old chain can go on reading it. Since old chains
 * still list removed nodes, a flag on the shared node tells that it is gone. Serial numbers order
 * the nodes by when they were added, and a mark taken from the same counter separates earlier
 * listeners from later ones.
 */
#include "core/Messenger.h"

#include <algorithm>
#include <map>
#include <fmt/format.h>

#include "platform/core/Ref.h"

namespace messenger_detail {

std::string DescribeSignature(const std::type_info& type) { return plat::typeName(type); }

}  // namespace messenger_detail

namespace {

using messenger_detail::Chain;
using messenger_detail::ListenerKey;
using messenger_detail::Node;
using messenger_detail::Signature;

// The chains are const because broadcasts may share them; a change must replace the pointer in
// mEventTable and not edit the chain.
struct State {
  std::map<EGameEvent, std::shared_ptr<const Chain>> mEventTable;
  std::map<EGameEvent, std::vector<ListenerKey>> mEvenRecord;
  std::vector<EGameEvent> mPermanentMessages;
  std::uint64_t nextSerial = 1;
  // The broadcasts running now, innermost last, with the mark each began at.
  std::vector<std::pair<EGameEvent, std::uint64_t>> running;
};

// Never destroyed: subscriptions held by other statics may end after it would.
State& state() {
  static State* s = new State;
  return *s;
}

std::string eventName(EGameEvent event) {
  std::string_view name = EGameEventName(event);
  // An event without a name is shown by its number, so error texts still identify it.
  return name.empty() ? std::to_string(static_cast<int32_t>(event)) : std::string(name);
}

// Drops the event's record of the key; the record disappears when it is empty.
void forgetRecorded(EGameEvent event, const ListenerKey& key) {
  auto& record = state().mEvenRecord;
  auto it = record.find(event);
  if (it == record.end()) return;
  auto& keys = it->second;
  if (auto k = std::find(keys.begin(), keys.end(), key); k != keys.end()) keys.erase(k);
  if (keys.empty()) record.erase(it);
}

// Stores the chain without the node at `index`, or removes the entry when
// nothing is left.
void dropNode(EGameEvent event, const Chain& chain, std::size_t index) {
  // The node is shared with older chains, so the flag is visible there too. Dropping B from A, B,
  // C stores the new chain A, C, while a holder of the old one still sees all three, with B
  // marked.
  chain.nodes[index]->removed = true;
  auto& table = state().mEventTable;
  // An event without listeners has no entry at all, so the next listener added may bring a
  // different signature.
  if (chain.nodes.size() == 1) {
    table.erase(event);
    return;
  }
  auto next = std::make_shared<Chain>();
  next->signature = chain.signature;
  next->nodes.reserve(chain.nodes.size() - 1);
  for (std::size_t i = 0; i < chain.nodes.size(); ++i)
    if (i != index) next->nodes.push_back(chain.nodes[i]);
  table[event] = std::move(next);
}

}  // namespace

Messenger::Handle Messenger::Add(EGameEvent event, std::shared_ptr<Node> node) {
  auto& s = state();
  // Both checks come before any change, so a refused listener leaves the chain, the record and the
  // serial counter as they were.
  auto recorded = s.mEvenRecord.find(event);
  if (recorded != s.mEvenRecord.end() &&
      std::find(recorded->second.begin(), recorded->second.end(), node->key) != recorded->second.end())
    throw ListenerException(fmt::format("Attempting to add replicated listener to type {}", eventName(event)));

  auto entry = s.mEventTable.find(event);
  const Chain* current = entry == s.mEventTable.end() ? nullptr : entry->second.get();
  // The first listener fixes the signature for the event, and later ones must match it for as long
  // as the entry exists.
  if (current && !current->nodes.empty() && current->signature->type != node->signature->type)
    throw ListenerException(fmt::format(
        "Attempting to add listener with inconsistent signature for event type {}. Current listeners have type {} "
        "and listener being added has type {}",
        eventName(event), current->signature->name, node->signature->name));

  auto next = std::make_shared<Chain>();
  next->signature = node->signature;
  // The existing nodes are copied as shared pointers, in order, and the new one goes last. current
  // points into the table's chain, so it must not be used after the entry is replaced below.
  if (current) {
    next->nodes.reserve(current->nodes.size() + 1);
    next->nodes.insert(next->nodes.end(), current->nodes.begin(), current->nodes.end());
  }
  // Serials only grow, so a listener added after a mark was taken has a serial equal to that mark
  // or above it.
  node->serial = s.nextSerial++;
  next->nodes.push_back(node);
  if (recorded == s.mEvenRecord.end()) s.mEvenRecord[event].push_back(node->key);
  s.mEventTable[event] = std::move(next);
  return Handle(event, node);
}

void Messenger::Remove(EGameEvent event, const ListenerKey& key, const Signature& signature) {
  auto& s = state();
  auto entry = s.mEventTable.find(event);
  if (entry == s.mEventTable.end()) return;
  // This copy keeps the chain and its nodes alive while dropNode replaces or erases the table
  // entry.
  std::shared_ptr<const Chain> chain = entry->second;
  if (chain->nodes.empty())
    throw ListenerException(fmt::format(
        "Attempting to remove listener with for event type \"{}\" but current listener is null.", eventName(event)));
  if (chain->signature->type != signature.type)
    throw ListenerException(fmt::format(
        "Attempting to remove listener with inconsistent signature for event type {}. Current listeners have type {} "
        "and listener being removed has type {}",
        eventName(event), chain->signature->name, signature.name));

  forgetRecorded(event, key);
  // Searches from the back, so the most recently added node with this key goes first, and at most
  // one goes per call. For three nodes the indexes are 2, 1, 0; testing before the decrement keeps
  // the unsigned index from wrapping.
  for (std::size_t i = chain->nodes.size(); i-- > 0;) {
    if (chain->nodes[i]->key == key) {
      dropNode(event, *chain, i);
      return;
    }
  }
}

void Messenger::RemoveListener(const Handle& handle) noexcept {
  // The handle does not own the listener. Once the node is gone there is nothing to remove and the
  // call does nothing.
  std::shared_ptr<Node> node = handle.node_.lock();
  if (!node) return;
  // Even when Cleanup already dropped the chain, a broadcast still running
  // over it must not reach this listener again.
  node->removed = true;
  auto& table = state().mEventTable;
  auto entry = table.find(handle.event_);
  if (entry == table.end()) return;
  std::shared_ptr<const Chain> chain = entry->second;
  for (std::size_t i = 0; i < chain->nodes.size(); ++i) {
    // Compares the node itself and not its key. If the same listener was added again after
    // Cleanup, an old handle therefore cannot remove the new subscription. A second call with the
    // same handle finds no match and changes nothing.
    if (chain->nodes[i] == node) {
      forgetRecorded(handle.event_, node->key);
      dropNode(handle.event_, *chain, i);
      return;
    }
  }
}

std::shared_ptr<const Chain> Messenger::ChainForBroadcast(EGameEvent event, const Signature& signature) {
  auto& table = state().mEventTable;
  auto entry = table.find(event);
  // Null means that nobody listens, which is not an error; a signature mismatch is.
  if (entry == table.end()) return nullptr;
  if (entry->second->nodes.empty() || entry->second->signature->type != signature.type)
    throw BroadcastException(fmt::format(
        "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.",
        eventName(event)));
  // The caller shares ownership, so the chain survives a listener that removes itself or calls
  // Cleanup.
  return entry->second;
}

// The mark is the serial the next listener will get. With nextSerial at 5, nodes up to 4 were
// there before the broadcast and one added during it gets 5 or more.
Messenger::Running::Running(EGameEvent event) { state().running.emplace_back(event, state().nextSerial); }

Messenger::Running::~Running() {
  // ResetForTests may have emptied the list while a broadcast was running, and pop_back on an
  // empty vector is undefined.
  if (!state().running.empty()) state().running.pop_back();
}

Messenger::Mark Messenger::CurrentMark() { return state().nextSerial; }

Messenger::Mark Messenger::BroadcastMark(EGameEvent event) {
  const auto& running = state().running;
  // Goes from the innermost broadcast outwards, so a nested broadcast of the same event wins. With
  // X at 4, Y at 6 and X at 9 running, X gives 9 and Y gives 6.
  for (auto it = running.rbegin(); it != running.rend(); ++it) {
    if (it->first == event) return it->second;
  }
  return CurrentMark();
}

void Messenger::Cleanup() {
  auto& s = state();
  auto permanent = [&s](EGameEvent event) {
    return std::find(s.mPermanentMessages.begin(), s.mPermanentMessages.end(), event) != s.mPermanentMessages.end();
  };
  // Only the table lets go of the chains. The nodes are not flagged as removed here, which is why
  // RemoveListener sets the flag before it looks for the chain.
  std::erase_if(s.mEventTable, [&](const auto& entry) { return !permanent(entry.first); });
  // The record goes with the listeners, so a listener recorded before the
  // clean-up can be added again afterwards.
  std::erase_if(s.mEvenRecord, [&](const auto& entry) { return !permanent(entry.first); });
}

// Marking an event twice is harmless, as Cleanup only asks whether it is in the list.
void Messenger::MarkAsPermanent(EGameEvent event) { state().mPermanentMessages.push_back(event); }

std::size_t Messenger::ListenerCount(EGameEvent event) {
  auto& table = state().mEventTable;
  auto entry = table.find(event);
  return entry == table.end() ? 0 : entry->second->nodes.size();
}

bool Messenger::HasEntry(EGameEvent event) { return state().mEventTable.count(event) != 0; }

void Messenger::ResetForTests() {
  // nextSerial is not reset, so serials handed out before and after a reset never coincide.
  auto& s = state();
  s.mEventTable.clear();
  s.mEvenRecord.clear();
  s.mPermanentMessages.clear();
  s.running.clear();
}
