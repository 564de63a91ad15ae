/*
 * Ties the panel's widgets to its model and decides where opening, closing and going back lead.
 * Awake has to run before show, hide or back, because it makes the model they use without a check;
 * it also turns the scroll, input and picker events into model calls. The row-filling routine
 * keeps its progress in the model's loadIndex, so one run at a time may be active.
 */
#include "social/corps/NoCorps_View.h"

#include "core/scene/SceneReference.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/corps/CorpsManager.h"
#include "ui/shell/UIManager.h"

void NoCorps_View::Register() { plat::ui::TemplateRegistry::Register<NoCorps_View>("NoCorps_View"); }

// Each event is connected only if its widget was found, so a layout lacking one loses that input
// and the rest still works.
void NoCorps_View::Awake() {
  using plat::FindChildComponent;
  plat::GameObject& root = gameObject();
  corpsScroll = FindChildComponent<plat::ui::ScrollView>(root, "Layout/cropListBox/corpsListBox");
  noCorpTween1 = FindChildComponent<plat::ui::PlayTween>(root, "Layout/cropListBox");
  noCorpTween2 = FindChildComponent<plat::ui::PlayTween>(root, "Layout/infoBox");
  searchInput = FindChildComponent<plat::ui::TextInput>(root, "Layout/cropListBox/Top/search");
  createTween = FindChildComponent<plat::ui::PlayTween>(root, "Layout/CreatePanel");
  nameInput = FindChildComponent<plat::ui::TextInput>(root, "Layout/CreatePanel/EditName/Input");
  languageCenterOn = FindChildComponent<plat::ui::CenterOnChild>(root, "Layout/CreatePanel/EditLanguage/Scroll View/Grid");
  iconCenterOn = FindChildComponent<plat::ui::CenterOnChild>(root, "Layout/CreatePanel/EditIcon/Vertical/Scroll View/Grid");
  colorSlider = FindChildComponent<plat::ui::Slider>(root, "Layout/CreatePanel/EditIcon/colorBox");
  corpsColorSelector = FindChildComponent<plat::ui::ColorPicker>(root, "Layout/CreatePanel/EditIcon/colorBox");
  model = std::make_shared<NoCorps_Model>(plat::Ref<NoCorps_View>(this));
  initContext(model);

  // The handlers below keep this bare pointer, so the model must not be replaced while their
  // connections exist.
  NoCorps_Model* m = model.get();
  if (auto* grid = languageCenterOn.get()) {
    languageCentred_ = grid->onCenter.connect([m](plat::GameObject& item) { m->OnLanguageSelected(item); });
  }
  if (auto* grid = iconCenterOn.get()) {
    iconCentred_ = grid->onCenter.connect([m](plat::GameObject& item) { m->OnIconSelected(item); });
  }
  if (auto* input = nameInput.get()) {
    // The input shows EditCorpsName through its binding; only the player's own edits,
    // made while it has the focus, are checked, not the names the model puts there.
    nameChanged_ = input->onChange.connect([m, input](const std::string& text) {
      if (input->isSelected()) m->OnNameInputChange(text);
    });
  }
  if (auto* input = searchInput.get()) {
    searchSubmitted_ = input->onSubmit.connect([m](const std::string&) { m->Search(); });
  }
  if (auto* picker = corpsColorSelector.get()) {
    colorChanged_ = picker->onChange.connect([m](const plat::Color& color) { m->onCorpsColorChange(color); });
    // The slider moves the picker, whose change the model takes.
    if (auto* slider = colorSlider.get()) {
      // The picker is looked up again at each slider move, since it may be gone by then.
      colorSlid_ = slider->onChange.connect([picker = corpsColorSelector](float fraction) {
        if (plat::ui::ColorPicker* target = picker.get()) target->setValue(plat::ui::ColorPicker::AtFraction(fraction));
      });
    }
  }
}

void NoCorps_View::OnDestroy() {
  // The routine works on a reference to the model and must not resume once the view goes.
  StopLoadCorpList();
  if (model) model->RemoveListener();
}

void NoCorps_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show({});
  model->open(args);
}

void NoCorps_View::hide() {
  UIInterface::hide();
  model->close();
}

// The main scene is made visible on every route. The search list leaves for the main screen;
// editing, or creating while a corps already exists, goes to the corps panel; creating without a
// corps only returns to the list.
void NoCorps_View::back() {
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(true);
  auto* panels = Corvane::UI::UIManager::Instance();
  const std::int32_t mode = model->MyUIState();
  if (mode == NoCorps_Model::STATE_SEARCH) {
    if (panels) panels->BackDefault(Corvane::UI::UiTag::MainScreen);
  } else if (mode == NoCorps_Model::STATE_EDIT || CorpsManager::myCorp) {
    // Row loading ends before the switch of panels, so it does not go on filling a list that was
    // left.
    StopLoadCorpList();
    model->EditCorpsDone();
    if (panels) panels->Enter(Corvane::UI::UiTag::Corps);
  } else {
    model->MyUIStateProperty.set(NoCorps_Model::STATE_SEARCH);
    playListTweens();
  }
}

void NoCorps_View::Clear() { model->Clear(); }

void NoCorps_View::StartLoadCorpList() {
  // Two runs would advance the same loadIndex and mix up their rows.
  StopLoadCorpList();
  loading_ = StartRoutine("LoadCorpList", LoadCorpList());
}

void NoCorps_View::playListTweens() {
  for (plat::ui::PlayTween* tween : {noCorpTween1.get(), noCorpTween2.get()}) {
    if (tween) tween->Play(true);
  }
}

void NoCorps_View::playCreateTween() {
  if (plat::ui::PlayTween* tween = createTween.get()) tween->Play(true);
}

plat::Routine NoCorps_View::LoadCorpList() {
  NoCorps_Model& m = *model;
  // With 12 corps and batches of 5, the calls handle 5, 5 and 2 rows, with a frame's wait after
  // the first two.
  m.InitLoadCorpsList();
  while (m.SortCorpsListByLevel()) co_await plat::WaitForEndOfFrame{};
  // Rows left from a longer earlier list go only now; a run stopped halfway leaves them in place.
  m.TrimCorpsRows();
}
