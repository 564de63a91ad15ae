#pragma once
// The warehouse guard-satellite tab (GuardPanel_View with GuardPanel_Model), the
// twin of the turret tab: every owned guard in pages of 29, the selected one's
// values, its upgrade, decompose and upgrade cancel, and the way to the defence
// layout editor. It follows the guard service's announcements while shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/turrets/tabs/UnitTab_Model.h"

class GuardPanel_Model : public UnitTab_Model<GuardStorageButton> {
 public:
  static constexpr std::int32_t TAB_GUARD = 6, Type_Guard = 2;

  GuardPanel_Model();

  plat::bind::Property<float> HpProperty{0.0f};
  plat::bind::Property<std::string> TipProperty;

  // The defence layout editor on the home station.
  void GoDeploy();

 protected:
  void fillInfo(const std::shared_ptr<GuardSatellite>& guard) override;
  void subscribe(std::vector<Messenger::Subscription>& into) override;
};

class GuardPanel_View : public UnitTabView<GuardPanel_Model> {
 public:
  GuardPanel_View() = default;
  GuardPanel_View(const GuardPanel_View& other) : UnitTabView(other) {}
};
