#pragma once
// The member tab of the corps main screen under its rig: the screen open with
// no tab yet, a player level row, a localisation table of the member texts, the
// tab reached directly, and corps of 5 and of 7 members made in place.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/PlayerLevel.h"
#include "platform/ui/Localization.h"
#include "ui/shell/UITopManager.h"
#include "social/corps/CorpsMemberPanel.h"
#include "tests/social/corps/CorpsMainRig.h"

namespace corps_screen_tests {

inline constexpr const char* kDialogMsg = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Msg";
inline constexpr const char* kDialogConfirm = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Right";

class CorpsMemberRig : public CorpsMainRig {
 public:
  static constexpr std::int32_t kMyLevel = 12;

  CorpsMemberRig() {
    auto tables = testing_support::installCorpsTables();
    auto level = std::make_shared<PlayerLevel>();
    level->sid = 7;
    level->level = kMyLevel;
    tables->playerLevelSample.Add(level);
    Player::player->roleName = "Me";
    Player::player->LevelSid(7);
    plat::ui::Localization::SetTable("EN", {{"MainScreen_justNow", "just now"},
                                            {"MainScreen_ago", "ago"},
                                            {"hours", "h"},
                                            {"minute", "m"},
                                            {"PK", "PK"},
                                            {"Email", "Mail"},
                                            {"assistant", "Assistant"},
                                            {"member", "Member"}});
  }

  // Five members, listed in their member order: boss (1), me (2), cmd (3),
  // qm (4) and low (0).
  Corps& makeFive(std::int16_t myPosition = CorpsPosition::ASSISTANT) {
    Corps& corps = makeCorps(myPosition);
    corps.memberList.clear();
    corps.memberList.push_back(member("low", CorpsPosition::NORMAL, "Low"));
    corps.memberList.push_back(member("qm", CorpsPosition::QUARTER, "Qm"));
    corps.memberList.push_back(member("me", myPosition, "Me"));
    corps.memberList.push_back(member("cmd", CorpsPosition::COMMANDER, "Cmd"));
    if (myPosition != CorpsPosition::MASTER) corps.memberList.push_back(member("boss", CorpsPosition::MASTER, "Boss"));
    return corps;
  }
  // The five, then "twin" (position 0, the player's role name, the greater rank
  // score) and "stray" (a position id without a row).
  Corps& makeSeven() {
    Corps& corps = makeFive();
    corps.memberList.push_back(member("twin", CorpsPosition::NORMAL, "Me"));
    corps.memberList.back()->rankScore = 50;
    corps.memberList.push_back(member("stray", 9, "Stray"));
    return corps;
  }

  // The main screen open with no tab shown and its own reactions (leaving,
  // re-entering) taken off the bus, so the tab's reactions stand alone.
  void openScreen() {
    open();
    model().RemoveListener();
  }
  CorpsMemberPanel& panel() { return static_cast<CorpsMemberPanel&>(tab(Corps_Model::TAB_MEMBER)); }
  CorpsMemberPanel_Model& members() { return *panel().model; }
  // The user ids the items show, in order.
  std::vector<std::string> listed() {
    std::vector<std::string> ids;
    for (const auto& item : members().MemberList.items()) ids.push_back(item->member->userId);
    return ids;
  }
  // The hex of the one request the action sends, or empty when it sends not exactly one.
  template <class Action>
  std::string sentBy(Action action) {
    requests.sent.clear();
    action();
    return requests.sent.size() == 1 ? testing_support::requestHex(requests.sent[0]) : std::string();
  }
  bool dialogShown() const {
    const plat::GameObject* dialog = Corvane::UI::UITopManager::DialogObj();
    return dialog && dialog->activeInHierarchy();
  }
  bool confirmDialog() {
    frame();
    return ui.click(kDialogConfirm);
  }
};

}  // namespace corps_screen_tests
