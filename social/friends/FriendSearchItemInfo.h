#pragma once
// One row of the invite tab's result table: a player found by a search or recommended,
// with his head, rank, name and level copied once from the People record, and either
// the invite button or the mark ("already added" for a friend, "invited" once sent).
// The player's own row shows neither. FriendSearchItemInfoView is the row object's
// component that takes the row's model. Main thread only.
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "platform/core/Behaviour.h"

class People;

class FriendSearchItemInfoModel : public plat::bind::Context {
 public:
  explicit FriendSearchItemInfoModel(const People& person);

  std::string userId;

  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> RankIconProperty;
  plat::bind::Property<std::string> NameTxtProperty;
  plat::bind::Property<std::string> LevelTxtProperty;
  plat::bind::Property<bool> IsShowBtnSendInviteProperty{false};
  plat::bind::Property<bool> IsShowAlreadyAddProperty{false};
  plat::bind::Property<std::string> AlreadyAddTextProperty;

  bool IsShowBtnSendInvite() const { return IsShowBtnSendInviteProperty.get(); }
  bool IsShowAlreadyAdd() const { return IsShowAlreadyAddProperty.get(); }

  // Shows the mark "invited" in place of the button, whatever the row showed.
  void MarkInvited();

  // Refused with "Friend_full" at the friend limit; else 3052/2 and the row marked.
  void OnBtnSendInvite();
  void OnHeadIconClick();
};

class FriendSearchItemInfoView : public plat::Behaviour {
 public:
  FriendSearchItemInfoView() = default;
  FriendSearchItemInfoView(const FriendSearchItemInfoView& other) : Behaviour(other) {}

  // Sets the row's context, re-resolves every binding below the row, applies the
  // visibility bindings below it again and shows the row as the nearest visibility
  // binding above it says (shown when there is none).
  void SetContext(std::shared_ptr<FriendSearchItemInfoModel> model);

  FriendSearchItemInfoModel* model() const { return model_.get(); }

 private:
  std::shared_ptr<FriendSearchItemInfoModel> model_;
};
