// The corps officer's road on the screens against the stand-in game server on loopback,
// the player "me" logged in as the assistant of "c1": the corps screen opened on the
// member tab (3021/27, 3021/12 -> 1168, 1113) with the members in their order, "u2" made
// commander (3021/11 -> 1109) and kicked after the confirmation (3021/6 -> 1031), the
// leader's profile (3042/1) and a practice fight with him (3006/18); the notice tab
// (3021/40, 3063/1 -> 1196, 7072, and the raid's map 3063/4 -> 7073) with its lines and
// the boss raid's tip each second, a notice published (3021/7 -> 1102) and a line closed
// (3021/42 -> 1201); the applicants
// (3021/12 -> 1113) and one accepted (3021/5 -> 1030); the stock tab, the tax dragged
// (3021/20 -> 1155, 1211) and a donation confirmed (3021/21 -> 1156). Every request is
// printed with its ids and bytes, every reply by its id, the items and bound values
// after each step. Each step waits on its applied answers, never on time: two runs
// print the same. Exits 0 when the road finished.
//
//   corps_members_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "social/corps/CorpsMemberPanel.h"
#include "social/corps/CorpsNoticePanel.h"
#include "social/corps/CorpsStockPanel.h"
#include "social/corps/POP_ApplyList.h"
#include "tests/social/corps/CorpsJoinRoadRig.h"
#include "tools/CorpsDemoSteps.h"
#include "tools/DemoGameClient.h"
#include "tools/ToolHelp.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::CorpsJoinRoadRig;
using testing_support::CorpsRoad;
using testing_support::CorpsScript;

constexpr const char* kNoticeEdit = "UIRoot/UIManager/Corps/Layout/ListBox/NoticeBox/Announcement/PublishNoticePanel/bg/Edit";
constexpr std::int32_t kDonation = 20000;
constexpr float kTaxDrag = 0.5f;

class CorpsMembersDemo {
 public:
  explicit CorpsMembersDemo(std::chrono::milliseconds wait) { rig_.wait = wait; }

  bool run() {
    if (!steps_.login()) return false;
    std::printf("   corps id %s\n", CorpsManager::corpsId.str().c_str());
    return memberTab() && noticeTab() && applicants() && stockTab();
  }

 private:
  Corps_View* view() { return rig_.manager->GetView<Corps_View>(UiTag::Corps); }
  template <class Panel>
  auto& tabModel(std::int32_t tab) {
    return *static_cast<Panel*>(view()->subPanel(tab))->model;
  }
  CorpsMemberPanel_Model& members() { return tabModel<CorpsMemberPanel>(Corps_Model::TAB_MEMBER); }
  CorpsNoticePanel_Model& notices() { return tabModel<CorpsNoticePanel>(Corps_Model::TAB_NOTICE); }
  CorpsStockPanel_Model& stock() { return tabModel<CorpsStockPanel>(Corps_Model::TAB_STOCK); }
  std::shared_ptr<MemberButton> item(const std::string& userId) {
    for (const auto& i : members().MemberList.items()) {
      if (i->member && i->member->userId == userId) return i;
    }
    return nullptr;
  }
  POP_ApplyList* applyList() {
    plat::GameObject& root = rig_.manager->gameObject();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      plat::GameObject* child = root.GetChild(i);
      if (child->name() == "POP_ApplyList(Clone)" && !child->destroying()) return child->GetComponentIfAny<POP_ApplyList>();
    }
    return nullptr;
  }

  void printMembers() {
    for (const auto& i : members().MemberList.items()) {
      if (!i->member) continue;
      std::printf("   member %s \"%s\" position %d, title \"%s\", kick %s, appoint %s\n", i->member->userId.c_str(),
                  i->member->roleName.c_str(), i->member->positionSid, i->TitleNameProperty.get().c_str(),
                  i->CanKickProperty.get() ? "yes" : "no", i->CanAppointProperty.get() ? "yes" : "no");
    }
  }
  void printNotices() {
    for (const auto& n : notices().NoticeList.items()) {
      std::printf("   notice kind %d \"%s\" at \"%s\"\n", n->NorticeTypeProperty.get(), n->MsgProperty.get().c_str(),
                  n->TimeProperty.get().c_str());
    }
    std::printf("   tip \"%s\", can edit %s\n", notices().CorpsTipsProperty.get().c_str(),
                notices().CanEditProperty.get() ? "yes" : "no");
  }
  void printStock() {
    const CorpsStockPanel_Model& s = stock();
    std::printf("   stock %s, tax %d, can tax %s, donate %s of %s\n", s.StockMineralStrProperty.get().c_str(),
                s.TaxRatioProperty.get(), s.CanTaxProperty.get() ? "yes" : "no",
                s.ShowMineralDonateCountProperty.get().c_str(), s.MineralDonateMaxProperty.get().c_str());
    if (CorpsManager::myCorp) {
      std::printf("   corps stock mineral %d, tax ratio %d\n", CorpsManager::myCorp->StockMineral,
                  CorpsManager::myCorp->taxRatio);
    }
  }

  bool memberTab() {
    if (!steps_.step("the corps screen on the member tab",
                     [this] { rig_.manager->Enter(UiTag::Corps, {std::int32_t{1}}); })) {
      return false;
    }
    if (!view()) return steps_.fail("the corps screen");
    printMembers();
    const auto target = item(CorpsScript::kOfficerTarget);
    if (!target) return steps_.fail("the member row");
    target->AppointedCommander();
    if (!steps_.confirm("make \"u2\" commander, confirmed")) return false;
    printMembers();
    const auto appointed = item(CorpsScript::kOfficerTarget);
    if (!appointed) return steps_.fail("the appointed member's row");
    appointed->KickOut();
    if (!steps_.confirm("kick \"u2\", confirmed")) return false;
    printMembers();
    const auto leader = item("lead");
    if (!leader) return steps_.fail("the leader's row");
    if (!steps_.step("the leader's profile", [&] { leader->GetPlayerInfo(); })) return false;
    leader->CorpFight();
    return steps_.confirm("a practice fight with the leader, confirmed");
  }

  bool noticeTab() {
    if (!steps_.step("the notice tab", [this] { view()->model->OptionNotice(); })) return false;
    printNotices();
    for (int second = 1; second <= 3; ++second) {
      rig_.advance(1.0f);
      std::printf("   after %d s: tip \"%s\"\n", second, notices().CorpsTipsProperty.get().c_str());
    }
    // The editor takes text once it is open.
    notices().ShowSurePanel();
    if (!rig_.ui.type(kNoticeEdit, CorpsScript::kPublished)) return steps_.fail("typing the notice");
    if (!steps_.step("publish the notice", [this] { notices().SendPublicNotice(); })) {
      return false;
    }
    std::printf("   corps notice \"%s\"\n", CorpsManager::myCorp ? CorpsManager::myCorp->notice.c_str() : "");
    if (notices().NoticeList.items().empty()) return steps_.fail("the notice lines");
    const auto first = notices().NoticeList.items().front();
    if (!steps_.step("close the first line", [&] { first->Close(); })) return false;
    printNotices();
    return true;
  }

  bool applicants() {
    if (!steps_.step("the applicants", [this] { view()->model->OpenApply(); })) return false;
    POP_ApplyList* popup = applyList();
    if (!popup || !popup->m_model) return steps_.fail("the applicant pop-up");
    for (const auto& line : popup->m_model->ApplyNoticeList.items()) {
      std::printf("   applicant %s \"%s\"\n", line->member ? line->member->userId.c_str() : "?",
                  line->PlayerNameProperty.get().c_str());
    }
    if (popup->m_model->ApplyNoticeList.items().empty()) return steps_.fail("the applicant lines");
    const auto first = popup->m_model->ApplyNoticeList.items().front();
    if (!steps_.step("accept the first", [&] { first->Agree(); })) return false;
    std::printf("   \"%s\" a member: %s\n", CorpsScript::kAccepted,
                CorpsManager::myCorp && CorpsManager::myCorp->getMember(CorpsScript::kAccepted) ? "yes" : "no");
    if (POP_ApplyList* open = applyList(); open && open->m_model) open->m_model->Close();
    return true;
  }

  bool stockTab() {
    if (!steps_.step("the stock tab", [this] { view()->model->OptionStock(); })) return false;
    printStock();
    if (!steps_.step("drag the tax to the half", [this] {
          stock().OnChangeTax(kTaxDrag);
          stock().OnChangeTaxEnd(kTaxDrag);
        })) {
      return false;
    }
    printStock();
    stock().MineralDonateCount(kDonation);
    stock().DonateMineral();
    if (!steps_.confirm("donate, confirmed")) return false;
    printStock();
    return true;
  }

  CorpsJoinRoadRig rig_{CorpsRoad::officer()};
  demo_support::CorpsDemoSteps steps_{"corps_members_demo", rig_};
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: corps_members_demo [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "The corps officer's road: members appointed and kicked, a profile, notices, an applicant,\n"
    "the tax and a donation.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"corps_members_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const auto wait = demo_support::WaitArgument(argc, argv, "corps_members_demo");
  if (!wait) return 2;
  bool done = false;
  {
    CorpsMembersDemo demo(*wait);
    done = demo.run();
  }
  std::printf(done ? "corps_members_demo: done\n" : "corps_members_demo: the road did not finish\n");
  return done ? 0 : 1;
}
