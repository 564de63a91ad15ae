/*
 * Checks whether the player has passed a star and sends the player to the star map, as a trigger
 * condition and a trigger action. The condition reads the player's two star maps afresh when
 * asked; the action tries the installed hook first, then the panel manager.
 */
#include "guide/trigger/CampaignTriggers.h"

#include "core/WiringInventory.h"
#include "guide/overlay/Help_Model.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "ui/shell/UIManager.h"

namespace {

// A star that is absent, null or not yet passed gives the same false.
bool passedIn(const Player::StarMap& stars, std::int16_t sid) {
  const auto it = stars.find(sid);
  return it != stars.end() && it->second && it->second->isPassed();
}

}  // namespace

bool PassedCustoms::checkCondition() {
  const Player* player = Player::player.get();
  if (!player) return false;
  // Keeps the low 16 bits to fit the maps' key: 65537 looks up star 1.
  const auto star = static_cast<std::int16_t>(sid);
  return passedIn(player->fieldStars, star) || passedIn(player->fieldStars2, star);
}

std::string PassedCustoms::ToString() const { return plat::text::Format("CheckPointsSid {0}", sid); }

void EnterPveBattle::action() {
  if (openStarMap) {
    openStarMap(sid);
  } else if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) {
    ui->Enter(Corvane::UI::UiTag::StarMap, {sid});
  } else {
    plat::log::warning("guide: no panel manager to open the star map");
  }
  if (callBackAction) {
    // Run at the player's next tap on the overlay, not now.
    std::shared_ptr<Corvane::Trigger::Action> followUp = callBackAction;
    // Replaces whatever callback was set before. The captured pointer keeps the follow-up alive
    // even if this action is destroyed before the tap.
    Help_Model::m_OnClickCallback = [followUp] { followUp->action(); };
  }
}

const plat::refl::Fields<PassedCustoms>& PassedCustoms::fields() {
  // Has to be one static object: keyOf puts its address in the sharing key, so a fresh record per
  // call would stop equal conditions from sharing an answer.
  static const auto f = plat::refl::Fields<PassedCustoms>("PassedCustoms")
                            .base<Corvane::Trigger::Condition>()
                            .field("sid", &PassedCustoms::sid);
  return f;
}

const plat::refl::Fields<EnterPveBattle>& EnterPveBattle::fields() {
  static const auto f = plat::refl::Fields<EnterPveBattle>("EnterPveBattle")
                            .base<Corvane::Trigger::Action>()
                            .field("sid", &EnterPveBattle::sid);
  return f;
}

void RegisterCampaignTriggers() {
  Corvane::Trigger::ConditionFactory::Register<PassedCustoms>(PassedCustoms::kTag);
  Corvane::Trigger::ActionFactory::Register<EnterPveBattle>(EnterPveBattle::kTag);
}

CORVANE_HOOK_SLOT("EnterPveBattle", openStarMap, EnterPveBattle::openStarMap);
