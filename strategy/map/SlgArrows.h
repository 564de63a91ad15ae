#pragma once
// SlgArrows: the marker of another player's fleet on the map (template "SlgArrows"),
// with a label pinned over it by its DUIAdapter that shows the owner's role name.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/services/anchored/DUIAdapter.h"

class AttackName;

class SlgArrows : public plat::Behaviour, public DUIBindTarget {
 public:
  std::string key;
  plat::Ref<DUIAdapter> adapter;
  plat::Ref<plat::GameObject> uiobj;
  plat::Ref<AttackName> m_mark;

  void Init(const std::string& name);
  // Shows key again once the label is bound.
  void RefreshInfo();
  void BindUnitUI(DUIAdapter& bound);
  bool OnDUIBind(std::string_view method, DUIAdapter& bound) override;
  // An inactive label comes back with its marker.
  void OnEnable() override;
};
