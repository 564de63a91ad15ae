#pragma once
// The friends screen from the test package's "Friend" template under a panel manager:
// the player "me", the friend manager's replies registered (its lists filled by a full
// list push), a home scene known to the scene references, probe panels for the main
// screen and the battle panel, and every request recorded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/SceneReference.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "proto/Client.pb.h"
#include "social/friends/FriendBlockPanel.h"
#include "social/friends/FriendChatPanel.h"
#include "social/friends/FriendInvitePanel.h"
#include "social/friends/FriendManager.h"
#include "social/friends/Friend_View.h"
#include "tests/support/FriendWire.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace friend_screen_testing {

using Corvane::UI::UiTag;
using testing_support::friendPerson;

inline constexpr const char* kDialogConfirm = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Right";

class FriendScreenRig : public testing_support::UiRig {
 public:
  FriendScreenRig() : UiRig(&FriendScreenRig::resetOwn) {
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    Friend_View::Register();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "Battle"}) addProbePanel(name, "Probe_View");
    homeScene = &h.engine().CreateObject("HomeScene");
    plat::GameObject& references = h.engine().CreateObject("SceneReference");
    references.SetActive(false);
    references.AddComponent<SceneReference>().references.emplace_back(*homeScene);
    references.SetActive(true);
    requests.install();
    start();
    startManager();
    FriendManager().RegistNetHandler();
    FriendManager::m_IsInit = true;
  }
  ~FriendScreenRig() { stop(); }

  static void resetOwn() {
    FriendManager::Reset();
    Player::player.reset();
  }

  void deliver(const testing_support::Bytes& reply) {
    testing_support::deliverReply(reply);
    frame();
  }
  // The manager's lists from a full list push.
  void lists(const std::vector<Proto::People>& friends, const std::vector<Proto::People>& invites = {},
             const std::vector<Proto::People>& blocks = {}) {
    deliver(testing_support::peopleListPush(friends, invites, blocks));
  }
  // Opens the screen from the main screen; `frames` frames have run since.
  Friend_View& open(int frames = 1) {
    if (manager->currentTag != UiTag::MainScreen) {
      manager->Enter(UiTag::MainScreen);
      frame();
    }
    manager->Enter(UiTag::Friend);
    for (int i = 0; i < frames; ++i) frame();
    return *view();
  }
  void close(UiTag next = UiTag::MainScreen) {
    manager->Enter(next);
    frame();
  }
  Friend_View* view() { return manager->GetView<Friend_View>(UiTag::Friend); }
  Friend_Model& screen() { return *view()->m_Model; }
  FriendChatPanel_Model& chat() { return *view()->ChatPanel->m_Model; }
  FriendInvitePanel_Model& invite() { return *view()->InvitePanel->m_Model; }
  FriendBlockPanel_Model& block() { return *view()->BlockPanel->m_Model; }
  plat::GameObject& chatRoot() { return view()->ChatPanel->gameObject(); }

  // The ids of the requests since the last call, as "main/sub".
  std::vector<std::string> takeRequests() {
    std::vector<std::string> out;
    for (const auto& r : requests.sent) out.push_back(std::to_string(r.mainId) + "/" + std::to_string(r.subId));
    requests.sent.clear();
    return out;
  }
  // The user ids a 3052 batch request carries (size, then the message).
  template <class Message>
  static std::vector<std::string> userIdsOf(const testing_support::RecordedRequest& request) {
    Message m;
    if (request.body.size() >= 4) m.ParseFromArray(request.body.data() + 4, static_cast<int>(request.body.size() - 4));
    return {m.user_id().begin(), m.user_id().end()};
  }
  // The text of each bubble in the chat tab's message table, top first.
  std::vector<std::string> bubbles() {
    std::vector<std::string> out;
    plat::GameObject* table = chatRoot().FindChild("RightPanel/Mid/ScrollView/Content");
    for (std::size_t i = 0; table && i < table->childCount(); ++i) {
      plat::GameObject* bubble = table->GetChild(i);
      if (!bubble->activeSelf()) continue;
      out.push_back(bubble->FindChild("ChatTxt")->GetComponent<plat::ui::Label>()->text);
    }
    return out;
  }
  std::string warning() { return testing_support::takeBannerWarning(); }

  plat::GameObject* homeScene = nullptr;
  testing_support::RequestRecorder requests;
};

}  // namespace friend_screen_testing
