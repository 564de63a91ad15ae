/*
 * Backs one row of the corps member list: it turns a member record into bound properties, and the
 * row's buttons into dialogs, broadcasts and corps requests. Refresh is the entry for data; it
 * fills the plain values, then the permissions from the player's position and the member's, then
 * the title, which reads a permission back. Commands act on the member held at the click, and
 * those that ask for confirmation keep a copy of the user id for the answer. The record itself is
 * not changed here; changes are requested through CorpsManager.
 */
#include "social/corps/MemberButton.h"

#include <cmath>
#include <utility>

#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Corps.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Markup.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UITopManager;

const std::string& MyUserId() {
  static const std::string none;
  return Player::player ? Player::player->UserId() : none;
}

std::string Underlined(const std::string& text) { return "[u]" + text + "[u]"; }

}  // namespace

// Rounds an activity given in hundredths to the nearest tenth. In the default rounding mode 37
// becomes 3.7, then 4, so 0.4; an exact half goes to the even side, so 25 gives 0.2 and 75 gives
// 0.8. Nothing is clamped: 150 gives 1.5.
float ActivityFraction(std::int32_t activity) {
  const float fraction = static_cast<float>(activity) / 100.0f;
  return static_cast<float>(std::nearbyint(static_cast<double>(fraction) * 10.0) / 10.0);
}

// The quoted strings are the names bindings use and are independent of the fields, as CanManage
// for CanMamageProperty shows. An empty member is accepted; Refresh then sets just the oversea
// flag.
MemberButton::MemberButton(std::shared_ptr<CorpsMember> shown) {
  registerProperty("MemberName", MemberNameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("RankIcon", RankIconProperty);
  registerProperty("TitleIcon", TitleIconProperty);
  registerProperty("TitleName", TitleNameProperty);
  registerProperty("LoginTime", LoginTimeProperty);
  registerProperty("ContributeCount", ContributeCountProperty);
  registerProperty("ActivityPercent", ActivityPercentProperty);
  registerProperty("ActivityColor", ActivityColorProperty);
  registerProperty("Applied", AppliedProperty);
  registerProperty("SLGApplied", SLGAppliedProperty);
  registerProperty("IsOversea", IsOverseaProperty);
  registerProperty("IsMe", IsMeProperty);
  registerProperty("PKLabel", PKLabelProperty);
  registerProperty("EmailLabel", EmailLabelProperty);
  registerProperty("CanPK", CanPKProperty);
  registerProperty("CanEmail", CanEmailProperty);
  registerProperty("CanAllocate", CanAllocateProperty);
  registerProperty("CanAppoint", CanAppointProperty);
  registerProperty("CanTransfer", CanTransferProperty);
  registerProperty("CanKick", CanKickProperty);
  registerProperty("CanAppointAssitant", CanAppointAssitantProperty);
  registerProperty("CanAppointCommander", CanAppointCommanderProperty);
  registerProperty("CanAppointQuartermaster", CanAppointQuartermasterProperty);
  registerProperty("CanReAssistant", CanReAssistantProperty);
  registerProperty("CanReCommander", CanReCommanderProperty);
  registerProperty("CanReQuartermaster", CanReQuartermasterProperty);
  registerProperty("ShowTitleBox", ShowTitleBoxProperty);
  registerProperty("CanManage", CanMamageProperty);
  registerProperty("CanMail", CanMailProperty);
  registerCommand("CorpFight", [this] { CorpFight(); });
  registerCommand("SendMail", [this] { SendMail(); });
  registerCommand("KickOut", [this] { KickOut(); });
  registerCommand("Allocate", [this] { Allocate(); });
  registerCommand("GetPlayerInfo", [this] { GetPlayerInfo(); });
  registerCommand("TitleEdit", [this] { TitleEdit(); });
  registerCommand("CloseTitleBox", [this] { CloseTitleBox(); });
  registerCommand("AppointAssistant", [this] { AppointAssistant(); });
  registerCommand("AppointedCommander", [this] { AppointedCommander(); });
  registerCommand("AppointQuartermaster", [this] { AppointQuartermaster(); });
  registerCommand("Disqualification", [this] { Disqualification(); });
  registerCommand("RevocationCommander", [this] { RevocationCommander(); });
  registerCommand("DismissalQuartermaster", [this] { DismissalQuartermaster(); });
  registerCommand("ChangeLeader", [this] { ChangeLeader(); });
  Refresh(std::move(shown));
}

void MemberButton::Refresh(std::shared_ptr<CorpsMember> shown) {
  IsOverseaProperty.set(GameComponent::AccountPLATFORM_TYPE == AccountPlatform::haiwai);
  member = std::move(shown);
  // Without a member the remaining properties keep their previous values.
  if (!member) return;
  // Role names are other players' text: never markup.
  MemberNameProperty.set(plat::ui::EscapeMarkup(member->roleName));
  LevelProperty.set(member->playerLevel);
  RankIconProperty.set(ResourceDefine::GetRankIconWithSid(member->hornorSid));
  LoginTimeProperty.set(member->leftTime <= 0
                            ? localizedText("MainScreen_justNow")
                            : Player::getRemainTime(member->leftTime) + " " + localizedText("MainScreen_ago"));
  ContributeCountProperty.set(member->weekContribution);
  ActivityPercentProperty.set(ActivityFraction(member->activity));
  // Reads the rounded fraction back, so it must follow the line above: an activity of 37 is
  // coloured as 0.4, the same value the row shows.
  ActivityColorProperty.set(CorpsManager::GetActivityColor(ActivityPercentProperty.get()));
  // Permissions go first, because RefreshTitle styles the PK label by CanPKProperty.
  RefreshPermissions();
  RefreshTitle();
}

// Needs a member to be set. If the player has no corps, or is not found among its members, the
// flags stay as they were.
void MemberButton::RefreshPermissions() {
  const Corps* corps = CorpsManager::myCorp.get();
  const std::shared_ptr<CorpsMember> mine = corps ? corps->getMember(MyUserId()) : nullptr;
  if (!mine) return;
  // By user id: two players may share a role name.
  const bool me = member->userId == mine->userId;
  const std::int16_t myPosition = mine->positionSid;
  const std::int16_t target = member->positionSid;
  IsMeProperty.set(me);
  CanPKProperty.set(!me);
  CanEmailProperty.set(!me && mine->canSendEmail());
  // Allocating has no test for the player's own row, so someone entitled to hand out mineral can
  // pick themselves.
  CanAllocateProperty.set(mine->canAllocateMineral());
  CanAppointProperty.set(!me && mine->canAppoint());
  CanTransferProperty.set(!me && myPosition == CorpsPosition::MASTER);
  // The three appointments need a target without a post, and each removal needs the matching post,
  // so by these flags a commander is removed before becoming quartermaster. They look at the
  // target alone; the player's own right to appoint is in CanAppointProperty.
  CanAppointAssitantProperty.set(!me && target == CorpsPosition::NORMAL);
  CanAppointCommanderProperty.set(!me && target == CorpsPosition::NORMAL);
  CanAppointQuartermasterProperty.set(!me && target == CorpsPosition::NORMAL);
  CanReAssistantProperty.set(!me && target == CorpsPosition::ASSISTANT);
  CanReCommanderProperty.set(!me && target == CorpsPosition::COMMANDER);
  CanReQuartermasterProperty.set(!me && target == CorpsPosition::QUARTER);
  // The master may kick anyone else, an assistant only members without a post. TitleEdit depends
  // on this flag too.
  CanKickProperty.set(!me && (myPosition == CorpsPosition::MASTER ||
                              (myPosition == CorpsPosition::ASSISTANT && target == CorpsPosition::NORMAL)));
}

void MemberButton::RefreshTitle() {
  // A member without a position row shows the plain style with no name.
  const bool plain = !member->title || member->positionSid == CorpsPosition::NORMAL;
  const std::string name = member->title ? localizedText(member->title->name) : std::string();
  TitleNameProperty.set((plain ? "[DCDCDC]" : "[F2B61B]") + name + "[-]");
  const std::string pk = localizedText("PK");
  PKLabelProperty.set(CanPKProperty.get() ? Underlined(pk) : pk);
  TitleIconProperty.set(CorpsPosition::GetTitleIcon(member->positionSid));
  AppliedProperty.set(member->applied);
  SLGAppliedProperty.set(member->worldApplied);
  RankIconProperty.set(ResourceDefine::GetRankIconWithSid(member->hornorSid));
  HeadIconProperty.set(ResourceDefine::GetHeadWithIndex(member->iconIndex));
  EmailLabelProperty.set(Underlined(localizedText("Email")));
}

void MemberButton::PlayTitleTween() {
  // Looked up on first use, when the row object should be there; a lookup that finds nothing is
  // tried again on the next call.
  if (!titleTween) {
    plat::GameObject* row = itemObject.get();
    if (!row) return;
    titleTween = plat::FindChildComponent<plat::ui::PlayTween>(*row, "TitlePanel");
  }
  if (plat::ui::PlayTween* tween = titleTween.get()) tween->Play(true);
}

// LeaderUserName is matched against a user id here, not a role name. Without a corps the answer is
// false. The member must be set.
bool MemberButton::TargetIsLeader() const {
  const Corps* corps = CorpsManager::myCorp.get();
  return corps && member->userId == corps->LeaderUserName();
}

void MemberButton::CorpFight() {
  if (!member) return;
  // Copied so that the confirmed request names the member seen at the click, even if the row has
  // been refreshed or released since.
  const std::string userId = member->userId;
  UITopManager::popDialog("Corps_fight_warning", {}, [userId] { BattleManager::sendCorpsFight(userId, BattleType::STUDY); });
}

void MemberButton::SendMail() {
  if (member) Messenger::Broadcast(EGameEvent::E_OpenCorpsEmail, std::shared_ptr<CorpsMember>(member));
}

void MemberButton::KickOut() {
  if (!member) return;
  const std::string userId = member->userId;
  UITopManager::popDialog("Corps_kick_sure", {}, [userId] { CorpsManager::sendKick(userId); });
}

void MemberButton::Allocate() {
  if (member) Messenger::Broadcast(EGameEvent::E_ShowCorpsAllocate, std::shared_ptr<CorpsMember>(member));
}

void MemberButton::GetPlayerInfo() {
  if (member) OtherPlayerInfoManager::SendLookOverPlayerInfo(member->userId);
}

void MemberButton::TitleEdit() {
  if (!CanKickProperty.get()) return;
  PlayTitleTween();
  // Toggled before the remembered row is closed. If that row is this one with its box open, the
  // toggle closes it and the write below keeps it closed; in the reverse order the toggle would
  // open it again.
  ShowTitleBoxProperty.set(!ShowTitleBoxProperty.get());
  if (auto* last = static_cast<MemberButton*>(lastSelectMember.get())) {
    last->ShowTitleBoxProperty.set(false);
    last->lastSelectMember = {};
  }
  if (ShowTitleBoxProperty.get()) lastSelectMember = handle();
}

void MemberButton::CloseTitleBox() {
  ShowTitleBoxProperty.set(false);
  lastSelectMember = {};
}

void MemberButton::Appoint(std::int16_t positionSid) {
  // The leader and a member who already has the position are left alone, with no warning.
  if (!member || TargetIsLeader() || member->positionSid == positionSid) return;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  const std::shared_ptr<CorpsPosition> row = tables ? tables->corpsPositionSample.getInstance(positionSid) : nullptr;
  if (!row) return;
  // A full position is refused before the dialog: with a maxCount of 2 and two holders, 2 >= 2
  // warns and sends nothing.
  if (CorpsManager::getTitleCount(positionSid) >= row->maxCount) {
    UITopManager::popWarning("Corps_nomore");
    return;
  }
  const std::string userId = member->userId;
  // The handle may no longer resolve when the player confirms. Then only closing the box is
  // skipped; the request still goes out with the copied id and position.
  UITopManager::popDialog(row->info, {}, [self = handle(), userId, positionSid] {
    if (auto* item = static_cast<MemberButton*>(self.get())) item->ShowTitleBoxProperty.set(false);
    CorpsManager::sendAssistant(userId, positionSid);
  });
}

// The request carries the user id and no position, so nothing here depends on which post is taken
// away. It is sent without a confirmation dialog, and the box closes at once.
void MemberButton::Revoke() {
  if (!member || TargetIsLeader() || !member->title || member->positionSid == CorpsPosition::NORMAL) return;
  ShowTitleBoxProperty.set(false);
  CorpsManager::SendDisqualification(member->userId);
}

void MemberButton::RevocationCommander() {
  KestrionDebug::Log(std::string("撤销指挥官"));
  Revoke();
}

void MemberButton::ChangeLeader() {
  // Judged by the member's position, unlike TargetIsLeader, so this check does not need the corps
  // record.
  if (!member || member->positionSid == CorpsPosition::MASTER) return;
  const std::string userId = member->userId;
  UITopManager::popDialog("Corps_ChangeLeader_sure", {}, [self = handle(), userId] {
    if (auto* item = static_cast<MemberButton*>(self.get())) item->ShowTitleBoxProperty.set(false);
    CorpsManager::sendChangeLeader(userId);
  });
}
