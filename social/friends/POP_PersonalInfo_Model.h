#pragma once
// The model of the profile pop-up: the profile page filled from the profile last looked
// at, the military page's cells from its military data (fetched once per profile), and
// the commands to mail, report, befriend, block or unblock the shown player, look at
// the player's colonize ship, go to the corps screen or rename the own role. Friend and
// block events about other players leave the pop-up alone. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "social/friends/WeaponItem.h"
#include "ui/shell/UIModel.h"

class POP_PersonalInformation;

class POP_PersonalInfo_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t TYPE_Person = 1;
  static constexpr std::int32_t TYPE_Militray = 2;
  // The add-friend button under the view.
  static constexpr const char* kAddFriendBtnPath = "OtherPlayerInfo/PersonalInfoPage/Buttom/Other/AddFriendBtn";

  explicit POP_PersonalInfo_Model(plat::Ref<POP_PersonalInformation> view);

  plat::Ref<POP_PersonalInformation> m_view;

  plat::bind::Property<std::int32_t> TabIndex{TYPE_Person};
  plat::bind::Property<bool> IsMine{false};
  plat::bind::Property<bool> IsMain{false};
  plat::bind::Property<std::string> PlayerName;
  plat::bind::Property<std::string> PlayerLevel;
  plat::bind::Property<std::string> PlayerIcon;
  plat::bind::Property<std::string> LastLogin;
  plat::bind::Property<bool> HasCorps{false};
  plat::bind::Property<std::string> CorpsName;
  plat::bind::Property<std::string> CorpsTitle;
  plat::bind::Property<std::string> CorpsIcon;
  plat::bind::Property<std::string> CorpsColor;
  plat::bind::Property<std::string> CurRank;
  plat::bind::Property<std::string> CurRankIcon;
  plat::bind::Property<std::string> HighestRank;
  plat::bind::Property<std::string> HighestRankIcon;
  plat::bind::Property<std::string> CurRanking;
  plat::bind::Property<std::string> DivisionIcon;
  plat::bind::Property<std::string> SoloTitle;
  plat::bind::Property<std::string> SoloScore;
  plat::bind::Property<std::string> BlockBtnTxt;
  plat::bind::Property<bool> IsAlreadySendInvite{false};
  plat::bind::ObservableList<WeaponItem> WeaponList;

  // The profile page from the held profile; nothing without one.
  void RefreshPlayerInfoPage();
  // LastLogin from the seconds since the last login.
  void SetLastedLoginTime(std::int32_t seconds);
  // The cells: the held ships first, then the tactical weapons, refreshed in place.
  void RefreshMilitrayPage();

  void ShowPersonPage();
  // Page 2; asks for the military data once per profile.
  void ShowMilitaryPage();
  void GoToColonizeShip();
  void ShowMailPamel();
  void Report();
  void JoinCorps();
  // Corps invitations are the corps screens'; the command does nothing here.
  void InvitedIntoCorps() {}
  void ChangeName();
  void OnAddFriendBtn();
  void OnBlockBtn();
  void ExitPage();

  void AddListener();
  void RemoveListener();

  // The eight hexadecimal digits of a colour, a negative one as its unsigned bits.
  static std::string ColorDigits(std::int32_t color);

 private:
  // Whether the user id is the shown profile's.
  bool isShown(const std::string& userId) const;
  void setAddFriendButton(bool active);
  void onColonizeShipReady();

  std::vector<Messenger::Subscription> subscriptions_;
};
