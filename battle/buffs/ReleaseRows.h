#pragma once
// The row a release buff hands out, named by the number in its own row's `path`.
#include <cstdint>
#include <memory>

#include "core/tables/rows/BattleEffect.h"

// The id of an empty `path`: the release names no row and gives nothing.
inline constexpr std::int16_t kNoReleasedRow = 0;

// `path` as a 16-bit row id, kNoReleasedRow when empty. Throws BattleEffectConfigError when
// it does not read as a number.
std::int16_t ReleasedRowSid(const BattleEffect& release);

// A copy of the configuration row sid; none when the table lacks it, with one warning per
// release row copy (warned is its flag), so the release then gives nothing.
std::shared_ptr<BattleEffect> ReleasedRow(std::int16_t sid, const BattleEffect& release, bool& warned);
