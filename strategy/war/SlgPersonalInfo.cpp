/*
 * Turns a battle report or a collect report into the bound values of one list row. The constructor
 * fixes which kind the row is; ItemObjectInit then calls Refresh, which sets the values common to
 * both kinds and hands over to refreshCollect or refreshBattle. OnClick and Replay act on the
 * stored report, with IsBattleProperty telling the two kinds apart. The collected items are turned
 * into cells only when the row is unfolded, not when it is refreshed.
 */
#include "strategy/war/SlgPersonalInfo.h"

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tools/DateTexts.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "platform/ui/Markup.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/war/WarReportTexts.h"

SlgPersonalInfo::SlgPersonalInfo() { registerAll(); }

SlgPersonalInfo::SlgPersonalInfo(std::shared_ptr<const Proto::SlgBattleReport> report)
    : battleReport(std::move(report)) {
  registerAll();
  // Set once here and not touched by Refresh; the other constructors leave it false.
  IsBattleProperty.set(true);
}

SlgPersonalInfo::SlgPersonalInfo(std::shared_ptr<const Proto::SlgCollectReport> report)
    : collectReport(std::move(report)) {
  registerAll();
}

void SlgPersonalInfo::registerAll() {
  registerProperty("IsBattle", IsBattleProperty);
  registerProperty("ColonIcon", ColonIconProperty);
  registerProperty("ColonName", ColonNameProperty);
  registerProperty("IsColon", IsColonProperty);
  registerProperty("PlayerName", PlayerNameProperty);
  registerProperty("CorpsName", CorpsNameProperty);
  registerProperty("State", StateProperty);
  registerProperty("BattleColor", BattleColorProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("Pos", PosProperty);
  registerProperty("Award", AwardProperty);
  registerProperty("Contribution", ContributionProperty);
  registerProperty("IsWin", IsWinProperty);
  registerProperty("CanReplay", CanReplayProperty);
  registerProperty("CanShare", CanShareProperty);
  registerProperty("BeSolo", BeSoloProperty);
  registerProperty("ShoeAward", ShoeAwardProperty);
  registerCollection("AtkGetAward", AtkGetAward);
  registerCommand("OnClick", [this] { OnClick(); });
  registerCommand("Replay", [this] { Replay(); });
}

// Reads the time from the report on each call and also stores it in t, which stays 0 for a row
// without a report.
std::int32_t SlgPersonalInfo::T() {
  if (battleReport) {
    t = battleReport->battle_time();
  } else if (collectReport) {
    t = collectReport->collect_time();
  }
  return t;
}

void SlgPersonalInfo::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  // Filling happens when the row gets its object, so a row that was only constructed still holds
  // its default values.
  Refresh();
}

void SlgPersonalInfo::Refresh() {
  // Each refresh folds the row again, so an unfolded row closes when it is bound anew.
  ShoeAwardProperty.set(false);
  // Must be set before the branch below, because both refresh methods read it to choose between
  // energy and mineral as the award.
  BeSoloProperty.set(Slg::instance().InDrillWar());
  if (collectReport) {
    refreshCollect(*collectReport);
  } else if (battleReport) {
    refreshBattle(*battleReport);
  }
}

void SlgPersonalInfo::refreshCollect(const Proto::SlgCollectReport& report) {
  // The collect row shows the stored base position as its place, unlike a battle row, which takes
  // the cell from its report.
  const GridPostion& base = Slg::instance().basePosition;
  TimeProperty.set(DateTexts::UnixToDatetimeWithoutYear(report.collect_time()));
  PosProperty.set(war_report::CellText(base.m_x, base.m_y));
  IsColonProperty.set(true);
  showStation(report.sid());
  AwardProperty.set(BeSoloProperty.get() ? report.energy() : report.mineral());
  ContributionProperty.set(report.contribution());
  IsWinProperty.set(true);
  CanReplayProperty.set(false);
  CanShareProperty.set(false);
  AtkGetAward.clear();
}

void SlgPersonalInfo::refreshBattle(const Proto::SlgBattleReport& report) {
  PlayerNameProperty.set(war_report::OpponentName(report.enemy_name()));
  CorpsNameProperty.set(plat::ui::EscapeMarkup(report.enemy_corps_name()));
  if (report.is_atk()) {
    IsColonProperty.set(report.atk_formation_type() == 2);
    if (IsColonProperty.get()) {
      // An attack by formation type 2 takes only its icon from the station; the name below is the
      // fleet's in either case.
      if (auto row = war_report::StationRow(report.atk_sid())) ColonIconProperty.set(war_report::StationIcon(*row));
    }
    ColonNameProperty.set(war_report::FleetName(report.atk_show_id()));
  } else if (static_cast<std::int16_t>(report.def_sid()) != 0) {
    // A defence counts as a station's when the low 16 bits of def_sid are not 0; otherwise the
    // defending fleet gives the name.
    IsColonProperty.set(true);
    showStation(report.def_sid());
  } else {
    IsColonProperty.set(false);
    ColonNameProperty.set(war_report::FleetName(report.def_show_id()));
  }
  StateProperty.set(war_report::ResultText(report.is_atk(), report.is_win()));
  BattleColorProperty.set(war_report::ResultColor(report.is_win()));
  TimeProperty.set(DateTexts::UnixToDatetimeWithoutYear(report.battle_time()));
  PosProperty.set(war_report::CellText(report.x(), report.y()));
  AwardProperty.set(BeSoloProperty.get() ? report.energy() : report.mineral());
  ContributionProperty.set(report.contribution());
  IsWinProperty.set(report.is_win());
  // Judged against the device clock at this moment, so the value can go stale until the next
  // refresh. Sharing follows the same answer.
  CanReplayProperty.set(war_report::CanReplayAt(report.battle_time(), war_report::DeviceUnixSeconds()));
  CanShareProperty.set(CanReplayProperty.get());
}

void SlgPersonalInfo::showStation(std::int32_t sid) {
  const auto row = war_report::StationRow(sid);
  // A sid without a table row leaves the earlier icon and name in place.
  if (!row) return;
  ColonIconProperty.set(war_report::StationIcon(*row));
  ColonNameProperty.set(plat::ui::EscapeMarkup(row->GetName()));
}

// A battle row broadcasts its report and stops there; only a collect row reaches the folding
// below.
void SlgPersonalInfo::OnClick() {
  if (IsBattleProperty.get()) {
    if (battleReport) Messenger::Broadcast(EGameEvent::E_SLG_SHOW_DETAIL_INFO, battleReport);
    return;
  }
  ShoeAwardProperty.set(!ShoeAwardProperty.get());
  if (!ShoeAwardProperty.get() || !collectReport) return;
  // The cells are rebuilt at each unfolding, and without this clear a second unfolding would list
  // the same items twice.
  AtkGetAward.clear();
  for (const Proto::Award& award : collectReport->award()) AtkGetAward.add(std::make_shared<AwardItem>(award));
}

void SlgPersonalInfo::Replay() {
  // Relies on the answer stored by the last refresh, so the time limit is not checked again here.
  if (!CanReplayProperty.get() || !IsBattleProperty.get() || !battleReport) return;
  MapWarBattles::SendSLGReplay(battleReport->def_sid(), battleReport->long_uid());
}
