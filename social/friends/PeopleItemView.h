#pragma once
// The view of one row of the friends screen's people lists: the row object's data
// context bound to one People record (its bound values and buttons), or to nothing.
// `currentDataIndex` is the list entry the row shows, -1 while it shows none. The row
// keeps the record alive while bound. An unbound row's bindings follow a blank record of
// its own: with no context of the row's they would climb to the panel's model, whose names
// are not a row's. Main thread only.
#include <memory>

#include "platform/core/Behaviour.h"

class People;

class PeopleItemView : public plat::Behaviour {
 public:
  PeopleItemView() = default;
  // A copy is a new row: unbound, with no blank record yet.
  PeopleItemView(const PeopleItemView& other) : Behaviour(other) {}

  // Binds the row to the record at list entry `index`; a null record (or a negative
  // index) unbinds it and sets the index to -1.
  void Bind(const std::shared_ptr<People>& person, int index);
  void Unbind() { Bind(nullptr, -1); }

  // The record shown; null while unbound or once the record is gone.
  std::shared_ptr<People> person() const { return person_.lock(); }

  int currentDataIndex = -1;

 private:
  std::weak_ptr<People> person_;
  std::shared_ptr<People> blank_;
};
