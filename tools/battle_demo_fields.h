#pragma once
// Names the field of a replay body (reply 1601 after its reply id) that a read failed at:
// the fixed head by its offset, the two sides and the record by watching the session's own
// side readers (their hooks are wrapped while the watch lives, and given back after), so
// the body is read once, by the client's reader. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/session/BattleSides.h"

namespace Corvane::Net {
class ByteBuffer;
}

namespace battle_tools {

class ReplayBodyFields {
 public:
  // Watches the reading of that buffer.
  explicit ReplayBodyFields(const Corvane::Net::ByteBuffer& buffer);
  ~ReplayBodyFields();
  ReplayBodyFields(const ReplayBodyFields&) = delete;
  ReplayBodyFields& operator=(const ReplayBodyFields&) = delete;

  // The field being read at the offset ("a 32-bit seed", "the attacker's formations", ...).
  std::string expectedAt(std::int32_t offset) const;
  // The side being read ended early (its station row is unknown; nothing more of it is read).
  void sideCutShort();

 private:
  struct Mark {
    std::int32_t offset = 0;
    std::string field;
  };
  void mark(std::string field);
  void sideEnded();
  std::string side() const;

  const Corvane::Net::ByteBuffer& buffer_;
  BattleSideServices saved_;
  std::vector<Mark> marks_;
  // Sides begun so far (0 before the attacker's block).
  int sides_ = 0;
};

}  // namespace battle_tools
