#pragma once
// The gains replies of the common manager: 1313 adds the deltas of a
// "sendAdd" message to what the client holds, 1530 opens the get-award
// pop-up with the icons of a "LOGIC_CLIENT_POP_ICON" message. Main thread only.
#include "net/ByteBuffer.h"

namespace Proto {
class sendAdd;
}  // namespace Proto

class Player;

// Applies the gains kind by kind (base values, turrets, guard satellites,
// ships, props, equipment, gear, hourglasses, blueprints), then asks for a
// resource proofreading when crystal or metal is over its cap. A record whose
// row id its table lacks is skipped with a warning; the others still apply.
void ApplyGains(Player& player, const Proto::sendAdd& gains);

// Reply handlers, the body positioned after the reply id. A malformed body,
// or gains before the first snapshot, is logged as an error and applies nothing.
void RefreshAllAddRes(Corvane::Net::ByteBuffer& body);
void ShowAwardPanel(Corvane::Net::ByteBuffer& body);
