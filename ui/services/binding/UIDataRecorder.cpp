/*
 * Turns clicks and drag ends from the UI camera into a screen tag, a cell of a three-by-three grid
 * and two time spans. Install sets the hooks; ClickRecord and DragEndRecord filter their events
 * and pass the rest to record. That takes the tag from UIManager, gets the cell through
 * GetPosIndex, which reads the tag's table row, and hands all of it to SendToStatistics.
 */
#include "ui/services/binding/UIDataRecorder.h"

#include "core/KestrionDebug.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/Engine.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Screen.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "ui/shell/UIManager.h"

void UIDataRecorder::Install() {
  plat::ui::UiCamera::SetClickHook(&UIDataRecorder::ClickRecord);
  plat::ui::UiCamera::SetDragEndHook(&UIDataRecorder::DragEndRecord);
}

void UIDataRecorder::ClickRecord(const plat::ui::TouchRecord& touch) {
  const plat::GameObject* clicked = touch.current.get();
  // A click on an object with a click command is left out; a click on nothing is recorded.
  if (clicked && clicked->GetComponentIfAny<plat::ui::ClickCommandBinding>()) return;
  record(touch, false);
}

void UIDataRecorder::DragEndRecord(const plat::ui::TouchRecord& touch) {
  const plat::GameObject* over = touch.current.get();
  // A drag that ends over an object with a collider is left out, so those ending on nothing or on
  // an object without one remain.
  if (over && over->GetComponentIfAny<plat::ui::Collider>()) return;
  record(touch, true);
}

void UIDataRecorder::record(const plat::ui::TouchRecord& touch, bool drag) {
  const Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  if (!manager) return;
  const Corvane::UI::UiTag tag = manager->currentTag;
  const std::int32_t cell = GetPosIndex(touch.position, tag);
  // Both spans meet at the press: the first runs from the touch's clickTime to it, the second from
  // it to now.
  const float lastDeltaTime = touch.pressTime - touch.clickTime;
  const float deltaTime = manager->engine().time().realtimeSinceStartup() - touch.pressTime;
  SendToStatistics(tag, cell, drag ? 1 : 0, lastDeltaTime, deltaTime);
}

std::int32_t UIDataRecorder::GetPosIndex(plat::Vector2 position, Corvane::UI::UiTag tag) {
  const auto tables = SampleFactoryComponent::Tables();
  const auto row = tables ? tables->uidataSample.get(static_cast<std::int16_t>(tag)) : nullptr;
  // Missing tables and a missing row both end here with cell 1, which is also the number of the
  // cell with the smallest x and y.
  if (!row) {
    KestrionDebug::LogWarning("data record null, uitag is " + Corvane::UI::UiTagName(tag));
    return 1;
  }
  return PosIndexIn(*row, position);
}

std::int32_t UIDataRecorder::PosIndexIn(const UIData& row, plat::Vector2 position) {
  const float x = position.x / static_cast<float>(plat::ui::Screen::width()) - row.row1;
  const float y = position.y / static_cast<float>(plat::ui::Screen::height()) - row.column1;
  const std::int32_t column = x < 0.0f ? 1 : (x - row.row2 < 0.0f ? 2 : 3);
  const std::int32_t band = y < 0.0f ? 0 : (y - row.column2 < 0.0f ? 3 : 6);
  return column + band;
}

// The event is composed and dropped by design: the client sends no touch statistics.
void UIDataRecorder::SendToStatistics(Corvane::UI::UiTag, std::int32_t, std::int32_t, float, float) {}
