#pragma once
// MarpPos: the map panel's edge pointers of the marks (its marpPos). Refresh gives
// every mark of the model a pointer of its kind (attack 0-2, defence 3-5, fortress
// 6-7; a further mark of a kind shares the last pointer of the kind) aimed at its
// cell's centre; each frame a mark on screen hides its pointer and one off screen
// (or on the viewport's border) pins it to the screen's edge, turned towards it.
// A mark whose cell has no record counts as not the player's: an attack mark.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace plat {
class Camera;
namespace ui {
class UiCamera;
}
}  // namespace plat

class MarpPos : public plat::Behaviour {
 public:
  // The pointers of each kind in `mark`: first and last entry.
  static constexpr std::size_t kFirstAttack = 0, kLastAttack = 2;
  static constexpr std::size_t kFirstDefence = 3, kLastDefence = 5;
  static constexpr std::size_t kFirstFortress = 6, kLastFortress = 7;
  // A pointer stands this far inside the design frame's edges.
  static constexpr float kBorderOffset = 40.0f;
  // Where a pointer aims, from its cell's centre.
  static constexpr plat::Vector3 kTargetOffset{-10.0f, 10.0f, 0.0f};

  struct Info {
    plat::Ref<plat::GameObject> mark;
    // Child 1 of the pointer, looked up on first use.
    plat::Ref<plat::GameObject> arrow;
    bool isAtk = false;
    plat::Vector3 targetPos;
    plat::Vector3 target;
    // The projection of targetPos is kept while the view stays the same (see view_);
    // the pointer's turn is worked out when it first shows off screen.
    bool projected = false;
    plat::Vector3 projectedFrom;
    std::optional<float> angle;

    plat::GameObject* Arrow();
  };

  std::vector<plat::Ref<plat::GameObject>> mark;
  std::vector<Info> Pos;
  // Height and width of the UI's design frame.
  std::int32_t high = 750;
  std::int32_t weight = 1300;

  void Refresh();
  void Start() override;
  void Update() override;

  // The point on the border of a W x H frame, `offset` inside each edge, in the
  // direction of the angle (degrees, counter-clockwise from the right).
  static plat::Vector2 convert(float width, float height, float angle, float offset);
  // The manual width and height of the UI root that holds `object` (the object itself
  // or one above it) into `width` and `height`; both kept when none holds it.
  static void FitToUiRoot(const plat::GameObject& object, std::int32_t& width, std::int32_t& height);
  // Whether a viewport point lies strictly inside the screen (the border is outside).
  static bool OnScreen(const plat::Vector3& viewport);

 private:
  // What placing a pointer reads from the two cameras and the screen, bit for bit, this
  // frame and the last: while it stays the same, each pointer keeps its projection.
  void readView(const plat::Camera& world, const plat::ui::UiCamera& ui);
  void place(Info& info, const plat::Camera& world, const plat::ui::UiCamera& ui, bool sameView);

  std::vector<std::uint32_t> view_;
  std::vector<std::uint32_t> lastView_;
};
