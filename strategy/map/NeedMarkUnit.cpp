/*
 * Init stores the cell's key and refreshes the counts, while BindUnitUI receives the card from the
 * adapter and finds the badges and the mark icon on it. RefreshInfo stops before the card's
 * visibility while no adapter is bound; badges found at binding get their counts from the next
 * RefreshInfo. FixedUpdate rescales the card by the distance to a camera that all instances share.
 */
#include "strategy/map/NeedMarkUnit.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "player/map/Slg.h"
#include "strategy/map/Mark.h"

namespace {

void showBadge(plat::GameObject* badge, plat::ui::Label* text, std::int64_t count) {
  // A count of zero hides the badge by its scale and leaves the old text in place.
  if (badge) badge->transform().setLocalScale(count > 0 ? plat::Vector3::one : plat::Vector3::zero);
  if (text && count > 0) text->text = std::to_string(count);
}

template <class T>
T* childComponent(plat::GameObject& card, std::string_view name) {
  plat::GameObject* child = card.FindChild(name);
  return child ? child->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

plat::Ref<plat::GameObject>& NeedMarkUnit::slgCamear() {
  static plat::Ref<plat::GameObject> camera;
  return camera;
}

bool NeedMarkUnit::hasMark() const { return Slg::instance().slgMark.contains(key); }

void NeedMarkUnit::Init(std::int32_t cellKey) {
  key = cellKey;
  RefreshInfo();
}

void NeedMarkUnit::RefreshInfo() {
  const Slg& model = Slg::instance();
  std::int64_t mine = 0;
  std::int64_t others = 0;
  // For a cell the player cannot see both counts stay 0, which hides both badges.
  if (model.GridCanSee(key)) model.GetCount(key, mine, others);
  showBadge(totalSelf.get(), selgCount.get(), mine);
  showBadge(otherTotal.get(), otherCount.get(), others);
  DUIAdapter* bound = adapter.get();
  if (!bound) return;
  bound->IsVisiable(hasMark());
  // The icon is left alone while no cell is set (key 0) or while this object is scaled to zero.
  if (Mark* icon = m_mark.get(); icon && key != 0 && !transform().localScale().Equals(plat::Vector3::zero)) {
    icon->SetInfo(key);
  }
}

bool NeedMarkUnit::OnDUIBind(std::string_view method, DUIAdapter& bound) {
  if (method != "BindUnitUI") return false;
  BindUnitUI(bound);
  return true;
}

void NeedMarkUnit::BindUnitUI(DUIAdapter& bound) {
  adapter = bound;
  plat::GameObject* card = bound.uiObj.get();
  if (card) card->SetActive(true);
  // Shown exactly while the cell holds a mark (the adapter's visibility is the card's
  // active state).
  bound.IsVisiable(hasMark());
  bound.offset = plat::Vector3::zero;
  bound.ignoreZ = true;
  uiobj = card;
  if (!card) return;
  m_mark = card->GetComponentInChildren<Mark>(true);
  // A badge or label that is already set is kept; only the empty ones are looked up by name.
  if (!totalSelf) totalSelf = card->FindChild("totalSelf");
  if (!otherTotal) otherTotal = card->FindChild("otherTotal");
  if (!selgCount) selgCount = childComponent<plat::ui::Label>(*card, "totalSelf");
  if (!otherCount) otherCount = childComponent<plat::ui::Label>(*card, "otherTotal");
  if (Mark* icon = m_mark.get()) icon->SetInfo(key);
}

void NeedMarkUnit::OnEnable() {
  if (plat::GameObject* card = uiobj.get(); card && !card->activeSelf()) card->SetActive(true);
  if (!slgCamear()) slgCamear() = plat::GameObject::Find("SlgMap/slgCamera");
}

void NeedMarkUnit::FixedUpdate() {
  plat::GameObject* camera = slgCamear().get();
  plat::GameObject* card = uiobj.get();
  if (!camera || !card || !adapter) return;
  const float distance = plat::Vector3::Distance(camera->transform().position(), transform().position());
  // Written as a negation so that a NaN distance is turned away along with zero, which would
  // divide by zero below.
  if (!(distance > 0.0f)) return;
  // At a distance of 300 the scale is 0.5, at 75 it is 2.
  const float scale = kCardScaleDistance / distance;
  card->transform().setLocalScale({scale, scale, scale});
}
