#pragma once
// The amount of a mineral hand-out and its slider, shared by the corps stock
// allocation and the map war's hand-over: at least kMin, unless the source
// holds less, and at most the source; the slider shows the amount's fraction of
// the source. What the slider reports back while the amount writes it, or a
// later report of that same fraction, is the amount's own echo and changes
// nothing, so a typed amount is never rounded away by its slider.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"

class MineralAllocationAmount {
 public:
  static constexpr std::int32_t kMin = 10000;

  MineralAllocationAmount(plat::bind::Property<std::int32_t>& count, plat::bind::Property<std::string>& shown,
                          plat::bind::Property<float>& percent)
      : count_(count), shown_(shown), percent_(percent) {}

  // Clamps the value (kMin, then the source), shows it abbreviated and puts the
  // slider at its fraction (0 for an empty source).
  void set(std::int64_t value, std::int32_t source);
  // The least amount again, the slider at its start.
  void reset(std::int32_t source);
  // The slider now at its fraction: the floor of the source at it (saturated,
  // NaN as 0), unless that fraction is the amount's own echo.
  void slide(std::int32_t source);
  // The slider reported the fraction: a move (the slider's value taken, then
  // slide) unless the amount is writing it; true for a move.
  bool moved(float fraction, std::int32_t source);
  // The input gained the focus (its text is cleared) or lost it with the typed
  // text, read as a 32-bit whole number (0 when it is none).
  void typed(bool selected, const std::string& text, std::int32_t source);
  // Puts the slider at 0 without moving the amount.
  void zeroSlider() { writePercent(0.0f); }

 private:
  void writePercent(float fraction);

  plat::bind::Property<std::int32_t>& count_;
  plat::bind::Property<std::string>& shown_;
  plat::bind::Property<float>& percent_;
  // The fraction the amount wrote last (NaN after a reset, whose 0 is where
  // the slider starts, not a position an amount gave).
  float written_ = 0.0f;
  bool writing_ = false;
};
