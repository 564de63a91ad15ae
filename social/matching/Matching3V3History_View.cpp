/*
 * Shows the player's season standing and past games from the history the matching manager holds.
 * The view makes the model in Awake; show then has the model read the manager's pointer again and
 * rebuild the texts and the list from it. Awake must come before show and hide, as both call the
 * model.
 */
#include "social/matching/Matching3V3History_View.h"

#include <limits>
#include <utility>

#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/MapRows.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "social/matching/ListRefresh.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"

Matching3V3History_Model::Matching3V3History_Model(plat::Ref<Matching3V3History_View> view)
    : m_view(std::move(view)) {
  registerProperty("SelfIcon", SelfIconProperty);
  registerProperty("Selfname", SelfnameProperty);
  registerProperty("SelfCorp", SelfCorpProperty);
  registerProperty("SelfRank", SelfRankProperty);
  registerProperty("SelfSocre", SelfSocreProperty);
  registerProperty("SoloCount", SoloCountProperty);
  registerCollection("HistoryList", HistoryList);
  // Leaving is the view's back; the layout's Back button does nothing here.
  registerCommand("Back", [] {});
}

std::string Matching3V3History_Model::RankText(std::int32_t rank) {
  return rank != 0 ? LocalizedFormat("slgindex", rank) : localizedText("No_Rank");
}

void Matching3V3History_Model::RefreshPage() {
  SelfIconProperty.set(Player::GetMyHead());
  SelfnameProperty.set(Player::player ? Player::player->roleName : std::string());
  info = MatchingManager::warEndSettleInfo;
  if (!info) return;
  SelfCorpProperty.set(info->corps_name());
  SelfRankProperty.set(RankText(info->rank()));
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // A segment id outside the table's id range names no row.
  const bool inRange = info->sid() >= std::numeric_limits<std::int16_t>::min() &&
                       info->sid() <= std::numeric_limits<std::int16_t>::max();
  // The range test guards the narrowing cast, which would wrap: 65537 would become 1 and show that
  // row's segment. Without tables or a matching row the score text stays as it was.
  if (auto segment = tables && inRange ? tables->soloSegment.get(static_cast<std::int16_t>(info->sid())) : nullptr) {
    // Only the segment name stands between the colour tag and its closing [-]; the score and the
    // "Point" text follow after two spaces, outside the colour.
    SelfSocreProperty.set(plat::text::Format("[{0}]{1}[-]  {2}{3}", segment->color, localizedText(segment->name),
                                             info->score(), localizedText("Point")));
  }
  SoloCountProperty.set(info->session());
  RefreshHIstoryList();
}

void Matching3V3History_Model::RefreshHIstoryList() {
  if (!info) return;
  // The entry lambda below builds an aliasing shared_ptr: it points at one game but counts as an
  // owner of the whole history, so no game message is copied.
  const std::shared_ptr<const MatchingManager::History> history = info;
  // Each line's game shares the held history, so a replaced history stays valid for it.
  auto entry = [&history](const Proto::WarEndSettleInfo& game) { return Mat3v3HistoryItem::Game(history, &game); };
  RefreshListInPlace(
      HistoryList, history->history_list(),
      [&entry](const Proto::WarEndSettleInfo& game) { return std::make_shared<Mat3v3HistoryItem>(entry(game)); },
      [&entry](Mat3v3HistoryItem& line, const Proto::WarEndSettleInfo& game) { line.RefreshMat3v3(entry(game)); });
}

void Matching3V3History_View::Awake() {
  // The view owns the model, while the model points back through a plat::Ref, which reads null
  // once the view is destroyed.
  m_model = std::make_shared<Matching3V3History_Model>(plat::Ref<Matching3V3History_View>(this));
  initContext(m_model);
}

void Matching3V3History_View::show(const Corvane::UI::UIArgs&) {
  UIInterface::show({});
  // The hook may be unset, in which case the status bar is left alone.
  if (const auto& showStatusBar = Corvane::UI::shellServices().showStatusBar) showStatusBar();
  m_model->Addlistener();
  m_model->RefreshPage();
}

void Matching3V3History_View::hide() {
  m_model->RemoveListener();
  UIInterface::hide();
}

void Matching3V3History_View::back() {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Back();
}
