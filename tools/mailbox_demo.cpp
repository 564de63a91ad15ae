// The mailbox road through its window against the stand-in game server on loopback,
// the player "me" logged in with two personal mails, a system mail and two reports:
// the window opened (3020/5 -> 1256, and the first personal mail read, 3005/1), its
// attachments claimed (3005/3 -> 1291), the mail deleted (3005/2), the rest read,
// received and deleted with the one-button commands (3005/9 -> 6022, 3005/7 -> 6020,
// 3005/8 -> 6021), the report tab, the report shared (3020/4 -> 1255), its cool-down
// printed each second until it ran out, its revenge opened by the server (1150), its
// replay (3020/2 -> 1601, the recorded battle behind the replay screen) and the revenge
// taken (3006/17 -> 1147, the battle panel after the fade); then the opponent's profile
// (3042/1 -> 1296), his military page (3042/2 -> 1298) with its cells, a friend
// invitation (3052/2), a block (3052/8) and his colonize ship (3042/3 -> 1299, the
// pop-up left for the battle panel 19). Every request is printed as "main/sub" with its
// bytes, every reply by its id with its body, the window's mails and reports, the battle
// manager's sides and the profile after each step. Each step waits on its applied answers, never on time: two runs print the
// same. Exits 0 when the road finished.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "player/fleets/AtkFleet.h"
#include "tests/social/mail/MailboxRoadRig.h"
#include "tests/support/ScriptPayloads.h"
#include "tools/ToolHelp.h"

namespace {

using mailbox_testing::MailboxRoadRig;

class MailboxDemo {
 public:
  bool run() {
    std::printf("== login\n");
    if (!rig_.login()) return fail("the login");
    std::printf("   mails %zu, reports %zu\n", Player::player->Mails().size(), Player::player->Reports().size());
    return step("the window", 2, 1, [this] { model_ = &rig_.open(); }) && printMails() &&
           step("claim", 1, 1, [this] { model_->Invoke("ReceiveMailAwad"); }) && printMails() &&
           step("delete", 1, 0, [this] { model_->Invoke("Delete"); }) && printMails() &&
           step("read all", 1, 1, [this] { model_->Invoke("OneBtnRead"); }) && printMails() &&
           step("receive all", 1, 1, [this] { model_->Invoke("OneBtnReceive"); }) && printMails() &&
           step("delete all", 1, 1, [this] { model_->Invoke("OneBtnDelete"); }) && printMails() &&
           step("the reports", 0, 0, [this] { model_->Invoke("OptionReport"); }) && printReports() &&
           step("a second on", 0, 0, [this] { rig_.advance(1.0f); }) && printReports() &&
           step("share", 1, 1, [this] { onFirstReport("ShareToCorps"); }) && printReports() && countDown() &&
           step("revenge opened", 0, 1, [this] { pushRevengeOpened(); }) && printReports() &&
           step("replay", 1, 1, [this] { onFirstReport("Replay"); }) && printBattle() &&
           step("revenge", 1, 1, [this] { onFirstReport("Revenge"); }) && printBattle() &&
           step("after the fade", 0, 0, [this] { rig_.advance(1.5f); }) && printBattle() &&
           step("the opponent's profile", 1, 1, [this] { onFirstReport("GetInfo"); }) && printProfile() &&
           step("his military page", 1, 1, [this] { onProfile("ShowMilitaryPage"); }) && printProfile() &&
           step("a friend invitation", 1, 0, [this] { onProfile("OnAddFriendBtn"); }) && printProfile() &&
           step("a block", 1, 0, [this] { block(); }) && printProfile() &&
           step("his colonize ship", 1, 1, [this] { onProfile("GoToColonizeShip"); }) && printBattle() &&
           printProfile();
  }

 private:
  static bool fail(const char* step) {
    std::fprintf(stderr, "mailbox_demo: %s did not finish\n", step);
    return false;
  }

  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    std::printf("== %s\n", title);
    action();
    if (!rig_.settleFor(requests, replies)) return fail(title);
    for (std::size_t i = 0; i < rig_.sent.size(); ++i) {
      std::printf("-> request %s  %s\n", rig_.sent[i].c_str(), rig_.sentHex[i].c_str());
    }
    for (std::size_t i = 0; i < rig_.replies.size(); ++i) {
      std::printf("<- reply %d  %s\n", rig_.replies[i], rig_.replyHex[i].c_str());
    }
    rig_.sent.clear();
    rig_.sentHex.clear();
    rig_.replies.clear();
    rig_.replyHex.clear();
    return true;
  }

  void onFirstReport(const char* command) {
    for (const auto& row : model_->Reports.items()) {
      if (row->ReportUID.get() == testing_support::MailScript::kFirstReport) row->Invoke(command);
    }
  }

  void pushRevengeOpened() {
    rig_.server.push({testing_support::framedPayload(testing_support::MailScript::revengeOpened())});
  }

  void onProfile(const char* command) {
    if (POP_PersonalInfo_Model* profile = rig_.profile()) profile->Invoke(command);
  }

  // The block asked, and its dialog confirmed.
  void block() {
    onProfile("OnBlockBtn");
    rig_.frame();
    if (!rig_.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right")) std::printf("   no block dialog\n");
  }

  // The open panel and what the battle manager holds.
  bool printBattle() {
    const auto side = [](const std::shared_ptr<AtkFleet>& fleet) { return fleet ? fleet->roleName : std::string("-"); };
    std::printf("   panel %d, battle state %d, mode %d, attacker \"%s\", defender \"%s\"\n",
                static_cast<int>(rig_.manager->currentTag), static_cast<int>(BattleManager::sceneState),
                static_cast<int>(BattleManager::battleMode), side(BattleManager::m_attacker).c_str(),
                side(BattleManager::m_defender).c_str());
    return true;
  }

  bool printProfile() {
    POP_PersonalInfo_Model* profile = rig_.profile();
    if (!profile) {
      std::printf("   no profile shown\n");
      return true;
    }
    std::printf("   profile \"%s\" level \"%s\", page %d, invited %d, block \"%s\", cells:", profile->PlayerName.get().c_str(),
                profile->PlayerLevel.get().c_str(), profile->TabIndex.get(), profile->IsAlreadySendInvite.get() ? 1 : 0,
                profile->BlockBtnTxt.get().c_str());
    for (const auto& cell : profile->WeaponList.items()) {
      std::printf(" [type %d \"%s\" level \"%s\"]", cell->WeaponTypeProperty.get(), cell->WeaponIconProperty.get().c_str(),
                  cell->WeaponLevelProperty.get().c_str());
    }
    std::printf("\n");
    return true;
  }

  bool countDown() {
    for (int second = 1; second <= 3; ++second) {
      rig_.advance(1.0f);
      std::printf("== %d s after the share\n", second);
      if (!printReports()) return false;
    }
    return true;
  }

  bool printMails() {
    if (!model_) return fail("the window");
    std::printf("   tab %d, mail type %d, new %d:", model_->OptionIndex(), model_->MailType.get(),
                model_->PersonMailNew.get() ? 1 : 0);
    for (const auto& row : model_->Mails.items()) {
      const Mail* mail = row->m_Mail.get();
      if (!mail) continue;
      std::printf(" [%d%s%s%s]", mail->uid, mail->isRead ? " read" : "", mail->isReceive ? " received" : "",
                  row->BeSelect.get() ? " selected" : "");
    }
    std::printf("\n   shown \"%s\" / \"%s\", received %d; mails held %zu\n", model_->Title.get().c_str(),
                model_->Sender.get().c_str(), model_->Received.get() ? 1 : 0, Player::player->Mails().size());
    return true;
  }

  bool printReports() {
    if (!model_) return fail("the window");
    std::printf("   tab %d:", model_->OptionIndex());
    for (const auto& row : model_->Reports.items()) {
      std::printf(" [%lld%s%s%s cd \"%s\"]", static_cast<long long>(row->ReportUID.get()),
                  row->CanReplay.get() ? " replay" : "", row->CanShare.get() ? " share" : "",
                  row->CanRevenge.get() ? " revenge" : "", row->ShareCD.get().c_str());
    }
    std::printf("\n");
    return true;
  }

  MailboxRoadRig rig_;
  Commander_Model* model_ = nullptr;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: mailbox_demo\n"
    "The mailbox: mails read, claimed and deleted, the one-button commands, a report shared,\n"
    "its replay and revenge, the opponent's profile.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"mailbox_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  MailboxDemo demo;
  if (!demo.run()) return 1;
  std::printf("mailbox_demo: done\n");
  return 0;
}
