/*
 * Sends the camp war requests and turns their replies into static state that the panels read. A
 * request returns at once; its answer arrives later in the handler RegistNetHandler bound to the
 * protocol id, so that binding has to come first. The sign-up and result handlers store their
 * fields before they broadcast, because the listeners take no arguments and read the statics.
 */
#include "strategy/war/GalaxyBattleManager.h"

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "platform/core/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Localization.h"
#include "player/map/MapReplies.h"
#include "player/map/SlgRequests.h"
#include "proto/SlgClient.pb.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::ProtoBody::readReply;
using Corvane::UI::UiTag;
using Corvane::UI::UITopManager;

namespace {

using slg_requests::kMapMain;
using slg_requests::sendBare;

// Success toast or warning with the server's text, as the sign-up replies show it.
void showOutcome(const Proto::ResultInfo& result) {
  if (result.is_success()) {
    UITopManager::PopSucess(result.err_info());
  } else {
    UITopManager::popWarning(result.err_info());
  }
}

}  // namespace

void GalaxyBattleManager::RegistNetHandler() {
  using P = Corvane::Net::Protocol;
  // The registered callback is also given the protocol id, which the handlers do not need, so the
  // wrapper drops it. The function pointer is captured by value because the parameter is gone once
  // bind returns.
  const auto bind = [](std::int16_t id, void (*handler)(ByteBuffer&)) {
    GeneralManager::RegistProtocal(id, [handler](std::int16_t, ByteBuffer& reply) { handler(reply); });
  };
  bind(P::Galaxy_Battle_Sgin, &ReceiveSgin);
  bind(P::Galaxy_Battle_CancelSgin, &ReceiveCancelSgin);
  bind(P::Galaxy_Battle_IN, &ReceiveInGalaxyBattle);
  bind(P::Galaxy_Battle_End, &ReceiveGalaxyBattleEnd);
  bind(P::Galaxy_Battle_State, &SetGameState);
}

void GalaxyBattleManager::GetGalaxyBattle() { sendBare(kMapMain, 18); }

void GalaxyBattleManager::Sgin() { sendBare(kMapMain, 19, true); }

void GalaxyBattleManager::ConfirmCancelSgin() {
  using plat::ui::Localization;
  UITopManager::popDialog(Localization::Get("Confirm_Cancel_Sgin"), {}, [] { CancelSgin(); }, true, false,
                          Localization::Get("Building_cancel"), Localization::Get("Login_submit"));
}

// The sign-up flag is not touched here. It waits for ReceiveCancelSgin, so the panel's button
// keeps offering to cancel until the server has answered.
void GalaxyBattleManager::CancelSgin() { sendBare(kMapMain, 20, true); }

void GalaxyBattleManager::GetGalaxyBattleEnd() { sendBare(kMapMain, 22, true); }

void GalaxyBattleManager::ReceiveSgin(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_APPLY_CAMP_WAR>(reply);
  // Stored before the broadcast, because the panel's RefreshPage picks the button's text and
  // colour from this flag.
  isSgin = message.result().is_success();
  showOutcome(message.result());
  Messenger::Broadcast(EGameEvent::Refresh_Galaxy_GetSgin);
}

void GalaxyBattleManager::ReceiveCancelSgin(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_CANCEL_CAMP_WAR>(reply);
  // A refused cancel leaves the player signed up.
  isSgin = !message.result().is_success();
  showOutcome(message.result());
  Messenger::Broadcast(EGameEvent::Refresh_Galaxy_GetSgin);
}

void GalaxyBattleManager::ReceiveInGalaxyBattle(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_CAMP_WAR_INFO>(reply);
  // The flag and the notice are taken even from a refusal, since they are read before the success
  // check. The opening time is read after it, so a refusal keeps the earlier value.
  isSgin = message.signed_();
  tips = message.tip();
  auto* panels = Corvane::UI::UIManager::Instance();
  // A refusal is a warning: it opens nothing, and the camp war tag the hub set
  // ahead of the reply, with no camp war panel shown, goes back to the hub's.
  if (!map_replies::Succeeded(message.result())) {
    if (panels && panels->currentTag == UiTag::GalaxyBattle_View) {
      const plat::GameObject* shown = panels->GetUIObject(UiTag::GalaxyBattle_View);
      if (!shown || !shown->activeInHierarchy()) panels->currentTag = UiTag::Expedition_View;
    }
    return;
  }
  // Set before the panel is entered, because the panel's countdown reads it once, on its first
  // step.
  nextOpenTime = message.nextopentime();
  if (panels) panels->Enter(UiTag::GalaxyBattle_View);
}

void GalaxyBattleManager::ReceiveGalaxyBattleEnd(ByteBuffer& reply) {
  auto message = readReply<Proto::LOGIC_CLIENT_CAMP_WAR_HISTORY>(reply);
  if (!map_replies::Succeeded(message.result())) return;
  // The panel is loaded before the fields are filled, because it subscribes when shown and the
  // broadcast at the end is what fills it. A refused reply has already returned and leaves the
  // stored result as it was.
  if (loadResultPanel) loadResultPanel();
  isWin = message.iswin();
  teamA = message.unionname();
  teamB = message.icanosname();
  teamAPercent = RateText(message.unionrate());
  teamBPercent = RateText(message.icanosrate());
  // The rows are copied out of the message, which ends with this call. ShowEnd treats a list that
  // is not empty as a cached result and then does not ask the server.
  playerInfo.assign(message.playerinfo().begin(), message.playerinfo().end());
  warID = message.warid();
  Messenger::Broadcast(EGameEvent::Refresh_Galaxy_BattleVictory);
}

void GalaxyBattleManager::SetGameState(ByteBuffer& reply) {
  isEnd = readReply<Proto::LOGIC_CLIENT_FRESH_MELEE_CHAT_PANNEL>(reply).show();
}

std::string GalaxyBattleManager::RateText(float rate) {
  // A rate of 0.125 becomes 12.5 and needs no rounding, while a third becomes about 33.3333 and is
  // rounded to 33.33. The percent sign is added by the result panel.
  const float percent = rate * 100.0f;
  return plat::text::toText(plat::Math::Round(static_cast<double>(percent), 2));
}

// Emptying the player list also makes the next ShowEnd ask the server. The panel loader is cleared
// too, so it must be filled again before a result can open the panel.
void GalaxyBattleManager::ResetForTests() {
  galaxyLimitLevel = 0;
  nextOpenTime = 0;
  isSgin = isWin = isEnd = false;
  teamA.clear();
  teamB.clear();
  tips.clear();
  warID.clear();
  teamAPercent.clear();
  teamBPercent.clear();
  storeIconPath.clear();
  playerInfo.clear();
  loadResultPanel = {};
}

CORVANE_HOOK_SLOT("GalaxyBattleManager", loadResultPanel, GalaxyBattleManager::loadResultPanel);
