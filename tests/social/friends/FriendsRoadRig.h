#pragma once
// The friends road's stage: the friends screen ("Friend") from the test package and the
// chat panel ("Chat") under a panel manager on a probe main screen, the friend and chat
// managers with their replies, a fresh persistent data
// folder holding the history files, and per player ("p1", "p2") a stand-in game server
// playing the friends script with the loopback road client to it, which records each
// request ("main/sub" and its bytes) and each reply's id and body. The wall clock is
// the fake one, so the lines' times are the same on every run. Main thread only.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/sys/AppPaths.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "social/chat/ChatManager.h"
#include "social/chat/Chat_View.h"
#include "social/friends/FriendChatPanel.h"
#include "social/friends/FriendManager.h"
#include "social/friends/Friend_View.h"
#include "tests/social/chat/ChatRig.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FriendScript.h"
#include "tests/support/LoopbackGameClient.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RoadRecord.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiRig.h"

namespace friends_road_testing {

using Corvane::UI::UiTag;

class FriendsRoadRig : public testing_support::UiRig, public testing_support::RoadRecord {
 public:
  FriendsRoadRig() : UiRig(&chat_testing::ChatRig::reset) {
    savedPaths_ = plat::appPaths();
    plat::setAppPaths(plat::AppPaths::under(folder / "package", folder / "data"));
    if (!plat::ui::TemplateRegistry::Has("Chat_View")) Chat_View::Register();
    Friend_View::Register();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "SLG", "Matching3V3_View", "Battle"}) addProbePanel(name, "Probe_View");
    start();
    startManager();
    friends_.Initialize();
    friends_.RegistNetHandler();
    chat_.RegistNetHandler();
  }
  ~FriendsRoadRig() {
    client_.reset();
    server_.reset();
    stop();
    plat::setAppPaths(savedPaths_);
  }

  // The player logs in to a server of its own on the same device (the earlier
  // connection closed), its snapshot read as the login reads it, and the main screen
  // shown; false when the connection or the snapshot fails.
  bool login(const std::string& userId = testing_support::FriendScript::kUserId) {
    client_.reset();
    server_ = std::make_unique<testing_support::FakeGameServer>(testing_support::FriendScript::snapshot(userId));
    testing_support::FriendScript::install(*server_, userId);
    client_ = recordingClient(std::chrono::seconds(10));
    if (!client_->connect(server_->address()) || !client_->logIn()) return false;
    Messenger::Broadcast(EGameEvent::E_OnPlayerLoaded);
    if (manager->currentTag != UiTag::MainScreen) manager->Enter(UiTag::MainScreen);
    frame();
    return true;
  }

  // Frames until every request is out, answered and applied, and the counts of
  // requests and replies since the last take have come; false when a wait ran out.
  bool settleFor(std::size_t requestCount, std::size_t replyCount) {
    return client_->settleThenShow(*server_, [this] { frame(); }, [&] {
      return requests.size() >= requestCount && replies.size() >= replyCount;
    });
  }

  // The server of the player logged in last.
  testing_support::FakeGameServer& server() { return *server_; }
  // A friend's line pushed by the server to the player.
  void lineFrom(const std::string& sender, const std::string& text) {
    server_->push({testing_support::FriendScript::lineFrom(sender, text, FriendManager::GetCurrentTimeStamp())});
  }

  // What the pump's pause hook does: the history saved.
  static void pause() { FriendManager::SaveChatRecord(); }

  // The chat panel shown from the main screen; its first frame has run.
  Chat_Model& showChat() {
    manager->ShowChat();
    frame();
    return *manager->GetView<Chat_View>(UiTag::Chat)->model;
  }

  std::string warning() { return testing_support::takeBannerWarning(); }

  // The friends screen's chat tab while the screen is current, or null.
  FriendChatPanel* chatTab() {
    auto* view = manager->GetView<Friend_View>(UiTag::Friend);
    return view && manager->currentTag == UiTag::Friend ? view->ChatPanel.get() : nullptr;
  }
  // The chat tab's line typed and sent.
  void send(const std::string& text) {
    FriendChatPanel* tab = chatTab();
    plat::ui::TextInput* input = tab && tab->m_Model ? tab->m_Model->textInput() : nullptr;
    if (!input) return;
    input->setValue(text);
    tab->SendChatMsg();
  }

  // A shown bubble of the chat tab's message table: its side ("left" the friend's,
  // "right" the player's), its text, its height and its time text.
  struct Bubble {
    std::string side, text;
    int height = 0;
    std::string time;
    bool operator==(const Bubble&) const = default;
  };
  std::vector<Bubble> bubbles() {
    std::vector<Bubble> out;
    FriendChatPanel* tab = chatTab();
    plat::GameObject* table = tab ? tab->gameObject().FindChild("RightPanel/Mid/ScrollView/Content") : nullptr;
    for (std::size_t i = 0; table && i < table->childCount(); ++i) {
      plat::GameObject* bubble = table->GetChild(i);
      if (!bubble->activeSelf()) continue;
      const auto labelText = [bubble](const char* child) {
        const plat::GameObject* found = bubble->FindChild(child);
        const auto* label = found ? found->GetComponent<plat::ui::Label>() : nullptr;
        return label ? label->text : std::string();
      };
      const auto* root = bubble->GetComponent<plat::ui::Widget>();
      out.push_back(Bubble{bubble->name() == FriendMessageView::kMyBubble ? "right" : "left", labelText("ChatTxt"),
                           root ? root->height : 0, labelText("TimestampTxt")});
    }
    return out;
  }

  // The history file of a player.
  static std::filesystem::path historyFile(const std::string& userId) { return FriendManager::ChatRecordPath(userId); }

  // The persistent data folder is "data" below it.
  testing_support::TempDir folder;

 private:
  plat::AppPaths savedPaths_;
  FriendManager friends_;
  ChatManager chat_;
  std::unique_ptr<testing_support::FakeGameServer> server_;
  std::unique_ptr<testing_support::LoopbackGameClient> client_;
};

}  // namespace friends_road_testing
