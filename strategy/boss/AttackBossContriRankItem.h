#pragma once
// One row of the attackers' contribution ranking against a boss; its button
// asks for that player's profile.
#include <functional>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/Object.pb.h"

class AttackBossContriRankItem : public plat::ui::ItemContext {
 public:
  struct Hooks {
    // Asks for a player's profile by user id (the friends' service, from above).
    std::function<void(const std::string& userId)> lookOverPlayerInfo;
  };
  static inline Hooks hooks;

  explicit AttackBossContriRankItem(const Proto::PlayerContribution& entry);

  void GetPlayerInfo();

  Proto::PlayerContribution m_Data;

  plat::bind::Property<int> RankIndexProperty{0};
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> PersonNameProperty;
  plat::bind::Property<int> ContributionProperty{0};
};
