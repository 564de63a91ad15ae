#pragma once
// The battle screen's model: the screenshot flag, the icons of the player's active
// buffs, a few values the layout may bind, and the store command. Main thread only.
#include <string>

#include "battle/screens/BuffIconButton.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class BattleScreen_View;

class BattleScreen_Model : public Corvane::UI::UIModel {
 public:
  // The store's coin page.
  static constexpr int kStoreCoin = 1;

  explicit BattleScreen_Model(plat::Ref<BattleScreen_View> view);

  plat::Ref<BattleScreen_View> m_view;
  plat::bind::Property<bool> HideUIProperty{false};
  plat::bind::ObservableList<BuffIconButton> BuffIconList;
  plat::bind::Property<bool> ScanStateProperty{false};
  plat::bind::Property<int> ScreenModeProperty{0};
  plat::bind::Property<std::string> TacticSelectedProperty;
  plat::bind::Property<std::string> SelectTacticInfoProperty;
  plat::bind::Property<int> PointProperty{0};
  plat::bind::Property<float> DistanceRulerProperty{0.0f};

  // Opens the store on its coin page.
  void OpenStore();
  // One icon per qualifying active buff, in the buffs' order: a normal buff (ton 1)
  // of type below 9, or type 11 in a map battle. Items past the last are removed.
  void RefreshIconBuffs();
};
