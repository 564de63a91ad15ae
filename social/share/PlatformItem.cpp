/*
 * Builds the network cells of a share panel and passes a tap on one to the host's share manager.
 * The share_panel functions add to a list the caller owns and never clear it, so filling the same
 * list twice repeats its cells. The common manager is looked up at each call, and what it holds at
 * that moment decides the award line and the networks offered.
 */
#include "social/share/PlatformItem.h"

#include <utility>

#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "player/CommonManager.h"
#include "player/host/JShareManager.h"
#include "ui/shell/ShellServices.h"

PlatformItem::PlatformItem(std::string type, std::string icon, std::string name) : m_Type(std::move(type)) {
  registerProperty("PlatformIcon", PlatformIcon);
  registerProperty("PlatformName", PlatformName);
  registerCommand("HandleShare", [this] { HandleShare(); });
  PlatformIcon.set(std::move(icon));
  PlatformName.set(std::move(name));
}

void PlatformItem::HandleShare() {
  if (ShareManager* share = JShareManager::shareManager()) share->HandleShare(m_Type);
}

namespace share_panel {

namespace {

// Null when no manager is found under the name and also when the one found is of another type, so
// callers test the result.
const CommonManager* common() { return dynamic_cast<const CommonManager*>(GeneralManager::FindManager("CommonManager")); }

void add(plat::bind::ObservableList<PlatformItem>& list, const char* type, const char* icon, const char* name) {
  // The name is a localisation key resolved once here; the cell keeps the finished text.
  list.add(std::make_shared<PlatformItem>(type, icon, Corvane::UI::Localize(name)));
}

}  // namespace

std::string AwardTips() {
  const CommonManager* manager = common();
  if (manager && !manager->shareAwardTips.empty()) return manager->shareAwardTips;
  const bool qlm = GameComponent::AccountPLATFORM_TYPE == AccountPlatform::Qlm;
  return Corvane::UI::Localize(qlm ? "QuillmereShareAwardTips" : "shareAwardTips");
}

void AddFlaggedNetworks(plat::bind::ObservableList<PlatformItem>& list) {
  const CommonManager* manager = common();
  if (!manager) return;
  if (manager->canShareWeChat) add(list, PlatformItem::Type_WeChat, "IC_share_pengyouquan", "Share_To_WeChat_Moment");
  if (manager->canShareWeibo) add(list, PlatformItem::Type_Webo, "IC_share_weibo", "Share_To_WeiBo");
  if (manager->canShareQZnoe) add(list, PlatformItem::Type_QZone, "IC_share_qzone", "Share_To_Qzone");
}

void AddFacebook(plat::bind::ObservableList<PlatformItem>& list) {
  add(list, PlatformItem::Type_Facebook, "IC_SDK_FB", "Share_To_Facebook");
}

}  // namespace share_panel
