#pragma once
// The record of a placed unit as its row type, or none when it is another kind.
#include <memory>

#include "battle/units/FightBehavior.h"

template <class T>
std::shared_ptr<T> rowOf(const FightBehavior& unit) {
  return std::dynamic_pointer_cast<T>(unit.record);
}
