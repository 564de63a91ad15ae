/*
 * Runs the pop-up that gives map mineral to one player. ShowAllocate stores the receiver and the
 * available mineral, then resets the amount; the slider and the input change it through the amount
 * helper, which is bound to the count property. SendAllocate reads that property back, checks it
 * and sends it.
 */
#include "social/corps/AllocateRes_Model.h"

#include "core/tools/NumberTexts.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "social/corps/AllocateRes_View.h"
#include "ui/shell/UITopManager.h"

AllocateRes_Model::AllocateRes_Model(AllocateRes_View& view) : m_view(view) {
  registerProperty("AllocateName", AllocateNameProperty);
  registerProperty("AllocateIcon", AllocateIconProperty);
  registerProperty("isAllocateSingle", isAllocateSingleProperty);
  registerProperty("MineralAllocateMax", MineralAllocateMaxProperty);
  registerProperty("AllocateMineralCount", AllocateMineralCountProperty);
  registerProperty("ShowAllocateMineralCount", ShowAllocateMineralCountProperty);
  registerProperty("MineralAllocatePercent", MineralAllocatePercentProperty);
  registerProperty("CorpsPosIcon", CorpsPosIconProperty);
  registerProperty("CropsNumber", CropsNumberProperty);
  registerProperty("AllocateAvarage", AllocateAvarageProperty);
  registerCommand("CancelAllocate", [this] { CancelAllocate(); });
  registerCommand("SendAllocate", [this] { SendAllocate(); });
}

void AllocateRes_Model::ShowAllocate(const std::string& name, const std::string& icon, const std::string& userId) {
  tarUserId = userId;
  // Read once per opening: the clamping and the check in SendAllocate use this value, not the
  // mineral held later. It must be set before RefreshAllocateNum, which takes it as the limit.
  EnergeCout = Slg::instance().EnergyCount();
  AllocateRes_View* view = m_view.get();
  if (view) view->widgets.showSlider();
  RefreshAllocateNum();
  // Another player's name: shown as typed.
  AllocateNameProperty.set(plat::ui::EscapeMarkup(name));
  AllocateIconProperty.set(icon);
  isAllocateSingleProperty.set(true);
  if (plat::ui::PlayTween* tween = view ? view->tween.get() : nullptr) tween->Play(true);
}

void AllocateRes_Model::RefreshAllocateNum() {
  amount_.reset(EnergeCout);
  MineralAllocateMaxProperty.set(NumberTexts::GetNumberAbbreviation(EnergeCout));
}

void AllocateRes_Model::CancelAllocate() {
  // Only hides: the receiver and amount stay until the next ShowAllocate overwrites them.
  if (AllocateRes_View* view = m_view.get()) view->hide();
}

void AllocateRes_Model::SendAllocate() {
  using Corvane::UI::UITopManager;
  const std::int32_t count = AllocateMineralCountProperty.get();
  // Nothing to give: the pop-up stays open and no warning is shown.
  if (count <= 0) return;
  // Giving everything is allowed: with 20000 available, 20000 passes and 20001 warns.
  if (EnergeCout < count) {
    UITopManager::popWarning(plat::ui::Localization::Get("Corps_Mineral_Not_Enough"), {}, true);
    return;
  }
  // Without a receiver the server could only refuse: nothing is sent.
  if (tarUserId.empty()) {
    UITopManager::popWarning(" userid is null", {}, true);
    return;
  }
  // Without a player object the sender's id goes out empty.
  Slg3v3Manager::SendAllocate(Player::player ? Player::player->UserId() : std::string(), tarUserId, count);
  CancelAllocate();
}
