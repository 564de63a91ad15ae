#pragma once
// The frame the rank and season pop-ups share: each page sets the root animator's
// trigger "Play" and plays the effect "UI_Eff_ POP_Upgrade" at the rank icon
// ("Middle/Sk_MilitaryRank_Icon"); the last close stops the routines, hides,
// announces E_SCV_OPEN while the player holds missions, destroys the object, lets
// the main screen's pop-up queue go on and announces E_Close_SeasonInfo; the wing
// sprite fills over about a second of game time. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"

class SeasonPagePopup : public Corvane::UI::UIInterface {
 public:
  plat::Ref<plat::Animator> m_Ani;
  plat::Ref<plat::GameObject> m_center;

  // The wing sprite "Middle/SK_upgrade_wing_07" fills over about a second (none: nothing).
  void UpdateFillAmount();
  // The page animation's event "UpdateFillAmount".
  bool ReceiveMessage(std::string_view method, const std::string& text) override;

 protected:
  SeasonPagePopup() = default;
  SeasonPagePopup(const SeasonPagePopup& other) : Corvane::UI::UIInterface(other) {}

  // Takes the root's animator and the rank icon (on wake).
  void findPageParts();
  // The animator's "Play" and the page effect at the rank icon.
  void PlayPageEffect();
  // The last close, in the order above; `closePopView` may be empty.
  void closeAndDestroy(const std::function<void()>& closePopView);

 private:
  plat::Routine ChangeFillAmount();
};
