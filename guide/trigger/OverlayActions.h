#pragma once
// Guide actions that wait for the player through the overlay: the hand (1, and 16 at a
// scene object or map cell), the talk (2) and the captions (5). Each puts its chained
// action into the overlay's tap or finish slot, replacing what the slot held, so the
// chain runs at the next tap on the hand or when the talk or captions end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guide/trigger/Action.h"
#include "platform/refl/Type.h"

class ShowGesture : public Corvane::Trigger::Action {
 public:
  static constexpr std::int32_t kTag = 1;
  enum class GestureTypes : std::int32_t { none = 0, tap = 1, drag = 2, pitchZoom = 3, twist = 4 };

  std::string anchorHierarchy;
  std::string endAnchorHierarchy;
  std::string tips;
  std::string tipBar;
  GestureTypes gesture = GestureTypes::none;
  // Stored inverted: true in the file gives the overlay the mask flag false.
  bool IsMask = false;
  bool CanOnclickMask = false;
  bool isDebug = false;

  // The hand placed (or removed for an empty anchor) when the overlay exists; the chain
  // goes into the tap slot in every case.
  void action() override;
  virtual std::string ToString() const;
  static const plat::refl::Fields<ShowGesture>& fields();

 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override { return std::make_shared<ShowGesture>(*this); }
  // Steps 1 and 2 of the hand: with the overlay only.
  void placeHand() const;
  // The chained action into the tap slot, when there is one.
  void armTap() const;
};
const plat::refl::EnumInfo& reflEnum(ShowGesture::GestureTypes);
const char* gestureName(ShowGesture::GestureTypes type);

class ShowGestureAtPos : public ShowGesture {
 public:
  static constexpr std::int32_t kTag = 16;

  // The scene object pointed at (active objects only).
  std::string name;
  // The map cell used instead of the object's position when findByName is false and a map grid exists.
  std::int32_t m_x = 0;
  std::int32_t m_y = 0;
  bool findByName = true;

  void action() override;
  std::string ToString() const override { return "[ShowGestureAtPos]"; }
  static const plat::refl::Fields<ShowGestureAtPos>& fields();

 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override {
    return std::make_shared<ShowGestureAtPos>(*this);
  }
};

class ShowNpcTalk : public Corvane::Trigger::Action {
 public:
  static constexpr std::int32_t kTag = 2;

  // Comma-separated talk line keys.
  std::string talkContentKey;
  bool showNpcHead = true;
  bool isBlackMask = true;

  void action() override;
  std::string ToString() const { return "ShowNpcTalk[" + talkContentKey + "]"; }
  static const plat::refl::Fields<ShowNpcTalk>& fields();

 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override { return std::make_shared<ShowNpcTalk>(*this); }
};

class ShowCaption : public Corvane::Trigger::Action {
 public:
  static constexpr std::int32_t kTag = 5;

  // Comma-separated caption keys.
  std::string captionKeys;
  // Comma-separated seconds per caption; empty: half a second per character.
  std::string delyTime;

  void action() override;
  std::string ToString() const { return "ShowCaption[" + captionKeys + "]"; }
  static const plat::refl::Fields<ShowCaption>& fields();

 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override { return std::make_shared<ShowCaption>(*this); }
};

namespace guide_overlay {

// The text split at ",", empty parts kept.
std::vector<std::string> SplitKeys(const std::string& text);
// Seconds per caption from a comma-separated list. A part that is not a decimal integer
// (or is negative) gives no delays at all, and a list shorter than `captionCount` is
// kept as it is: each logs a warning, and the captions without a delay stay half a
// second per character.
std::vector<std::int32_t> ParseDelays(const std::string& text, std::size_t captionCount);

}  // namespace guide_overlay

// Registers the overlay actions with the action kind table.
void RegisterOverlayActions();
