#pragma once
// The matching screens as the match managers and the map see them (MatchView): the
// room's state, the solo end pop-up (kept once loaded; a destroyed one reads null and
// is loaded again) and the 3v3 pop-ups. InstallMatch3v3Screens registers the one instance.
#include <cstdint>

#include "platform/core/Ref.h"
#include "player/match3v3/MatchView.h"
#include "ui/shell/UIInterface.h"

class MatchScreens final : public MatchView {
 public:
  // The instance InstallMatch3v3Screens registers.
  static MatchScreens& instance();

  void RoomInGame() override;
  void ShowSoloEnd() override;
  void CreateExtractTenBluePrint() override;
  void CreateGuidePage(std::int32_t page) override;

  // The solo end pop-up last loaded; null until one is, or once it was destroyed.
  Corvane::UI::UIInterface* soloEnd() const { return soloEnd_.get(); }

 private:
  plat::Ref<Corvane::UI::UIInterface> soloEnd_;
};
