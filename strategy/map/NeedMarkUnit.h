#pragma once
// NeedMarkUnit: the info point of a map cell (template "ShowPoint"): a UI card pinned
// over the cell (by its DUIAdapter) with the own and foreign garrison counts while the
// cell is visible, and the mark's icon; the card is shown only while the cell holds a
// mark, and keeps about the same size on screen (scale 150 / distance to the map
// camera, per physics step).
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/services/anchored/DUIAdapter.h"

namespace plat {
class Camera;
namespace ui {
class Label;
}
}  // namespace plat
class Mark;

class NeedMarkUnit : public plat::Behaviour, public DUIBindTarget {
 public:
  static constexpr float kCardScaleDistance = 150.0f;

  plat::Ref<DUIAdapter> adapter;
  plat::Ref<plat::GameObject> uiobj;
  std::int32_t key = 0;
  plat::Ref<Mark> m_mark;
  // The two count badges and their texts; looked up on the card by these names when the
  // card binds and they are not set.
  plat::Ref<plat::GameObject> totalSelf;
  plat::Ref<plat::GameObject> otherTotal;
  plat::Ref<plat::ui::Label> selgCount;
  plat::Ref<plat::ui::Label> otherCount;
  // The map camera ("SlgMap/slgCamera"), looked up once for every info point.
  static plat::Ref<plat::GameObject>& slgCamear();

  void Init(std::int32_t key);
  void RefreshInfo();
  void BindUnitUI(DUIAdapter& bound);
  bool OnDUIBind(std::string_view method, DUIAdapter& bound) override;

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  bool hasMark() const;
};
