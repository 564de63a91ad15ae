#pragma once
// The texts a 3v3 player record shows in the room's seats and the invitation
// lists: the winning field and the win rate as a percentage with one decimal.
#include <string>

#include "proto/MatchObj.pb.h"

namespace matching_texts {

// "WinningField:<win_count>".
std::string WinningField(const Proto::PlayerMatchInfo& info);
// "WinRate:<win_rate x 100, one decimal, grouped>%", the product taken in float.
std::string WinRatePercent(const Proto::PlayerMatchInfo& info);
// The player's display name, safe to join into markup.
std::string DisplayName(const Proto::PlayerMatchInfo& info);

}  // namespace matching_texts
