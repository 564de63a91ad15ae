#pragma once
// The block tab of the friends screen: the blocked players, their number, and on each
// row the command that lifts the block (after a confirmation). Main thread only.
#include <cstdint>
#include <memory>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "social/friends/FriendPanelModel.h"
#include "ui/shell/UIInterface.h"

class FriendBlockPanel;

class FriendBlockPanel_Model : public FriendPanelModel {
 public:
  explicit FriendBlockPanel_Model(FriendBlockPanel& view);

  plat::bind::Property<std::int32_t> BlockPeopleCountProperty{0};
  std::int32_t BlockPeopleCount() const { return BlockPeopleCountProperty.get(); }

  void Attach();
  void Detach();

 private:
  void countBlocks() { BlockPeopleCountProperty.set(static_cast<std::int32_t>(FriendManager::GetBlockList().size())); }
};

class FriendBlockPanel : public FriendSubPanel<FriendBlockPanel_Model> {
 public:
  FriendBlockPanel() = default;
  FriendBlockPanel(const FriendBlockPanel& other) : FriendSubPanel(other) {}

  void Awake() override;

  plat::Ref<plat::GameObject> FriendBlockInfoItem;
};
