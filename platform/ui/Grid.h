#pragma once
// Grid: lays its children out in cells of cellWidth x cellHeight, from the top left,
// maxPerLine to a line (0: one line). Reposition runs at start, when asked, and in the
// frame after repositionNow was set; onReposition follows every reposition.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/Event.h"

namespace plat {
class Transform;
}

namespace plat::ui {

enum class GridArrangement { Horizontal, Vertical };
enum class GridSorting { None, Alphabetic, Horizontal, Vertical, Custom };

class Grid : public Behaviour {
 public:
  GridArrangement arrangement = GridArrangement::Horizontal;
  GridSorting sorting = GridSorting::None;
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  int maxPerLine = 0;
  bool hideInactive = true;
  bool repositionNow = false;
  Event<> onReposition;

  // The children laid out: active ones unless hideInactive is off, in the grid's order.
  std::vector<Transform*> GetChildList();
  void Reposition();

  void Start() override;
  void LateUpdate() override;

 protected:
  // The order for GridSorting::Custom; the base keeps child order.
  virtual void SortCustom(std::vector<Transform*>& children);
};

}  // namespace plat::ui
