// The friends road against the stand-in game server's friends script on loopback, in a
// fresh data folder, on the fake clock, in the zone UTC: the player "p1" logs in and
// asks the full list (3052/12 -> 1400: four friends, two invites, a block), opens the
// friends screen (its recommendation 3052/10 -> 1415; the first friend selected after
// two frames), sends a line to him (3052/1 -> 1405, the echo) and hears his answer and
// another friend's line (1405), printed as bubbles (side, text, height, time) and unread
// counts; asks the recommendation again (3052/10 -> 1415), invites (3052/2 -> 1406),
// accepts an invite (3052/3 -> 1407) and blocks a friend (3052/8 -> 1413); the pause saves the history (the file's
// size and SHA-256 printed); "p2" logs in on the same folder with a friend shared with
// "p1" and sees an empty history; "p1" again gets its lines and unread counts back;
// then a damaged history file is set aside. Every request is printed as "MAIN/SUB"
// with its bytes, every reply by its id with its body, the lists after each step. Each
// step waits on its applied answers, never on time: two runs print the same. Exits 0
// when the road finished.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/sys/Sha256.h"
#include "tests/social/friends/FriendsRoadRig.h"
#include "tests/support/LogCapture.h"
#include "tools/RoadDemoStep.h"
#include "tools/ToolHelp.h"

namespace {

using friends_road_testing::FriendsRoadRig;
using friends_road_testing::UiTag;
using testing_support::FriendScript;

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FriendsDemo {
 public:
  bool run() {
    return login(FriendScript::kUserId) && fullList() && openScreen() &&
           step("the screen's recommendation", 1, 1, [] {}) && printScreen() &&
           step("a line to Ann", 1, 1, [this] { rig_.send("hi Ann"); }) && printScreen() &&
           step("a minute on, Ann's answer", 0, 1,
                [this] {
                  rig_.advance(60.0f);
                  rig_.lineFrom("f1", "hello Pia, a longer answer that wraps onto a second line of the bubble");
                }) &&
           printScreen() && step("a line from Di", 0, 1, [this] { rig_.lineFrom("f4", "hello Pia"); }) &&
           printScreen() && printFriends() &&
           step("the recommendation", 1, 1, [] { FriendManager::SEND_CLIENT_LOGIC_FIND_RECOMMEND_FRIEND(); }) &&
           printList("recommended", FriendManager::recommendList) &&
           step("an invite to Hal", 1, 1, [] { FriendManager::SEND_CLIENT_LOGIC_SEND_INVITE("r1"); }) &&
           printFriends() &&
           step("Ed's invite accepted", 1, 1, [] { FriendManager::SEND_CLIENT_LOGIC_AGREE_INVITE("i1"); }) &&
           printFriends() && step("Bo blocked", 1, 1, [] { FriendManager::SEND_CLIENT_LOGIC_BLOCK_PEOPLE("f2"); }) &&
           printFriends() && step("back to the main screen", 0, 0, [this] { rig_.manager->Enter(UiTag::MainScreen); }) &&
           pause() && login(FriendScript::kOtherUserId) && fullList() && pause() &&
           login(FriendScript::kUserId) && fullList() && damage() && loginAfterDamage() && printFolder() && fullList();
  }

 private:
  static bool fail(const char* step) {
    std::fprintf(stderr, "friends_demo: %s did not finish\n", step);
    return false;
  }

  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    return demo_support::RoadDemoStep(rig_, shown_, "friends_demo", title, requests, replies, action);
  }

  bool login(const std::string& userId) {
    std::printf("== \"%s\" logs in\n", userId.c_str());
    if (!rig_.login(userId)) return fail("the login");
    shown_ = rig_.manager->currentTag;
    const auto& record = FriendManager::chatRecordStorageData;
    std::printf("   history of \"%s\": %zu friends\n", record.owner.c_str(), record.storage.size());
    return true;
  }

  bool fullList() {
    return step("the full list", 1, 1, [] { FriendManager::SendGetFriendManagerList(false); }) && printFriends();
  }

  // The friends screen entered, and the chat tab after each of its first two frames.
  bool openScreen() {
    std::printf("== the friends screen\n");
    rig_.manager->Enter(UiTag::Friend);
    for (int frame = 1; frame <= 2; ++frame) {
      rig_.frame();
      FriendChatPanel* tab = rig_.chatTab();
      if (!tab || !tab->m_Model) return fail("the friends screen");
      std::printf("   frame %d: selected \"%s\"\n", frame, tab->m_Model->selectedFriend().c_str());
    }
    shown_ = rig_.manager->currentTag;
    std::printf("   panel %s\n", Corvane::UI::UiTagName(shown_).c_str());
    return true;
  }

  // The chat tab: the friends' online count, the selected friend and his bubbles.
  bool printScreen() {
    FriendChatPanel* tab = rig_.chatTab();
    if (!tab || !tab->m_Model) return fail("the friends screen");
    const FriendChatPanel_Model& m = *tab->m_Model;
    std::printf("   online \"%s\", selected \"%s\" (%s), bubbles:", m.OnlineNumberTxtProperty.get().c_str(),
                m.selectedFriend().c_str(), m.NameTxtProperty.get().c_str());
    for (const FriendsRoadRig::Bubble& b : rig_.bubbles())
      std::printf(" [%s \"%s\" height %d, %s]", b.side.c_str(), b.text.c_str(), b.height, b.time.c_str());
    std::printf("\n   unread:");
    for (const auto& p : FriendManager::friendList) std::printf(" %s %d", p->UserId.c_str(), p->unreadCount);
    std::printf("\n");
    return true;
  }

  // What the pump's pause hook does, and the file it wrote.
  bool pause() {
    std::printf("== pause\n");
    FriendsRoadRig::pause();
    const auto path = FriendsRoadRig::historyFile(Player::player->UserId());
    const std::string bytes = fileBytes(path);
    std::printf("   %s: %zu bytes, SHA-256 %s\n", path.filename().string().c_str(), bytes.size(),
                plat::sys::sha256Hex(bytes).c_str());
    return !bytes.empty() || fail("the save");
  }

  // One byte of the first player's file changed.
  bool damage() {
    std::printf("== one byte of p1.chat changed\n");
    const auto path = FriendsRoadRig::historyFile(FriendScript::kUserId);
    std::string bytes = fileBytes(path);
    if (bytes.empty()) return fail("the damage");
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
    rig_.folder.write(std::filesystem::relative(path, rig_.folder.path()).string(), bytes);
    return true;
  }

  // The login that finds the damaged file, with the warnings it logged.
  bool loginAfterDamage() {
    testing_support::LogCapture log;
    if (!login(FriendScript::kUserId)) return false;
    for (const std::string& line : log.starting(plat::LogLevel::Warning, "chat history"))
      std::printf("   warning \"%s\"\n", line.c_str());
    return true;
  }

  // The history folder's files, sorted by name.
  bool printFolder() {
    const auto folder = FriendsRoadRig::historyFile(FriendScript::kUserId).parent_path();
    std::printf("   history folder:");
    for (const auto& file : rig_.folder.files()) {
      if (file.parent_path() == folder) std::printf(" %s", file.filename().string().c_str());
    }
    std::printf("\n");
    return true;
  }

  static bool printList(const char* title, const FriendManager::PeopleList& list) {
    std::printf("   %s:", title);
    for (const auto& p : list) {
      std::printf(" [%s \"%s\" lv %d%s", p->UserId.c_str(), p->name.c_str(), p->level,
                  p->onlineState == People::OnlineState::Online ? " online" : "");
      for (const ChatRecord& line : p->chatRecordList) {
        std::printf(" %lld %s: \"%s\"", static_cast<long long>(line.timeStamp), line.userId.c_str(), line.text.c_str());
      }
      if (p->unreadCount > 0) std::printf(" unread \"%s\"", p->UnreadCountTxtProperty.get().c_str());
      std::printf("]");
    }
    std::printf("\n");
    return true;
  }

  static bool printFriends() {
    return printList("friends", FriendManager::friendList) && printList("invites", FriendManager::inviteList) &&
           printList("blocks", FriendManager::blockList);
  }

  FriendsRoadRig rig_;
  UiTag shown_ = UiTag::None;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: friends_demo\n"
    "The friends road in a fresh data folder: the list, private lines, invites, a block, the\n"
    "history saved, a second player, restored and a damaged file set aside.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"friends_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  setenv("TZ", "UTC", 1);
  tzset();
  FriendsDemo demo;
  if (!demo.run()) return 1;
  std::printf("friends_demo: done\n");
  return 0;
}
