#pragma once
// The chat panel under a panel manager: the package's "Chat" template, probe panels
// for the main screen, the strategic map and the 3v3 room screen, the player "me",
// the chat manager's handlers, a few localised texts and every request recorded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "proto/Object.pb.h"
#include "social/chat/ChatManager.h"
#include "social/chat/Chat_View.h"
#include "social/friends/FriendManager.h"
#include "social/matching/MatchingManager.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "tests/support/ChatWire.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace chat_testing {

using Corvane::UI::UiTag;

// Reply ids of the chat.
inline constexpr std::int16_t kCorpsList = 1119, kWorldList = 1146, kWorldPush = 1252, kCorpsPush = 1120,
                              kRoomPush = 3920, kChannelViews = 1253, kChannelChanged = 1273, kServerMsg = 1125;

class ChatRig : public testing_support::UiRig {
 public:
  ChatRig() : UiRig(&reset) {
    if (!plat::ui::TemplateRegistry::Has("Chat_View")) Chat_View::Register();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "SLG", "Matching3V3_View", "Battle"}) addProbePanel(name, "Probe_View");
    plat::ui::Localization::SetTable("EN", {{"MainScreen_justNow", "just now"},
                                            {"MainScreen_ago", "ago"},
                                            {"minute", "m"},
                                            {"second", "s"},
                                            {"channel_select", "Channel "},
                                            {"channel_Tip", " (change)"},
                                            {"channel_change", "now in {0} of {1}"},
                                            {"MainScreen_global_chat", "costs {0}"}});
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    requests.install();
    start();
    startManager();
    chat_.RegistNetHandler();
  }
  ~ChatRig() { stop(); }

  static void reset() {
    Player::player.reset();
    FriendManager::Reset();
    ChatManager::chatMessageDic.clear();
    ChatManager::lastMsg.clear();
    Chat_Model::hooks = {};
    MatchingManager::ResetForTests();
    Slg::ResetForTests();
    GalaxyBattleManager::ResetForTests();
    CorpsManager::corpsId.clear();
  }

  // The panel shown from the main screen; its first frame has run.
  Chat_Model& show() {
    if (manager->currentTag != UiTag::MainScreen) {
      manager->Enter(UiTag::MainScreen);
      frame();
    }
    manager->ShowChat();
    frame();
    return model();
  }
  Chat_View* view() { return manager->GetView<Chat_View>(UiTag::Chat); }
  Chat_Model& model() { return *view()->model; }

  void deliver(std::int16_t id, const testing_support::Bytes& body) {
    testing_support::deliverReply(id, body);
    frame();
  }
  void worldPush(const testing_support::ChatLine& line) { deliver(kWorldPush, testing_support::chatPush(line)); }
  void corpsPush(const testing_support::ChatLine& line) { deliver(kCorpsPush, testing_support::chatPush(line, true)); }

  void block(const std::string& userId) {
    auto person = std::make_shared<Proto::People>();
    person->set_userid(userId);
    FriendManager::blockList.push_back(person);
  }

  // A tap on the row's "msg" label over the character at that place of its first
  // line (glyphs are half the font size wide); false without the label.
  bool touchText(const ChatMsg& row, int character) {
    plat::GameObject* msg = row.itemObject ? row.itemObject->FindChild("msg") : nullptr;
    auto* label = msg ? msg->GetComponent<plat::ui::Label>() : nullptr;
    if (!label) return false;
    const auto corners = label->localCorners();
    const float half = static_cast<float>(label->fontSize) * 0.5f;
    const auto at = ui.camera().WorldToScreenPoint(label->transform().TransformPoint(
        plat::Vector3{corners[1].x + half * (static_cast<float>(character) + 0.5f), corners[1].y - half, 0}));
    ui.tap(plat::Vector2{at.x, at.y});
    frame();
    return true;
  }

  // The texts of a list's rows, in order.
  static std::vector<std::string> texts(const plat::bind::ObservableList<ChatMsg>& list) {
    std::vector<std::string> out;
    for (const auto& row : list.items()) out.push_back(row->rawMsg);
    return out;
  }

  testing_support::RequestRecorder requests;

 private:
  ChatManager chat_;
};

}  // namespace chat_testing
