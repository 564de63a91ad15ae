#pragma once
// The social road's stage: the mailbox road's stage (the mailbox window's rig, the
// stand-in game server and the loopback road client, the profile pop-up) playing the
// social script (SocialWire), with beside it the friends' and chat's reply handlers,
// the common manager with the share flags, a live share service on the desktop host
// stand-in writing into a fresh data folder, both share pop-ups with the screens'
// hooks recorded, a status bar object and the interface camera of the AR pop-up's
// layer. It names what the road demo step reads: requests and replies since the last
// take, the panel manager and the last warning. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/host/DesktopHost.h"
#include "platform/render/RenderTexture.h"
#include "player/CommonManager.h"
#include "player/host/JShareManager.h"
#include "social/chat/ChatManager.h"
#include "social/friends/FriendManager.h"
#include "social/share/POP_Share.h"
#include "social/share/POP_ShareAR.h"
#include "tests/social/mail/MailboxRoadRig.h"
#include "tests/social/share/ShareRig.h"
#include "tests/support/SocialWire.h"
#include "tests/support/TempDir.h"

namespace share_testing {

class SocialRoadRig {
 public:
  static constexpr const char* kMainEdition = "com.kestrion.main";

  SocialRoadRig() {
    testing_support::SocialScript::install(rig.server);
    friends_.RegistNetHandler();
    chat_.RegistNetHandler();
    InstallCommonManager();
    GeneralManager::InitManager();
    POP_Share::Register();
    POP_ShareAR::Register();
    POP_Share::hooks = recordedScreens(events, statusBar);
    ShareSettings settings;
    settings.persistentDataFolder = data.path().string();
    settings.mainEditionId = kMainEdition;
    settings.shareLink = "https://example.invalid/kestrion";
    ShareHooks hooks = liveShareHooks(events);
    hooks.setShareTargets = [](bool weChat, bool qzone, bool weibo) {
      CommonManager& common = GeneralManager::GetManager<CommonManager>();
      common.canShareWeChat = weChat;
      common.canShareQZnoe = qzone;
      common.canShareWeibo = weibo;
    };
    share = std::make_shared<ShareManager>(host, std::move(settings), std::move(hooks));
    rig.h.engine().CreateObject("Boot").AddComponent<JShareManager>(share);
    statusBar = addArSurroundings(rig.h.engine(), rig.ui.root());
    rig.frame();
  }
  ~SocialRoadRig() {
    POP_Share::hooks = {};
    plat::RenderTexture::ResetForTests();
  }

  bool login() { return rig.login(); }
  bool settleFor(std::size_t requestCount, std::size_t replyCount) { return rig.settleFor(requestCount, replyCount); }
  std::string warning() { return testing_support::takeBannerWarning(); }
  void frame() { rig.frame(); }
  void advance(float seconds) { rig.advance(seconds); }

  POP_Share* sharePopup() { return shown<POP_Share>("POP_Share(Clone)"); }
  POP_ShareAR* arPopup() { return shown<POP_ShareAR>("POP_ShareAR(Clone)"); }

  mailbox_testing::MailboxRoadRig rig{testing_support::SocialScript::shipRows()};
  // What the road demo step reads, since its last take.
  std::vector<std::string>& requests = rig.sent;
  std::vector<std::string>& requestHex = rig.sentHex;
  std::vector<std::int16_t>& replies = rig.replies;
  std::vector<std::string>& replyHex = rig.replyHex;
  Corvane::UI::UIManager*& manager = rig.manager;

  testing_support::TempDir data;
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  std::shared_ptr<ShareManager> share;
  // The screens' hooks and the success notes, in order.
  std::vector<std::string> events;
  plat::GameObject* statusBar = nullptr;

 private:
  template <class View>
  View* shown(const char* name) {
    plat::GameObject* object = rig.h.engine().Find(name);
    return object && object->activeInHierarchy() ? object->GetComponent<View>() : nullptr;
  }

  FriendManager friends_;
  ChatManager chat_;
};

}  // namespace share_testing
