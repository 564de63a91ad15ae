#pragma once
// One network cell of the share pop-up: the network's key passed to the host, its
// icon and its localised name; a tap shares the last captured picture there.
#include <string>

#include "platform/bind/Collection.h"

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class PlatformItem : public plat::ui::ItemContext {
 public:
  static constexpr const char* Type_WeChat = "WeChatMoments";
  static constexpr const char* Type_Webo = "SinaWeibo";
  static constexpr const char* Type_QZone = "QZone";
  static constexpr const char* Type_Facebook = "Facebook";

  PlatformItem(std::string type, std::string icon, std::string name);

  std::string m_Type;
  plat::bind::Property<std::string> PlatformIcon;
  plat::bind::Property<std::string> PlatformName;

  // The share bridge's HandleShare with the key; nothing without a share service.
  void HandleShare();
};

// What both share pop-ups show on their share panel.
namespace share_panel {
// The common manager's award line when set; else the localised "QuillmereShareAwardTips"
// on the Qlm channel, "shareAwardTips" elsewhere.
std::string AwardTips();
// Adds the WeChat Moments, Sina Weibo and QZone cells, in that order, each only when the
// common manager's flag for it is set.
void AddFlaggedNetworks(plat::bind::ObservableList<PlatformItem>& list);
// The Facebook cell alone.
void AddFacebook(plat::bind::ObservableList<PlatformItem>& list);
}  // namespace share_panel
