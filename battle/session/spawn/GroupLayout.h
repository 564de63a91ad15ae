#pragma once
// Where a fleet group puts its ships and how far each jumps: the ship-point row for a
// formation's ship count, the point each placed ship takes, its height by layer, and the
// jump distance by its place in the cluster.
#include <cstdint>

class GroupLayout {
 public:
  GroupLayout() = delete;

  // The ship-point row key for a formation of that many ships: the count within 1..9.
  static std::int32_t RowFor(std::int32_t ships);
  // The point (0-based) that the ship placed after `placed` others takes in a formation of
  // `ships`: they count down from ships - 1, and past nine go round the nine points again.
  static std::int32_t PointFor(std::int32_t ships, std::int32_t placed);
  // A ship's local height: its point's own on layer 2, else 0.15 per layer from layer 1.
  static float Height(std::int32_t layer, float pointHeight);
  // The jump of a ship at local z in its group, with D the jump distance and w the size of
  // the first ship's collider: rows in front (z > 0.01) jump D - 2w, rows behind
  // (z < -0.01) D, the middle row D - w.
  static float JumpDistance(float z, float distance, float size);
};
