/*
 * Fills one row per segment from the reward list that the matching manager holds. On show the
 * pop-up subscribes, draws the held list, then sends its request, so that the listener is in place
 * before an answer can come. Both the first draw and the award event go through RefreshPage, which
 * rebuilds the rows and then has the slider moved from the names in those rows.
 */
#include "social/matching/POP_MatchAward_View.h"

#include <utility>

#include "core/EGameEvent.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"
#include "player/Player.h"
#include "social/matching/MatchingManager.h"
#include "social/matching/SoloSegmentRow.h"
#include "ui/shell/UiTag.h"

namespace {

constexpr float kSliderDelaySeconds = 0.1f;

}  // namespace

POP_MatchAward_Model::POP_MatchAward_Model(plat::Ref<POP_MatchAward_View> view) : m_view(std::move(view)) {
  SegmentList.setAutoSelect(false);
  registerProperty("SeasonInfo", SeasonInfoProperty);
  registerCollection("SegmentList", SegmentList);
  registerCommand("ClosePage", [this] { ClosePage(); });
}

void POP_MatchAward_Model::AddListener() {
  // Dropping the old subscriptions first keeps a second show without a hide from handling each
  // event twice.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SHOW_GALAXY_SEASON_REWARD, Listener<>(this, "season awards", [this] { RefreshPage(); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_uiSwitch,
      Listener<Corvane::UI::UiTag>(this, "season awards switch", [this](Corvane::UI::UiTag) { ClosePage(); })));
}

void POP_MatchAward_Model::RefreshPage() {
  // The pointer is copied, so this message lives through the whole fill even if a new award push
  // replaces the manager's pointer meanwhile.
  const std::shared_ptr<const Proto::LOGIC_CLIENT_SHOW_GALAXY_SEASON_REWARD> info = MatchingManager::seasonAwardInfo;
  if (!info) return;
  SeasonInfoProperty.set(info->season_info());
  RefreshSegmentList(*info);
  // Has to come after the fill, because it reads the segment names back from the new rows.
  JumpToMineSeg();
}

void POP_MatchAward_Model::RefreshSegmentList(const Proto::LOGIC_CLIENT_SHOW_GALAXY_SEASON_REWARD& info) {
  SegmentList.clear();
  for (const Proto::SegmentReward& seg : info.seg_reward()) SegmentList.add(std::make_shared<SegmentAwardItem>(seg));
}

std::optional<float> POP_MatchAward_Model::MineSegPosition(const std::vector<std::string>& segNames) {
  const Player* player = Player::player.get();
  if (!player) return std::nullopt;
  const std::shared_ptr<const SoloSlgSegment> row = SoloSegmentRow(player->SoloSegmentSid());
  if (!row) return std::nullopt;
  // Rows are matched by their text, not by an id: a row with colour c and name n must read exactly
  // "[c]n", in the language now shown. If the names differ by one character the slider stays where
  // it is.
  const std::string tagged = plat::text::Format("[{0}]{1}", row->color, plat::ui::Localization::Get(row->name));
  for (std::size_t i = 0; i < segNames.size(); ++i) {
    if (segNames[i] != tagged) continue;
    // One row leaves nothing to move between: it stands at the start.
    if (segNames.size() < 2) return 0.0f;
    // At least two rows are left here, so the divisor is never zero. The third of five rows gives
    // 2 / 4 = 0.5; the first gives 0 and the last 1.
    return static_cast<float>(static_cast<double>(i) / static_cast<double>(segNames.size() - 1));
  }
  return std::nullopt;
}

void POP_MatchAward_Model::JumpToMineSeg() {
  std::vector<std::string> names;
  for (const auto& seg : SegmentList.items()) names.push_back(seg->m_data.seg_name());
  const std::optional<float> position = MineSegPosition(names);
  if (!position) return;
  const plat::Ref<POP_MatchAward_View> view = m_view;
  const float value = *position;
  // The step captures the view's reference and the value, not the model, and asks for view and
  // slider again when it runs, as either may be gone by then.
  sliderStep_.start(kSliderDelaySeconds, [view, value] {
    if (POP_MatchAward_View* shown = view.get()) {
      if (plat::ui::Slider* slider = shown->m_slider.get()) slider->setValue(value);
    }
  });
}

void POP_MatchAward_Model::ClosePage() {
  if (POP_MatchAward_View* view = m_view.get()) view->ExitPage();
}

void POP_MatchAward_View::Awake() {
  m_model = std::make_shared<POP_MatchAward_Model>(plat::Ref<POP_MatchAward_View>(this));
  initContext(m_model);
  m_slider = plat::Ref<plat::ui::Slider>(plat::FindChildComponent<plat::ui::Slider>(gameObject(), "Slider"));
}

void POP_MatchAward_View::OnDestroy() {
  // Covers a pop-up destroyed without a hide; the model is missing if Awake has not run.
  if (m_model) m_model->RemoveListener();
}

void POP_MatchAward_View::show(const Corvane::UI::UIArgs& args) {
  Corvane::UI::UIInterface::show(args);
  m_model->AddListener();
  m_model->RefreshPage();
  MatchingManager::SendGetAwardInfo();
}

void POP_MatchAward_View::hide() {
  m_model->RemoveListener();
  Corvane::UI::UIInterface::hide();
}

void POP_MatchAward_View::ExitPage() {
  hide();
  plat::Destroy(gameObject());
}
