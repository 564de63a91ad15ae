#pragma once
// The get-ready panel "SlgGetReady" of a corps map war season while the player
// is off the war map: the countdown of the current state, the sign-up button
// with its state, the count and the sorted list of the corps' members, the
// player's zone with the corps master's change-zone application, the corps
// block or the server's notice, and links to the war's other panels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "proto/SlgClient.pb.h"
#include "strategy/war/SlgApplyListItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class SlgGetReady_View;

class SlgGetReady_Model : public Corvane::UI::UIModel {
 public:
  // The apply button's colours: signed up, open to sign up, locked by level.
  static constexpr const char* kAppliedColor = "5A5B60";
  static constexpr const char* kApplyColor = "6BB615";
  static constexpr const char* kLockedColor = "F62D2D";

  explicit SlgGetReady_Model(plat::Ref<SlgGetReady_View> view);

  // The war runs (in war or the corps out of it); false before and after.
  plat::bind::Property<bool> IsOpenProperty{false};
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<std::string> NextTimeProperty;
  // The corps block when true, the notice when false.
  plat::bind::Property<bool> ShowCorpProperty{false};
  // Empty when the player has no corps record.
  plat::bind::Property<std::string> CorpsNameProperty;
  plat::bind::Property<std::string> CorpsIconProperty;
  plat::bind::Property<std::string> CorpsColorProperty;
  plat::bind::Property<std::string> CorpsIndexProperty;
  // The server's notice up to its first "#".
  plat::bind::Property<std::string> NoticeProperty;
  plat::bind::Property<bool> IsWorldSLGProperty{false};
  plat::bind::Property<bool> IsAppliedProperty{false};
  // "{0}/{1}": members signed up, members in all.
  plat::bind::Property<std::string> ApplyCountProperty;
  // The text of "Applied" followed by the list reply's count.
  plat::bind::Property<std::string> MemberCountProperty;
  plat::bind::Property<std::string> LeftBtnTextProperty;
  plat::bind::Property<std::string> LeftBtnColorProperty{kApplyColor};
  // Kept across hide and show.
  plat::bind::Property<bool> ShowApplyListProperty{false};
  // The rows of the last list reply, sorted, refreshed in place; emptied on hide.
  plat::bind::ObservableList<SlgApplyListItem> ApplyList;
  plat::bind::Property<bool> IsNewPlayerZoneProperty{false};
  plat::bind::Property<bool> CanApplyChangeZoneProperty{false};
  plat::bind::Property<std::string> ZoneNameProperty;
  plat::bind::Property<std::string> ChangeZoneTipProperty;
  // Bound and never set.
  plat::bind::Property<std::string> CurDesProperty;
  plat::bind::Property<bool> showBuyDisProperty{false};

  // Commands.
  // Signs up through the map manager unless signed up already.
  void SlgApply();
  // Opens the list and asks for it.
  void LookOver();
  void CloseApplyList() { ShowApplyListProperty.set(false); }
  // Confirms, then applies to change the zone.
  void ApplyChangeZone();
  void GoReport();
  // The victory screen, or a warning while the corps is out of a running war.
  void ShowEnd();
  void CorpsBtnClick();
  void Help();
  void Back();

  // Sets CanApplyChangeZone too: a new-player zone and the corps master.
  void IsNewPlayerZone(bool value);
  // The countdown, the corps block or the notice for the shown state, and the
  // map listener's countdown for it.
  void RefreshTime();
  void RefreshTimeText();
  void RefreshZone(std::int32_t seconds);
  void RefreshApplyCount(bool applied, std::int32_t all, std::int32_t count);
  void SetLeftBtn();
  void Get_SlgApplyList_RSP(const Proto::LOGIC_CLIENT_SIGNED_MEMBERS& members);

  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  bool listening() const { return !listeners_.empty(); }

  void hide() override;

 private:
  void RefreshApplyList(const std::vector<Proto::SignedMember>& members);

  plat::Ref<SlgGetReady_View> view_;
  std::vector<Messenger::Subscription> listeners_;
};

class SlgGetReady_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kRefreshTime = "RefreshTime";

  std::shared_ptr<SlgGetReady_Model> model;
  // Seconds before the player's zone changes; 0 when no change is pending.
  std::int32_t changeZoneTime = 0;

  SlgGetReady_View() = default;
  SlgGetReady_View(const SlgGetReady_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}
  // Restarts the one-second routine.
  void StartRefreshTimeCoroutine();
  // One step of the routine: the countdown text, then the zone tip while a
  // change is pending.
  void RefreshTimeStep();

 private:
  plat::Routine RefreshTime();
};
