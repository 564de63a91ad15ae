#pragma once
// Table: lays its children out in rows of `columns` (0: one column), each cell as large
// as the widgets below that child, with padding between cells; rows go down from the
// top left. Reposition runs at start, when asked, and in the frame after repositionNow.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Event.h"

namespace plat {
class Transform;
}

namespace plat::ui {

enum class TableSorting { None, Alphabetic };

class Table : public Behaviour {
 public:
  int columns = 0;
  Vector2 padding;
  TableSorting sorting = TableSorting::None;
  bool hideInactive = true;
  bool repositionNow = false;
  Event<> onReposition;

  std::vector<Transform*> GetChildList();
  void Reposition();

  void Start() override;
  void LateUpdate() override;
};

}  // namespace plat::ui
