#pragma once
// SlgPersonalInfo: one row of the personal war report list, built from a battle
// report or a collect report. A battle row opens the battle's detail and can ask for
// its replay for seven days; a collect row unfolds the items the collection brought.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "ui/cells/AwardItem.h"

namespace Proto {
class SlgBattleReport;
class SlgCollectReport;
}  // namespace Proto

class SlgPersonalInfo : public plat::ui::ItemContext {
 public:
  SlgPersonalInfo();
  explicit SlgPersonalInfo(std::shared_ptr<const Proto::SlgBattleReport> report);
  explicit SlgPersonalInfo(std::shared_ptr<const Proto::SlgCollectReport> report);

  // Exactly one is set for a row built from a report.
  std::shared_ptr<const Proto::SlgBattleReport> battleReport;
  std::shared_ptr<const Proto::SlgCollectReport> collectReport;

  // The report's time (battle_time or collect_time), kept in t; 0 without a report.
  std::int32_t T();

  void ItemObjectInit(plat::GameObject& object) override;
  // Fills the bound values from the report; replay and share are judged now.
  void Refresh();
  // A battle row shows its detail; a collect row folds or unfolds its items.
  void OnClick();
  // Asks for a battle row's replay while it can be replayed.
  void Replay();

  plat::bind::Property<bool> IsBattleProperty{false};
  plat::bind::Property<std::string> ColonIconProperty;
  plat::bind::Property<std::string> ColonNameProperty;
  plat::bind::Property<bool> IsColonProperty{false};
  plat::bind::Property<std::string> PlayerNameProperty;
  plat::bind::Property<std::string> CorpsNameProperty;
  plat::bind::Property<std::string> StateProperty;
  plat::bind::Property<std::string> BattleColorProperty;
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<std::string> PosProperty;
  plat::bind::Property<int> AwardProperty{0};
  plat::bind::Property<int> ContributionProperty{0};
  plat::bind::Property<bool> IsWinProperty{false};
  plat::bind::Property<bool> CanReplayProperty{false};
  plat::bind::Property<bool> CanShareProperty{false};
  plat::bind::Property<bool> BeSoloProperty{false};
  plat::bind::Property<bool> ShoeAwardProperty{false};
  plat::bind::ObservableList<AwardItem> AtkGetAward;

 private:
  void registerAll();
  void refreshCollect(const Proto::SlgCollectReport& report);
  void refreshBattle(const Proto::SlgBattleReport& report);
  // Icon and name from the colonize station row; both kept without a row.
  void showStation(std::int32_t sid);

  std::int32_t t = 0;
};
