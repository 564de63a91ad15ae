#pragma once
// WrapList: a wrap-around list. A fixed set of row objects (its children) stands for a
// long list: rows that scroll out of the panel's region on one side are moved to the
// other side, and onInitializeItem is told which entry each moved row now shows.
//
// Rows are itemSize apart along the axis the scroll view above moves (vertical rows go
// down). A row's list position is its place in item sizes, counted from 0 at the list's
// start (downwards for a vertical list), and it shows the entry of that index.
// minIndex..maxIndex bounds the positions rows may move to; equal bounds leave the list
// unbounded. Subclasses may count positions and entries otherwise (positionOf, entryAt).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Event.h"

namespace plat {
class Transform;
}

namespace plat::ui {

class Panel;
class ScrollView;

class WrapList : public Behaviour {
 public:
  int itemSize = 100;
  int minIndex = 0;
  int maxIndex = 0;
  // (row object, row slot index, entry index)
  Delegate<void(GameObject&, int, int)> onInitializeItem;

  // Collects the rows again and lays them out from the start, in the order of their
  // positions along the list, telling onInitializeItem about each.
  void SortBasedOnScrollMovement();
  // The same with the rows in name order.
  void SortAlphabetically();
  // Collects the rows again in the order of their places along the list (first at the
  // start) and, leaving them where they are, tells onInitializeItem about each: a list
  // whose entries changed under rows that did not move.
  void UpdateItemsInPlace();
  // Moves the rows that left the region to the other side.
  void WrapContent();
  // The clip-move handler it installs on the panel.
  void OnMove(Panel& panel);

  bool horizontal() const { return horizontal_; }
  // The rows collected by the last sort that still exist.
  std::vector<Transform*> children() const;
  ScrollView* scrollView() const;

  void Start() override;

 protected:
  // Lays the collected rows out at their slots.
  void ResetChildPositions();
  // Tells onInitializeItem which entry a row shows.
  virtual void UpdateItem(Transform& row, int slot);
  // The list position of a row's local place, which minIndex..maxIndex bound.
  virtual int positionOf(const Vector3& local) const;
  // The entry a row at that position shows.
  virtual int entryAt(int position) const { return position; }
  // True during the first pass after sorting.
  bool firstTime_ = false;
  std::vector<Ref<GameObject>> children_;

 private:
  using RowOrder = bool (*)(Transform*, Transform*);
  bool cacheScrollView();
  // Rows first at the list's start first.
  RowOrder axisOrder() const;
  // Takes the rows in the given order and lays them out from the start.
  void collectRows(RowOrder before);

  Ref<ScrollView> scrollView_;
  Ref<Panel> panel_;
  bool horizontal_ = false;
};

}  // namespace plat::ui
