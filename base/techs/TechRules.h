#pragma once
// The level step of tech rows and the research timer's end: research times
// shortened by the corps, the next level's row and its needs, and the request
// that tells the server a research is over.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/tables/rows/Techs.h"

class TechUpgradeEvent;

namespace TechRules {

// The corps tech's effect (a fraction) under the key, when the player belongs
// to a corps that holds it; set by the corps feature. Empty: no corps.
inline std::function<std::optional<float>(std::int32_t key)> corpsTechPercent;

// levelUpTime, times (1 - corps tech 9's effect) when there is one, truncated.
std::int32_t LevelUpTime(const Tech& tech);
// The next level's shared row (cached), none at the top or when absent.
std::shared_ptr<const Tech> nextTech(const Tech& tech);
std::int32_t GetLevelUpMetal(const Tech& tech);
std::int32_t GetBuildLevelLimit(const Tech& tech);

// The research timer's completion action: 3009/12 with the row's type as int16,
// unwatched. A tech row that is gone is logged and nothing is sent.
void ResearchDone(const TechUpgradeEvent& event);
// Gives a research timer its completion action.
void InstallCompletion(const std::shared_ptr<TechUpgradeEvent>& event);

}  // namespace TechRules
