/*
 * Drives the arena rank page: the model fills the bound values and rows, and the view handles
 * scrolling, showing and hiding. Control runs in two steps: ChooseIndex sets the section, asks for
 * its list and updates the heading, then the rank list event runs RefreshRankList for the player's
 * data and the rows. The plain rankIndex decides which list is asked for and drawn, while
 * RankIndex carries the same number to the bindings. ShowYourRank has two writers, RefersBaseInfo
 * by section and OnPlayerScollFinish by scroll position, and the later call wins.
 */
#include "social/rankings/ChallengeRankPanel.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/rows/ColonizeStation.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "player/Player.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "social/matching/ListRefresh.h"
#include "strategy/rankings/RankChallengeManager.h"

ChallengeRankPanel_Model::ChallengeRankPanel_Model(plat::Ref<ChallengeRankPanel> view) : m_view(std::move(view)) {
  registerProperty("RankIndex", RankIndex);
  registerProperty("SectionName", SectionName);
  registerProperty("challengeRankIcon", challengeRankIcon);
  registerProperty("CountDown", CountDown);
  registerProperty("ShowBottom", ShowBottom);
  registerProperty("ShowYourRank", ShowYourRank);
  registerProperty("MyRankValue", MyRankValue);
  registerProperty("militaryRankIcon", militaryRankIcon);
  registerProperty("MyColonizeName", MyColonizeName);
  registerProperty("MyLevel", MyLevel);
  registerProperty("PlayerIcon", PlayerIcon);
  registerProperty("MyReward", MyReward);
  registerCollection("RankList", RankList);
  // The section is captured by value because the command runs long after the loop variable is
  // gone; ClickSection3 therefore keeps calling ChooseIndex(3).
  for (std::int32_t section : {Section1, Section2, Section3, Section4}) {
    registerCommand("ClickSection" + std::to_string(section), [this, section] { ChooseIndex(section); });
  }
  registerCommand("GetPlayerInfo", [this] { GetPlayerInfo(); });
}

ChallengeRankPanel_Model::~ChallengeRankPanel_Model() { RemoveListener(); }

void ChallengeRankPanel_Model::ChooseIndex(std::int32_t section) {
  if (ChallengeRankPanel* view = m_view.get()) view->ResetList();
  // Set before the request and RefreshView, since both read rankIndex. Section 3 leads to the icon
  // "IC_competition_03" and the text key "section3"; the 0 is a fixed part of the name, so the
  // scheme fits one-digit sections.
  rankIndex = section;
  RankIndex.set(section);
  RankChallengeManager::GetRankList(rankIndex);
  challengeRankIcon.set("IC_competition_0" + std::to_string(RankIndex.get()));
  RefreshView();
}

void ChallengeRankPanel_Model::RefreshView() {
  // One key per section ("section1" .. "section4"), each with its own name.
  SectionName.set(localizedText("section" + std::to_string(rankIndex)));
  // A snapshot of the time left: the text moves on only when RefreshView runs again.
  CountDown.set(Player::getRemainTime(RankChallengeManager::SecondsLeft(RankChallengeManager::m_stopRankTime)));
  ShowBottom.set(stopSeason);
}

// The event carries no section, so this draws whatever rankIndex holds on arrival, even if the
// player has switched sections since asking.
void ChallengeRankPanel_Model::RefreshRankList() {
  RefersBaseInfo();
  // Static, so the reference passed on below stays valid, and the choice between the two lists
  // copies neither. The empty list replaces the rows of the section shown before.
  static const RankChallengeManager::RankRowList kNoRows;
  const RankChallengeManager::RankRowList* rows = RankChallengeManager::RankList(rankIndex);
  RefreshListInPlace(
      RankList, rows ? *rows : kNoRows,
      [this](const std::shared_ptr<ChallengerRankData>& row) {
        return std::make_shared<ChallengerRankItem>(row, playerRankValue, rankIndex, playerRankIndex);
      },
      [this](ChallengerRankItem& item, const std::shared_ptr<ChallengerRankData>& row) {
        item.Refresh(row, playerRankValue, rankIndex, playerRankIndex);
      });
}

void ChallengeRankPanel_Model::RefersBaseInfo() {
  PlayerRankData& record = RankChallengeManager::rankdata;
  MyRankValue.set(std::to_string(record.rankValue));
  militaryRankIcon.set(record.GetmilitaryRankIcon());
  MyColonizeName.set(Player::player ? plat::ui::EscapeMarkup(Player::player->roleName) : std::string());
  // A station that is not among the player's shows an empty name and level 0.
  const std::shared_ptr<ColonizeStation> station = record.Colonize();
  // A station "Nova" at level 7 with the label "Lv" reads "Nova Lv-7". The name is escaped so that
  // markup characters in it are shown as text.
  MyLevel.set(fmt::format("{} {}-{}", station ? plat::ui::EscapeMarkup(station->GetName()) : std::string(),
                          localizedText("Level"), station ? station->level : 0));
  PlayerIcon.set(Player::GetMyHead());
  ShowYourRank.set(rankIndex == record.rankZone);
  MyReward.set(std::to_string(record.GetAward()));
}

void ChallengeRankPanel_Model::GetPlayerInfo() {
  if (Player::player) OtherPlayerInfoManager::SendLookOverPlayerInfo(Player::player->UserId());
}

void ChallengeRankPanel_Model::AddListener() {
  // Clearing first keeps repeated calls from stacking subscriptions, which would run the refresh
  // several times per event.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(EGameEvent::E_challenge_GetRankList,
                                                     Listener<>(this, "arena rank list", [this] { RefreshRankList(); })));
}

void ChallengeRankPanel_Model::RemoveListener() { subscriptions_.clear(); }

void ChallengeRankPanel::Awake() {
  m_model = std::make_shared<ChallengeRankPanel_Model>(plat::Ref<ChallengeRankPanel>(this));
  initContext(m_model);
  challengeView = plat::Ref<plat::ui::ScrollView>(plat::FindChildComponent<plat::ui::ScrollView>(gameObject(), "RankList"));
  grid = plat::Ref<plat::ui::Grid>(plat::FindChildComponent<plat::ui::Grid>(gameObject(), "RankList/Grid"));
  if (plat::ui::ScrollView* scroll = challengeView.get()) {
    panel = plat::Ref<plat::ui::Panel>(scroll->gameObject().GetComponent<plat::ui::Panel>());
    // The resting position before any scrolling; OnPlayerScollFinish measures the scrolled
    // distance from it.
    lastPos = scroll->gameObject().transform().localPosition();
    stopped_ = scroll->onStoppedMoving.connect([this] { OnPlayerScollFinish(); });
  }
}

void ChallengeRankPanel::OnDestroy() {
  // The connected handler captures this view, so the connection must go before the view does. The
  // model is tested because it is null if Awake never ran.
  stopped_.reset();
  if (m_model) m_model->RemoveListener();
}

void ChallengeRankPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  // Listening starts before ChooseIndex sends the request, so the reply finds its listener. Awake
  // must have run, as m_model is used untested.
  m_model->AddListener();
  m_model->ChooseIndex(RankChallengeManager::rankdata.rankZone);
  m_model->RefreshView();
}

void ChallengeRankPanel::HideMySelf() {
  if (!CanHide()) return;
  m_model->RemoveListener();
}

void ChallengeRankPanel::ResetList() {
  if (plat::ui::ScrollView* scroll = challengeView.get()) scroll->ResetPosition();
}

void ChallengeRankPanel::OnPlayerScollFinish() {
  plat::ui::Panel* clip = panel.get();
  plat::ui::Grid* cells = grid.get();
  plat::ui::ScrollView* scroll = challengeView.get();
  // The cell height test also protects the division below, whose result could not be converted to
  // an integer if it were infinite.
  if (!clip || !cells || !scroll || cells->cellHeight <= 0.0f || !m_model) return;
  const float y = clip->gameObject().transform().localPosition().y;
  // The last rank reached by the lower edge of the clip area. Scrolled by 300 with a clip height
  // of 500 and cells of 100, this is ceil(800 / 100) = 8.
  const auto b = static_cast<std::int32_t>(std::ceil((y + clip->baseClipRegion.w - lastPos.y) / cells->cellHeight));
  const plat::Vector2 contentMin = scroll->contentBounds().first;
  const float c = clip->CalculateConstrainOffset(contentMin, contentMin).y;
  // At the list's end every rank up to 50 is in view.
  constexpr std::int32_t kLastRankInView = 50;
  ChallengeRankPanel_Model& m = *m_model;
  // With b at 8 and the list not at its end, rank 5 hides the bar, rank 12 shows it in the
  // player's own section, and rank 8 leaves it as it was.
  if (m.playerRankValue < b || (c < 1.0f && m.playerRankValue <= kLastRankInView)) {
    m.ShowYourRank.set(false);
  } else if (m.playerRankValue > b && m.RankIndex.get() == RankChallengeManager::rankdata.rankZone) {
    m.ShowYourRank.set(true);
  }
}
