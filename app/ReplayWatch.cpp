#include "app/ReplayWatch.h"

#include <optional>
#include <string>

#include "battle/session/BattleEndDigest.h"
#include "ui/shell/UIManager.h"

void ReplayWatch::frame(std::FILE* out) {
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  const Corvane::UI::UiTag current = ui ? ui->currentTag : Corvane::UI::UiTag::None;
  const bool inReplay = current == Corvane::UI::UiTag::BattleReplay;
  if (inReplay == open_) return;
  open_ = inReplay;
  if (inReplay) {
    std::fprintf(out, "corvane: replay opened\n");
  } else {
    // The count of the replay's digest line: the recorded battle's steps, not those the
    // replay went on to run past its end marker.
    const std::optional<BattleDigest>& digest = BattleEndDigest::Last();
    if (digest && digest->replay) {
      std::fprintf(out, "corvane: replay ended after %lld steps, back to %s\n", static_cast<long long>(digest->steps),
                   Corvane::UI::UiTagName(current).c_str());
    } else {
      std::fprintf(out, "corvane: replay ended with no digest, back to %s\n", Corvane::UI::UiTagName(current).c_str());
    }
  }
  std::fflush(out);
}
