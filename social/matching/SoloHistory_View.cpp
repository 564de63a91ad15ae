/*
 * Fills the solo history screen from state kept elsewhere: the player, the corps manager and the
 * solo manager. Each show runs RefreshList before the base class shows the screen, so the data is
 * current when it appears. The OnSure command and back() leave the same way, through the panel
 * manager.
 */
#include "social/matching/SoloHistory_View.h"

#include <utility>

#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/match3v3/SoloManager.h"
#include "social/matching/ListRefresh.h"
#include "social/matching/SoloSegmentRow.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UIManager.h"

namespace {

void panelsBack() {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Back();
}

}  // namespace

SoloHistory_Model::SoloHistory_Model(plat::Ref<SoloHistory_View> owner) : view(std::move(owner)) {
  registerProperty("Selfname", Selfname);
  registerProperty("SelfCorp", SelfCorp);
  registerProperty("SelfIcon", SelfIcon);
  registerProperty("SelfSocre", SelfSocre);
  registerProperty("SelfRank", SelfRank);
  registerProperty("SoloCount", SoloCount);
  registerCollection("SoloList", SoloList);
  registerCommand("OnSure", [] { panelsBack(); });
}

void SoloHistory_Model::RefreshList() {
  const Player* player = Player::player.get();
  Selfname.set(player ? plat::ui::EscapeMarkup(player->roleName) : std::string());
  const auto& corps = CorpsManager::myCorp;
  SelfCorp.set(corps ? plat::ui::EscapeMarkup(corps->corpsName) : localizedText("No_Corps"));
  // The segment row depends on both a player and loaded tables; without it the score text is left
  // alone.
  const auto segment = player ? SoloSegmentRow(player->SoloSegmentSid()) : nullptr;
  if (segment) {
    // The colour tag wraps the segment name only. A score of 1200 reads as the coloured name, two
    // spaces, then 1200 directly followed by the localised "Point".
    SelfSocre.set(plat::text::Format("[{0}]{1}[-]  {2}{3}", segment->color, localizedText(segment->name),
                                     player->SoloScore(), localizedText("Point")));
  }
  // Rank 0 stands for no rank.
  SelfRank.set(SoloManager::soloRank != 0 ? LocalizedFormat("slgindex", SoloManager::soloRank)
                                          : localizedText("No_Rank"));
  // 3 wins in 5 joined wars read "3/5".
  SoloCount.set(plat::text::Format("{0}/{1}", SoloManager::win_count, SoloManager::solo_join_count));
  SelfIcon.set(ResourceDefine::GetHeadWithIndex(player ? player->iconIndex : 0));
  // Lives for this one refresh; both callbacks hold it by reference, so they must not be kept
  // beyond it.
  SoloHistoryTexts texts;
  RefreshListInPlace(
      SoloList, SoloManager::soloHistoryList,
      [&texts](const Proto::ClientSoloEndInfo& war) { return std::make_shared<SoloHistoryItem>(war, texts); },
      [&texts](SoloHistoryItem& row, const Proto::ClientSoloEndInfo& war) { row.RefreshSolo(war, texts); });
}

void SoloHistory_View::Awake() {
  // show() uses the model without a check, so Awake has to run first.
  model = std::make_shared<SoloHistory_Model>(plat::Ref<SoloHistory_View>(this));
  initContext(model);
}

void SoloHistory_View::show(const Corvane::UI::UIArgs&) {
  model->RefreshList();
  UIInterface::show({});
}

void SoloHistory_View::back() { panelsBack(); }
