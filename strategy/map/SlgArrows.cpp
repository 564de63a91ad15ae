/*
 * Keeps a foreign fleet's marker and its label in step whichever comes first. Init stores the
 * name, and BindUnitUI writes the stored name into the label when one is bound; after that, Init
 * and RefreshInfo pass the name straight on.
 */
#include "strategy/map/SlgArrows.h"

#include "platform/core/GameObject.h"
#include "strategy/map/MarchDisplayParts.h"

namespace {
const plat::Vector3 kLabelOffset{0.0f, 0.1f, 0.0f};
}  // namespace

void SlgArrows::Init(const std::string& name) {
  key = name;
  RefreshInfo();
}

void SlgArrows::RefreshInfo() {
  if (!adapter.get() || key.empty()) return;
  if (AttackName* label = m_mark.get()) label->SetInfo(key);
}

bool SlgArrows::OnDUIBind(std::string_view method, DUIAdapter& bound) {
  if (method != "BindUnitUI") return false;
  BindUnitUI(bound);
  return true;
}

void SlgArrows::BindUnitUI(DUIAdapter& bound) {
  adapter = bound;
  bound.IsVisiable(true);
  plat::GameObject* label = bound.uiObj.get();
  if (label) label->SetActive(true);
  bound.offset = kLabelOffset;
  bound.ignoreZ = true;
  uiobj = label;
  // Without a widget the adapter keeps its settings, but there is no label to fill.
  if (!label) return;
  m_mark = label->GetComponentInChildren<AttackName>(true);
  if (AttackName* name = m_mark.get()) name->SetInfo(key);
}

void SlgArrows::OnEnable() {
  if (plat::GameObject* label = uiobj.get(); label && !label->activeSelf()) label->SetActive(true);
}
