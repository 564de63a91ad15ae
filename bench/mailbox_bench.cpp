// The mailbox window, each measure beside a plain baseline in the same run:
// - opening the mail tab over 100, 1,000 and 5,000 personal mails with attachments
//   (the list sorted, its rows refreshed in place or made, the first mail read)
//   followed by a one-button receive reply (6020) that names every mail, against a
//   stable sort of a copy of the same mails alone; aim: at most 3x at 5,000 and no
//   worse than N log N. BM_OpenMailTab/N/0 comes back to the tab from the report tab,
//   its rows kept; /N/1 opens it with no rows yet, as the window's first opening.
// - 1,000 frames of the open report tab with 500 rows whose share countdowns run,
//   against 1,000 frames of the window on its mail tab with 500 bare routines that
//   wait a second a turn; aim: at most 1.5x.
// Figures: bench/README.md.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/social/mail/CommanderRig.h"

namespace {

using mailbox_testing::CommanderRig;

constexpr int kReports = 500;
constexpr int kFrames = 1000;

// Personal mails with one attachment each, unread and not received, in a shuffled
// order of their times.
Player::MailList benchMails(int count) {
  std::vector<std::int32_t> times(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) times[static_cast<std::size_t>(i)] = 60 * (i + 1);
  std::shuffle(times.begin(), times.end(), std::mt19937(7));
  Player::MailList mails;
  for (int i = 0; i < count; ++i) {
    mails.push_back(testing_support::mailRecord(
        {.uid = i + 1, .attachments = 1, .leftTime = times[static_cast<std::size_t>(i)]}));
  }
  return mails;
}

// Every mail unread and its attachment waiting again, as before the first opening.
void renew(const Player::MailList& mails) {
  for (const auto& mail : mails) mail->isRead = mail->isReceive = false;
}

testing_support::Bytes receiveAll(int count) {
  std::vector<std::int32_t> uids;
  for (int i = 0; i < count; ++i) uids.push_back(i + 1);
  return testing_support::oneButtonReceiveReply(Mail::MailType_Person, uids);
}

void BM_OpenMailTab(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool newRows = state.range(1) != 0;
  CommanderRig rig;
  Commander_Model& model = rig.open();
  Player::player->Mails(benchMails(count));
  const testing_support::Bytes reply = receiveAll(count);
  for (auto _ : state) {
    state.PauseTiming();
    model.OptionIndex(Commander_Model::TAB_REPORT);
    if (newRows) model.Mails.clear();
    renew(Player::player->Mails());
    rig.requests.sent.clear();
    state.ResumeTiming();
    model.OptionMail();
    testing_support::deliverReply(6020, reply);
  }
  state.counters["rows"] = static_cast<double>(model.Mails.size());
}
BENCHMARK(BM_OpenMailTab)
    ->ArgsProduct({{100, 1000, 5000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_SortMailsAlone(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Player::MailList mails = benchMails(count);
  for (auto _ : state) {
    Player::MailList copy = mails;
    std::stable_sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) {
      if (a->isRead != b->isRead) return !a->isRead;
      return a->leftTime < b->leftTime;
    });
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_SortMailsAlone)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Battle reports of the last minutes, so each can be replayed and shared, each with a
// share cool-down longer than any run.
Player::ReportList benchReports() {
  Player::ReportList reports;
  for (int i = 0; i < kReports; ++i) {
    reports.push_back(testing_support::reportRecord(
        {.uid = i + 1, .leftTime = static_cast<std::int32_t>(mailbox_testing::kNow - 60 - i), .shareCD = 100000000}));
  }
  return reports;
}

void BM_ReportCountdowns(benchmark::State& state) {
  CommanderRig rig;
  Commander_Model& model = rig.open();
  Player::player->Reports(benchReports());
  model.OptionReport();
  rig.frame();
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) rig.frame();
  }
  state.counters["rows"] = static_cast<double>(model.Reports.size());
  const auto rows = model.Reports.items();
  state.counters["counting"] = static_cast<double>(
      std::count_if(rows.begin(), rows.end(), [](const auto& row) { return !row->ShareCD.get().empty(); }));
}
BENCHMARK(BM_ReportCountdowns)->Unit(benchmark::kMillisecond);

plat::Routine bareWait(std::int64_t& ticks) {
  while (true) {
    ++ticks;
    co_await plat::WaitForSeconds{1.0f};
  }
}

void BM_BareRoutines(benchmark::State& state) {
  CommanderRig rig;
  rig.open().OptionMail();
  rig.frame();
  std::int64_t ticks = 0;
  for (int i = 0; i < kReports; ++i) rig.view()->StartRoutine(bareWait(ticks));
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) rig.frame();
  }
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_BareRoutines)->Unit(benchmark::kMillisecond);

}  // namespace
