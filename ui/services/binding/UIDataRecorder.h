#pragma once
// The touch statistics of the UI camera: which of the 3 x 3 screen cells of the current
// panel a click or a drag ended in. The figures are composed and dropped: nothing
// leaves the client; a panel without its cell row is warned about.
#include <cstdint>

#include "core/tables/rows/Display.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiCamera.h"
#include "ui/shell/UiTag.h"

class UIDataRecorder {
 public:
  UIDataRecorder() = delete;

  // Installs the recorder as the UI camera's click and drag-end hooks.
  static void Install();

  static void ClickRecord(const plat::ui::TouchRecord& touch);
  static void DragEndRecord(const plat::ui::TouchRecord& touch);
  // The cell 1..9 of a screen position for the panel's row; 1, with the warning "data
  // record null, uitag is <name>", when the panel has no row.
  static std::int32_t GetPosIndex(plat::Vector2 position, Corvane::UI::UiTag tag);
  // The cell 1..9 of a screen position in the grid of a row: columns left to right,
  // bands from the bottom.
  static std::int32_t PosIndexIn(const UIData& row, plat::Vector2 position);
  static void SendToStatistics(Corvane::UI::UiTag tag, std::int32_t cell, std::int32_t drag, float lastDeltaTime,
                               float deltaTime);

 private:
  static void record(const plat::ui::TouchRecord& touch, bool drag);
};
