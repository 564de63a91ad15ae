// The chat panel's shared content: the share card of a shared fleet with the slot
// list that copies it into one of the player's fleets, the view of a shared colony
// layout in the battle scene, and the go-to line of a shared map cell.
#include <string>
#include <utility>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/spawn/SpawnServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "fleet/defend/DefendManager.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/map/Slg.h"
#include "social/chat/ChatLineText.h"
#include "social/chat/Chat_Model.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

constexpr std::size_t kFleetSlots = 6;
constexpr float kFadeOutSeconds = 1.0f;
constexpr float kFadeInSeconds = 3.0f;

// Ship types are small numbers everywhere the client keeps ships.
bool knownShipType(std::int32_t type) { return type > 0 && type <= 127; }

// The link a line is examined by: the one under the last touch on its text, else the
// line's last link, the one its examine button shows for (the button's own tap is
// no touch on the text).
std::string examinedPayload(const ChatMsg& line) {
  const std::string touched = line.LinkUnderLastTouch();
  return chat_line::SharePayload(touched.empty() ? chat_line::LastLinkPayload(line.rawMsg) : std::string_view(touched));
}

SharedLayout::Unit placed(float x, float y, float z, std::int16_t sid, std::int32_t uid) {
  SharedLayout::Unit unit;
  unit.sid = sid;
  unit.uid = uid;
  unit.position = plat::Vector3{x, y, z};
  return unit;
}

SharedLayout layoutOf(const ShareColoMsg& record) {
  SharedLayout layout;
  layout.coloSid = record.coloSid;
  layout.skinSid = record.skinSid;
  for (const ShipUnit& s : record.shipUnits) {
    SharedLayout::Unit unit = placed(s.x, s.y, s.z, s.sid, s.uid);
    unit.level = s.shipLevel;
    unit.modelLevel = s.modelLevel;
    layout.shipUnits.push_back(unit);
  }
  for (const GuardUnit& g : record.guardUnits) layout.guardUnits.push_back(placed(g.x, g.y, g.z, g.sid, g.uid));
  for (const BuildUnit& b : record.buildUnits) layout.buildUnits.push_back(placed(b.x, b.y, b.z, b.sid, 0));
  for (const TurretUnit& t : record.turretUnits) {
    SharedLayout::Unit unit = placed(0, 0, 0, t.sid, t.uid);
    unit.index = t.index;
    layout.turretUnits.push_back(unit);
  }
  return layout;
}

// The station the ship factory shows for the layout: a copy of its row in the
// record's state and skin; none for a row the tables lack.
std::shared_ptr<ColonizeStation> stationOf(const ShareColoMsg& record) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  const auto row = tables ? tables->colonizeStation.get(record.coloSid) : nullptr;
  if (!row) return nullptr;
  auto station = std::make_shared<ColonizeStation>(*row);
  station->colonizeState = record.shipState;
  station->m_skinSid = record.skinSid;
  return station;
}

}  // namespace

void Chat_Model::PlayerLevelText(std::int32_t level) { PlayerLevel.set("LV-" + std::to_string(level)); }

// ---- the share card ----

void Chat_Model::ShowShareShip(const std::shared_ptr<ChatMsg>& line) {
  if (!line) return;
  std::string reason;
  std::optional<ShareMsg> record = ShareMsg::Read(examinedPayload(*line), knownShipType, &reason);
  if (!record) {
    plat::log::warning("chat: the shared fleet link does not read (" + reason + ")");
    return;
  }
  ShowSave.set(false);
  ShowShare.set(true);
  PlayerIcon.set(line->HeadIcon.get());
  PlayerName.set(line->PlayerName.get());
  PlayerRank.set(line->RankIcon.get());
  PlayerLevelText(record->playerLevel);
  PlayerCorp.set(record->corpsName);
  Index.set(record->deployType);
  // A card opened over another shows this fleet's ships only.
  ShipList.clear();
  for (const ShareShipItem& item : record->buildingShipType) ShipList.add(std::make_shared<WeaponItem>(item));
  shareMsg = std::move(record);
}

void Chat_Model::ShareBack() {
  ShowSave.set(false);
  ShowShare.set(false);
  ShipList.clear();
}

void Chat_Model::SaveFleet() {
  if (ShowSave.get()) {
    ShowSave.set(false);
    return;
  }
  SelfFleet.clear();
  for (std::size_t slot = 0; slot < kFleetSlots; ++slot) {
    SelfFleet.add(std::make_shared<FleetListItem>(static_cast<std::int32_t>(slot)));
  }
  ShowSave.set(true);
}

void Chat_Model::CloseSave() { ShowSave.set(false); }

void Chat_Model::SaveFleetToSelf() {
  const std::shared_ptr<FleetListItem> chosen = SelfFleet.selectedItem();
  if (shareMsg && chosen) {
    FormatManager* formats = FormatManager::Find();
    const std::shared_ptr<AtkFleetInfo> held = formats ? formats->GetAtkFleetInfo(chosen->index) : nullptr;
    if (held && !held->m_formationDic.empty()) {
      std::weak_ptr<Chat_Model> weak = weak_from_this();
      Corvane::UI::UITopManager::popDialog("have_fleet_to_copry", {}, [weak] {
        if (auto self = weak.lock()) self->Send();
      });
      return;
    }
    saveShareInto(chosen->index);
  }
  ShowSave.set(false);
}

void Chat_Model::Send() {
  ShowSave.set(false);
  if (const std::shared_ptr<FleetListItem> chosen = SelfFleet.selectedItem()) saveShareInto(chosen->index);
}

void Chat_Model::saveShareInto(std::int32_t slot) {
  FormatManager* formats = FormatManager::Find();
  if (!formats || !shareMsg) return;
  // The slot's 0-based position in every path: the manager looks the fleet up by position.
  formats->SendSaveAtkFleet(slot, *shareMsg);
}

// ---- the shared colony layout ----

void Chat_Model::ShowShareColo(const std::shared_ptr<ChatMsg>& line) {
  if (!line) return;
  // Every row is accepted here: the battle scene refuses an unknown station and skips
  // unknown units when it builds the layout.
  const auto any = [](std::int16_t) { return true; };
  std::string reason;
  std::optional<ShareColoMsg> record =
      ShareColoMsg::Read(examinedPayload(*line), ShareColoMsg::RowCheck{any, any, any, any, any}, &reason);
  if (!record) {
    plat::log::warning("chat: the shared colony link does not read (" + reason + ")");
    return;
  }
  BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get();
  if (!scene) {
    plat::log::warning("chat: no battle scene to show the shared colony layout in");
    return;
  }
  DefendManager::shareColoMsg = std::make_shared<ShareColoMsg>(*record);
  BattleManager::shareColoMsg = stationOf(*record);
  if (!scene->ShareReady(layoutOf(*record))) {
    DefendManager::shareColoMsg.reset();
    BattleManager::shareColoMsg.reset();
    return;
  }
  using Corvane::Effect::CameraFade;
  CameraFade::StartAlphaFade(plat::Color::black, false, kFadeOutSeconds, 0.0f, [] {
    if (Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance()) {
      panels->Enter(Corvane::UI::UiTag::Battle, {std::string("isShare")});
    }
    CameraFade::StartAlphaFade(plat::Color::black, true, kFadeInSeconds);
  });
}

// ---- the map cell ----

void Chat_Model::SharePos(std::int32_t x, std::int32_t y) {
  OpenChat();
  const Slg& slg = Slg::instance();
  if (slg.InCorpsWar()) {
    SwitchToCorps();
  } else if (slg.In3V3()) {
    SwitchToRoom();
  }
  InputMsg.set(plat::text::Format("{0}{1}", plat::ui::Localization::Get("please_goto_pos"),
                                  plat::text::Format("[{0},{1}]", x, y)));
}
