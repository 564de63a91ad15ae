/*
 * Sorts a grid's children by a number taken from each child, and re-wraps a wrap-around list after
 * its grid repositions. The sort reads each key once into a list of pairs, orders the pairs and
 * writes the pointers back into the caller's vector. The wrap list hooks its grid in Start; each
 * reposition then runs CustomWrapContent, which also takes over the panel's clip-move callback so
 * that scrolling reaches OnMove.
 */
#include "ui/services/widgets/GridAndListExtensions.h"

#include <algorithm>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/text/Parse.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/services/widgets/SortSid.h"

namespace {

using Key = std::optional<std::int64_t>;

Key keyOf(const plat::Transform& child, MyUIGrid::CustomSortType type) {
  const plat::GameObject& object = child.gameObject();
  switch (type) {
    case MyUIGrid::CustomSortType::Sid:
      // Negated so that the ascending sort puts the largest first: m_sid 5 and 9 give keys -5 and
      // -9, so 9 leads. Widening to 64 bits before the negation keeps the smallest 32-bit value in
      // range.
      if (const auto* keys = object.GetComponent<SortSid>()) return -static_cast<std::int64_t>(keys->m_sid);
      return std::nullopt;
    case MyUIGrid::CustomSortType::SortId:
      if (const auto* keys = object.GetComponent<SortSid>()) return keys->m_sortId;
      return std::nullopt;
    case MyUIGrid::CustomSortType::NameIndexAcc:
    case MyUIGrid::CustomSortType::NameIndexDec: {
      const std::optional<std::int32_t> number = plat::text::TryParse<std::int32_t>(object.name());
      if (!number) return std::nullopt;
      return type == MyUIGrid::CustomSortType::NameIndexAcc ? *number : -static_cast<std::int64_t>(*number);
    }
  }
  return std::nullopt;
}

}  // namespace

void MyUIGrid::SortCustom(std::vector<plat::Transform*>& children) {
  const CustomSortType type = customSortType;
  if (type != CustomSortType::Sid && type != CustomSortType::NameIndexAcc && type != CustomSortType::NameIndexDec &&
      type != CustomSortType::SortId) {
    return;
  }
  std::vector<std::pair<Key, plat::Transform*>> keyed;
  keyed.reserve(children.size());
  for (plat::Transform* child : children) keyed.emplace_back(keyOf(*child, type), child);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    // A child with a key goes before one without. Two without keys compare as equal, so the stable
    // sort leaves them in child order.
    if (a.first.has_value() != b.first.has_value()) return a.first.has_value();
    return a.first.has_value() && *a.first < *b.first;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) children[i] = keyed[i].second;
}

void UIWrapContenCustom::Start() {
  WrapList::Start();
  if (auto* grid = gameObject().GetComponent<plat::ui::Grid>()) {
    reposition_ = grid->onReposition.connect([this] { CustomWrapContent(); });
  }
}

void UIWrapContenCustom::CustomWrapContent() {
  // Held true through the sort, the wrap and the hook-up, then dropped, so later moves of the
  // panel reach OnMove with it false.
  firstTime_ = true;
  SortBasedOnScrollMovement();
  WrapContent();
  if (plat::ui::ScrollView* view = scrollView()) {
    if (plat::ui::Panel* panel = view->panel()) {
      // The panel may outlive this list.
      panel->onClipMove = [self = plat::Ref<UIWrapContenCustom>(this)](plat::ui::Panel& moved) {
        if (UIWrapContenCustom* list = self.get()) list->OnMove(moved);
      };
    }
  }
  firstTime_ = false;
}
