#include "social/friends/FriendSearchItemInfo.h"

#include <utility>

#include "core/boot/ProcessServices.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "social/friends/FriendManager.h"
#include "social/friends/People.h"
#include "ui/services/binding/PlexoUtils.h"
#include "ui/shell/UITopManager.h"

FriendSearchItemInfoModel::FriendSearchItemInfoModel(const People& person) : userId(person.UserId) {
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("RankIcon", RankIconProperty);
  registerProperty("NameTxt", NameTxtProperty);
  registerProperty("LevelTxt", LevelTxtProperty);
  registerProperty("IsShowBtnSendInvite", IsShowBtnSendInviteProperty);
  registerProperty("IsShowAlreadyAdd", IsShowAlreadyAddProperty);
  registerProperty("AlreadyAddText", AlreadyAddTextProperty);
  registerCommand("OnBtnSendInvite", [this] { OnBtnSendInvite(); });
  registerCommand("OnHeadIconClick", [this] { OnHeadIconClick(); });
  HeadIconProperty.set(person.HeadIconProperty.get());
  RankIconProperty.set(person.RankIconProperty.get());
  NameTxtProperty.set(person.NameTxtProperty.get());
  LevelTxtProperty.set(person.LevelTxtProperty.get());
  const bool own = Player::player && Player::player->UserId() == userId;
  const bool isFriend = !own && FriendManager::IsFriend(userId);
  IsShowBtnSendInviteProperty.set(!own && !isFriend);
  IsShowAlreadyAddProperty.set(isFriend);
  AlreadyAddTextProperty.set(localizedText("Friend_Already_Add"));
}

void FriendSearchItemInfoModel::MarkInvited() {
  IsShowBtnSendInviteProperty.set(false);
  IsShowAlreadyAddProperty.set(true);
  AlreadyAddTextProperty.set(localizedText("Friend_Already_Inivite"));
}

void FriendSearchItemInfoModel::OnBtnSendInvite() {
  if (FriendManager::IsReachFriendNumMax()) {
    Corvane::UI::UITopManager::popWarning("Friend_full");
    return;
  }
  FriendManager::SEND_CLIENT_LOGIC_SEND_INVITE(userId);
  MarkInvited();
}

void FriendSearchItemInfoModel::OnHeadIconClick() { FriendManager::ShowPeopleDetail(userId); }

void FriendSearchItemInfoView::SetContext(std::shared_ptr<FriendSearchItemInfoModel> model) {
  model_ = std::move(model);
  PlexoUtils::SetCellContext(gameObject(), std::static_pointer_cast<plat::bind::Context>(model_));
}
