/*
 * Decodes the counts a reply ends with and hands them to the player in wire order.
 */
#include "base/items/MaterialsBlock.h"

#include "player/Player.h"

MaterialsBlock MaterialsBlock::Read(Corvane::Net::ByteBuffer& buffer) {
  MaterialsBlock block;
  const int n = buffer.readByte_();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    // The id is read in its own statement before this one, since C++ leaves the order of
    // evaluating two function arguments open.
    block.counts.emplace_back(sid, buffer.readInt());
  }
  return block;
}

void MaterialsBlock::Apply(Player& player) const {
  for (const auto& [sid, count] : counts) player.ModifyProps(sid, count);
}

SpentTail SpentTail::Read(Corvane::Net::ByteBuffer& buffer) {
  SpentTail tail;
  tail.crystal = buffer.readInt();
  tail.materials = MaterialsBlock::Read(buffer);
  return tail;
}

void SpentTail::Apply(Player& player) const {
  player.Crystal(crystal);
  materials.Apply(player);
}
