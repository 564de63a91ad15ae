#pragma once
// Least form: one pass level with its rewards (a copy of the level record).
#include <cstdint>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/BattlePassClient.pb.h"

class LevelListItem : public plat::ui::ItemContext {
 public:
  explicit LevelListItem(const Proto::BattlePassLevelExchangeTaskIndex& level);
  void Refresh(const Proto::BattlePassLevelExchangeTaskIndex& level);

  Proto::BattlePassLevelExchangeTaskIndex data;
  plat::bind::Property<std::int32_t> LevelProperty{0};
};
