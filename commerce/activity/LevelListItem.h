#pragma once
// One level row of the battle pass screen: the level's caption, whether the
// player has reached it and how far its experience segment is filled, and its
// free and paid rewards (icon, count, tooltip, claim state). Tapping a
// claimable reward claims it (3060/21), or first asks for a ship when its task
// wants one. Refreshed in place by the screen's level list. Main thread only.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/BattlePassClient.pb.h"

class LevelListItem : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t State_Finish = 0, State_NotFinish = 1, State_Got = 2;
  // Where the rewards' press-and-hold tooltips sit in the row's widget.
  static constexpr const char* kNormalIconPath = "NormalAward/Icon";
  static constexpr const char* kPassIconPath = "PassAward/Icon";

  explicit LevelListItem(const Proto::BattlePassLevelExchangeTaskIndex& level);
  // Shows the entry. A reward kind the entry lacks is cleared whole (icon,
  // count, tip, state 1, stored reward), so nothing of another level stays
  // claimable.
  void Refresh(const Proto::BattlePassLevelExchangeTaskIndex& level);
  void ItemObjectInit(plat::GameObject& object) override;

  // Claims the free or paid reward when the row has it and it is finished.
  void OnClickNormalAward();
  void OnClickPassAward();

  // The entry's level number.
  std::int32_t level = 0;
  Proto::BattlePassLevelExchangeLockTaskMessage normalAward;
  Proto::BattlePassLevelExchangeLockTaskMessage passAward;

  plat::bind::Property<std::string> NormalTipProperty;
  plat::bind::Property<std::string> PassTipProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<bool> AchieveProperty{false};
  plat::bind::Property<float> ExpPerProperty{0.0f};
  plat::bind::Property<bool> HaveNormalAwardProperty{false};
  plat::bind::Property<std::string> NormalIconProperty;
  plat::bind::Property<std::string> NormalCountProperty;
  plat::bind::Property<std::int32_t> NormalStateProperty{State_NotFinish};
  plat::bind::Property<bool> HavePasslAwardProperty{false};
  plat::bind::Property<std::string> PassIconProperty;
  plat::bind::Property<std::string> PassCountProperty;
  plat::bind::Property<std::int32_t> PassStateProperty{State_NotFinish};

 private:
  // The properties of one reward kind.
  struct Kind {
    Proto::BattlePassLevelExchangeLockTaskMessage& award;
    plat::bind::Property<bool>& have;
    plat::bind::Property<std::string>& icon;
    plat::bind::Property<std::string>& count;
    plat::bind::Property<std::string>& tip;
    plat::bind::Property<std::int32_t>& state;
  };
  Kind normal() {
    return {normalAward, HaveNormalAwardProperty, NormalIconProperty, NormalCountProperty, NormalTipProperty,
            NormalStateProperty};
  }
  Kind paid() {
    return {passAward, HavePasslAwardProperty, PassIconProperty, PassCountProperty, PassTipProperty, PassStateProperty};
  }
  static void show(Kind kind, const Proto::BattlePassLevelExchangeLockTaskMessage& reward);
  static void clear(Kind kind);
  static void claim(Kind kind);
  // The tooltip on the free reward's icon, else on the paid one's; nothing without a widget.
  void setTooltip();
};
