#pragma once
// The light of a map cell: how far the fog clears round it. 2 (wide): an own cell or the
// start cell of one of the player's marches, outside solo wars; 1 (one cell): a radar
// cell, the own base, and in a solo war the own cells and march starts; 0: covered.
#include <cstdint>

namespace SlgLight {

std::int32_t NeedLight(std::int32_t key);
// Lights or covers the fog round the cell's centre by its level (nothing without a
// board or off the board).
void CheckLight(std::int32_t key);

}  // namespace SlgLight
