/*
 * Turns one finished 3v3 game into bound texts, flags and three lists, and decides where leaving
 * the page leads. The view's show takes the settlement from its arguments and hands it to
 * RefreshPage, which stores it in m_data before the list refreshes read it from there. Both teams
 * go through one shared routine that updates rows in place. The second show argument is kept in
 * prePageIsHistory, which steers both the report switch and the branch taken in back. Awake has to
 * run before show, since it creates the model that show fills.
 */
#include "social/matching/Matching3v3Result_View.h"

#include <utility>

#include "battle/session/BattleManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "core/tools/DateTexts.h"
#include "core/tools/NumberTexts.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "social/matching/ListRefresh.h"
#include "social/matching/MatchingManager.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"

namespace {

using plat::ui::Localization;

// The settlement a show argument carries (shared with its holder), or none.
Matching3v3Result_Model::Settlement settlementArg(const Corvane::UI::UIArgs& args) {
  // A null pointer from ArgAt and a stored empty settlement both come out as nullptr, so the
  // caller needs one test for both.
  const auto* shared = Corvane::UI::ArgAt<Matching3v3Result_Model::Settlement>(args, 0);
  return shared ? *shared : nullptr;
}

}  // namespace

Matching3v3Result_Model::Matching3v3Result_Model(plat::Ref<Matching3v3Result_View> view) : m_view(std::move(view)) {
  registerProperty("Result", ResultProperty);
  registerProperty("Score", ScoreProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("Name", NameProperty);
  registerProperty("WarContribution", WarContributionProperty);
  registerProperty("KillEnemyCount", KillEnemyCountProperty);
  registerProperty("CanGetAward", CanGetAwardProperty);
  registerProperty("IsReport", IsReportProperty);
  registerProperty("ShowReportBtn", ShowReportBtnProperty);
  registerCollection("AwardList", AwardList);
  registerCollection("OurPlayerList", OurPlayerList);
  registerCollection("OtherPlayerList", OtherPlayerList);
  registerCommand("Report", [this] { Report(); });
  // Leaving is the view's back and the awards are only shown: both stay without behaviour.
  registerCommand("GetAward", [] {});
  registerCommand("Back", [] {});
}

void Matching3v3Result_Model::RefreshPage(Settlement settlement) {
  if (!settlement) return;
  m_data = std::move(settlement);
  // Bound only after the move: the parameter is empty by then, and m_data keeps the object alive
  // while this reference is in use.
  const Proto::WarEndSettleInfo& data = *m_data;
  IsReportProperty.set(false);
  ResultProperty.set(data.result());
  refreshScore(data);
  TimeProperty.set(plat::text::Format("{0} {1}  {2}", Localization::Get("time"), Player::getRemainTime(data.duration()),
                                      DateTexts::UnixToDatetime(data.starttime())));
  WarContributionProperty.set(NumberTexts::GetNumberAbbreviation(data.war_contribution()));
  KillEnemyCountProperty.set(plat::text::Format("{0}", data.kill_enemy_count()));
  HeadIconProperty.set(Player::GetMyHead());
  NameProperty.set(Player::player ? plat::ui::EscapeMarkup(Player::player->roleName) : std::string());
  RefreshOurList();
  RefreshOtherList();
  CanGetAwardProperty.set(data.award_list_size() > 0);
  RefreshAwardList();
}

void Matching3v3Result_Model::refreshScore(const Proto::WarEndSettleInfo& data) {
  // The segment the player holds now, also for an old game of the history.
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  const std::int16_t sid = Player::player ? Player::player->SoloSegmentSid() : 0;
  const auto segment = tables ? tables->soloSegment.get(sid) : nullptr;
  // A row that isn't found leaves the text of the previous show standing, or the empty text on the
  // first one; the rest of the page is still filled.
  if (!segment) {
    plat::log::warning(plat::text::Format("3v3 result: no segment row {0}; the score line is kept", sid));
    return;
  }
  // The loss format has no sign of its own because a negative number prints its minus. A current
  // score of 1200 with a change of -15 ends in "1200 [A13B3E]-15", a change of 20 in
  // "[0FD239]+20", and a change of 0 counts as a gain and shows "+0".
  ScoreProperty.set(plat::text::Format(data.change_score() < 0 ? kLossFormat : kGainFormat, segment->color,
                                       Localization::Get(segment->name), Localization::Get("score"), data.cur_score(),
                                       data.change_score()));
}

// The players must be elements of the settlement held in m_data, because each row is given m_data
// together with the address of its record. The callbacks refer to locals of this call, so they
// must not be kept after it returns.
void Matching3v3Result_Model::refreshTeam(plat::bind::ObservableList<Match3v3ResultPlayerItem>& list,
                                          const google::protobuf::RepeatedPtrField<Proto::WarEndPlayerInfo>& players,
                                          bool isWinner, bool isOwnTeam) {
  // Each row shares its record with the settlement.
  auto shared = [this](const Proto::WarEndPlayerInfo& info) { return Match3v3ResultPlayerItem::Info(m_data, &info); };
  RefreshListInPlace(
      list, players,
      [&](const Proto::WarEndPlayerInfo& info) {
        return std::make_shared<Match3v3ResultPlayerItem>(shared(info), isWinner, isOwnTeam);
      },
      [&](Match3v3ResultPlayerItem& row, const Proto::WarEndPlayerInfo& info) { row.Refresh(shared(info), isWinner, isOwnTeam); });
}

// The winner flag comes from the result as the player's side sees it: 1 marks the own team, 3
// marks the other team in RefreshOtherList, and a draw, 2, marks neither.
void Matching3v3Result_Model::RefreshOurList() {
  if (m_data) refreshTeam(OurPlayerList, m_data->ourlist(), m_data->result() == Result_Win, true);
}

void Matching3v3Result_Model::RefreshOtherList() {
  if (m_data) refreshTeam(OtherPlayerList, m_data->enemylist(), m_data->result() == Result_Lose, false);
}

void Matching3v3Result_Model::RefreshAwardList() {
  if (!m_data) return;
  RefreshListInPlace(
      AwardList, m_data->award_list(), [](const Proto::WarEndAward& award) { return std::make_shared<Award3v3Item>(award); },
      [](Award3v3Item& item, const Proto::WarEndAward& award) { item.Refresh(award); });
}

void Matching3v3Result_Model::ShowReportBtns(bool shown) {
  for (const auto& row : OurPlayerList.items()) row->ShowReport(shown);
  for (const auto& row : OtherPlayerList.items()) row->ShowReport(shown);
}

// The flag flips first and the rows then get its new value, so the switch and the rows' buttons
// change together: from false, one call turns both on and the next turns both off.
void Matching3v3Result_Model::Report() {
  IsReportProperty.set(!IsReportProperty.get());
  ShowReportBtns(IsReportProperty.get());
}

void Matching3v3Result_View::Register() {
  // The name is checked first, so a repeated call leaves the existing registration in place.
  if (!plat::ui::TemplateRegistry::Has("Matching3v3Result_View")) {
    plat::ui::TemplateRegistry::Register<Matching3v3Result_View>("Matching3v3Result_View");
  }
}

void Matching3v3Result_View::Awake() {
  m_model = std::make_shared<Matching3v3Result_Model>(plat::Ref<Matching3v3Result_View>(this));
  initContext(m_model);
}

void Matching3v3Result_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show({});
  if (const auto& statusBar = Corvane::UI::shellServices().showStatusBar) statusBar();
  // Returning to the page without arguments also keeps prePageIsHistory, so back still leads where
  // it did before.
  if (args.empty()) return;
  Matching3v3Result_Model::Settlement settlement = settlementArg(args);
  if (!settlement) {
    plat::log::warning("3v3 result: shown without a settlement; the page is kept");
    return;
  }
  m_model->RefreshPage(std::move(settlement));
  const bool* fromHistory = Corvane::UI::ArgAt<bool>(args, 1);
  // A missing flag counts as a game end: a show with the settlement alone offers the report
  // switch.
  prePageIsHistory = fromHistory && *fromHistory;
  m_model->ShowReportBtnProperty.set(!prePageIsHistory);
}

// Opened from the history, the page just steps back and leaves the battle mode alone. After a game
// end the mode is reset and the room state requested even when there is no UIManager; only the
// navigation depends on it.
void Matching3v3Result_View::back() {
  Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  if (prePageIsHistory) {
    if (manager) manager->Back({});
    return;
  }
  BattleManager::battleMode = BattleType::NONE;
  if (manager) manager->BackDefault(Corvane::UI::UiTag::Expedition_View);
  MatchingManager::SendGet3v3State();
}
