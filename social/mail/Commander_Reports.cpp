// The report side of the mailbox model: the rows of tabs 2 and 4, their share
// countdowns, and the report replies.
#include <algorithm>

#include "platform/core/Routine.h"
#include "player/Player.h"
#include "social/mail/Commander_Model.h"
#include "social/mail/Commander_View.h"
#include "social/matching/ListRefresh.h"

namespace {

// The share countdown of one row; reads the report's cool-down at every step, so
// a refresh of the cool-downs meanwhile takes effect at the next step.
plat::Routine ShareCountdown(std::weak_ptr<ReportBanner> weak) {
  if (auto row = weak.lock(); !row || !row->CanReplay.get()) co_return;
  while (true) {
    {
      auto row = weak.lock();
      if (!row || !row->report) co_return;
      BattleReport& report = *row->report;
      if (report.shareCD < 1) {
        report.canShare = true;
        row->CanShare.set(true);
        row->ShareCD.set({});
        co_return;
      }
      row->ShareCD.set(Player::getTime(report.shareCD));
    }
    co_await plat::WaitForSeconds{1.0f};
    auto row = weak.lock();
    if (!row || !row->report) co_return;
    row->report->shareCD -= 1;
  }
}

}  // namespace

void Commander_Model::refreshReports(std::uint8_t kind) {
  if (!Player::player) return;
  RefreshNewReportState();
  auto& reports = Player::player->Reports();
  // By battle time; absent entries last.
  std::stable_sort(reports.begin(), reports.end(), [](const auto& a, const auto& b) {
    if (!a || !b) return a && !b;
    return a->leftTime < b->leftTime;
  });
  Player::ReportList shown;
  for (const auto& report : reports) {
    if (report && report->type == kind) shown.push_back(report);
  }
  // A removed row's countdown goes with it; a refilled row's restarts below.
  for (std::size_t i = shown.size(); i < Reports.size(); ++i) StopReportsTime(*Reports.at(i));
  RefreshListInPlace(
      Reports, shown, [](const std::shared_ptr<BattleReport>& report) { return std::make_shared<ReportBanner>(report); },
      [](ReportBanner& row, const std::shared_ptr<BattleReport>& report) { row.Refresh(report); });
  for (const auto& row : Reports.items()) RefreshReportsTime(row);
}

void Commander_Model::StopReportsTime(ReportBanner& row) {
  if (Commander_View* view = m_View.get()) view->StopRoutine(row.shareCountdown);
  row.shareCountdown = {};
}

void Commander_Model::RefreshReportsTime(const std::shared_ptr<ReportBanner>& row) {
  if (!row) return;
  StopReportsTime(*row);
  Commander_View* view = m_View.get();
  if (!view || !view->gameObject().activeInHierarchy()) return;
  row->shareCountdown = view->StartRoutine(ShareCountdown(row));
}

void Commander_Model::ReportShareRSP(std::int64_t uid) {
  for (const auto& row : Reports.items()) {
    if (row->ReportUID.get() != uid) continue;
    RefreshReportsTime(row);
    if (row->report) row->report->canShare = false;
  }
}

void Commander_Model::ReportChange(std::int64_t uid, bool canRevenge) { refreshReportRevange(uid, canRevenge); }

void Commander_Model::refreshReportRevange(std::int64_t uid, bool canRevenge) {
  for (const auto& row : Reports.items()) {
    if (!row->report || row->report->uid != uid) continue;
    row->report->canRevenge = canRevenge;
    row->CanRevenge.set(canRevenge);
  }
}

void Commander_Model::ReportAdd() {
  if (OptionIndex() == TAB_REPORT) refreshReports(BattleReport::ReportType_Pvp);
  if (OptionIndex() == TAB_RANKREPORT) refreshReports(BattleReport::ReportType_NewRank);
}
