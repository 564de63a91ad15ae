/*
 * Runs the exchange pop-up for two openers, the festival activity and the battle pass, whose icons
 * become the same kind of cell. RefreshPage reads the arguments into cells, the count left and the
 * number the player can afford; SetCout then keeps the chosen count within both and rewrites the
 * cell texts. PriceProperty holds the amount for one exchange and CountProperty the text for the
 * chosen count, so prices must be read before SetCout runs. SureExchange sends the request to the
 * opener's manager, and hiding through the view clears cells and listeners.
 */
#include "commerce/activity/POP_Exchange.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/battlepass/BattlePassManager.h"
#include "core/EGameEvent.h"
#include "platform/bind/ListRefresh.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/Engine.h"
#include "platform/text/Parse.h"
#include "platform/text/Regex.h"
#include "platform/ui/Markup.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UiTag;

// Longer than one char, which is why splitAt takes a text as its separator and skips its whole
// length.
constexpr std::string_view kFullWidthColon = "\xEF\xBC\x9A";

// A number text, or 0 when it is none (blanks around allowed).
std::int32_t numberOr0(std::string_view text) { return plat::text::TryParse<std::int32_t>(text).value_or(0); }

// A needed item's "held/need" count text, colour markup taken out by the
// markup parser; a part that is missing counts 0.
struct HeldNeed {
  std::int32_t held = 0;
  std::int32_t need = 0;
};
// "120/50" gives held 120 and need 50; "12" without a slash gives held 12 and need 0.
HeldNeed readHeldNeed(std::string_view text) {
  const std::string plain = plat::ui::StripMarkup(text);
  const std::string_view view(plain);
  const std::size_t slash = view.find('/');
  if (slash == std::string_view::npos) return {numberOr0(view), 0};
  return {numberOr0(view.substr(0, slash)), numberOr0(view.substr(slash + 1))};
}

// The pieces of a text between the separator's occurrences.
std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
  // Never returns an empty vector: a text without the separator comes back whole as one piece, so
  // a size below 2 means it was not found.
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    out.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  out.emplace_back(text.substr(start));
  return out;
}

// A product such as 100000 * 50000 = 5000000000 becomes 2147483647 instead of wrapping.
std::int32_t saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

template <class Icon>
void fillCells(plat::bind::ObservableList<ActivityAwardItem>& list, const std::vector<Icon>& icons) {
  list.clear();
  for (const Icon& icon : icons) list.add(std::make_shared<ActivityAwardItem>(icon));
}

template <class Icon>
std::vector<Icon> iconsArg(const Corvane::UI::UIArgs& args, std::size_t index) {
  const auto* icons = Corvane::UI::ArgAt<std::vector<Icon>>(args, index);
  // An argument of another type counts as no icons.
  return icons ? *icons : std::vector<Icon>{};
}

}  // namespace

POP_Exchange_Model::POP_Exchange_Model() {
  registerCollection("ExchangeList", ExchangeList);
  registerCollection("AwardList", AwardList);
  registerProperty("ExchangeCount", ExchangeCountProperty);
  registerProperty("RemingCount", RemingCountProperty);
  registerProperty("ShowExchange", ShowExchangeProperty);
  registerProperty("Title", TitleProperty);
  registerProperty("ExchangableAmount", ExchangableAmountProperty);
  registerCommand("AddCount", [this] { AddCount(); });
  registerCommand("ReduceCount", [this] { ReduceCount(); });
  registerCommand("SureExchange", [this] { SureExchange(); });
  // The hook is looked up when the command runs, because the view sets it only after the model is
  // built.
  registerCommand("ExitPage", [this] {
    if (viewHooks.exitPage) viewHooks.exitPage();
  });
}

void POP_Exchange_Model::Open(const Corvane::UI::UIArgs& args) {
  // Drops listeners of an earlier opening, so that one answer does not hide the pop-up twice.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_GetOneActivityAward_Rsp, Listener<std::string>(this, "exchange festival", [this](const std::string&) {
        hideView();
      })));
  subscriptions_.emplace_back(Messenger::AddListener(EGameEvent::E_BattlePass_GetAwards_RSP,
                                                     Listener<>(this, "exchange pass", [this] { hideView(); })));
  // Must come before SetCout, which needs the cells, the count left and the affordable number.
  RefreshPage(args);
  SetCout(1);
}

void POP_Exchange_Model::RefreshPage(const Corvane::UI::UIArgs& args) {
  // Arguments by position: needed icons, award icons, the count-left text, the activity name, the
  // sid, the opener's tag and, for the battle pass, the coins held. Fewer than six change nothing.
  if (args.size() < 6) return;
  // Read first, since the tag decides which icon type the first two arguments hold.
  const UiTag* opener = Corvane::UI::ArgAt<UiTag>(args, 5);
  const UiTag openerTag = opener ? *opener : UiTag::None;
  if (openerTag == UiTag::FestivalActivity) {
    m_actExchanges = iconsArg<Proto::Icon>(args, 0);
    m_actAwards = iconsArg<Proto::Icon>(args, 1);
    fillFestivalCells();
  } else if (openerTag == UiTag::BattlePass_View) {
    m_battleExchanges = iconsArg<Proto::BattlePassPropsIcon>(args, 0);
    m_battleAwards = iconsArg<Proto::BattlePassPropsIcon>(args, 1);
    const auto* coins = Corvane::UI::ArgAt<std::int32_t>(args, 6);
    fillPassCells(coins ? *coins : 0);
  }
  const auto leftText = Corvane::UI::ArgText(args[2]).value_or(std::string());
  temp = splitAt(leftText, kFullWidthColon);
  if (temp.size() < 2) temp = splitAt(leftText, ":");
  // A text without a colon has no count part: nothing is left to exchange.
  const std::string countPart = temp.size() >= 2 ? temp[1] : std::string();
  RemingCountProperty.set(LocalizedFormat("Remaining_Can_Exchange_Count", countPart));
  readLeftCount(countPart);
  const auto* name = Corvane::UI::ArgAt<std::string>(args, 3);
  m_actName = name ? *name : std::string();
  const auto* taskSid = Corvane::UI::ArgAt<std::int32_t>(args, 4);
  sid = taskSid ? *taskSid : 0;
  tag = openerTag;
  computeMinValue();
}

void POP_Exchange_Model::fillFestivalCells() {
  fillCells(ExchangeList, m_actExchanges);
  fillCells(AwardList, m_actAwards);
  // The needed cells carry "held/need", so only the part after the slash is the price; the award
  // cells carry a plain number.
  for (const auto& cell : ExchangeList.items()) cell->PriceProperty.set(readHeldNeed(cell->CountProperty.get()).need);
  for (const auto& cell : AwardList.items()) cell->PriceProperty.set(numberOr0(cell->CountProperty.get()));
}

void POP_Exchange_Model::fillPassCells(std::int32_t coinsHeld) {
  fillCells(ExchangeList, m_battleExchanges);
  fillCells(AwardList, m_battleAwards);
  for (const auto& cell : ExchangeList.items()) {
    // Copied before the text is replaced. With 120 coins and a need of 50 the price becomes 50 and
    // the text "120/50", the form computeMinValue reads.
    const std::string need = cell->CountProperty.get();
    cell->PriceProperty.set(numberOr0(need));
    cell->CountProperty.set(fmt::format("{}/{}", coinsHeld, need));
  }
  for (const auto& cell : AwardList.items()) cell->PriceProperty.set(numberOr0(cell->CountProperty.get()));
}

void POP_Exchange_Model::readLeftCount(const std::string& text) {
  // Every showing starts from no count; the last coloured number found wins.
  leftCount = 0;
  // Takes what stands between a closing and an opening bracket: "[FF0000]3[-]" gives 3. A count
  // without colour markup has no match and leaves 0, which blocks the exchange.
  static const plat::text::Regex between("(?i)(?<=\\])(.*)(?=\\[)");
  for (const plat::text::RegexMatch& match : between.Matches(text)) leftCount = numberOr0(match.group(1).value);
}

// Finds how many exchanges the scarcest item allows. Held 120 at price 50 allows 2 and held 9 at
// price 3 allows 3, so minValue is 2. With no needed items it stays at the largest number and only
// leftCount limits.
void POP_Exchange_Model::computeMinValue() {
  m_HaveCount.clear();
  std::int32_t least = std::numeric_limits<std::int32_t>::max();
  for (const auto& cell : ExchangeList.items()) {
    const std::int32_t held = readHeldNeed(cell->CountProperty.get()).held;
    // Kept in the cells' order, as SetCout looks the held amounts up by position.
    m_HaveCount.push_back(held);
    const std::int32_t price = cell->PriceProperty.get();
    // A negative need allows nothing either: no server sends one.
    const std::int32_t allows = price > 0 ? held / price : 0;
    least = std::min(least, allows);
  }
  minValue = least;
}

void POP_Exchange_Model::SetCout(std::int32_t value) {
  const std::int32_t limit = std::min(leftCount, minValue);
  if (value > limit) {
    // With 5 left and enough for 2, asking for 4 warns about the items and gives 2. Equal limits
    // also warn about the items.
    Corvane::UI::UITopManager::popWarning(leftCount < minValue ? "Remaining_Count_NotEnough" : "Insufficient_Props");
    value = limit;
  }
  // Shows at least 1 even when the limit is 0; SureExchange then refuses by leftCount or
  // CanExchange.
  const std::int32_t count = std::max(value, 1);
  ExchangeCountProperty.set(count);
  if (viewHooks.writeInput) {
    // Writing the field may report a change back through CountInput; the flag makes that report be
    // ignored, so SetCout does not call itself.
    writingInput_ = true;
    viewHooks.writeInput(std::to_string(count));
    writingInput_ = false;
  }
  const auto& needed = ExchangeList.items();
  for (std::size_t i = 0; i < needed.size(); ++i) {
    // Set only when there is a needed item; without one the value from show stays.
    CanExchange = minValue != 0;
    const std::int32_t held = i < m_HaveCount.size() ? m_HaveCount[i] : 0;
    const std::int32_t total = saturated(std::int64_t{count} * needed[i]->PriceProperty.get());
    needed[i]->CountProperty.set(CanExchange ? fmt::format("{}/{}", held, total) : fmt::format("[C74242]{}/{}[-]", held, total));
  }
  for (const auto& cell : AwardList.items()) {
    cell->CountProperty.set(std::to_string(saturated(std::int64_t{count} * cell->PriceProperty.get())));
  }
}

void POP_Exchange_Model::AddCount() {
  const std::int32_t count = ExchangeCountProperty.get();
  // Checks only the count left; what the player can afford is left to SetCout, which warns and
  // falls back.
  if (count < leftCount) SetCout(count + 1);
}

void POP_Exchange_Model::ReduceCount() {
  const std::int32_t count = ExchangeCountProperty.get();
  if (count > 1) SetCout(count - 1);
}

void POP_Exchange_Model::CountInput(const std::string& text) {
  // An emptied field is ignored, so the player can clear it and type anew. Text that is no number
  // counts as 0 and becomes 1.
  if (text.empty() || writingInput_) return;
  SetCout(numberOr0(text));
}

void POP_Exchange_Model::SureExchange() {
  using Corvane::UI::UITopManager;
  if (leftCount < 1) {
    UITopManager::popWarning("Count_Not_Enough");
    return;
  }
  if (ExchangeCountProperty.get() < 1) {
    UITopManager::popWarning("Please_Input_Exchange_Cocunt");
    return;
  }
  if (!CanExchange) {
    UITopManager::popWarning("Insufficient_currency");
    return;
  }
  if (tag == UiTag::FestivalActivity) {
    FestivalActivityManager::Send_Get_Award(m_actName, sid, ExchangeCountProperty.get());
  } else if (tag == UiTag::BattlePass_View) {
    BattlePassManager::SendGetAwards(sid, ExchangeCountProperty.get());
  }
  // Hides at once without waiting for the answer.
  hideView();
}

void POP_Exchange_Model::hideView() {
  ShowExchangeProperty.set(false);
  // The view's hide calls Close itself, so Close is called here only when there is no view.
  if (viewHooks.hide) {
    viewHooks.hide();
  } else {
    Close();
  }
}

void POP_Exchange_Model::Close() {
  ExchangeList.clear();
  AwardList.clear();
  subscriptions_.clear();
}

void POP_Exchange_View::Awake() {
  countInput = plat::Ref<plat::ui::TextInput>(plat::FindChildComponent<plat::ui::TextInput>(gameObject(), "Center/Input"));
  // Made before the input is connected, because the change handler uses the model.
  model = std::make_shared<POP_Exchange_Model>();
  const plat::Ref<POP_Exchange_View> self(this);
  if (plat::ui::TextInput* input = countInput.get()) {
    inputChange_ = input->onChange.connect([self](const std::string& text) {
      if (POP_Exchange_View* view = self.get()) view->model->CountInput(text);
    });
  }
  model->viewHooks.hide = [self] {
    if (POP_Exchange_View* view = self.get()) view->hide();
  };
  model->viewHooks.exitPage = [self] {
    if (POP_Exchange_View* view = self.get()) view->ExitPage();
  };
  model->viewHooks.writeInput = [self](const std::string& text) {
    POP_Exchange_View* view = self.get();
    // Without a view or an input field nothing is written, and the count still changes.
    if (plat::ui::TextInput* input = view ? view->countInput.get() : nullptr) input->setValue(text);
  };
  initContext(model);
}

void POP_Exchange_View::OnDestroy() {
  inputChange_.reset();
  if (model) model->Close();
}

void POP_Exchange_View::show(const Corvane::UI::UIArgs& args) {
  // Set before Open, because SetCout leaves it alone when nothing is needed.
  model->CanExchange = true;
  model->ShowExchangeProperty.set(true);
  Corvane::UI::UIInterface::show({});
  model->Open(args);
}

void POP_Exchange_View::hide() {
  model->ShowExchangeProperty.set(false);
  model->Close();
  Corvane::UI::UIInterface::hide();
}

void POP_Exchange_View::ExitPage() {
  // Hiding comes first, so cells and listeners are cleared before the object is destroyed.
  hide();
  plat::Destroy(gameObject());
}
