#pragma once
// The game's extensions of the toolkit's grid and wrap-around list, and the alignment
// setting some templates carry.
#include <cstdint>
#include <vector>

#include "platform/ui/Event.h"
#include "platform/ui/Grid.h"
#include "platform/ui/WrapList.h"

// A grid with four custom orders of its children (with GridSorting::Custom).
class MyUIGrid : public plat::ui::Grid {
 public:
  enum class CustomSortType : std::int32_t { Sid = 0, NameIndexAcc = 1, NameIndexDec = 2, SortId = 3 };
  CustomSortType customSortType = CustomSortType::Sid;

 protected:
  // Sid: m_sid largest first; SortId: m_sortId smallest first; NameIndex*: the child's
  // name read as an integer. Ties keep child order; a child without its key (no
  // SortSid, or a name that is not a number) sorts after those with one.
  void SortCustom(std::vector<plat::Transform*>& children) override;
};

// A wrap-around list that re-wraps whenever the grid on its object repositions.
class UIWrapContenCustom : public plat::ui::WrapList {
 public:
  void Start() override;
  void CustomWrapContent();

 private:
  plat::ui::Connection reposition_;
};

// An alignment setting only; nothing reads it.
class PLEXOAutoAlign : public plat::Behaviour {
 public:
  enum class Align : std::int32_t { LEFT = 0, RIGHT = 1, CENTER = 2 };
  Align align = Align::LEFT;
};
