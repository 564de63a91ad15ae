/*
 * Maps time away, a pending purchase, line state and scene to one resume action, keeping no state.
 */
#include "net/pump/PauseResume.h"

#include "net/pump/SceneNames.h"

namespace Corvane::Net {

// In universe with nothing pending, 20 seconds gives None, 45 BackGame and 61 Reconnect. A pending
// purchase is decided first, so 90 seconds on a live line still gives AskStoreOrder.
PauseResume::Action PauseResume::onResume(double awaySeconds, bool purchasePending, bool lineUp,
                                          std::string_view scene) {
  if (!(awaySeconds > kBackSeconds)) return Action::None;
  if (purchasePending) return lineUp ? Action::AskStoreOrder : Action::Reconnect;
  if (awaySeconds > kReconnectSeconds) return Action::Reconnect;
  return scene == SceneNames::universe ? Action::BackGame : Action::None;
}

bool PauseResume::reconnectsCertify(std::string_view scene, std::int32_t loginState, AccountPlatform channel) {
  return scene == SceneNames::login && loginState == 0 && channel != AccountPlatform::huawei;
}

}  // namespace Corvane::Net
