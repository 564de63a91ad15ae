// The chat road through its panel against the stand-in game server's chat script on
// loopback, the player "me": the panel shown from the main screen asks its sub-channel
// (3040/2 -> 1253, the welcome notice); a world line (3019/3 -> 1252, the input
// cleared); fifty-one world pushes (1252, fifty rows kept); a corps line (3021/4 ->
// 1120); the corps and world lists (1119, 1146); a sub-channel change (3040/1 -> 1273,
// the label); the server's messages (1125, their rows); the 3v3 room made (3055/1 ->
// 3901), which opens the room tab, and a room line (3019/4 -> 3920); a replay code
// asked (3020/3 -> 1601), a room link joined by a tap on it (3055/3 -> 3902) and a
// formation shared (3044/2, back as the player's link line); then the shares: a fleet
// link's card with its ships and slots, saved into slot 4 (3003/11), a colony link
// opening the battle panel, a map cell shared into the input; a rolling announcement
// of two passes (1254) on the banner with its positions per pass and its end
// (E_Top_Announce_Over); a notice of two tabs with their pictures served over HTTP
// on loopback. Every request is
// printed as "MAIN/SUB" with its bytes, every reply by its id with its body, every
// panel as it becomes current, and the panel's lists after each step. Each step waits
// on its applied answers, never on time: two runs print the same. Exits 0 when the road
// finished.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battle/session/BattleSceneBehaviour.h"
#include "core/Messenger.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/CommonManager.h"
#include "player/fleets/AtkFleet.h"
#include "social/chat/POP_Announce_View.h"
#include "social/chat/TieItem.h"
#include "strategy/map/RollingAnnounceItem.h"
#include "tests/social/chat/ChatRoadRig.h"
#include "tests/support/ChatScript.h"
#include "tests/support/ChatWire.h"
#include "tests/support/FakeHttpServer.h"
#include "tools/RoadDemoStep.h"
#include "tools/ToolHelp.h"

namespace {

using chat_testing::ChatRoadRig;
using testing_support::ChatLine;
using testing_support::ChatScript;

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
           }) && print() && links() && shares() && banner() && notice();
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

  // A replay code in a world line asked for (3020/3 -> 1601, the recorded battle), a
  // room link joined by a touch on it (3055/3 -> 3902, the room screen) and a formation
  // shared on the world channel (3044/2), which comes back as the player's link line.
  bool links() {
    chat_->ChatIndex.set(Chat_Model::Type_Global);
    return step("a replay code", 0, 1, [this] { pushWorld(testing_support::replayLine(258, " well played")); }) &&
           step("its replay", 1, 1,
                [this] {
                  if (const auto row = firstWorldRow()) row->Replay();
                }) &&
           printBattle() &&
           step("a room link", 0, 1, [this] { pushWorld(testing_support::roomLink("r7", ChatScript::kRoomHost)); }) &&
           step("its join", 1, 1,
                [this] {
                  // "join " is five characters: the link starts at the sixth.
                  if (const auto row = firstWorldRow()) rig_.touchText(*row, 7);
                }) &&
           printRoom() &&
           step("a formation share", 1, 1,
                [] {
                  if (FormatManager* formats = FormatManager::Find()) formats->SendShareAtkFleet(0, Chat_Model::Type_Global);
                }) &&
           print();
  }

  // A rolling announcement of two passes (1254) on the status bar's banner, as the bar
  // starts it: its position at the start and the lowest of each pass, then its end.
  bool banner() {
    plat::GameObject& holder = rig_.h.engine().CreateObject("RollAnnounceItem", &rig_.ui.root());
    rig_.h.engine().CreateObject("RollAnnounceItem", &holder).AddComponent<plat::ui::Label>();
    auto& item = holder.AddComponent<RollingAnnounceItem>();
    int ended = 0;
    Messenger::Subscription started(Messenger::AddListener(
        EGameEvent::E_GetAnnounce_RSP, Listener<>(&rig_, "banner", [&holder] {
          if (auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"))) {
            common->ShowTopAnnounce(&holder);
          }
        })));
    Messenger::Subscription over(
        Messenger::AddListener(EGameEvent::E_Top_Announce_Over, Listener<>(&rig_, "over", [&ended] { ++ended; })));
    if (IManager* common = GeneralManager::FindManager("CommonManager")) common->RegistNetHandler();
    const auto body = testing_support::Bytes().i8(2).i8(2).text("Server restarts at 5");
    if (!step("a rolling announcement", 0, 1, [&] { rig_.push(1254, body); })) return false;
    std::printf("== its passes\n");
    const auto x = [&holder] { return holder.transform().localPosition().x; };
    int frames = 0, passFrames = 0;
    float low = x();
    std::int32_t left = item.m_announce ? item.m_announce->rollingNum : -1;
    std::printf("   text \"%s\", passes %d, start x %g\n", item.announceLabel->text.c_str(), left, x());
    while (ended == 0 && frames < 5000) {
      rig_.frame();
      ++frames;
      ++passFrames;
      const std::int32_t now = item.m_announce ? item.m_announce->rollingNum : -1;
      if (now != left) {
        std::printf("   pass ended after %d frames, lowest x %g, passes left %d, x %g\n", passFrames, low, now, x());
        left = now;
        passFrames = 0;
        low = x();
      } else {
        low = std::min(low, x());
      }
    }
    if (ended == 0) return fail("the rolling announcement");
    std::printf("   E_Top_Announce_Over heard %d time(s), queue %zu\n", ended, commonQueue());
    return true;
  }

  static std::size_t commonQueue() {
    auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
    return common ? common->announceList.size() : 0;
  }

  // A notice of two tabs, each with its picture served over HTTP: the first tab's
  // picture shown, then the second tab selected and its picture.
  bool notice() {
    testing_support::FakeHttpServer pictures;
    pictures.serve("/notice/a.png", readFixture("notice_a.png"));
    pictures.serve("/notice/b.jpg", readFixture("notice_b.jpg"));
    const std::string text = "News[(@)]Server opens at 10:00[(@)]" + pictures.url("/notice/a.png") +
                             "[(#)]Patch[(@)]Fixed the [ff0000]chat[-][(@)]" + pictures.url("/notice/b.jpg");
    std::printf("== a notice with two tabs\n");
    if (!plat::ui::TemplateRegistry::Has("POP_Announce_View")) POP_Announce_View::Register();
    rig_.manager->PopAnnounce(text, &rig_.ui.root());
    plat::GameObject* made = rig_.ui.root().FindChild("POP_Announce(Clone)");
    POP_Announce_View* pop = made ? made->GetComponentIfAny<POP_Announce_View>() : nullptr;
    if (!pop) return fail("the notice pop-up");
    if (!waitPicture(*pop, pictures.url("/notice/a.png"))) return fail("the notice's picture");
    printNotice(*pop, pictures);
    std::printf("== its second tab\n");
    pop->model->TabList.SelectItem(1);
    if (!waitPicture(*pop, pictures.url("/notice/b.jpg"))) return fail("the notice's second tab");
    printNotice(*pop, pictures);
    std::printf("   pictures asked:");
    for (const auto& request : pictures.requests()) std::printf(" %s %s", request.method.c_str(), request.target.c_str());
    std::printf("\n");
    return true;
  }

  static std::string readFixture(const char* name) {
    std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/chat/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Frames until the notice shows that picture (the download runs on its own thread).
  bool waitPicture(POP_Announce_View& pop, const std::string& url) {
    for (int i = 0; i < 2000; ++i) {
      const auto& shown = pop.m_UiTexture ? pop.m_UiTexture->mainTexture : nullptr;
      if (shown && shown->name == url) return true;
      rig_.frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  void printNotice(const POP_Announce_View& pop, const testing_support::FakeHttpServer& pictures) {
    std::printf("   tabs:");
    for (const auto& tab : pop.model->TabList.items()) {
      std::printf(" [\"%s\"%s]", tab->NameProperty.get().c_str(), tab->ToggleProperty.get() ? " selected" : "");
    }
    const auto& shown = pop.m_UiTexture->mainTexture;
    std::string name = shown->name;
    const std::string served = pictures.url("");
    if (name.starts_with(served)) name = "(served)" + name.substr(served.size());
    std::printf("\n   body \"%s\", picture %s %dx%d\n", pop.model->MsgProperty.get().c_str(), name.c_str(), shown->width,
                shown->height);
  }

  const std::shared_ptr<ChatMsg> firstWorldRow() const {
    return chat_->GlobalChatList.empty() ? nullptr : chat_->GlobalChatList.at(0);
  }

  bool printBattle() {
    const auto side = [](const std::shared_ptr<AtkFleet>& fleet) { return fleet ? fleet->roleName : std::string("-"); };
    std::printf("   battle state %d, mode %d, attacker \"%s\", defender \"%s\"\n", static_cast<int>(BattleManager::sceneState),
                static_cast<int>(BattleManager::battleMode), side(BattleManager::m_attacker).c_str(),
                side(BattleManager::m_defender).c_str());
    return true;
  }

  bool printRoom() {
    std::printf("   room members:");
    for (const auto& member : MatchingManager::match3v3PlayerList) {
      if (member) std::printf(" \"%s\"%s", member->user_name().c_str(), member->ishost() ? " host" : "");
    }
    std::printf("\n");
    return true;
  }

  void pushWorld(const std::string& text) {
    rig_.push(chat_testing::kWorldPush, testing_support::chatPush(ChatLine{"u3", "Ann", 1, 1, 0, text, 0}));
  }

  // The newest world line's link touched and examined. The sample window shows its
  // three lists on top of each other, the corps list half a row to the left, so the
  // touch goes to the sixth character: on the first characters it would land on the
  // corps line's head button as well (a profile request, 3042/1).
  void examineFirst() {
    const auto row = firstWorldRow();
    if (row && rig_.touchText(*row, 5)) row->examine();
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

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: chat_demo\n"
    "The chat panel: channels, lines and pushes, lists, the room tab, shares, the banner and a\n"
    "notice.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"chat_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  ChatDemo demo;
  if (!demo.run()) return 1;
  std::printf("chat_demo: done\n");
  return 0;
}
