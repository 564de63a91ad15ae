#pragma once
// SelectMapUnit: the selection marker of the map (template "SelectMapUnit"), which the
// board places on the selected cell. It blinks (its material's alpha follows a 2 s
// triangle wave), shows the cell's coordinates as "[x,y]" and announces the selection
// (E_Selected_Plot with x and y). The cell command HUD it will carry comes with the
// map's screens.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "player/map/GridPostion.h"

namespace plat {
class Renderer;
namespace ui {
class Label;
}
}  // namespace plat
class SlgGrid;

class SelectMapUnit : public plat::Behaviour {
 public:
  static constexpr float kBlinkPeriod = 2.0f;

  plat::Ref<plat::Renderer> render;
  // The coordinate label and its object (the child "root" and its label, when unset).
  plat::Ref<plat::GameObject> root;
  plat::Ref<plat::ui::Label> position;
  plat::Ref<SlgGrid> slgGrid;
  plat::Color red{0.98f, 0.19f, 0.2f, 1.0f};

  // The cell under the marker.
  GridPostion cur() const;
  // Marks the selection: colour, coordinates, E_Selected_Plot.
  void ShowHud();
  // Hides the coordinates (state true, or while they show).
  void HideHud(bool state);
  void ShowRoot(bool ifshow);

  void Awake() override;
  void Update() override;
};
