#pragma once
// Stand-in for the corps boss raids: the attack request the battle's ready panel
// sends, the boss-list request the battle-mode hub sends and the state of the
// raid's countdown it reads. The raid feature replaces it.
#include <cstdint>
#include <memory>

#include "core/timer/TimeEvent.h"

class CorpsBossManager {
 public:
  // The boss state when no boss is being fought.
  static constexpr std::int32_t kNoBossFight = -2;

  CorpsBossManager() = delete;
  // 3006/43 with an empty attack message after its signed 32-bit size, not watched.
  static void StartAttack();
  // 3063/1 with an empty boss choice after its signed 32-bit size, not watched. Its
  // reply 7072 comes with the raid feature.
  static void GetBossList();

  // The running raid's countdown, or none; the state of the boss being fought.
  static inline std::shared_ptr<TimeEvent> m_BossTimeEvent;
  static inline std::int32_t m_BossCurState = kNoBossFight;

  static void ResetForTests() {
    m_BossTimeEvent.reset();
    m_BossCurState = kNoBossFight;
  }
};
