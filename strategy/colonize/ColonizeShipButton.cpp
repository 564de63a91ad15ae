/*
 * Fills one row of the station list from a shared ColonizeStation record and keeps it current. The
 * constructor registers the bindings and runs Refresh, which copies the record into the
 * properties. After that, job changes come in through Fixing, UnFixed, Upgrading and Avaliable,
 * which all redraw the row through SetSignIcon. Fixing and UnFixed write the new state into the
 * record itself, so whoever else holds that station sees it too. WorkingOver moves the progress on
 * and tells whether the job has ended.
 */
#include "strategy/colonize/ColonizeShipButton.h"

#include "core/ResourceDefine.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "strategy/rankings/RankChallengeManager.h"
#include "ui/shell/ShellServices.h"

namespace {

using Corvane::UI::Localize;

// The repair timer belongs to the player and not to a station, so the progress is the same
// whichever row asks. Without a player or a running repair it is 0.
float repairProgress() {
  const auto& fix = Player::player ? Player::player->ColonizeShipFixEvent() : nullptr;
  return fix ? fix->getPercent() : 0.0f;
}

}  // namespace

// The commands capture the bare this pointer, so they work only as long as the row stays alive at
// the same address.
ColonizeShipButton::ColonizeShipButton(const StationPtr& ship, StationAction callback, StationAction changeShip,
                                       bool isSLG, bool isRank)
    : OperateCallback(std::move(callback)), changeRankShip(std::move(changeShip)) {
  registerProperty("Icon", IconProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("StateLabel", StateLabelProperty);
  registerProperty("Population", PopulationProperty);
  registerProperty("PopColor", PopColorProperty);
  registerProperty("Turret", TurretProperty);
  registerProperty("TurretColor", TurretColorProperty);
  registerProperty("SignIcon", SignIconProperty);
  registerProperty("Info", InfoProperty);
  registerProperty("StateColor", StateColorProperty);
  registerProperty("RepairPercent", RepairPercentProperty);
  registerProperty("NeedFixOther", NeedFixOtherProperty);
  registerProperty("InWorking", InWorkingProperty);
  registerProperty("InRanking", InRankingProperty);
  registerProperty("IsSLG", IsSLGProperty);
  registerProperty("CanReplace", CanReplaceProperty);
  registerProperty("CanSet", CanSetProperty);
  registerProperty("Toggle", ToggleProperty);
  registerCommand("OperateClick", [this] { OperateClick(); });
  registerCommand("SetRankShip", [this] { SetRankShip(); });
  registerCommand("ExitRank", [this] { ExitRank(); });
  Refresh(ship, isSLG, isRank);
}

// A null ship leaves the row showing its previous station. myShip has to be stored before the
// helpers below run, because they read the station from it and return early without one.
void ColonizeShipButton::Refresh(const StationPtr& ship, bool isSlg, bool /*isRank*/) {
  if (!ship) return;
  myShip = ship;
  // A broken station listed from the map still takes its commands.
  IsSLGProperty.set(ship->state == ColonizeStation::BROKEN ? false : isSlg);
  IconProperty.set(ResourceDefine::GetColonizeShipIcon(ship->type));
  shipUID = ship->uid;
  // Cleared first so that a reused row does not keep the progress of its former station;
  // SetSignIcon at the end writes the percentage back if a job is running.
  RepairPercentProperty.set(0.0f);
  LevelProperty.set(ship->level);
  ChangeColonizeFixState();
  StateLabelProperty.set(ship->GetStateLable());
  InWorkingProperty.set(ship->InWorking());
  InRankingProperty.set(ship->InRanking());
  CanReplaceProperty.set(false);
  CanSetProperty.set(false);
  // A custom name is the player's text: shown as written, never read as markup.
  NameProperty.set(plat::ui::EscapeMarkup(ship->GetName()));
  RefreshTurretPopulation();
  SetSignIcon(false);
}

// The turrets count as damaged at any repair cost above 0, the refineries and guards only from a
// cost of 1. During a camp battle the mark stays off whatever the damage.
void ColonizeShipButton::ChangeColonizeFixState() {
  if (!myShip) return;
  const bool damaged = myShip->GetTurretFixCry() > 0 || myShip->GetRefineAndGuardFixCry() >= 1;
  NeedFixOtherProperty.set(!Slg::instance().InCampBattle() && damaged);
}

// Missing forts count as 0 turrets. The turret colour asks for an exact match with the unlocked
// slots: 3 turrets on 4 slots show the short colour, 4 on 4 the full one. Population shows the
// short colour only while it is below popNum.
void ColonizeShipButton::RefreshTurretPopulation() {
  if (!myShip) return;
  const auto turrets = static_cast<std::int32_t>(myShip->forts ? myShip->forts->size() : 0);
  TurretProperty.set(turrets);
  PopulationProperty.set(myShip->currentPopNum());
  const auto slots = static_cast<std::int32_t>(myShip->unlockAmmList().size());
  TurretColorProperty.set(turrets == slots ? kFullColor : kShortColor);
  PopColorProperty.set(myShip->currentPopNum() < myShip->popNum() ? kShortColor : kFullColor);
}

void ColonizeShipButton::destroySign() {
  SignIconProperty.set("IC_JPdestroy");
  InfoProperty.set(Localize("Destroy"));
  StateColorProperty.set(kFullColor);
}

void ColonizeShipButton::finishSign(float progress) {
  SignIconProperty.set("IC_Umoney_01");
  InfoProperty.set(Localize("Finish_Label"));
  StateColorProperty.set("b06fe0");
  RepairPercentProperty.set(progress);
}

// The order of the checks is the priority: an upgrade event wins over isCancelUp, and isCancelUp
// wins over the state. The upgrade branch returns before the state label is refreshed, so the
// label stays as it was.
void ColonizeShipButton::SetSignIcon(bool isCancelUp) {
  if (!myShip) return;
  const ColonizeStation::State state = myShip->state;
  InWorkingProperty.set(myShip->InWorking());
  InRankingProperty.set(myShip->InRanking());
  // A running upgrade shows its finish-now whatever the state says.
  if (myShip->colonizeUpgradeEvent) {
    finishSign(myShip->colonizeUpgradeEvent->getPercent());
    return;
  }
  StateLabelProperty.set(myShip->GetStateLable());
  if (isCancelUp) {
    destroySign();
    return;
  }
  switch (state) {
    case ColonizeStation::FREE:
    case ColonizeStation::DEFEND_HOME:
    case ColonizeStation::RANKING_Free:
    case ColonizeStation::RANKING_DH:
      destroySign();
      break;
    case ColonizeStation::BROKEN:
      SignIconProperty.set("IC_maintenance_1");
      InfoProperty.set(Localize("Repair"));
      StateColorProperty.set("a38200");
      break;
    case ColonizeStation::REPAIRING:
      finishSign(repairProgress());
      break;
    default:
      break;  // map, upgrading and cancelled-upgrade states keep the sign they had
  }
}

// The progress is cleared after SetSignIcon, because that call may have just written a job's
// percentage.
void ColonizeShipButton::Avaliable() {
  if (!myShip) return;
  LevelProperty.set(myShip->level);
  SetSignIcon(false);
  RepairPercentProperty.set(0.0f);
}

void ColonizeShipButton::Fixing() {
  if (!myShip) return;
  myShip->state = ColonizeStation::REPAIRING;
  SetSignIcon(false);
}

// A station in any other state is left alone, so a late cancel cannot turn a repaired ship back
// into a broken one. The sign for BROKEN does not touch the progress, hence the reset here.
void ColonizeShipButton::UnFixed() {
  if (!myShip || myShip->state != ColonizeStation::REPAIRING) return;
  myShip->state = ColonizeStation::BROKEN;
  SetSignIcon(false);
  RepairPercentProperty.set(0.0f);
}

// While the record still holds its upgrade event, cancelUp has no effect, since SetSignIcon shows
// the finish sign first.
void ColonizeShipButton::Upgrading(bool cancelUp) { SetSignIcon(cancelUp); }

// The station's own upgrade is looked at before the player's repair. A row with no station or no
// job at all counts as over.
bool ColonizeShipButton::WorkingOver() {
  if (!myShip) return true;
  if (const auto& upgrade = myShip->colonizeUpgradeEvent) {
    RepairPercentProperty.set(upgrade->getPercent());
    return upgrade->isOver();
  }
  const auto& fix = Player::player ? Player::player->ColonizeShipFixEvent() : nullptr;
  if (!fix) return true;
  RepairPercentProperty.set(fix->getPercent());
  return fix->isOver();
}

void ColonizeShipButton::OperateClick() {
  if (!IsSLGProperty.get() && OperateCallback) OperateCallback(myShip);
}

// The label is read again only after UseColonizeShipRank has changed the record. The callback runs
// last, when the row already shows the ship as ranking, and is left out for a strategic map row.
void ColonizeShipButton::SetRankShip() {
  if (!myShip || myShip->state == ColonizeStation::SLGMAP) return;
  RankChallengeManager::EnterSeason(myShip->uid);
  myShip->UseColonizeShipRank(true);
  CanReplaceProperty.set(false);
  CanSetProperty.set(false);
  StateLabelProperty.set(myShip->GetStateLable());
  InRankingProperty.set(true);
  if (changeRankShip && !IsSLGProperty.get()) changeRankShip(myShip);
}

// Unlike SetRankShip this neither tests for the map state nor calls changeRankShip.
void ColonizeShipButton::ExitRank() {
  if (!myShip) return;
  myShip->UseColonizeShipRank(false);
  CanReplaceProperty.set(false);
  CanSetProperty.set(false);
  StateLabelProperty.set(myShip->GetStateLable());
  InRankingProperty.set(false);
}
