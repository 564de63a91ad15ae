#pragma once
// One row of the battle report tabs: the report it shows (who attacked, the
// opponent, the result, rank and score changes, the resources, up to six ship
// icons, the time) and its commands: replay, revenge, share to the corps, unfold
// the ships and the opponent's profile. The row's share countdown runs on the
// mailbox window and is stopped by the handle kept here.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/screens/result/BattleShipButton.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/binding/ItemContext.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/BattleReport.h"

class ReportBanner : public plat::ui::ItemContext {
 public:
  static constexpr std::uint8_t kGuideReport = 7;
  static constexpr std::size_t kMaxShips = 6;

  explicit ReportBanner(std::shared_ptr<BattleReport> report);

  std::shared_ptr<BattleReport> report;
  std::string defID;
  std::string atkID;
  plat::Ref<plat::ui::PlayTween> shipTween;
  // The running share countdown, if any.
  plat::RoutineHandle shareCountdown;

  plat::bind::Property<std::string> BattleType;
  plat::bind::Property<std::string> PlayerName;
  plat::bind::Property<std::string> Head;
  plat::bind::Property<std::string> Rank;
  plat::bind::Property<std::int64_t> ReportUID{0};
  plat::bind::Property<std::string> PassTime;
  plat::bind::Property<bool> IsWin{false};
  plat::bind::Property<std::string> Ranking;
  plat::bind::Property<std::string> Score;
  plat::bind::Property<std::string> MetalResCount;
  plat::bind::Property<std::string> CrystalResCount;
  plat::bind::ObservableList<BattleShipButton> AttackShips;
  plat::bind::Property<bool> CanReplay{false};
  plat::bind::Property<bool> CanRevenge{false};
  plat::bind::Property<bool> CanShare{false};
  plat::bind::Property<std::string> ShareCD;
  plat::bind::Property<bool> IsShowShip{false};

  // Shows another report (an absent one changes nothing).
  void Refresh(std::shared_ptr<BattleReport> shown);

  // 3020/2 with the kind and uid while the replay is offered.
  void Replay();
  // Asks first while the protection timer runs ("attck_alert").
  void Revenge();
  void SendRevenge();
  // Turns the share off at once and sends 3020/4.
  void ShareToCorps();
  void ShowShip();
  void PlayShipTween();
  // The opponent's profile (3042/1); nothing without the defender's id.
  void GetInfo();

  // Rows order by their reports' battle time.
  bool operator<(const ReportBanner& other) const;
};
