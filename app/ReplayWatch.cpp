#include "app/ReplayWatch.h"

#include <string>

#include "battle/session/StateHash.h"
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
    // The step log stays until the next battle or replay starts: one entry per executed step.
    std::fprintf(out, "corvane: replay ended after %zu steps, back to %s\n", BattleStepHashes::log().steps().size(),
                 Corvane::UI::UiTagName(current).c_str());
  }
  std::fflush(out);
}
