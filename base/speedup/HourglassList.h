#pragma once
// What the speed-up views share: the hourglass rows filled by position from the
// player's hourglass list, the list's scroll value with its two arrows, and the
// effects played at the finish button and the progress bar. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/speedup/TimeHourglassItem.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"

// Refreshes row i with the player's hourglass i (adding rows as needed) and the
// use data, then removes the rows beyond the player's list.
void FillHourglassRows(plat::bind::ObservableList<TimeHourglassItem>& rows, std::int32_t useType,
                       std::int32_t targetUid, std::int32_t refineType, const std::string& link);

// "{0}:{1}:{2}:{3}" of the four values.
std::string HourglassLink(const std::string& a, const std::string& b, const std::string& c, const std::string& d);

// The scroll value of the hourglass list (0 the left end, 1 the right end), kept
// on the list's scroll bar when the view has one, and the two arrow flags.
class HourglassScroll {
 public:
  plat::Ref<plat::ui::ProgressBar> bar;
  plat::Ref<plat::ui::ScrollView> view;

  float value() const { return bar ? bar->value() : value_; }
  void setValue(float value);
  // Finds the scroll bar and the scroll view at their paths below the root.
  void Find(plat::GameObject& root, std::string_view sliderPath, std::string_view listPath);
  // Back to the start: the scroll view's start position and the value 0.
  void Reset();
  // One tenth to the right; at the end the value becomes 1 and the right arrow goes.
  void RightMove(plat::bind::Property<bool>& showLeft, plat::bind::Property<bool>& showRight);
  // One tenth to the left; at the start the value becomes 0 and the left arrow goes.
  void MoveLeft(plat::bind::Property<bool>& showLeft, plat::bind::Property<bool>& showRight);
  // Each arrow is shown unless the value stands at its end.
  void ShowArrows(plat::bind::Property<bool>& showLeft, plat::bind::Property<bool>& showRight) const;

 private:
  float value_ = 0.0f;
};

// The finish-now effect at the button, and the hourglass effect at the progress bar.
void PlayFinishNowEffect(const plat::Ref<plat::GameObject>& button);
void PlayHourglassEffect(const plat::Ref<plat::GameObject>& bar);
