/*
 * Records the actions of a battle and converts the lists to and from bytes. Live commands enter
 * through addReAction, which stamps them with the step that will run them; BattleSceneBehaviour
 * later takes them from the same lists by frame. Both lists share one byte form, written by
 * WriteActions and read by ReadActions, which keeps what it could read when the data turns bad.
 */
#include "battle/session/BattleRecord.h"

#include <string>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"

void BattleRecord::addReAction(std::shared_ptr<ReAction> action) {
  if (!action) return;
  action->timeOffset = BattleSceneBehaviour::clock().time() - BattleSceneBehaviour::recordStartTime;
  action->frame = BattleSceneBehaviour::battleFrame + 1;
  const bool mirrored = action->type == FleetJumpReAction::kType || action->type == ReleaseBlueMapAction::kType;
  if (recordComputerAction && mirrored) {
    // The same object sits in both lists, so its address is enough to recognise it as a copy. The
    // pointer in computerActions keeps it alive, and the address cannot be reused while it is
    // there.
    copied_.insert(action.get());
    computerActions.push_back(action);
  }
  actions.push_back(std::move(action));
}

void BattleRecord::AddComputerAction(std::shared_ptr<ReAction> action) {
  if (action) computerActions.push_back(std::move(action));
}

void BattleRecord::WriteActions(Corvane::Net::ByteBuffer& buffer, const std::deque<std::shared_ptr<ReAction>>& from) {
  buffer.writeInt(std::int32_t(from.size()));
  // Entries must not be null. The add methods refuse null and ReadActions does not append it, so
  // code that fills the lists directly has to keep to this.
  for (const auto& action : from) action->bytesWrite(buffer);
}

std::int32_t BattleRecord::ReadActions(Corvane::Net::ByteBuffer& buffer, std::deque<std::shared_ptr<ReAction>>& into) {
  std::int32_t count = buffer.readInt();
  if (count < 0) {
    plat::log::warning("battle record: negative action count " + std::to_string(count) + " read as none");
    count = 0;
  } else if (count > kMaxActions) {
    plat::log::warning("battle record: " + std::to_string(count) + " actions cut to " + std::to_string(kMaxActions));
    count = kMaxActions;
  }
  std::int32_t read = 0;
  // The result counts entries passed, not actions kept. With a count of 5, an unknown type at
  // entry 2 returns 2 with two actions; a non-finite point there returns 5 with four.
  for (; read < count; ++read) {
    const std::int32_t at = buffer.position();
    std::uint8_t type = 0;
    std::shared_ptr<ReAction> action;
    try {
      type = buffer.readByte_();
      // The size of an entry follows from its type, so after an unknown type the start of the next
      // entry cannot be found and reading has to stop.
      action = ReAction::Create(type);
      if (!action) {
        plat::log::warning("battle record: unknown action type " + std::to_string(type) + " at entry " +
                           std::to_string(read) + " ends the record");
        break;
      }
      if (!action->bytesRead(buffer)) {
        plat::log::warning("battle record: action of type " + std::to_string(type) + " at entry " +
                           std::to_string(read) + " has a non-finite point and is dropped");
        // Going on with the next entry relies on bytesRead having consumed this one completely,
        // even though it returned false.
        continue;
      }
    } catch (const Corvane::Net::ByteBufferError&) {
      plat::log::warning("battle record: entry " + std::to_string(read) + " at byte " + std::to_string(at) +
                         " is cut short and ends the record");
      break;
    }
    into.push_back(std::move(action));
  }
  return read;
}

void BattleRecord::bytesWrite(Corvane::Net::ByteBuffer& buffer) const { WriteActions(buffer, actions); }

std::shared_ptr<BattleRecord> BattleRecord::bytesRead(Corvane::Net::ByteBuffer& buffer) {
  // The result is never null: unreadable data gives a shorter or empty record, and computerActions
  // stays empty.
  auto record = std::make_shared<BattleRecord>();
  ReadActions(buffer, record->actions);
  return record;
}

void BattleRecord::BytesWriteComputerAction(Corvane::Net::ByteBuffer& buffer) const {
  WriteActions(buffer, computerActions);
}

void BattleRecord::BytesReadComputerAction(Corvane::Net::ByteBuffer& buffer) { ReadActions(buffer, computerActions); }
