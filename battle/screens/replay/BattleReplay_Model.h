#pragma once
// The replay screen's model: the defending side's name and rank icon, the replay clock
// as a duration text, the guide flag, and the close event, which leaves a running replay
// through the view. Main thread only.
#include <string>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class BattleReplay_View;

class BattleReplay_Model : public Corvane::UI::UIModel {
 public:
  explicit BattleReplay_Model(plat::Ref<BattleReplay_View> view);

  plat::Ref<BattleReplay_View> m_view;
  plat::bind::Property<std::string> DefendNameProperty;
  plat::bind::Property<std::string> RankIconProperty;
  plat::bind::Property<std::string> TimeLastProperty;
  plat::bind::Property<bool> IsGuideProperty{false};
  // Bound by the layout; nothing sets it.
  plat::bind::Property<bool> InRECProperty{false};

  // Seconds counted by the replay clock.
  double count() const { return count_; }
  // The clock back to 0 ("0 seconds").
  void ResetClock();
  // One clock tick: a second more, shown as a duration.
  void TickClock();
  // The defending side's role name and rank icon (the default icon without a rank row).
  void RefreshDefender();

  // E_Close_BattleReplay: leaves a running replay; nothing while the fade runs.
  void endBattle();
  void AddListener();
  void RemoveListener();

 private:
  double count_ = 0.0;
  Messenger::Subscription close_;
};
