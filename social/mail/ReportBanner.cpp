/*
 * Turns a battle report into the texts, icons and flags of one row and carries out the row's
 * commands. Refresh derives everything from the report, including which commands are offered;
 * Replay, Revenge and ShareToCorps check those flags again before they send anything. The player
 * ids kept by Refresh are what GetInfo later uses to look up the opponent.
 */
#include "social/mail/ReportBanner.h"

#include <cstdlib>
#include <utility>

#include "battle/session/BattleManager.h"
#include "core/ResourceDefine.h"
#include "core/tables/rows/Units.h"
#include "core/tools/DateTexts.h"
#include "core/tools/NumberTexts.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "strategy/war/WarReportTexts.h"
#include "ui/shell/UITopManager.h"

namespace {

// The signed change of a value: "0", "+N" or "-N" inside the given formats.
std::string SignedText(std::int64_t value, const char* positive, const char* negative) {
  // The sign is part of the format, so the number goes in as its absolute value: a ranking change
  // of -12 becomes "[C34445]-12[-]", and a score change of 8 becomes "+8".
  if (value == 0) return "0";
  return plat::text::Format(value > 0 ? positive : negative, std::llabs(value));
}

}  // namespace

ReportBanner::ReportBanner(std::shared_ptr<BattleReport> shown) {
  registerProperty("BattleType", BattleType);
  registerProperty("PlayerName", PlayerName);
  registerProperty("Head", Head);
  registerProperty("Rank", Rank);
  registerProperty("ReportUID", ReportUID);
  registerProperty("PassTime", PassTime);
  registerProperty("IsWin", IsWin);
  registerProperty("Ranking", Ranking);
  registerProperty("Score", Score);
  registerProperty("MetalResCount", MetalResCount);
  registerProperty("CrystalResCount", CrystalResCount);
  registerCollection("AttackShips", AttackShips);
  registerProperty("CanReplay", CanReplay);
  registerProperty("CanRevenge", CanRevenge);
  registerProperty("CanShare", CanShare);
  registerProperty("ShareCD", ShareCD);
  registerProperty("IsShowShip", IsShowShip);
  registerCommand("Replay", [this] { Replay(); });
  registerCommand("Revenge", [this] { Revenge(); });
  registerCommand("ShareToCorps", [this] { ShareToCorps(); });
  registerCommand("ShowShip", [this] { ShowShip(); });
  registerCommand("GetInfo", [this] { GetInfo(); });
  Refresh(std::move(shown));
}

void ReportBanner::Refresh(std::shared_ptr<BattleReport> shown) {
  if (!shown) return;
  report = std::move(shown);
  const BattleReport& r = *report;
  BattleType.set(plat::ui::Localization::Get(r.isAttack ? "report_attacker" : "report_defender"));
  // Another player's name, joined into game markup by the row.
  PlayerName.set(plat::ui::EscapeMarkup(r.isAttack ? r.defenderName : r.attackerName));
  ReportUID.set(r.uid);
  CanRevenge.set(r.canRevenge);
  // A guide report can be replayed whatever its age; other kinds depend on the battle time
  // compared with the device clock.
  CanReplay.set(r.type == kGuideReport || war_report::CanReplayAt(r.leftTime, war_report::DeviceUnixSeconds()));
  // Reads the flag set just above, so the order matters: a report that can no longer be replayed
  // cannot be shared either.
  CanShare.set(CanReplay.get() && r.canShare);
  PassTime.set(DateTexts::UnixToDatetime(r.leftTime));
  IsWin.set(r.isWin);
  defID = r.def_user_name;
  atkID = r.atk_user_name;
  Ranking.set(SignedText(r.addRanking, "[34bb45]+{0}[-]", "[C34445]-{0}[-]"));
  MetalResCount.set(r.award ? NumberTexts::GetNumberAbbreviation(r.award->metal) : "0");
  CrystalResCount.set(r.award ? NumberTexts::GetNumberAbbreviation(r.award->crystal) : "0");
  Score.set(SignedText(r.addScore, "+{0}", "-{0}"));
  // Cleared first because the row may have shown another report. Empty ship entries are skipped
  // without using up one of the six places, so eight entries with two empty ones still give six
  // icons.
  AttackShips.clear();
  for (const auto& [sid, ship] : r.ships) {
    if (AttackShips.size() >= kMaxShips) break;
    if (ship) AttackShips.add(std::make_shared<BattleShipButton>(ship->buildIconPath(), ship->Count(), false));
  }
  Rank.set(ResourceDefine::GetRankIconWithSid(r.rankSid));
  Head.set(ResourceDefine::GetHeadWithIndex(r.iconIndex));
  IsShowShip.set(false);
}

void ReportBanner::Replay() {
  if (!CanReplay.get() || !report) return;
  const std::uint8_t kind = report->type;
  const std::int64_t uid = report->uid;
  // The kind and uid are copied into the writer, so it does not depend on the row or its report.
  // The byte goes before the long, and that order is part of the message.
  SendGameRequest(3020, 2, false, [kind, uid](Corvane::Net::ByteBuffer& b) {
    b.writeByte(static_cast<std::int8_t>(kind));
    b.writeLong(uid);
  });
}

void ReportBanner::Revenge() {
  if (!CanRevenge.get()) return;
  const auto& player = Player::player;
  const auto& safe = player ? player->safeTimeEvent() : nullptr;
  // With no player, no timer or a timer that has run out, the revenge is sent without asking.
  if (safe && !safe->isOver()) {
    // The dialog may outlive the row: it checks the row through a handle.
    const plat::bind::Handle<plat::bind::Context> self = handle();
    Corvane::UI::UITopManager::popDialog("attck_alert", {}, [self, this] {
      // The raw pointer is used just after the handle shows that the row still exists.
      if (self.get()) SendRevenge();
    });
    return;
  }
  SendRevenge();
}

void ReportBanner::SendRevenge() {
  if (report) BattleManager::sendRevenge(report->uid);
}

void ReportBanner::ShareToCorps() {
  if (!CanShare.get() || !report) return;
  // Switched off before sending, so a second tap stops at the check above instead of sending
  // again.
  CanShare.set(false);
  const std::int64_t uid = report->uid;
  SendGameRequest(3020, 4, false, [uid](Corvane::Net::ByteBuffer& b) { b.writeLong(uid); });
}

void ReportBanner::ShowShip() {
  IsShowShip.set(!IsShowShip.get());
  PlayShipTween();
}

// The tween is looked up on first use and then kept. Without a row object or a "ships" child
// nothing plays, and the next call looks again.
void ReportBanner::PlayShipTween() {
  if (!shipTween) {
    if (plat::GameObject* row = itemObject.get()) shipTween = plat::FindChildComponent<plat::ui::PlayTween>(*row, "ships");
  }
  if (plat::ui::PlayTween* tween = shipTween.get()) tween->Play(true);
}

void ReportBanner::GetInfo() {
  if (defID.empty() || !report) return;
  // PlayerName holds escaped text, so the defender's name is escaped the same way before
  // comparing; a raw name containing markup would not match. A match means the defender is the
  // opponent shown, otherwise the attacker's id is sent.
  OtherPlayerInfoManager::SendLookOverPlayerInfo(PlayerName.get() == plat::ui::EscapeMarkup(report->defenderName) ? defID
                                                                                                                   : atkID);
}

// Ascending by battle time: a report at 100 comes before one at 200, and equal times leave neither
// first.
bool ReportBanner::operator<(const ReportBanner& other) const {
  return report && other.report && report->leftTime < other.report->leftTime;
}
