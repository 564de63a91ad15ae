#pragma once
// The record of a battle: the actions carried out, in the order they were added, each
// with its frame, for replays; and the computer side's actions of a recorded EVP battle.
// Records arrive from outside (uploads read back, chat replays): reading caps the count,
// allocates nothing ahead from it, and ends the record at an unknown or cut-short entry.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>

#include "battle/session/ReAction.h"

namespace Corvane::Net {
class ByteBuffer;
}

class BattleRecord {
 public:
  // The most actions one list is read with.
  static constexpr std::int32_t kMaxActions = 100000;

  // Set by the ready panel to save the computer side under evpName; cleared after 3004/3.
  static inline bool recordComputerAction = false;
  static inline std::string evpName;

  std::deque<std::shared_ptr<ReAction>> actions;
  std::deque<std::shared_ptr<ReAction>> computerActions;

  // Stamps the action (time offset from the driver's recordStartTime, the battle clock at
  // the battle's start; frame battleFrame + 1) and appends it;
  // with recordComputerAction, fleet jumps and blueprint releases go to computerActions too.
  void addReAction(std::shared_ptr<ReAction> action);
  void AddComputerAction(std::shared_ptr<ReAction> action);
  // The action is one of this battle's own commands copied into computerActions for saving
  // (it runs from the command queue, never from the computer list).
  bool IsCopiedCommand(const ReAction& action) const { return copied_.contains(&action); }

  // int32 count, then each action in queue order; the queue is kept.
  void bytesWrite(Corvane::Net::ByteBuffer& buffer) const;
  static std::shared_ptr<BattleRecord> bytesRead(Corvane::Net::ByteBuffer& buffer);
  void BytesWriteComputerAction(Corvane::Net::ByteBuffer& buffer) const;
  // Appends to computerActions.
  void BytesReadComputerAction(Corvane::Net::ByteBuffer& buffer);

  // Reads a count and its entries into the list: a negative count reads none, a count over
  // kMaxActions reads kMaxActions; an unknown type or a cut-short entry ends the list, an
  // unusable action is skipped; each logged. How many entries were read.
  static std::int32_t ReadActions(Corvane::Net::ByteBuffer& buffer, std::deque<std::shared_ptr<ReAction>>& into);
  static void WriteActions(Corvane::Net::ByteBuffer& buffer, const std::deque<std::shared_ptr<ReAction>>& from);

 private:
  // The copies addReAction put into computerActions (held there, so the addresses stay).
  std::unordered_set<const ReAction*> copied_;
};
