#pragma once
// Guide_View: the base of the paged guide pop-ups. It keeps the pop-up's own tween
// (the Tweener on its root, when there is one), shows at scale one and plays that
// tween forward on every show; the page switch is the derived guide's. Hiding a guide
// destroys it and frees the panel manager's guide record, so the next one may open.
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/ui/tween/Tweener.h"
#include "ui/shell/PopupContracts.h"
#include "ui/shell/UIInterface.h"

class Guide_View : public Corvane::UI::UIInterface, public Corvane::UI::GuidePagePopup {
 public:
  // The pop-up's tween, cached by Init; empty when its root has none.
  plat::Ref<plat::ui::Tweener> mTween;

  // Runs Init.
  void Awake() override { Init(); }
  // Caches mTween. A derived guide calls it first, then makes and binds its model.
  virtual void Init();
  // Scale one, the base show with an empty list, then mTween forward.
  void show(const Corvane::UI::UIArgs& args) override;
  // Nothing here: the derived guide switches its page.
  void setPage(std::int32_t page) override;
  // The base hide, then the guide object destroyed and the manager's GuideUI cleared.
  void hide() override;
  void back() override {}
  void Clear() override {}
  // mTween forward, when there is one.
  void PlayTween();

 protected:
  Guide_View() = default;
  // A copy keeps the template's settings only: the tween is cached anew by Init.
  Guide_View(const Guide_View& other) : UIInterface(other) {}
};
