#pragma once
// The 3v3 ready check (POP_MatchingSuccess, 87), opened by the found-opponent
// push with [countdown seconds, own team, opposing team]: both teams with their
// ready marks and the room state, the confirmation countdown (3055/12 at its
// end), the player's confirmation (3055/11) and, once every member confirmed,
// five seconds before the war map is asked for (5500/11). It closes, sending
// nothing more, when the check fails, the room is left or the map is entered.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "social/matching/MatchSucPlayerItem.h"
#include "social/matching/MatchingManager.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_MatchingSuccess_View;

class POP_MatchingSuccess_Model : public Corvane::UI::UIModel {
 public:
  using Rows = plat::bind::ObservableList<MatchSucPlayerItem>;

  // Outcomes of the ready check (the found-opponent confirmation result).
  static constexpr std::int32_t kAllConfirmed = 1;
  static constexpr std::int32_t kBackToQueue = 2;
  static constexpr std::int32_t kBackToRoom = 3;

  explicit POP_MatchingSuccess_Model(plat::Ref<POP_MatchingSuccess_View> view);

  plat::Ref<POP_MatchingSuccess_View> m_view;
  plat::bind::Property<std::int32_t> CurStateProperty{0};
  plat::bind::Property<std::string> ReadyCountDownProperty;
  plat::bind::Property<std::int32_t> BattleCountdownProperty{0};
  plat::bind::Property<bool> CanExitProperty{false};
  Rows OurPlayerList;
  Rows OtherPlayerList;

  // Restarts the confirmation countdown and fills both lists.
  void RefreshPage(std::int32_t countdown, const MatchingManager::PlayerList& ours,
                   const MatchingManager::PlayerList& others);
  void RefreshOurlist(const MatchingManager::PlayerList& players) { RefreshList(OurPlayerList, players); }
  void RefreshEnemylist(const MatchingManager::PlayerList& players) { RefreshList(OtherPlayerList, players); }
  // The first row with the user id, own team first, takes the mark.
  void ChangePlayerState(const std::string& userId, bool ready);
  void Ready();
  void ExitPage();
  void AddListener();
  void RemoveListener();

 private:
  // Rows re-filled by position, new ones appended, the rest removed.
  static void RefreshList(Rows& rows, const MatchingManager::PlayerList& players);
  static bool MarkFirst(Rows& rows, const std::string& userId, bool ready);
  void OnOutcome(std::int32_t outcome);

  std::vector<Messenger::Subscription> subscriptions_;
};

class POP_MatchingSuccess_View : public UISubInterface {
 public:
  POP_MatchingSuccess_View() = default;
  POP_MatchingSuccess_View(const POP_MatchingSuccess_View& other) : UISubInterface(other) {}

  std::shared_ptr<POP_MatchingSuccess_Model> m_model;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  // Stops listening and both countdowns, then hides.
  void hide() override;
  // Hides and destroys the pop-up's object.
  void ExitPage();
  void StartReadyCountdown(std::int32_t seconds);
  void StopReadyCountdown();
  // Restarts the five seconds before the war map is asked for.
  void BattleCountdown();
  void StopBattleCountdown();
  void Clear() override {}
};
