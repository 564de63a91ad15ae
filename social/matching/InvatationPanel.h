#pragma once
// The invitation sub-panel of the 3v3 room screen ("InvatationPanel"): the
// invitable friends (page 1) and corps members (page 2) with an invite button
// each. A page is asked for (3055/4) only when the page changes; a player is
// marked invited only by the server's successful answer. The lists and the
// page survive a hide. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/MatchObj.pb.h"
#include "social/matching/MatchingManager.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

// One invitable player, over the held record it was filled from.
class MatchingPlayer : public plat::bind::Context {
 public:
  explicit MatchingPlayer(std::shared_ptr<Proto::PlayerMatchInfo> data);

  std::shared_ptr<Proto::PlayerMatchInfo> m_data;

  plat::bind::Property<std::string> HeadIcon;
  plat::bind::Property<std::string> RankIcon;
  plat::bind::Property<std::string> PlayerName;
  plat::bind::Property<std::string> WinningField;
  plat::bind::Property<std::string> WinRate;
  plat::bind::Property<bool> IsMe{false};
  plat::bind::Property<bool> CanInvatation{true};

  // Fills the item from the record; null only forgets the old record.
  void Refresh(std::shared_ptr<Proto::PlayerMatchInfo> data);
  // Invites this player (3055/5); the mark waits for the answer.
  void Invatation();
};

class InvatationPanel;

class InvatationPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Type_Friends = 1;
  static constexpr std::int32_t Type_CorpsFriends = 2;

  explicit InvatationPanel_Model(plat::Ref<InvatationPanel> view);

  plat::Ref<InvatationPanel> m_view;

  plat::bind::Property<std::int32_t> PageIndex{0};
  plat::bind::Property<std::string> FriendsTitle;
  plat::bind::Property<bool> HasCorps{false};
  plat::bind::ObservableList<MatchingPlayer> FriendsList;
  plat::bind::ObservableList<MatchingPlayer> CorpsFriendsList;

  // Page 0 for an instant, then the friends page (which asks for it again).
  void Opened();
  // Asks for the page and shows it, unless it is the page shown.
  void ChangePage(std::int32_t page);
  // An answer's records fill the list of its kind in place by position.
  void OnFriends(std::int32_t kind, const MatchingManager::PlayerList& players);
  // The first item of the kind's list with the user id is marked invited.
  void ChangeUserState(std::int32_t kind, const std::string& userId);

  void AddListener();
  void RemoveListener();

 private:
  void SetPage(std::int32_t page);
  plat::bind::ObservableList<MatchingPlayer>* listOf(std::int32_t kind);

  std::vector<Messenger::Subscription> subscriptions_;
};

class InvatationPanel : public UISubInterface {
 public:
  InvatationPanel() = default;
  InvatationPanel(const InvatationPanel& other) : UISubInterface(other) {}

  std::shared_ptr<InvatationPanel_Model> m_model;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  // Only a hidden panel shows: listens, reads the corps, opens on the friends page.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  // Only a shown panel hides: it stops listening.
  void HideMySelf() override;
  void ExitPage() { HideMySelf(); }
  bool shown() const { return m_model && m_model->UIState(); }
};
