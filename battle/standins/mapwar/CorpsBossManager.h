#pragma once
// Stand-in for the corps boss raids: only the attack request the battle's ready panel
// sends. The raid feature replaces it.
class CorpsBossManager {
 public:
  CorpsBossManager() = delete;
  // 3006/43 with an empty attack message after its signed 32-bit size, not watched.
  static void StartAttack();
};
