// The mailbox and profile replies through the real dispatch into a player with the
// mailbox window open on its mail tab (a few mails and battle reports) and another
// player's profile pop-up open: the profile and its ships (1296, 1298), the sent
// mail's answer (1200), a new mail with its attachments (1010), a new battle report (1096), the one-button receive, delete and read replies
// (6020 to 6022), a report's revenge flag (1150) and the share cool-downs (1255,
// 1256). A frame runs after each reply. A bad body fails that one message (logged),
// never the client; the window's rows always show a mail or a report.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/log/Log.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/missions/MissionManager.h"
#include "social/friends/FriendManager.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "social/mail/InstallMailScreens.h"
#include "tests/fuzz/KeptUi.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/social/friends/ProfileRig.h"
#include "tests/social/mail/CommanderRig.h"

namespace {

// The managers the replies reach, made anew for each input: the rig's own handlers
// give way to theirs.
struct Managers {
  Managers() {
    missions.RegistNetHandler();
    common.RegistNetHandler();
    profiles.RegistNetHandler();
  }
  // Their statics emptied, as for the next account.
  ~Managers() {
    missions.UnInitialize();
    common.UnInitialize();
    profiles.UnInitialize();
  }
  MissionManager missions;
  CommonManager common;
  OtherPlayerInfoManager profiles;
};

// The rig kept across inputs; after each, the player and the managers made anew, the
// window on a fresh panel opened again and the profile pop-up shown again.
struct MailProfileSetting {
  MailProfileSetting() : kept(rig, {"Commander"}) {
    POP_PersonalInformation::Register();
    PopupOpeners::RegisterViews();
    SampleFactoryComponent::setTables(profile_tests::profileTables());
    open();
  }

  void restore() {
    kept.restore();
    managers.reset();
    mailbox_testing::CommanderRig::reset();
    // The reset takes the window's component off; the kept rig renews the window again.
    InstallMailScreens();
    FriendManager::Reset();
    CorpsManager::corpsId.clear();
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    open();
  }

  void check() {
    Commander_View* view = rig.view();
    if (!view || !view->model) return;
    for (const auto& row : view->model->Mails.items()) {
      if (!row || !row->m_Mail) __builtin_trap();
    }
    for (const auto& row : view->model->Reports.items()) {
      if (!row || !row->report) __builtin_trap();
    }
  }

  mailbox_testing::CommanderRig rig;
  fuzz_support::KeptUi kept;
  std::unique_ptr<Managers> managers;

 private:
  void open() {
    managers = std::make_unique<Managers>();
    rig.mails({{.uid = 1, .attachments = 2},
               {.uid = 2, .isRead = true},
               {.uid = 3, .displayType = Mail::MailType_System, .attachments = 1}});
    rig.reports({{.uid = 11, .leftTime = static_cast<std::int32_t>(mailbox_testing::kNow - 60), .shareCD = 30},
                 {.uid = 12, .type = BattleReport::ReportType_NewRank, .shipKinds = 2}});
    rig.open().OptionMail();
    rig.frame();
    testing_support::deliverReply(1296, testing_support::profileReply(profile_tests::otherPlayer()));
    rig.frame();
    rig.requests.sent.clear();
    rig.log.clear();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    plat::log::setEcho(false);
    return true;
  }();
  (void)once;
  // Kept to the end, as the engine under it is.
  static MailProfileSetting* const setting = new MailProfileSetting();
  // Each reply lands on the next tab in turn, so the report rows and their
  // countdowns take the replies as well as the mail list.
  const std::int32_t tabs[] = {Commander_Model::TAB_REPORT, Commander_Model::TAB_RANKREPORT, Commander_Model::TAB_MAIL};
  std::size_t next = 0;
  fuzz_support::dispatchReplyRun(data, size, [&] {
    setting->rig.frame();
    setting->check();
    if (Commander_View* view = setting->rig.view(); view && view->model) view->model->OptionCertain(tabs[next++ % 3]);
  });
  setting->restore();
  return 0;
}
