/*
 * Shows the players who can be invited to a 3v3 room and sends the invitations. The panel creates
 * its model in Awake; showing it subscribes the model to the server's answers and then opens the
 * friends page, which sends a request. Answers arrive as events that fill the list of their kind
 * or mark one player as invited. Hiding or destroying the panel ends the subscriptions.
 */
#include "social/matching/InvatationPanel.h"

#include <cstdint>
#include <utility>

#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/matching/ListRefresh.h"
#include "social/matching/Matching3V3_SeatTexts.h"

MatchingPlayer::MatchingPlayer(std::shared_ptr<Proto::PlayerMatchInfo> data) {
  registerProperty("HeadIcon", HeadIcon);
  registerProperty("RankIcon", RankIcon);
  registerProperty("PlayerName", PlayerName);
  registerProperty("WinningField", WinningField);
  registerProperty("WinRate", WinRate);
  registerProperty("IsMe", IsMe);
  registerProperty("CanInvatation", CanInvatation);
  registerCommand("Invatation", [this] { Invatation(); });
  Refresh(std::move(data));
}

void MatchingPlayer::Refresh(std::shared_ptr<Proto::PlayerMatchInfo> data) {
  m_data = std::move(data);
  // With no record the bound values stay as they were, and Invatation then does nothing.
  if (!m_data) return;
  const Proto::PlayerMatchInfo& info = *m_data;
  HeadIcon.set(ResourceDefine::GetHeadWithIndex(info.portrait()));
  // Rank sids are 16-bit row ids; one outside that range names no rank.
  const std::int32_t rank = info.military_rank_sid();
  // A plain cast would wrap: 40000 would turn into -25536 and could name a wrong row, so such a
  // value is looked up as 0 instead.
  RankIcon.set(ResourceDefine::GetRankIconWithSid(rank >= INT16_MIN && rank <= INT16_MAX ? static_cast<std::int16_t>(rank) : 0));
  PlayerName.set(matching_texts::DisplayName(info));
  WinningField.set(matching_texts::WinningField(info));
  WinRate.set(matching_texts::WinRatePercent(info));
  IsMe.set(Player::player && info.user_name() == Player::player->UserId());
  CanInvatation.set(!info.invited());
}

void MatchingPlayer::Invatation() {
  if (m_data) MatchingManager::SendInvatate(m_data->status(), m_data->user_name());
}

InvatationPanel_Model::InvatationPanel_Model(plat::Ref<InvatationPanel> view) : m_view(std::move(view)) {
  registerProperty("PageIndex", PageIndex);
  registerProperty("FriendsTitle", FriendsTitle);
  registerProperty("HasCorps", HasCorps);
  registerCollection("FriendsList", FriendsList);
  registerCollection("CorpsFriendsList", CorpsFriendsList);
  registerCommand("TapFriends", [this] { ChangePage(Type_Friends); });
  registerCommand("TapCorpsFriends", [this] { ChangePage(Type_CorpsFriends); });
  registerCommand("ExitPage", [this] {
    // The panel is reached through a reference that may come back empty, hence the check.
    if (InvatationPanel* panel = m_view.get()) panel->ExitPage();
  });
}

void InvatationPanel_Model::SetPage(std::int32_t page) {
  PageIndex.set(page);
  // Any page other than friends gets the corps title, including page 0 during Opened.
  FriendsTitle.set(localizedText(page == Type_Friends ? "Friend" : "Corps_Friends"));
}

void InvatationPanel_Model::Opened() {
  HasCorps.set(!CorpsManager::corpsId.empty());
  // The page survives a hide. If it were still 1, ChangePage(1) would return at its equality check
  // and no fresh list would be requested; going through 0 avoids that.
  SetPage(0);
  ChangePage(Type_Friends);
}

void InvatationPanel_Model::ChangePage(std::int32_t page) {
  if (page == PageIndex.get()) return;
  // The list already held stays in place until the answer arrives.
  MatchingManager::SendGetFriendList(page);
  SetPage(page);
}

// Null for an unknown kind; both callers then ignore the answer.
plat::bind::ObservableList<MatchingPlayer>* InvatationPanel_Model::listOf(std::int32_t kind) {
  if (kind == Type_Friends) return &FriendsList;
  if (kind == Type_CorpsFriends) return &CorpsFriendsList;
  return nullptr;
}

void InvatationPanel_Model::OnFriends(std::int32_t kind, const MatchingManager::PlayerList& players) {
  plat::bind::ObservableList<MatchingPlayer>* list = listOf(kind);
  if (!list) return;
  // One callback builds an item for a new player, the other refills an existing item.
  RefreshListInPlace(
      *list, players, [](const auto& player) { return std::make_shared<MatchingPlayer>(player); },
      [](MatchingPlayer& item, const auto& player) { item.Refresh(player); });
}

void InvatationPanel_Model::ChangeUserState(std::int32_t kind, const std::string& userId) {
  plat::bind::ObservableList<MatchingPlayer>* list = listOf(kind);
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::shared_ptr<MatchingPlayer> item = list->at(i);
    if (!item->m_data || item->m_data->user_name() != userId) continue;
    // The record is marked as well as the button: Refresh derives CanInvatation from invited(), so
    // refilling the item from this record keeps the button off.
    item->m_data->set_invited(true);
    item->CanInvatation.set(false);
    return;
  }
}

void InvatationPanel_Model::AddListener() {
  // Dropping old subscriptions first means a repeated call does not handle each answer twice.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_MAT3V3_GET_FRIENDS_RSP,
      Listener<std::int32_t, MatchingManager::PlayerList>(
          this, "3v3 invitable players",
          [this](std::int32_t kind, const MatchingManager::PlayerList& players) { OnFriends(kind, players); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_MAT3V3_INVATATE_RSP,
      Listener<std::int32_t, std::string>(this, "3v3 player invited", [this](std::int32_t kind, const std::string& user) {
        ChangeUserState(kind, user);
      })));
}

void InvatationPanel_Model::RemoveListener() { subscriptions_.clear(); }

void InvatationPanel::Awake() {
  // ShowMySelf and HideMySelf use the model without a null check, so this must run before them.
  m_model = std::make_shared<InvatationPanel_Model>(plat::Ref<InvatationPanel>(this));
  initContext(m_model);
}

void InvatationPanel::OnDestroy() {
  // Covers a panel destroyed while still shown, since the listeners capture the model. The model
  // is missing if Awake never ran.
  if (m_model) m_model->RemoveListener();
}

void InvatationPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  // Listening starts before Opened sends its request, so the answer finds the listener in place.
  m_model->AddListener();
  m_model->Opened();
}

void InvatationPanel::HideMySelf() {
  if (!CanHide()) return;
  m_model->RemoveListener();
}
