/*
 * Builds the pop-up's model, joins the slider and the typed amount to it, and hands it the
 * receiver's texts on show. Awake has to run first, since show fills the receiver only when the
 * model exists.
 */
#include "social/corps/AllocateRes_View.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIArgs.h"

void AllocateRes_View::Awake() {
  model = std::make_shared<AllocateRes_Model>(*this);
  initContext(model);
  plat::GameObject& root = gameObject();
  tween = plat::Ref<plat::ui::PlayTween>(root.GetComponent<plat::ui::PlayTween>());
  // The callbacks hold this checked reference instead of the bare pointer, so a slider move after
  // the view is gone does nothing.
  const plat::Ref<AllocateRes_View> self(*this);
  widgets.connect(
      root, "SliderBar", "MineralBg",
      [self](float value) {
        if (AllocateRes_View* view = self.get(); view && view->model) view->model->SliderMoved(value);
      },
      [self](bool selected, const std::string& typed) {
        if (AllocateRes_View* view = self.get(); view && view->model) view->model->OnFinish(selected, typed);
      });
}

void AllocateRes_View::show(const Corvane::UI::UIArgs& args) {
  if (model && args.size() >= 3) {
    const std::string* name = Corvane::UI::ArgAt<std::string>(args, 0);
    const std::string* icon = Corvane::UI::ArgAt<std::string>(args, 1);
    const std::string* userId = Corvane::UI::ArgAt<std::string>(args, 2);
    // A null from ArgAt is passed on as empty text, so one bad argument does not stop the other
    // two.
    model->ShowAllocate(name ? *name : std::string(), icon ? *icon : std::string(), userId ? *userId : std::string());
  }
  UIInterface::show({});
}
