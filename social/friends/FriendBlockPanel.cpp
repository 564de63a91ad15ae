/*
 * Keeps the blocked players' rows and their count in step: attaching, a block and an unblock each
 * recount from the manager's list.
 */
#include "social/friends/FriendBlockPanel.h"

#include <string>

#include "platform/core/GameObject.h"

FriendBlockPanel_Model::FriendBlockPanel_Model(FriendBlockPanel& view)
    : FriendPanelModel(view.gameObject(), view.FriendBlockInfoItem, FriendManager::GetBlockList()) {
  registerProperty("BlockPeopleCount", BlockPeopleCountProperty);
}

void FriendBlockPanel_Model::Attach() {
  stopListening();
  listen<FriendManager::PersonPtr>(EGameEvent::E_Block_People, "blocked", [this](const FriendManager::PersonPtr&) {
    RefreshList();
    countBlocks();
  });
  listen<std::string>(EGameEvent::E_Revert_Block_People, "unblocked", [this](const std::string&) {
    RefreshList(1);
    countBlocks();
  });
  AttachList();
  countBlocks();
}

void FriendBlockPanel_Model::Detach() {
  stopListening();
  DetachList();
}

void FriendBlockPanel::Awake() {
  FriendBlockInfoItem = FriendPanelObject(gameObject(), "Templates/FriendBlockInfoItem");
  // The template must be found first, because the model's constructor passes FriendBlockInfoItem
  // on to its base.
  makeModel(*this);
}

