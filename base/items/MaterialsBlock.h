#pragma once
// The block of absolute material counts that several replies end with: a uint8
// count, then (int16 row id, int32 count) entries. Read whole before anything
// is applied, then set on the player's materials (a count below 1 removes one,
// a row the table lacks is skipped).
#include <cstdint>
#include <utility>
#include <vector>

#include "net/ByteBuffer.h"

class Player;

struct MaterialsBlock {
  std::vector<std::pair<std::int16_t, std::int32_t>> counts;

  static MaterialsBlock Read(Corvane::Net::ByteBuffer& buffer);
  void Apply(Player& player) const;
};

// What making, strengthening and levelling leave: the int32 crystal now held,
// then the materials block.
struct SpentTail {
  std::int32_t crystal = 0;
  MaterialsBlock materials;

  static SpentTail Read(Corvane::Net::ByteBuffer& buffer);
  void Apply(Player& player) const;
};
