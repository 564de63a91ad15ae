#pragma once
// A player command or recorded event, carried out by the battle step at its frame. The
// same object sits in the step's queue and in the battle record; on the wire it is the
// type byte, the time offset, the frame and the body of its class.
#include <cstdint>
#include <memory>

namespace Corvane::Net {
class ByteBuffer;
}

class ReAction {
 public:
  virtual ~ReAction() = default;

  // The action type (1 replay end … 12 blueprint release); set by each class.
  std::uint8_t type = 0;
  // Seconds of battle clock since the record started; kept, not used for playback.
  float timeOffset = 0.0f;
  // The battle frame at which it runs.
  std::int32_t frame = 0;

  // Carries the action out; the base does nothing.
  virtual void replayAction() {}
  // The type byte, timeOffset and frame, then the body.
  virtual void bytesWrite(Corvane::Net::ByteBuffer& buffer) const;
  // timeOffset and frame (the type byte has been read), then the body. False when a read
  // value makes the action unusable (a non-finite point or ray): the bytes are consumed
  // all the same, so reading goes on in step.
  virtual bool bytesRead(Corvane::Net::ByteBuffer& buffer);

  // The action of the type byte read from the buffer, with its fields, or none for a type
  // outside 1 … 12 (nothing more is read) or an unusable action. Throws the buffer's
  // error when the entry is cut short.
  static std::shared_ptr<ReAction> loadReAction(Corvane::Net::ByteBuffer& buffer);
  // A new action of the type with no fields set, or none outside 1 … 12.
  static std::shared_ptr<ReAction> Create(std::uint8_t type);

 protected:
  ReAction() = default;
  explicit ReAction(std::uint8_t actionType) : type(actionType) {}
  // The class's fields after the common head.
  virtual void bodyWrite(Corvane::Net::ByteBuffer&) const {}
  virtual bool bodyRead(Corvane::Net::ByteBuffer&) { return true; }
};
