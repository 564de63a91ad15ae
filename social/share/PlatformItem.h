#pragma once
// One network cell of the share pop-up: the network's key passed to the host, its
// icon and its localised name; a tap shares the last captured picture there.
#include <string>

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
