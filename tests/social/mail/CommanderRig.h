#pragma once
// The mailbox window under a panel manager, from the test package's "Commander"
// template; probe panels for the main screen, the arena and the battle screens, the
// player "me", a few localised texts, the mail and report reply handlers, a fixed wall
// clock and every request recorded.
#include <chrono>
#include <memory>
#include <string>

#include "core/scene/SceneReference.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "platform/sys/Clipboard.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "social/mail/Commander_View.h"
#include "social/mail/InstallMailScreens.h"
#include "tests/support/MailWire.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace mailbox_testing {

using Corvane::UI::UiTag;

inline constexpr const char* kReportList = "Layout/ContentBox/reports/dragView/List";

// The wall clock's fixed moment.
inline constexpr std::int64_t kNow = 1800000000;

class CommanderRig : public testing_support::UiRig {
 public:
  CommanderRig() : UiRig(&reset) {
    InstallMailScreens();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "Rank", "Battle", "BattleReplay"}) addProbePanel(name, "Probe_View");
    plat::ui::Localization::SetTable("EN", {{"Before", "ago"},
                                            {"Mail_Delete_Tips", "kept 7 days"},
                                            {"MainScreen_ago", " ago"},
                                            {"report_attacker", "<att>"},
                                            {"report_defender", "<def>"}});
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    requests.install();
    start();
    h.clock().setWall(std::chrono::system_clock::time_point(std::chrono::seconds(kNow)));
    startManager();
    missions_.RegistNetHandler();
    common_.RegistNetHandler();
  }
  ~CommanderRig() { stop(); }

  // The mailbox window's component goes too: panels another rig makes from the whole
  // package must not find it.
  static void reset() {
    UninstallMailScreens();
    Player::player.reset();
    plat::Clipboard::ResetForTests();
  }

  // Opens the window from the main screen with the arguments.
  Commander_Model& open(const Corvane::UI::UIArgs& args = {}) {
    manager->Enter(UiTag::MainScreen);
    frame();
    manager->Enter(UiTag::Commander, args);
    frame();
    return *view()->model;
  }
  // A home scene known to the scene references; its object's active state is its visibility.
  plat::GameObject& homeScene() {
    plat::GameObject& home = h.engine().CreateObject("HomeScene");
    plat::GameObject& references = h.engine().CreateObject("SceneReference");
    references.SetActive(false);
    references.AddComponent<SceneReference>().references.emplace_back(home);
    references.SetActive(true);
    return home;
  }
  Commander_View* view() { return manager->GetView<Commander_View>(UiTag::Commander); }
  int shows(UiTag tag) {
    auto* probe = panelComponent<testing_support::Probe_View>(tag);
    return probe ? probe->shows : 0;
  }
  void deliver(std::int16_t id, const testing_support::Bytes& body) {
    testing_support::deliverReply(id, body);
    frame();
  }
  void mails(std::initializer_list<testing_support::MailFields> list_of) {
    Player::MailList list;
    for (const auto& s : list_of) list.push_back(testing_support::mailRecord(s));
    Player::player->Mails(std::move(list));
  }
  void reports(std::initializer_list<testing_support::ReportFields> list_of) {
    Player::ReportList list;
    for (const auto& s : list_of) list.push_back(testing_support::reportRecord(s));
    Player::player->Reports(std::move(list));
  }

  testing_support::RequestRecorder requests;

 private:
  MissionManager missions_;
  CommonManager common_;
};

}  // namespace mailbox_testing
