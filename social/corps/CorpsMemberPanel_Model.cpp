/*
 * Keeps the member buttons in step with the corps record by answering corps messages with a full
 * refresh, a change to one button or an emptied list. A full refresh sorts the record's own member
 * list and pairs buttons with members by index, so a button may show another member afterwards.
 * Changes to one button therefore look it up by user id through getMember.
 */
#include "social/corps/CorpsMemberPanel_Model.h"

#include "core/EGameEvent.h"
#include "core/tables/rows/Corps.h"
#include "platform/ui/ScrollView.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/CorpsMemberPanel.h"

namespace {

// False without a player, so every id then counts as somebody else's.
bool IsMyUserId(const std::string& userId) { return Player::player && Player::player->UserId() == userId; }

}  // namespace

CorpsMemberPanel_Model::CorpsMemberPanel_Model(plat::Ref<CorpsMemberPanel> view) : m_view(std::move(view)) {
  registerCollection("MemberList", MemberList);
  MemberList.setAutoSelect(false);
}

// The listeners capture this, so none may outlive the model.
CorpsMemberPanel_Model::~CorpsMemberPanel_Model() { RemoveListener(); }

Corps* CorpsMemberPanel_Model::CorpsData() { return CorpsManager::myCorp.get(); }

void CorpsMemberPanel_Model::AddListener() {
  using E = EGameEvent;
  using S = std::string;
  // Makes a repeated call replace the listeners instead of answering each message twice.
  RemoveListener();
  auto on = [this](E event, auto listener) { listeners_.emplace_back(Messenger::AddListener(event, listener)); };
  auto refresh = [this](E event, const char* name) {
    listeners_.emplace_back(Messenger::AddListener(event, Listener<>(this, name, [this] { RefreshMemberList(); })));
  };
  on(E::E_CORPS_KICK_RSP, Listener<S>(this, "kick", [this](const S& userId) { removeMemberButton(userId); }));
  on(E::E_CORPS_TITLE_RSP, Listener<std::uint8_t, S, std::int16_t>(
                               this, "title", [this](const std::uint8_t& kind, const S& userId, const std::int16_t& p) {
                                 if (kind == 1 || kind == 2) {
                                   // For the player's own id this empties the list, and the
                                   // refresh that follows makes all buttons anew instead of
                                   // reusing them.
                                   ChangePosition(userId, p);
                                   RefreshMemberList();
                                 } else if (kind == 3) {
                                   // Kind 3 leaves the list empty until a later refresh fills it.
                                   MemberList.clear();
                                 } else {
                                   RefreshMemberList();
                                 }
                               }));
  on(E::E_CORPS_PUSH_TITLECHANGE, Listener<S, std::int16_t>(this, "title push", [this](const S& userId,
                                                                                       const std::int16_t& p) {
       ChangePosition(userId, p);
     }));
  on(E::E_CORPS_PUSH_LEADERCHANGE, Listener<S, S>(this, "leader", [this](const S& oldLeader, const S& newLeader) {
       ChangePosition(oldLeader, CorpsPosition::NORMAL);
       ChangePosition(newLeader, CorpsPosition::MASTER);
       // The second ChangePosition can refill what the first emptied: if the player is the old
       // leader, the first call clears the list and the second, for somebody else, refreshes it.
       // This test makes the list end empty whenever the player is either of the two.
       if (IsMyUserId(oldLeader) || IsMyUserId(newLeader)) {
         MemberList.clear();
       } else {
         RefreshMemberList();
       }
     }));
  on(E::E_CORPS_TECH_CHANGE_RSP,
     Listener<std::shared_ptr<CorpsTech>, S, std::int32_t>(
         this, "tech", [this](const std::shared_ptr<CorpsTech>&, const S& userId, const std::int32_t& contribution) {
           setContribution(userId, contribution);
         }));
  refresh(E::E_CORPS_BUY_MASTER_POS, "master");
  on(E::E_CORPS_PUSH_KICKOUT, Listener<S>(this, "kicked", [this](const S& userId) {
       // The player's own removal is left out here, so the list stays as it is in that case.
       if (!IsMyUserId(userId)) removeMemberButton(userId);
     }));
  on(E::E_CORPS_CHECK_RSP, Listener<S, bool>(this, "check", [this](const S&, const bool&) { RefreshMemberList(); }));
  refresh(E::E_CORPS_PUSH_ADD, "add");
  // A tab shown before the corps record came (opened on this tab) lists it when it comes.
  refresh(E::E_CORPS_GETINFO_RSP, "info");
  on(E::E_CORPS_REFRESH_RESOURCE, Listener<std::uint8_t, S>(this, "resource", [this](const std::uint8_t& kind,
                                                                                      const S& userId) {
       // Only kind 2 touches the members' contribution; the message brings no amount, so the
       // weekly value is read from the record.
       if (kind != 2) return;
       const Corps* corps = CorpsData();
       const std::shared_ptr<CorpsMember> member = corps ? corps->getMember(userId) : nullptr;
       if (member) setContribution(userId, member->weekContribution);
     }));
}

void CorpsMemberPanel_Model::RemoveListener() { listeners_.clear(); }

void CorpsMemberPanel_Model::resetScroll() {
  CorpsMemberPanel* view = m_view.get();
  if (plat::ui::ScrollView* scroll = view ? view->memberScroll.get() : nullptr) scroll->ResetPosition();
}

void CorpsMemberPanel_Model::RefreshMemberList() {
  Corps* corps = CorpsData();
  if (!corps) return;
  // Sorts the record's list in place, and must come before the loop because the buttons are paired
  // by index.
  CorpsManager::SortMemberList(corps->memberList);
  resetScroll();
  const std::size_t count = corps->memberList.size();
  // Runs before the loop, so the player's own button is refreshed from a record that already has
  // the current level.
  RefreshPlayerLevel();
  // With 5 buttons and 3 members, three are refreshed and the last two removed; with 2 buttons and
  // 3 members, two are refreshed and one is added.
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<CorpsMember>& member = corps->memberList[i];
    if (i < MemberList.size()) {
      MemberList.at(i)->Refresh(member);
    } else {
      MemberList.add(std::make_shared<MemberButton>(member));
    }
  }
  while (MemberList.size() > count) MemberList.removeAt(MemberList.size() - 1);
}

void CorpsMemberPanel_Model::RefreshPlayerLevel() {
  const Corps* corps = CorpsData();
  if (!corps || !Player::player) return;
  // By user id: a role name may be shared, and the level went to the wrong member.
  const std::shared_ptr<CorpsMember> mine = corps->getMember(Player::player->UserId());
  const std::int32_t level = Player::player->Level();
  if (mine && mine->playerLevel != level) mine->playerLevel = level;
}

// Searches the buttons, not the record, so a member without a button gives null.
std::shared_ptr<MemberButton> CorpsMemberPanel_Model::getMember(const std::string& userId) const {
  for (std::size_t i = 0; i < MemberList.size(); ++i) {
    std::shared_ptr<MemberButton> item = MemberList.at(i);
    if (item && item->member && item->member->userId == userId) return item;
  }
  return nullptr;
}

// Removes just the button; if the record still lists the member, the next full refresh brings the
// button back.
void CorpsMemberPanel_Model::removeMemberButton(const std::string& userId) {
  if (std::shared_ptr<MemberButton> item = getMember(userId)) MemberList.remove(item.get());
}

// The position value is ignored and nothing is written to the record, so a refresh shows what the
// record holds at that moment.
void CorpsMemberPanel_Model::ChangePosition(const std::string& userId, std::int16_t) {
  if (IsMyUserId(userId)) {
    MemberList.clear();
  } else {
    RefreshMemberList();
  }
}

// Changes the shown number only, and does nothing when the member has no button; the record is
// left as it is.
void CorpsMemberPanel_Model::setContribution(const std::string& userId, std::int32_t value) {
  if (std::shared_ptr<MemberButton> item = getMember(userId)) item->ContributeCountProperty.set(value);
}
