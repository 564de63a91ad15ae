#pragma once
// The boss map panel's model (BossMapView, 109): the enemies alive of the total,
// the challenge count and the phase's time left; the enemy list and the
// contribution ranking; the last tapped cell, selected again after each rebuild.
// The panel goes back when no enemy is left or the phase is over. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/Object.pb.h"
#include "ui/shell/UIModel.h"

class BossMapView_View;

class BossMapView_Model : public Corvane::UI::UIModel {
 public:
  explicit BossMapView_Model(plat::Ref<BossMapView_View> view = {});
  ~BossMapView_Model() override;

  plat::bind::Property<std::string> EnemyshipCountProperty, RemainCountProperty, RemainTimeProperty;
  // The last cell tapped; kept while hidden, cleared on going back.
  std::optional<Proto::CorpsBossGrid> m_LastSelGrid;

  // The counts; false when no enemy is alive and the panel went back.
  bool RefreshButtonInfo();
  void EnemyInfo();
  void ContributionRank();
  // Goes back when the phase's timer is missing or over or the boss is not under attack.
  void OnBossState();
  // Selects the last tapped cell again, and plays its fall if it fell meanwhile.
  void OnMapRefreshOver();

  void AddListener();
  void RemoveListener() { listeners_.clear(); }

 private:
  void GoBack();

  plat::Ref<BossMapView_View> m_View;
  std::vector<Messenger::Subscription> listeners_;
};
