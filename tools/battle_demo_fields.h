#pragma once
// Names the field of a replay body (reply 1601 after its reply id) that a read failed at:
// the fixed head by its offset, the two sides and the record by walking a copy of the body
// with the side records' own readers, as the client's reader reads it. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"

namespace battle_tools {

class ReplayBodyFields {
 public:
  // The fields of the body from the buffer's position on.
  explicit ReplayBodyFields(const Corvane::Net::ByteBuffer& buffer);

  // The field being read at the offset ("a 32-bit seed", "the attacker's formations", ...).
  std::string expectedAt(std::int32_t offset) const;

 private:
  struct Mark {
    std::int32_t offset = 0;
    std::string field;
  };
  // Marks the fields of one side block (kind 1 a fleet, else a station) from the walk's position.
  void walkSide(std::int8_t kind);
  void mark(std::string field);
  void sideEnded();
  std::string side() const;

  Corvane::Net::ByteBuffer walk_;
  std::vector<Mark> marks_;
  // Sides begun so far (0 before the attacker's block).
  int sides_ = 0;
};

}  // namespace battle_tools
