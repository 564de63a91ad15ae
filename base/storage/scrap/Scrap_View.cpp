/*
 * Ties the count input and the effect anchors to the scrapping model. Typed text reaches the model
 * on submit or loss of focus, and the resulting count comes back through a property subscription.
 * Awake must run first, since it creates the model that show fills and sets listening.
 */
#include "base/storage/scrap/Scrap_View.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/ui/EventListener.h"
#include "ui/services/effects/UIEffectManager.h"

void Scrap_View::Awake() {
  scrapModel = makeModel();
  initContext(scrapModel);
  plat::GameObject& root = gameObject();
  plat::GameObject* input = root.FindChild("Input");
  inputFile = plat::Ref<plat::ui::TextInput>(input ? input->GetComponent<plat::ui::TextInput>() : nullptr);
  numTrans = plat::Ref<plat::GameObject>(root.FindChild("Ship/Have/Value"));
  iconTrans = plat::Ref<plat::GameObject>(root.FindChild(std::string(iconAnchor())));
  // The callbacks keep this Ref and ask it for the view on each call, so they do nothing once it
  // yields null.
  plat::Ref<Scrap_View> self(this);
  // The input shows the count the model keeps, also after + and - and a clamp.
  countShown_ = scrapModel->CountProperty.subscribe([self](const std::int32_t& count) {
    Scrap_View* view = self.get();
    if (plat::ui::TextInput* field = view ? view->inputFile.get() : nullptr) field->setValue(std::to_string(count));
  });
  if (plat::ui::TextInput* field = inputFile.get()) {
    submitted_ = field->onSubmit.connect([self](const std::string&) {
      if (Scrap_View* view = self.get()) view->ReadInput();
    });
    plat::ui::EventListener::Get(field->gameObject()).onSelect = [self](plat::GameObject&, bool focused) {
      Scrap_View* view = self.get();
      if (view && !focused) view->ReadInput();
    };
  }
}

void Scrap_View::OnDestroy() {
  if (scrapModel) scrapModel->RemoveListener();
}

void Scrap_View::show(const Corvane::UI::UIArgs& args) {
  if (!scrapModel) return;
  // A row that does not fit is only logged; the panel still shows, with the values it had.
  if (args.size() == 1 && !scrapModel->Fill(args[0])) plat::log::warning("a scrapping screen was shown without its row");
  scrapModel->AddListener();
  needHide = true;
  UIInterface::show(args);
}

void Scrap_View::hide() {
  if (scrapModel) scrapModel->RemoveListener();
  needHide = false;
  UIInterface::hide();
}

void Scrap_View::ReadInput() {
  plat::ui::TextInput* field = inputFile.get();
  if (!field || !scrapModel) return;
  // Written into the field itself, so that it does not stay blank when the count is already 1.
  if (field->value().empty()) field->setValue("1");
  scrapModel->ReadCount(field->value());
}

void Scrap_View::PlayScrapEffects(std::string_view fly, std::string_view field) {
  UIEffectManager::ShowTemporaryEffectAt(kScrapBurst, numTrans.get());
  UIEffectManager* effects = UIEffectManager::Instance();
  // The flight needs the manager, a start icon and a known target field; the burst above has
  // already been requested without them.
  if (!effects) return;
  const plat::GameObject* from = iconTrans.get();
  const std::optional<plat::Vector3> to = UIEffectManager::Status(field);
  if (from && to) effects->ShowFlyEffect(fly, from->transform().position(), *to);
}
