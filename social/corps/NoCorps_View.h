#pragma once
// The no-corps panel (NoCorps, 35): the corps list of a player without a corps, and
// the pages that found a corps or edit the own one. The view finds its widgets by
// path, makes its model once and runs the routine that fills the rows, five a frame.
// The panel manager never puts NoCorps on its back history.
#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Event.h"
#include "social/corps/NoCorps_Model.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class CenterOnChild;
class ColorPicker;
class PlayTween;
class ScrollView;
class Slider;
class TextInput;
}  // namespace plat::ui

class NoCorps_View : public Corvane::UI::UIInterface {
 public:
  NoCorps_View() = default;
  NoCorps_View(const NoCorps_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<NoCorps_Model> model;
  plat::Ref<plat::ui::ScrollView> corpsScroll;
  plat::Ref<plat::ui::PlayTween> noCorpTween1, noCorpTween2, createTween;
  plat::Ref<plat::ui::TextInput> searchInput, nameInput;
  plat::Ref<plat::ui::CenterOnChild> languageCenterOn, iconCenterOn;
  // The colour slider and its picker, the colour it points at.
  plat::Ref<plat::ui::Slider> colorSlider;
  plat::Ref<plat::ui::ColorPicker> corpsColorSelector;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override;

  // Stops the loading of the rows if it runs and starts it anew from the top.
  void StartLoadCorpList();
  void StopLoadCorpList() { StopRoutine(loading_); }
  bool loadingCorpList() const { return loading_.running(); }
  // Plays the list-box and details-box tweens forward.
  void playListTweens();
  void playCreateTween();

  static void Register();

 private:
  plat::Routine LoadCorpList();

  plat::RoutineHandle loading_;
  plat::ui::Connection languageCentred_, iconCentred_, nameChanged_, searchSubmitted_, colorChanged_, colorSlid_;
};
