/*
 * Collects the share facts from the common manager, the mission guide, the build and the account
 * services into one value, read afresh on each call.
 */
#include "hub/ShareFacts.h"

#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "player/missions/MissionManager.h"
#include "login/account/AccountPopupServices.h"
#include "player/CommonManager.h"

ShareFacts CurrentShareFacts() {
  ShareFacts facts;
  // A cast of null, or of another manager type, gives null, so the ShareFacts defaults stand.
  if (const auto* common = dynamic_cast<const CommonManager*>(GeneralManager::FindManager("CommonManager"))) {
    facts.canshare = common->canshare;
    facts.weChat = common->canShareWeChat;
    facts.qzone = common->canShareQZnoe;
    facts.weibo = common->canShareWeibo;
  }
  facts.inNewPlayerGuide = MissionManager::IsNewPlayerGuide();
  facts.platform = static_cast<int>(GameComponent::PLATFORM_TYPE);
  facts.accountChannel = account_services::accountChannel();
  facts.region = account_services::region();
  return facts;
}

bool CanShareNow() { return CanShare(CurrentShareFacts()); }
