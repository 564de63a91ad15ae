// The commands of the turret factory's buttons: produce, speed up, finish now,
// cancel, the information panel and the jump to the warehouse.
#include <any>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/factory/TurretFactory_Model.h"
#include "base/turrets/factory/TurretFactory_View.h"
#include "base/workers/SCVManager.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

// The checks both tabs make before producing a row, after the kind's own; false
// when one failed (and said so).
template <class Choice>
bool CanProduceRow(const Choice& cell) {
  // Stops at a locked row before any worker or crystal check, so the player sees the unlock notice
  // and not a complaint about resources.
  if (cell.IsLock()) {
    const std::string pattern = plat::ui::Localization::Get("unlock_turret_level");
    // Starts out as the raw pattern, so when the translation does not format, the empty catch
    // still leaves readable text to show and no FormatError escapes from the button command.
    std::string text = pattern;
    try {
      text = plat::text::Format(pattern, cell.m_unit ? cell.m_unit->needLevel : 0);
    } catch (const plat::text::FormatError&) {
    }
    WarnServerText(text);
    return false;
  }
  return true;
}

// Checks the worker first and the crystal second and returns at the first failure, so a player
// short of both gets one notice. Equal crystal is enough, because the test is a strict less-than.
bool HaveWorkerAndCrystal(std::int32_t cost) {
  if (!SCVManager::haveSCV()) {
    WarnKey("not_enough_SCV");
    return false;
  }
  // A missing player counts as 0 crystal. The pop-up gets only the shortfall: with 300 crystal and
  // a cost of 500 it is asked for 200.
  const std::int32_t crystal = Player::player ? Player::player->Crystal() : 0;
  if (crystal < cost) {
    if (PlayerView* view = playerView().For("PopCoinBuyRes")) view->PopCoinBuyRes(cost - crystal, 0);
    return false;
  }
  return true;
}

// The model behind the view, looked up when an action that may outlive a shown
// screen runs.
TurretFactory_Model* ModelOf(const plat::Ref<TurretFactory_View>& view) {
  return view ? view->m_model.get() : nullptr;
}

}  // namespace

// Works on the row last chosen in the current tab. Each failed check returns before the request
// goes out and before the sound is played; the order lock, capacity, worker, crystal decides which
// check stops a turret.
void TurretFactory_Model::Produce() {
  bool sent = false;
  if (States() == turret) {
    const auto cell = turrets.lastProduce;
    if (!cell || !CanProduceRow(*cell)) return;
    TurretManager* service = TurretManager::Find();
    if (!service || service->Full()) return;
    if (!HaveWorkerAndCrystal(cell->Cost())) return;
    service->SendProduceTurret(cell->sid);
    sent = true;
  } else if (States() == guard) {
    // Guards have no count check on the client.
    const auto cell = guards.lastProduce;
    if (!cell || !CanProduceRow(*cell) || !HaveWorkerAndCrystal(cell->Cost())) return;
    if (GuardManager* service = GuardManager::Find()) service->SendProduceGuard(cell->sid);
    sent = true;
  }
  if (sent || (States() != turret && States() != guard)) PlayDefenceSound("SE_Produce");
}

namespace {

// The selected in-progress cell of the tab when it holds a production timer.
template <class Kind>
std::shared_ptr<UnitListButton<Kind>> ProducingJob(const FactoryTab<Kind>& tab) {
  // Needs a production event, so a selected unit without one yields null and the finish, cancel
  // and speed-up commands then do nothing.
  const auto& cell = tab.lastProducing;
  return cell && cell->BldEvent() ? cell : nullptr;
}

}  // namespace

// The pop-up's two buttons call back into FinishNow and Cancel. They capture the view and go
// through ModelOf instead of capturing this, since the pop-up can still be open when the model is
// no longer there.
void TurretFactory_Model::StepUpProduction() {
  const plat::Ref<TurretFactory_View> view = m_view;
  auto open = [view](std::int32_t page, const auto& cell) {
    if (!cell) return;
    PopupOpeners::CreatePOP_StepUpProduction(
        [view] {
          if (auto* m = ModelOf(view)) m->FinishNow();
        },
        [view] {
          if (auto* m = ModelOf(view)) m->Cancel();
        },
        {page, cell->m_unit, std::static_pointer_cast<TimeEvent>(cell->BldEvent())});
  };
  if (States() == turret) open(kTurretProducePage, ProducingJob(turrets));
  if (States() == guard) open(kGuardProducePage, ProducingJob(guards));
}

// The price is the NeedMine value that showJob last wrote during the progress poll, so it follows
// the remaining time. The coin check comes first; if it fails, neither the cell nor the service is
// touched.
void TurretFactory_Model::FinishNow() {
  if (!Player::CheckPlayerRes(PlayerResType::Coin, NeedMineProperty.get())) return;
  if (const auto cell = States() == turret ? ProducingJob(turrets) : nullptr) {
    cell->BuildCancel();
    cell->SetSignIcon();
    if (TurretManager* service = TurretManager::Find()) service->SendFinishBuild(cell->uid);
  }
  if (const auto cell = States() == guard ? ProducingJob(guards) : nullptr) {
    cell->BuildFinish();
    if (GuardManager* service = GuardManager::Find()) service->SendFinishBuild(cell->uid);
  }
}

void TurretFactory_Model::Cancel() {
  const plat::Ref<TurretFactory_View> view = m_view;
  // Nothing is cancelled here: DoCancel runs only from the dialog's callback.
  Corvane::UI::UITopManager::popDialog("cancel_bld_warning", {}, [view] {
    if (auto* m = ModelOf(view)) m->DoCancel();
  });
}

// Looks the job up again when the player confirms. If the production ended while the dialog was
// open, ProducingJob returns null and no cancel request is sent.
void TurretFactory_Model::DoCancel() {
  if (const auto cell = States() == turret ? ProducingJob(turrets) : nullptr) {
    cell->BuildCancel();
    if (TurretManager* service = TurretManager::Find()) service->SendCancelBuild(cell->uid);
  }
  if (const auto cell = States() == guard ? ProducingJob(guards) : nullptr) {
    cell->BuildCancel();
    if (GuardManager* service = GuardManager::Find()) service->SendCancelBuild(cell->uid);
  }
}

void TurretFactory_Model::CancelProduce() {
  if (turrets.units.empty()) {
    WarnKey("No_Turret_Yet");
    return;
  }
  if (const auto cell = turrets.lastProducing) {
    auto& units = turrets.units;
    // The uid is compared rather than the pointer, since the unit list and the cells hold
    // different objects. The selection is cleared after the erase, then index 0 is tried; an empty
    // in-progress list leaves nothing selected.
    const std::int32_t uid = cell->uid;
    auto it = std::find_if(units.begin(), units.end(), [uid](const auto& u) { return u && u->uid == uid; });
    if (it != units.end()) units.erase(it);
  }
  turrets.SetProducing(nullptr);
  SetProductingSelected(0);
}

void TurretFactory_Model::ShowTurretInfo() {
  ShowInfoProperty.set(!ShowInfo());
  if (m_view) m_view->PlayInfoTween();
}

void TurretFactory_Model::CloseInfo() { ShowInfoProperty.set(!ShowInfo()); }

void TurretFactory_Model::ToTurretPage() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) {
    // Opens the storage on the tab that matches the current one: 6 from the guard tab, otherwise
    // 2.
    ui->Enter(Corvane::UI::UiTag::EquipStorage, {States() == guard ? kGuardStoreTab : kTurretStoreTab});
  }
}
