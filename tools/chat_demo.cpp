// The chat road through its panel against the stand-in game server's chat script on
// loopback, the player "me": the panel shown from the main screen asks its sub-channel
// (3040/2 -> 1253, the welcome notice); a world line (3019/3 -> 1252, the input
// cleared); fifty-one world pushes (1252, fifty rows kept); a corps line (3021/4 ->
// 1120); the corps and world lists (1119, 1146); a sub-channel change (3040/1 -> 1273,
// the label); the server's messages (1125, their rows); the 3v3 room made (3055/1 ->
// 3901), which opens the room tab, and a room line (3019/4 -> 3920); then the shares: a
// fleet link's card with its ships and slots, saved into slot 4 (3003/11), a colony
// link opening the battle panel, a map cell shared into the input. Every request is
// printed as "MAIN/SUB" with its bytes, every reply by its id with its body, every
// panel as it becomes current, and the panel's lists after each step. Each step waits
// on its applied answers, never on time: two runs print the same. Exits 0 when the road
// finished.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleSceneBehaviour.h"
#include "core/Messenger.h"
#include "social/chat/TieItem.h"
#include "tests/social/chat/ChatRoadRig.h"
#include "tests/support/ChatWire.h"
#include "tools/RoadDemoStep.h"

namespace {

using chat_testing::ChatRoadRig;
using testing_support::ChatLine;

// The road stage under the names the shared step printer reads.
struct StepStage {
  bool settleFor(std::size_t requestCount, std::size_t replyCount) { return rig.settleFor(requestCount, replyCount); }
  std::string warning() { return rig.warning(); }

  ChatRoadRig& rig;
  std::vector<std::string>& requests = rig.road.requests;
  std::vector<std::string>& requestHex = rig.road.requestHex;
  std::vector<std::int16_t>& replies = rig.road.replies;
  std::vector<std::string>& replyHex = rig.road.replyHex;
  decltype(rig.manager)& manager = rig.manager;
};

class ChatDemo {
 public:
  bool run() {
    std::printf("== login\n");
    if (!rig_.login()) return fail("the login");
    shown_ = rig_.manager->currentTag;
    Messenger::Subscription heard(Messenger::AddListener(
        EGameEvent::E_ADDTIE_RSP, Listener<std::shared_ptr<TieItem>>(&rig_, "ties", [](const std::shared_ptr<TieItem>& t) {
          std::printf("   server message \"%s\"\n", t->TieLableProperty.get().c_str());
        })));
    return step("the chat shown", 1, 1, [this] { chat_ = &rig_.show(); }) && print() &&
           step("a world line", 1, 1, [this] { send(Chat_Model::Type_Global, "hello world"); }) && print() &&
           step("51 world pushes", 0, 51, [this] { worldPushes(51); }) && print() &&
           step("a corps line", 1, 1, [this] { send(Chat_Model::Type_Corps, "to the corps"); }) && print() &&
           step("the corps list", 0, 1,
                [this] {
                  rig_.push(chat_testing::kCorpsList,
                            testing_support::chatList({{"u2", "Bo", 1, 1, 20, "corps news", 4}}, true));
                }) &&
           print() &&
           step("the world list", 0, 1,
                [this] {
                  rig_.push(chat_testing::kWorldList,
                            testing_support::chatList({{"u1", "Ann", 1, 1, 50, "older", 0}}, false));
                }) &&
           print() && step("a sub-channel change", 1, 1, [this] { chat_->OnFinish("9"); }) && print() &&
           step("the server's messages", 0, 1,
                [this] {
                  rig_.push(chat_testing::kServerMsg,
                            testing_support::serverMessages({"maintenance at 5", "[ff0000]event"}));
                }) &&
           step("the 3v3 room", 1, 1, [] { MatchingManager::SendGet3v3State(); }) && print() &&
           step("a room line", 1, 1, [this] {
             chat_->SwitchToRoom();
             send(Chat_Model::Type_Room, "to the room");
           }) && print() && shares();
  }

 private:
  // A shared fleet opened as its card and saved into slot 4 (3003/11), a shared colony
  // layout opened into the battle panel, a shared map cell written as the input's
  // go-to line.
  bool shares() {
    rig_.h.engine().CreateObject("battle").AddComponent<BattleSceneBehaviour>();
    chat_->ChatIndex.set(Chat_Model::Type_Global);  // the shared lines' tab, so a touch meets them
    ShareMsg fleet{.corpsName = "Red", .deployType = 2, .playerLevel = 9};
    fleet.buildingShipType = {ShareShipItem{.trackType = 52, .shipType = 1}, ShareShipItem{.trackType = 53, .shipType = 2}};
    ShareColoMsg colony;
    colony.coloSid = 602;
    colony.playerName = "Ann";
    return step("a shared fleet", 0, 1, [&] { pushWorld(testing_support::shareLink(fleet.ToJson(), "Ann's formation")); }) &&
           step("its card", 0, 0, [this] { examineFirst(); }) && printCard() &&
           step("saved into slot 4", 1, 0,
                [this] {
                  chat_->SaveFleet();
                  chat_->SelfFleet.SelectItem(4);
                }) &&
           step("a shared colony layout", 0, 1, [&] { pushWorld(testing_support::shareLink(colony.ToJson(), "my colony")); }) &&
           step("its layout", 0, 0,
                [this] {
                  examineFirst();
                  rig_.advance(1.2f);
                }) &&
           step("a shared map cell", 0, 0,
                [] { Messenger::Broadcast(EGameEvent::E_SLG_SHARE_POS, std::int32_t{12}, std::int32_t{34}); }) &&
           print();
  }

  void pushWorld(const std::string& text) {
    rig_.push(chat_testing::kWorldPush, testing_support::chatPush(ChatLine{"u3", "Ann", 1, 1, 0, text, 0}));
  }

  // The newest world line's link touched and examined.
  void examineFirst() {
    const auto row = chat_->GlobalChatList.empty() ? nullptr : chat_->GlobalChatList.at(0);
    if (row && rig_.touchText(*row, 1)) row->examine();
  }

  bool printCard() {
    std::printf("   card shown %d, ships:", chat_->ShowShare.get() ? 1 : 0);
    for (const auto& ship : chat_->ShipList.items()) {
      std::printf(" [type %d \"%s\"]", ship->WeaponTypeProperty.get(), ship->WeaponIconProperty.get().c_str());
    }
    std::printf("\n   slots:");
    for (const auto& slot : chat_->SelfFleet.items()) std::printf(" [%d \"%s\"]", slot->index, slot->PlayerLevel.get().c_str());
    std::printf("\n");
    return true;
  }

  static bool fail(const char* step) {
    std::fprintf(stderr, "chat_demo: %s did not finish\n", step);
    return false;
  }

  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    return demo_support::RoadDemoStep(stage_, shown_, "chat_demo", title, requests, replies, action);
  }

  void send(std::int32_t channel, const std::string& text) {
    chat_->ChatIndex.set(channel);
    chat_->InputMsg.set(text);
    chat_->ChatSend();
  }

  void worldPushes(int count) {
    for (int i = 0; i < count; ++i) {
      rig_.push(chat_testing::kWorldPush, testing_support::chatPush(ChatLine{"u9", "Cy", 1, 1, 0, "push " + std::to_string(i), 0}));
    }
  }

  static void printList(const char* name, const plat::bind::ObservableList<ChatMsg>& list) {
    std::printf("   %s %zu", name, list.size());
    if (!list.empty()) {
      std::printf(": first \"%s\" from \"%s\", last \"%s\"", list.at(0)->rawMsg.c_str(), list.at(0)->userID.c_str(),
                  list.at(list.size() - 1)->rawMsg.c_str());
    }
    std::printf("\n");
  }

  // The panel's tab, input, notice, channel label and lists.
  bool print() {
    if (!chat_) return fail("the chat panel");
    std::printf("   tab %d, input \"%s\", notice \"%s\", room tab %d, channel \"%s\"\n", chat_->ChatIndex.get(),
                chat_->InputMsg.get().c_str(), chat_->NoticeStr.get().c_str(), chat_->ShowRoomChannel.get() ? 1 : 0,
                rig_.view() ? rig_.view()->ChannelLabelText().c_str() : "-");
    printList("world", chat_->GlobalChatList);
    printList("corps", chat_->ChatList);
    printList("room", chat_->RoomChatList);
    return true;
  }

  chat_testing::ShareWorld world_;  // first: the managers and tables outlive the rig
  ChatRoadRig rig_;
  StepStage stage_{rig_};
  Corvane::UI::UiTag shown_{};
  Chat_Model* chat_ = nullptr;
};

}  // namespace

int main() {
  ChatDemo demo;
  if (!demo.run()) return 1;
  std::printf("chat_demo: done\n");
  return 0;
}
