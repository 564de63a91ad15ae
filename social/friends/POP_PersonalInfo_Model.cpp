/*
 * Turns the held profile and military data into bound text, icon names and list cells, and turns
 * the pop-up's buttons into requests or panel changes. The view calls AddListener and then
 * RefreshPlayerInfoPage when it is shown; the military page is filled later, by the event that
 * follows its reply. The model keeps no copy of the profile: each command looks it up again in
 * OtherPlayerInfoManager and does nothing useful without one, apart from those that only change
 * panels. Friend and block buttons just send; the labels follow when the matching event arrives.
 */
#include "social/friends/POP_PersonalInfo_Model.h"

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/CorpsMember.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/Progress.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/PlayerInfo.h"
#include "player/corps/CorpsManager.h"
#include "social/friends/FriendManager.h"
#include "social/friends/MilitaryData.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "social/friends/POP_PersonalInformation.h"
#include "social/matching/ListRefresh.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UiTag;

constexpr std::int32_t kDaySeconds = 86400;
constexpr std::int32_t kMonthSeconds = 2592000;  // 30 days
// Twelve of the 30-day months, so the month count shown below this limit runs from 1 to 11.
constexpr std::int32_t kYearSeconds = 31104000;  // 360 days

// A borrowed pointer: the next profile reply or the manager's UnInitialize may free the profile,
// so fetch it anew in each method and never store it.
const PlayerInfo* shownProfile() { return OtherPlayerInfoManager::playerInfo.get(); }

// The localised name of a row, or empty without the row.
template <class Row>
std::string profileRowName(const std::shared_ptr<const Row>& row) {
  return row ? plat::ui::Localization::Get(row->name) : std::string();
}

// The localised format of the key with the argument; a broken format shows unformatted.
template <class Arg>
std::string profileFormat(std::string_view key, const Arg& arg) {
  return FormatOrText(plat::ui::Localization::Get(key), arg);
}

void enterFromProfile(UiTag tag, const Corvane::UI::UIArgs& args) {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(tag, args);
}

}  // namespace

// The strings are the names under which templates find the properties and commands, so renaming
// one here means renaming it in the templates too. The command lambdas hold a plain this and must
// not run after the model is gone.
POP_PersonalInfo_Model::POP_PersonalInfo_Model(plat::Ref<POP_PersonalInformation> view) : m_view(std::move(view)) {
  registerProperty("TabIndex", TabIndex);
  registerProperty("IsMine", IsMine);
  registerProperty("IsMain", IsMain);
  registerProperty("PlayerName", PlayerName);
  registerProperty("PlayerLevel", PlayerLevel);
  registerProperty("PlayerIcon", PlayerIcon);
  registerProperty("LastLogin", LastLogin);
  registerProperty("HasCorps", HasCorps);
  registerProperty("CorpsName", CorpsName);
  registerProperty("CorpsTitle", CorpsTitle);
  registerProperty("CorpsIcon", CorpsIcon);
  registerProperty("CorpsColor", CorpsColor);
  registerProperty("CurRank", CurRank);
  registerProperty("CurRankIcon", CurRankIcon);
  registerProperty("HighestRank", HighestRank);
  registerProperty("HighestRankIcon", HighestRankIcon);
  registerProperty("CurRanking", CurRanking);
  registerProperty("DivisionIcon", DivisionIcon);
  registerProperty("SoloTitle", SoloTitle);
  registerProperty("SoloScore", SoloScore);
  registerProperty("BlockBtnTxt", BlockBtnTxt);
  registerProperty("IsAlreadySendInvite", IsAlreadySendInvite);
  WeaponList.setAutoSelect(false);
  registerCollection("WeaponList", WeaponList);
  registerCommand("ShowPersonPage", [this] { ShowPersonPage(); });
  registerCommand("ShowMilitaryPage", [this] { ShowMilitaryPage(); });
  registerCommand("GoToColonizeShip", [this] { GoToColonizeShip(); });
  registerCommand("ShowMailPamel", [this] { ShowMailPamel(); });
  registerCommand("Report", [this] { Report(); });
  registerCommand("JoinCorps", [this] { JoinCorps(); });
  registerCommand("InvitedIntoCorps", [this] { InvitedIntoCorps(); });
  registerCommand("ChangeName", [this] { ChangeName(); });
  registerCommand("OnAddFriendBtn", [this] { OnAddFriendBtn(); });
  registerCommand("OnBlockBtn", [this] { OnBlockBtn(); });
  registerCommand("ExitPage", [this] { ExitPage(); });
}

std::string POP_PersonalInfo_Model::ColorDigits(std::int32_t color) {
  // The cast comes first because a negative number would otherwise be printed with a minus sign.
  // For example, -256 gives FFFFFF00 and 255 gives 000000FF.
  return fmt::format("{:08X}", static_cast<std::uint32_t>(color));
}

void POP_PersonalInfo_Model::RefreshPlayerInfoPage() {
  const PlayerInfo* info = shownProfile();
  if (!info) return;
  // May be none; the names looked up below then come out empty instead of failing.
  auto tables = SampleFactoryComponent::RowTables();
  // Must be set before SetLastedLoginTime is called, which reads it to decide whether to show the
  // player as online.
  IsMine.set(info->isMyself);
  // Names another player chose are shown as text, never as markup.
  PlayerName.set(plat::ui::EscapeMarkup(info->m_name));
  PlayerLevel.set(plat::text::Format("LV.{0}", info->m_level));
  PlayerIcon.set(ResourceDefine::GetHeadWithIndex(info->m_headIcon));
  SetLastedLoginTime(info->lastedLoginTime);

  HasCorps.set(info->isJoinCorps);
  // Without a corps the four corps fields keep whatever they held before, so HasCorps has to be
  // consulted before they are used.
  if (info->isJoinCorps) {
    CorpsName.set(plat::ui::EscapeMarkup(info->corpsName));
    const std::string title = profileRowName(tables ? tables->corpsPositionSample.get(info->titleSid) : nullptr);
    // Title id 0 takes the second colour, any other id the first; an id without a row gives an
    // empty name inside the colour tags.
    CorpsTitle.set(plat::text::Format(info->titleSid != 0 ? "[F9AB00]{0}[-]" : "[DCDCDC]{0}[-]", title));
    CorpsIcon.set(ResourceDefine::GetCorpsIcons(info->corpsIcon));
    CorpsColor.set(ColorDigits(info->corpsIconColor));
  }

  CurRank.set(profileRowName(tables ? tables->miltaryRank.get(info->honorSid) : nullptr));
  CurRankIcon.set(ResourceDefine::GetRankIconWithSid(info->honorSid));
  HighestRank.set(profileRowName(tables ? tables->miltaryRank.get(info->highestHonorSid) : nullptr));
  HighestRankIcon.set(ResourceDefine::GetRankIconWithSid(info->highestHonorSid));

  // Ranking 0 stands for no ranking and shows "999+" without a division icon. Ranking 12 in
  // division 3 shows "12" with "IC_competition_03".
  if (info->ranking != 0) {
    CurRanking.set(std::to_string(info->ranking));
    DivisionIcon.set("IC_competition_0" + std::to_string(info->division));
  } else {
    CurRanking.set("999+");
    DivisionIcon.set(std::string());
  }

  // The colour comes from the segment row, so without a row there is no title, and the score reads
  // "0" whatever the profile holds.
  if (const auto segment = tables ? tables->soloSegment.get(info->soloSid) : nullptr) {
    SoloTitle.set(plat::text::Format("[{0}]{1}[-]", segment->color, plat::ui::Localization::Get(segment->name)));
    SoloScore.set(plat::text::Format("{0}", info->soloScore));
  } else {
    SoloTitle.set(std::string());
    SoloScore.set("0");
  }

  // The label names what a press would do, not the present state. The block and unblock listeners
  // keep it right while the pop-up stays open.
  BlockBtnTxt.set(plat::ui::Localization::Get(FriendManager::IsBlock(info->userId) ? "Friend_Revert_Block_2" : "Friend_Block"));
  setAddFriendButton(!FriendManager::IsFriend(info->userId));
}

void POP_PersonalInfo_Model::SetLastedLoginTime(std::int32_t seconds) {
  // The limits are tested in rising order and the divisions drop the remainder. 200000 seconds
  // shows 2 days, 2591999 shows 29 days, and 2592000 is already 1 month. The own profile, and a
  // time of zero or less, counts as online.
  if (IsMine.get() || seconds <= 0) {
    LastLogin.set(plat::ui::Localization::Get("Currently_Online"));
  } else if (seconds < kDaySeconds) {
    LastLogin.set(profileFormat("Last_Login", Player::getRemainTime(seconds)));
  } else if (seconds < kMonthSeconds) {
    LastLogin.set(profileFormat("Last_Login_Day", seconds / kDaySeconds));
  } else if (seconds < kYearSeconds) {
    LastLogin.set(profileFormat("Last_Login_Month", seconds / kMonthSeconds));
  } else {
    LastLogin.set(plat::ui::Localization::Get("Long_Long_Ago"));
  }
}

void POP_PersonalInfo_Model::RefreshMilitrayPage() {
  // The shared pointer is copied to keep the record alive for the whole call, since the entries
  // below point into its rows without owning them.
  const std::shared_ptr<MilitaryData> data = OtherPlayerInfoManager::militaryData;
  // Exactly one of the two pointers is set; both callbacks below choose the ship or ammo form by
  // testing ship.
  struct Entry {
    const Ship* ship;
    const Ammo* ammo;
  };
  std::vector<Entry> entries;
  if (data) {
    for (const auto& ship : data->shipList) entries.push_back({ship.get(), nullptr});
    for (const auto& ammo : data->ammoList) entries.push_back({nullptr, ammo.get()});
  }
  // One callback makes a new cell for an entry, the other refills an existing one, which may have
  // shown the other kind before. Without military data the entries are empty.
  RefreshListInPlace(
      WeaponList, entries,
      [](const Entry& e) { return e.ship ? std::make_shared<WeaponItem>(*e.ship) : std::make_shared<WeaponItem>(*e.ammo); },
      [](WeaponItem& cell, const Entry& e) {
        if (e.ship) {
          cell.Refresh(*e.ship);
        } else {
          cell.Refresh(*e.ammo);
        }
      });
}

void POP_PersonalInfo_Model::ShowPersonPage() { TabIndex.set(TYPE_Person); }

// Only asks for the data; the cells are filled by RefreshMilitrayPage when
// E_GET_OTHER_MILITRAY_RSP arrives. Whether to ask depends on the held data alone, which each
// accepted profile reply clears.
void POP_PersonalInfo_Model::ShowMilitaryPage() {
  TabIndex.set(TYPE_Militray);
  const PlayerInfo* info = shownProfile();
  if (info && !OtherPlayerInfoManager::militaryData) OtherPlayerInfoManager::SendLookOverMilitrayData(info->userId);
}

// Only sends; the pop-up stays open until E_GET_OTHER_COLONIZESHIP_RSP leads to
// onColonizeShipReady, which closes it and enters the battle panel.
void POP_PersonalInfo_Model::GoToColonizeShip() {
  if (const PlayerInfo* info = shownProfile()) OtherPlayerInfoManager::SendLookOverColonizeShip(info->userId);
}

void POP_PersonalInfo_Model::onColonizeShipReady() {
  // The pop-up goes first; the model may go with it, so nothing of it is read after.
  ExitPage();
  enterFromProfile(UiTag::Battle, {true});
}

void POP_PersonalInfo_Model::ShowMailPamel() {
  const PlayerInfo* info = shownProfile();
  auto* panels = Corvane::UI::UIManager::Instance();
  if (!info || !panels) return;
  // The name goes first and the id second, while Report passes them the other way round. The name
  // is the raw one, not the escaped text of PlayerName.
  panels->LoadOtherViewNamed("POP_SendEmail", {info->m_name, info->userId});
}

void POP_PersonalInfo_Model::Report() {
  if (const PlayerInfo* info = shownProfile()) PopupOpeners::CreateReportPage({info->userId, info->m_name});
}

void POP_PersonalInfo_Model::JoinCorps() {
  // Tests the local player's own corps, not the shown player's. Someone already in a corps is not
  // taken to the corps screen, but the pop-up closes either way.
  if (CorpsManager::corpsId.empty()) enterFromProfile(UiTag::NoCorps, {std::int32_t{1}});
  ExitPage();
}

void POP_PersonalInfo_Model::ChangeName() {
  enterFromProfile(UiTag::Login, {true});
  ExitPage();
}

void POP_PersonalInfo_Model::OnAddFriendBtn() {
  const PlayerInfo* info = shownProfile();
  if (!info) return;
  // The first match wins, so a blocked player gives the block message even when the friend list is
  // also full. The keys are localisation keys, and a null means the invite may go out.
  const char* refusal = FriendManager::IsBlock(info->userId)    ? "Friend_Screenalready"
                        : FriendManager::IsFriend(info->userId) ? "Friend_hasbeen"
                        : FriendManager::IsReachFriendNumMax()  ? "Friend_full"
                                                                : nullptr;
  if (refusal) {
    Corvane::UI::UITopManager::popWarning(refusal);
    return;
  }
  // Stays true until the player is reported as a friend added or removed, or the pop-up is shown
  // again; no reply to the invite itself is awaited here.
  IsAlreadySendInvite.set(true);
  FriendManager::SEND_CLIENT_LOGIC_SEND_INVITE(info->userId);
}

void POP_PersonalInfo_Model::OnBlockBtn() {
  const PlayerInfo* info = shownProfile();
  if (!info) return;
  // The id of the profile shown now, not of whatever is shown when the dialog is confirmed.
  const std::string userId = info->userId;
  // Unblocking is tested before the limit, so a full block list can still be reduced. Both dialogs
  // send only on confirmation, and BlockBtnTxt is left to the block events.
  if (FriendManager::IsBlock(userId)) {
    Corvane::UI::UITopManager::popDialog("Friend_Screenout", {},
                                         [userId] { FriendManager::SEND_CLIENT_LOGIC_REVERT_BLOCK_PEOPLE(userId); });
  } else if (FriendManager::IsReachBlockNumMax()) {
    Corvane::UI::UITopManager::popWarning("Friend_blacklistfull");
  } else {
    Corvane::UI::UITopManager::popDialog("Friend_Screenpeople", {},
                                         [userId] { FriendManager::SEND_CLIENT_LOGIC_BLOCK_PEOPLE(userId); });
  }
}

void POP_PersonalInfo_Model::ExitPage() {
  // The view hides itself, which drops this model's listeners, and then destroys its object. With
  // the view already gone there is nothing to do.
  if (POP_PersonalInformation* view = m_view.get()) view->ExitPage();
}

// False without a held profile, so events that arrive then change nothing.
bool POP_PersonalInfo_Model::isShown(const std::string& userId) const {
  const PlayerInfo* info = shownProfile();
  return info && info->userId == userId;
}

// The button is switched as an object under the view, not through a bound property, so its path
// must match the template. A missing view or child is passed over silently.
void POP_PersonalInfo_Model::setAddFriendButton(bool active) {
  POP_PersonalInformation* view = m_view.get();
  plat::GameObject* button = view ? view->gameObject().FindChild(kAddFriendBtnPath) : nullptr;
  if (button) button->SetActive(active);
}

void POP_PersonalInfo_Model::AddListener() {
  // Clearing first keeps a second show without a hide from subscribing twice and handling each
  // event twice.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_GET_OTHER_MILITRAY_RSP, Listener<>(this, "profile military", [this] { RefreshMilitrayPage(); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_GET_OTHER_COLONIZESHIP_RSP,
      Listener<>(this, "profile colonize ship", [this] { onColonizeShipReady(); })));
  // This event carries the person record, which may be null, whereas the unblock and friend events
  // carry only the user id. The listener types must match what is broadcast.
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Block_People,
      Listener<FriendManager::PersonPtr>(this, "profile blocked", [this](const FriendManager::PersonPtr& person) {
        if (person && isShown(person->UserId)) BlockBtnTxt.set(plat::ui::Localization::Get("Friend_Revert_Block_2"));
      })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Revert_Block_People, Listener<std::string>(this, "profile unblocked", [this](const std::string& userId) {
        if (isShown(userId)) BlockBtnTxt.set(plat::ui::Localization::Get("Friend_Block"));
      })));
  // The invite has done its work, so its mark is cleared and the add button hidden; the removal
  // listener below brings the button back.
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Push_Add_Friend, Listener<std::string>(this, "profile friend added", [this](const std::string& userId) {
        if (!isShown(userId)) return;
        IsAlreadySendInvite.set(false);
        setAddFriendButton(false);
      })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Delete_Friend, Listener<std::string>(this, "profile friend removed", [this](const std::string& userId) {
        if (!isShown(userId)) return;
        IsAlreadySendInvite.set(false);
        setAddFriendButton(true);
      })));
}

// Both hide and OnDestroy come here, so it has to work on an already empty list.
void POP_PersonalInfo_Model::RemoveListener() { subscriptions_.clear(); }
