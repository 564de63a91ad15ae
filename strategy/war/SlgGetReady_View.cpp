#include "strategy/war/SlgGetReady_View.h"

#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/text/Format.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "strategy/war/SlgApplyOrder.h"
#include "ui/shell/UIManager.h"

namespace {

std::string countText(std::int32_t count, std::int32_t all) { return plat::text::Format("{0}/{1}", count, all); }

}  // namespace

SlgGetReady_Model::SlgGetReady_Model() {
  registerProperty("IsApplied", IsAppliedProperty);
  registerProperty("ApplyCount", ApplyCountProperty);
  registerProperty("MemberCount", MemberCountProperty);
  registerProperty("ShowApplyList", ShowApplyListProperty);
  registerCommand("SlgApply", [this] { SlgApply(); });
  registerCommand("LookOver", [this] { LookOver(); });
  registerCommand("CloseApplyList", [this] { CloseApplyList(); });
}

void SlgGetReady_Model::SlgApply() {
  const Slg& slg = Slg::instance();
  if (slg.IsApply) return;
  if (SlgManager* manager = SlgManager::Find()) manager->ApplySlg(slg.isWorldSLG);
}

void SlgGetReady_Model::LookOver() {
  ShowApplyListProperty.set(true);
  if (SlgManager* manager = SlgManager::Find()) manager->SendGetSlgApplyList(Slg::instance().isWorldSLG);
}

void SlgGetReady_Model::RefreshApplyCount(bool applied, std::int32_t all, std::int32_t count) {
  IsAppliedProperty.set(applied);
  ApplyCountProperty.set(countText(count, all));
}

void SlgGetReady_Model::Get_SlgApplyList_RSP(const Proto::LOGIC_CLIENT_SIGNED_MEMBERS& members) {
  std::vector<Proto::SignedMember> rows(members.signed_member().begin(), members.signed_member().end());
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  SortApplyList(rows, tables ? &tables->corpsPositionSample : nullptr);
  const std::string counts = countText(members.apply_count(), members.all_count());
  ApplyCountProperty.set(counts);
  MemberCountProperty.set(localizedText("Applied") + counts);
  ApplyList = std::move(rows);
}

void SlgGetReady_Model::show(const Corvane::UI::UIArgs& args) {
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_SLG_APPLY, Listener<bool, std::int32_t, std::int32_t>(this, "SLG_APPLY", [this](bool applied, std::int32_t all, std::int32_t count) {
        RefreshApplyCount(applied, all, count);
      })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Get_SlgApplyList_RSP,
      Listener<std::shared_ptr<const Proto::LOGIC_CLIENT_SIGNED_MEMBERS>>(
          this, "Get_SlgApplyList_RSP", [this](const std::shared_ptr<const Proto::LOGIC_CLIENT_SIGNED_MEMBERS>& members) {
            if (members) Get_SlgApplyList_RSP(*members);
          })));
  const Slg& slg = Slg::instance();
  RefreshApplyCount(slg.IsApply, slg.allCount, slg.applyCount);
  UIModel::show(args);
}

void SlgGetReady_Model::hide() {
  listeners_.clear();
  ApplyList.clear();
  UIModel::hide();
}

void SlgGetReady_View::Awake() {
  model = std::make_shared<SlgGetReady_Model>();
  initContext(model);
}

void SlgGetReady_View::back() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back({});
}
