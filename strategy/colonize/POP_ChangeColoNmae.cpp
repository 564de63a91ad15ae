/*
 * Runs the rename dialog from template load to the server's answer. Awake finds the input and
 * builds the model that owns the commands, show subscribes to the answer and takes the station
 * uid, and hide drops the subscription. Confirming sends the text through ColonizeManager but
 * leaves the page open, since closing waits for the answer event. The trim on focus loss and the
 * one before sending share a single cutting rule, so the player sees the limit applied before
 * confirming.
 */
#include "strategy/colonize/POP_ChangeColoNmae.h"

#include <vector>

#include "core/tools/ListTexts.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/text/Utf.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/colonize/ColonizeManager.h"

namespace {

struct NamePoint {
  char32_t value;
  int units;
};

// DecodeUtf8 moves pos forward itself, which is why the loop has no step of its own. Each point is
// measured alone, so a name's measure is the sum of its points' units.
std::vector<NamePoint> NamePoints(std::string_view text) {
  std::vector<NamePoint> points;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = plat::text::DecodeUtf8(text, pos);
    std::string one;
    plat::text::AppendUtf8(one, c);
    points.push_back({c, ListTexts::GetInputLength(one)});
  }
  return points;
}

std::string JoinedName(const std::vector<NamePoint>& points) {
  std::string text;
  for (const NamePoint& point : points) plat::text::AppendUtf8(text, point.value);
  return text;
}

bool IsControlPoint(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string CutToDisplayUnits(std::string_view text, int units) {
  std::vector<NamePoint> points = NamePoints(text);
  int measure = 0;
  for (const NamePoint& point : points) measure += point.units;
  // With a limit of 8, five ideographs of 2 units measure 10; dropping the last one gives 8 and
  // the loop stops. A wide character that straddles the limit goes as a whole, so the result may
  // measure 7.
  while (measure > units && !points.empty()) {
    measure -= points.back().units;
    points.pop_back();
  }
  return JoinedName(points);
}

std::string ColonizeNameToSend(std::string_view text) {
  std::vector<NamePoint> points = NamePoints(text);
  // Control characters go before the cut, so whatever they measure can't push visible characters
  // out of the name.
  std::erase_if(points, [](const NamePoint& point) { return IsControlPoint(point.value); });
  return CutToDisplayUnits(JoinedName(points), kColonizeNameUnits);
}

POP_ChangeColoNmae_Model::POP_ChangeColoNmae_Model(plat::Ref<POP_ChangeColoNmae> page) : view(std::move(page)) {
  registerCommand("SureChangeName", [this] { SureChangeName(); });
  registerCommand("Close", [this] { Close(); });
}

void POP_ChangeColoNmae_Model::AddListener() {
  renamed_.reset();  // a second show listens once
  renamed_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_ChangeColonizeName_RSP, this, &POP_ChangeColoNmae_Model::ChangeColonizeName_RSP));
}

void POP_ChangeColoNmae_Model::RemoveListener() { renamed_.reset(); }

void POP_ChangeColoNmae_Model::SureChangeName() {
  POP_ChangeColoNmae* page = view.get();
  if (!page) return;
  const plat::ui::TextInput* input = page->nameInput.get();
  ColonizeManager::SendChangeName(page->colonizeUid, ColonizeNameToSend(input ? input->value() : std::string{}));
}

void POP_ChangeColoNmae_Model::Close() {
  if (POP_ChangeColoNmae* page = view.get()) page->ExitPage();
}

void POP_ChangeColoNmae_Model::ChangeColonizeName_RSP(std::int32_t) { Close(); }

void POP_ChangeColoNmae::Register() {
  if (!plat::ui::TemplateRegistry::Has("POP_ChangeColoNmae")) {
    plat::ui::TemplateRegistry::Register<POP_ChangeColoNmae>("POP_ChangeColoNmae");
  }
}

void POP_ChangeColoNmae::Awake() {
  nameInput = plat::Ref<plat::ui::TextInput>(plat::FindChildComponent<plat::ui::TextInput>(gameObject(), kInputPath));
  if (plat::ui::TextInput* input = nameInput.get()) {
    // The listener holds a Ref and looks the page up at each event, so it doesn't rely on a raw
    // pointer to a page that may be gone.
    plat::Ref<POP_ChangeColoNmae> self(*this);
    plat::ui::EventListener::Get(input->gameObject()).onSelect = [self](plat::GameObject&, bool selected) {
      if (POP_ChangeColoNmae* page = self.get()) page->OnInputSelect(selected);
    };
  } else {
    plat::log::warning("POP_ChangeColoNmae has no text input at InputBox/Bg/Input");
  }
  // show and hide use the model without a null check, so Awake has to run before either of them.
  model = std::make_shared<POP_ChangeColoNmae_Model>(plat::Ref<POP_ChangeColoNmae>(*this));
  initContext(model);
}

void POP_ChangeColoNmae::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  model->AddListener();
  if (args.empty()) return;
  // A boxed int is taken as it is; otherwise the argument's text is parsed. If that fails,
  // colonizeUid keeps its earlier value, which is 0 on a new page.
  if (const auto* uid = Corvane::UI::ArgAt<std::int32_t>(args, 0)) {
    colonizeUid = *uid;
    return;
  }
  const std::optional<std::string> text = Corvane::UI::ArgText(args[0]);
  const std::optional<std::int32_t> uid = text ? plat::text::TryParse<std::int32_t>(*text) : std::nullopt;
  if (uid) {
    colonizeUid = *uid;
  } else {
    plat::log::warning("POP_ChangeColoNmae opened with an argument that is no station uid");
  }
}

void POP_ChangeColoNmae::hide() {
  // Unsubscribes before the base class hides the page, so a rename answer can't call Close on a
  // page that is already hidden.
  model->RemoveListener();
  UIInterface::hide();
}

void POP_ChangeColoNmae::OnInputSelect(bool selected) {
  if (selected) return;
  plat::ui::TextInput* input = nameInput.get();
  if (!input) return;
  const std::string cut = CutToDisplayUnits(input->value(), kColonizeNameUnits);
  if (cut != input->value()) input->setValue(cut);
}
