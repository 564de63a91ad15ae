#pragma once
// SelectMapUnit: the selection marker of the map (template "SelectMapUnit"), which the
// board places on the selected cell. It blinks (its material's alpha follows a 2 s
// triangle wave), shows the cell's coordinates as "[x,y]" and announces the selection
// (E_Selected_Plot with x and y). Its DUIAdapter carries the cell HUD (UISelectUnit),
// which then shows and hides with the selection.
#include <cstdint>
#include <vector>

#include "core/Messenger.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "player/map/GridPostion.h"
#include "ui/services/anchored/DUIAdapter.h"

namespace plat {
class Renderer;
namespace ui {
class Label;
}
}  // namespace plat
class SlgGrid;
class UISelectUnit;

class SelectMapUnit : public plat::Behaviour, public DUIBindTarget {
 public:
  static constexpr float kBlinkPeriod = 2.0f;

  plat::Ref<plat::Renderer> render;
  // The coordinate label and its object (the child "root" and its label, when unset).
  plat::Ref<plat::GameObject> root;
  plat::Ref<plat::ui::Label> position;
  plat::Ref<SlgGrid> slgGrid;
  plat::Color red{0.98f, 0.19f, 0.2f, 1.0f};

  SelectMapUnit() = default;
  // A copy keeps the colour; its parts are found again when it wakes, its HUD bound anew.
  SelectMapUnit(const SelectMapUnit& other) : plat::Behaviour(other), DUIBindTarget(other), red(other.red) {}
  // The adapter carrying the HUD, the HUD object and its behaviour, once bound.
  plat::Ref<DUIAdapter> adapter;
  plat::Ref<plat::GameObject> uiobj;
  plat::Ref<UISelectUnit> hud;

  // The cell under the marker.
  GridPostion cur() const;
  // Marks the selection: the colour, the HUD refreshed and shown, the coordinates.
  // Without a HUD the marker announces the selection itself (E_Selected_Plot).
  void ShowHud();
  // With a HUD: hides it and the coordinates when its Hide(state) answers true.
  // Without: hides the coordinates (state true, or while they show).
  void HideHud(bool state);
  void ShowRoot(bool ifshow);
  // The marker's colour (always red).
  plat::Color CheckNegiborGrid() const { return red; }

  // The adapter made the HUD: keep it, show it, bind the HUD to the marker.
  void BindUnitUI(DUIAdapter& dui);
  void ChangeScale(DUIAdapter& dui) { BindUnitUI(dui); }
  bool OnDUIBind(std::string_view method, DUIAdapter& dui) override;
  // Listener of E_GET_GRID_INFO, which nothing raises; does nothing.
  void ShowInfo(std::int32_t collectNum, std::int32_t memberCount);
  void SetColor() {}

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  std::vector<Messenger::Subscription> listeners_;
};
