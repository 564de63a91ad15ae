#pragma once
// The corps main screen (panel Corps, 27): the host of the six corps tabs and
// of the allocation and mail dialogs, with its model Corps_Model.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/tween/PlayTween.h"
#include "social/corps/Corps_Model.h"
#include "social/corps/MineralAmountWidgets.h"
#include "ui/shell/UIInterface.h"

class Corps_View : public Corvane::UI::UIInterface {
 public:
  Corps_View() = default;
  Corps_View(const Corps_View& other) : UIInterface(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  // Releases the data of the member, tech, notice and store tabs and empties
  // the ship allocation list.
  void Clear() override;

  // Shows the tab's sub-panel, then hides the others in ascending order.
  void ShowPanel(std::int32_t tab);
  // The no-corps screen in its list mode, then Clear.
  void NoCropsView();
  // Called by the template when the notice text changes: the notice input's change
  // message "NoticeChange".
  void NoticeChange();
  bool ReceiveMessage(std::string_view method, const std::string& text) override;

  // The tab's sub-panel; null for 0, an unknown tab or a missing child.
  UISubInterface* subPanel(std::int32_t tab) const;

  std::shared_ptr<Corps_Model> model;
  // By tab value; element 0 stays empty.
  std::array<plat::Ref<UISubInterface>, 7> subPanels;
  plat::Ref<plat::ui::PlayTween> mainTween;
  plat::Ref<plat::ui::PlayTween> allocateTween;
  plat::Ref<plat::ui::PlayTween> emailTween;
  // The allocation dialog's slider and amount input.
  MineralAmountWidgets allocateWidgets;
};
