/*
 * Ties the panel's life to its model: listeners and countdown start on showing and stop on hiding.
 * The model calls back for the countdown and the scroll position, and the countdown writes its
 * text into the model.
 */
#include "commerce/activity/NoviceActivity_View.h"

#include <algorithm>
#include <limits>

#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/store/StoreTexts.h"
#include "platform/core/ChildComponent.h"
#include "player/Player.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace {

// Starting and stopping must use the same name, or an old countdown would run on.
constexpr const char* kCountdownRoutine = "RefreshTime";

void enterMainScreen() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::MainScreen);
}

}  // namespace

void NoviceActivity_View::Awake() {
  m_model = std::make_shared<NoviceActivity_Model>(plat::Ref<NoviceActivity_View>(this));
  initContext(m_model);
  taskListView = plat::Ref<plat::ui::ScrollView>(plat::FindChildComponent<plat::ui::ScrollView>(gameObject(), kTaskListPath));
}

void NoviceActivity_View::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

void NoviceActivity_View::show(const Corvane::UI::UIArgs& args) {
  Corvane::UI::UIInterface::show(args);
  // Listeners go on before the request, so its answer finds them; the refresh between shows the
  // record already held.
  m_model->AddListener();
  m_model->RefreshAllPage();
  FestivalActivityManager::SendGetAllNoviceActivity();
}

void NoviceActivity_View::hide() {
  m_model->RemoveListener();
  // A countdown left running would pull the player to the main screen from elsewhere.
  StopRoutine(kCountdownRoutine);
  Corvane::UI::UIInterface::hide();
}

void NoviceActivity_View::back() {
  // Only the lists are emptied; the model's remembered indexes stay.
  m_model->ActivityList.clear();
  m_model->SubTypeList.clear();
  m_model->NodeList.clear();
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}

void NoviceActivity_View::ResetTaskScroll() {
  if (plat::ui::ScrollView* list = taskListView.get()) list->ResetPosition();
}

void NoviceActivity_View::RefreshActivityTime() {
  const Proto::NewPlayerActivityInfo& record = NoviceActivity_Model::m_newPlayerActivity();
  // Both times come from the server: their difference is kept within 32 bits.
  const std::int64_t left = static_cast<std::int64_t>(record.over_time()) - record.start_time();
  const auto seconds = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  StopRoutine(kCountdownRoutine);
  StartRoutine(kCountdownRoutine, RefreshTime(seconds));
}

plat::Routine NoviceActivity_View::RefreshTime(std::int32_t seconds) {
  // The wait comes first: from 3 the texts show 2, 1 and 0, a second apart.
  while (seconds >= 1) {
    co_await plat::WaitForSeconds{1.0f};
    --seconds;
    m_model->ActivityTimeProperty.set(FillLocalized("Activity_Over_Countdown", Player::getRemainTime(seconds)));
  }
  // Cleared first, so the flag is already false when the main screen is entered.
  FestivalActivityManager::hasnoviceActivity = false;
  enterMainScreen();
}
