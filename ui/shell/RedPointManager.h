#pragma once
// The news flags of the mission screens (red dots). The mission lists set
// them, the player snapshot reader sets the main-mission flag, and every
// change is announced as E_RedPoint so the dots update without polling.
#include <array>
#include <cstdint>
#include <optional>

#include "core/IManager.h"

enum class RedPointType : std::int32_t {
  NONE = 0,
  MissionNew = 1,
  DailyMissionNew = 2,
  AchieveNew = 3,
  // The number of flag slots, not a flag.
  End = 4,
};

class RedPointManager final : public IManager {
 public:
  using Flags = std::array<bool, static_cast<std::size_t>(RedPointType::End)>;

  void Initialize() override;
  void UnInitialize() override;
  // The manager has no reply ids.
  void RegistNetHandler() override {}

  // Stores the flag and broadcasts E_RedPoint (type, isNew), also when the
  // value is unchanged. A type outside the slots is logged as a warning and
  // changes nothing.
  void SetRedPoint(RedPointType type, bool isNew);

  // The flags; all false when none are kept (before Initialize, after UnInitialize).
  const Flags& redPoints();

 private:
  std::optional<Flags> m_redPoints;
};
