/*
 * Turns a finished battle's report into what the result page shows, and books the merit of a PVP
 * battle on the player. refresh drives the page: it settles the layout flags first, then fills the
 * result, rank, award cells and lost units, with later steps reading properties that earlier ones
 * set. Sounds, star effects and the running totals of a win go through the view. Close leads to
 * ExitPage either directly or by way of a share dialog, and hide drops the screenshot.
 */
#include "battle/screens/result/BattleEnd_Model.h"

#include <algorithm>

#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/result/BattleEnd_View.h"
#include "battle/screens/result/BattleResultHooks.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Progress.h"
#include "core/tables/rows/Units.h"
#include "core/tools/HostTools.h"
#include "player/map/Slg.h"
#include "player/missions/MissionManager.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/BattleReport.h"
#include "player/Player.h"
#include "player/host/JShareManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

namespace {

using plat::ui::Localization;

// Score and map figures are shown after five blanks.
std::string padded(std::int32_t value) { return "     " + std::to_string(value); }

// Null when the tables are not there or hold no such row; callers must cope with both.
std::shared_ptr<const MilitaryRank> honourRankRow(std::int16_t sid) {
  const auto tables = SampleFactoryComponent::Tables();
  return tables ? tables->miltaryRank.get(sid) : nullptr;
}

// Calling an empty std::function throws, so an unset hook is turned into an empty text here.
std::string hookText(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

}  // namespace

// The strings are the keys for binding, separate from the member names; changing one, even its
// spelling, cuts off whatever binds to it.
BattleEnd_Model::BattleEnd_Model(plat::Ref<BattleEnd_View> view) : m_view(std::move(view)) {
  registerProperty("slg", slgProperty);
  registerProperty("PVP", PVPProperty);
  registerProperty("normal", normalProperty);
  registerProperty("BeSolo", BeSoloProperty);
  registerProperty("Be3v3", Be3v3Property);
  registerProperty("IsWin", IsWinProperty);
  registerProperty("BgColor", BgColorProperty);
  registerProperty("StarLevel", StarLevelProperty);
  registerProperty("MetalTotal", MetalTotalProperty);
  registerProperty("CrystalTotal", CrystalTotalProperty);
  registerProperty("UbTotal", UbTotalProperty);
  registerProperty("ShowUb", ShowUbProperty);
  registerProperty("MetalRefineKill", MetalRefineKillProperty);
  registerProperty("CrystalRefineKill", CrystalRefineKillProperty);
  registerProperty("MetalRefineAdd", MetalRefineAddProperty);
  registerProperty("CrystalRefineAdd", CrystalRefineAddProperty);
  registerProperty("HonorMetalAdd", HonorMetalAddProperty);
  registerProperty("HonorCrystalAdd", HonorCrystalAddProperty);
  registerProperty("ContributeAdd", ContributeAddProperty);
  registerProperty("Score", ScoreProperty);
  registerProperty("MeritAdd", MeritAddProperty);
  registerProperty("UpgradePoint", UpgradePointProperty);
  registerProperty("HonorIcon", HonorIconProperty);
  registerProperty("ScoreTitle", ScoreTitleProperty);
  registerProperty("ScoreLevel", ScoreLevelProperty);
  registerProperty("LevelUpScore", LevelUpScoreProperty);
  registerProperty("TotalScore", TotalScoreProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("AwardText", AwardTextProperty);
  registerProperty("ShowQQGroup", ShowQQGroupProperty);
  registerProperty("OfficialQQGroup", OfficialQQGroupProperty);
  registerProperty("ShowReplay", ShowReplayProperty);
  registerCollection("DiedShips", DiedShips);
  registerCollection("GetMaterailList", GetMaterailList);
  registerCollection("PropLst", PropLst);
  registerCommand("Close", [this] { Close(); });
  registerCommand("ExitPage", [this] { ExitPage(); });
  registerCommand("JoinQQGroup", [this] { JoinQQGroup(); });
  registerCommand("Onclick", [] {});
}

// The order matters: refreshMerit reads the flags of refreshLayout, and appends to the list and
// replaces the caption that refreshAwardCells has just reset. Call it once per report, because in
// PVP each call adds the report's merit to the player again.
void BattleEnd_Model::refresh(const BattleReport& report) {
  refreshLayout();
  refreshResult(report);
  refreshRank(report);
  CrystalRefineKillProperty.set(report.crystalRefineKill);
  CrystalRefineAddProperty.set(report.CrystalRefineAdd);
  MetalRefineKillProperty.set(report.metalRefineKill);
  MetalRefineAddProperty.set(report.MetalRefineAdd);
  HonorMetalAddProperty.set(report.HonorMetalAdd);
  HonorCrystalAddProperty.set(report.HonorCrystalAdd);
  ContributeAddProperty.set(report.contributeAdd);
  HeadIconProperty.set(Player::GetMyHead());
  ScoreProperty.set(padded(report.addScore));
  if (report.award) {
    const std::shared_ptr<const MilitaryRank> rank = honourRankRow(report.award->honorSid);
    // rankScore counts from the start of the rank: with a minScore of 1000 and a rankScore of 250
    // the total is 1250. Without a rank row it is just 250.
    TotalScoreProperty.set(report.award->rankScore + (rank ? rank->minScore : 0));
  }
  refreshAwardCells(report);
  refreshMerit(report);
  // Needs refreshRank to have run, since the bar's upper end is the needScore stored there.
  if (report.award && m_view) m_view->showExpBar(report.award->rankScore, LevelUpScoreProperty.get());
  refreshLostUnits(report);
  if (report.award && Player::player) report.award->ReportRefreshPlayerRes(*Player::player);
  PropLst.clear();
  for (const DropProp& drop : report.props) {
    // From may give null for a drop; such a drop gets no cell.
    if (auto item = DropPropButton::From(drop)) PropLst.add(std::move(item));
  }
}

// Exactly one of the three flags ends up true. Slg wins over the battle mode, so a PVP mode inside
// Slg still shows the slg layout.
void BattleEnd_Model::refreshLayout() {
  const bool inSlg = Slg::instance().InSlg();
  const bool pvp = !inSlg && BattleManager::battleMode == BattleType::PVP;
  slgProperty.set(inSlg);
  PVPProperty.set(pvp);
  normalProperty.set(!inSlg && !pvp);
}

void BattleEnd_Model::refreshResult(const BattleReport& report) {
  IsWinProperty.set(report.isWin ? 1 : 0);
  BgColorProperty.set(report.isWin ? kWinColour : kLoseColour);
  if (m_view) m_view->showPanel(report.isWin);
  // Hidden first, so that a report without an award does not keep the former battle's state.
  ShowUbProperty.set(false);
  const std::optional<Award>& award = report.award;
  if (report.isWin) {
    SoundKit::playSound("SE_battle_win");
    // A negative star level becomes 0 and one above kMaxStars becomes kMaxStars, for both the
    // property and the effect.
    const int stars = std::clamp<int>(report.starLevel, 0, kMaxStars);
    StarLevelProperty.set(stars);
    PlayStarEffect(stars);
    // On a win the totals are handed to the view instead of being set here. With neither metal nor
    // crystal won, both stay as they were, which is 0 after ExitPage.
    if (award && (award->metal > 0 || award->crystal > 0)) {
      SoundKit::playSound("DigitalScrolling");
      if (m_view) {
        m_view->MetalTotalAdd(award->metal);
        m_view->CrystalTotalAdd(award->crystal);
      }
    }
    if (award) {
      UbTotalProperty.set(award->coin);
      ShowUbProperty.set(award->coin > 0);
    }
    return;
  }
  // An empty group number hides the group entry and leaves its text untouched.
  const std::string group = hookText(battleResultHooks().officialQQGroupNumber);
  ShowQQGroupProperty.set(!group.empty());
  if (!group.empty()) OfficialQQGroupProperty.set(plat::text::Format(Localization::Get("Join_QQ_Group_2"), group));
  // On a loss the totals are set at once, without the view or the scrolling sound.
  if (award) {
    MetalTotalProperty.set(award->metal);
    UbTotalProperty.set(award->coin);
    ShowUbProperty.set(award->coin > 0);
    CrystalTotalProperty.set(award->crystal);
  }
  SoundKit::playSound("SE_battle_lose");
}

void BattleEnd_Model::refreshRank(const BattleReport& report) {
  if (!report.award) return;
  const std::shared_ptr<const MilitaryRank> rank = honourRankRow(report.award->honorSid);
  // Without a rank row, icon, title, level and needed score keep their previous values.
  if (!rank) return;
  HonorIconProperty.set(rank->rankIcon);
  LevelUpScoreProperty.set(rank->needScore);
  ScoreTitleProperty.set(Localization::Get(rank->name));
  ScoreLevelProperty.set(Localization::Get("LV") + std::to_string(rank->level));
}

void BattleEnd_Model::refreshAwardCells(const BattleReport& report) {
  // Materials come first, then icons; refreshMerit may append merit and honour cells behind them.
  GetMaterailList.clear();
  for (const DropProp& material : report.materials) {
    GetMaterailList.add(GetAwardButton::FromProp(material));
  }
  for (const Proto::Icon& icon : report.icons) GetMaterailList.add(GetAwardButton::FromIcon(icon));
  AwardTextProperty.set(Localization::Get("GetAwardMaterial"));
}

// At most one of the two blocks runs, as refreshLayout never sets both flags, so MeritAdd is
// written by one of them at most.
void BattleEnd_Model::refreshMerit(const BattleReport& report) {
  if (PVPProperty.get()) {
    AwardTextProperty.set(Localization::Get("Battle_Awards"));
    if (Player* player = Player::player.get()) player->Mine(player->Mine() + report.corpsMeritAdd);
    // isMax withholds only the cell; the player's Mine and the MeritAdd text take corpsMeritAdd
    // regardless. With merit 20, score 0 and isMax false, one IC_merit cell is added.
    if (!report.isMax && report.corpsMeritAdd > 0) {
      GetMaterailList.add(GetAwardButton::FromSprite("IC_merit", report.corpsMeritAdd));
    }
    if (report.addScore > 0) GetMaterailList.add(GetAwardButton::FromSprite("IC_honor", report.addScore));
    MeritAddProperty.set(std::to_string(report.corpsMeritAdd));
  }
  if (slgProperty.get()) {
    const bool solo = Slg::instance().InDrillWar();
    const bool threeVsThree = Slg::instance().In3V3();
    BeSoloProperty.set(solo);
    Be3v3Property.set(threeVsThree);
    if (threeVsThree) UpgradePointProperty.set(report.upgradePoint);
    // MeritAdd carries energy in a drill war and mineral otherwise, where the daily limit replaces
    // the figure with a notice. An energyAdd of 30 shows as five blanks and "30".
    if (solo) {
      MeritAddProperty.set(padded(report.energyAdd));
    } else {
      MeritAddProperty.set(report.isMax ? Localization::Get("Day_CorpsMerit_IsMax") : padded(report.mineralAdd));
    }
  }
}

void BattleEnd_Model::refreshLostUnits(const BattleReport& report) {
  // Study-like battles keep the list they had.
  if (BattleManager::InStudy()) return;
  DiedShips.clear();
  // Forts and stars are passed as Ship too, so one helper builds all the rows: ships first, then
  // forts, then stars. Null entries are skipped.
  auto addUnit = [this](const Ship& unit) {
    DiedShips.add(std::make_shared<BattleShipButton>(unit.buildIconPath(), unit.Count(), unit.kind == kRestrictedKind));
  };
  for (const auto& [sid, ship] : report.ships) {
    if (ship) addUnit(*ship);
  }
  for (const auto& [sid, fort] : report.lostfort) {
    if (fort) addUnit(*fort);
  }
  for (const auto& [sid, star] : report.loststar) {
    if (star) addUnit(*star);
  }
}

void BattleEnd_Model::PlayStarEffect(int stars) {
  if (!m_view) return;
  // Two stars call DelayTime(0) and DelayTime(1); zero or fewer call nothing.
  for (int i = 0; i < std::min(stars, kMaxStars); ++i) m_view->DelayTime(i);
}

void BattleEnd_Model::Close() {
  DiedShips.clear();
  ShareManager* share = JShareManager::shareManager();
  std::shared_ptr<const plat::ui::Image> shot = share ? share->curTexture() : nullptr;
  // With no screenshot, or during the new player guide, there is nothing to offer for sharing and
  // the page is left at once.
  if (!shot || MissionManager::IsNewPlayerGuide()) {
    ExitPage();
    return;
  }
  // The callbacks run after this function has returned, so they capture copies. The first looks up
  // the view and its model again and does nothing if either is gone; the second keeps the image
  // alive through its own shared pointer.
  plat::Ref<BattleEnd_View> view = m_view;
  Corvane::UI::UITopManager::popDialog(
      "Share_Battle_Texture",
      [view] {
        if (BattleEnd_View* live = view.get(); live && live->model) live->model->ExitPage();
      },
      [shot] { JShareManager::CreateShare({shot}); });
}

void BattleEnd_Model::ExitPage() {
  if (m_view) m_view->back();
  // Cleared for the next battle, because a win without metal or crystal does not write the totals.
  MetalTotalProperty.set(0);
  CrystalTotalProperty.set(0);
  MetalRefineAddProperty.set(0);
  CrystalRefineAddProperty.set(0);
}

void BattleEnd_Model::JoinQQGroup() {
  HostTools::JoinOfficialGroup(hookText(battleResultHooks().officialQQGroupNumber),
                               hookText(battleResultHooks().officialQQKey));
}

void BattleEnd_Model::hide() {
  ShowReplayProperty.set(false);
  // A share dialog still open is unaffected, as its callback holds the image itself.
  if (ShareManager* share = JShareManager::shareManager()) share->forgetScreenshot();
  UIModel::hide();
}
