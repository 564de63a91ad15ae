/*
 * Fills one login gift cell from a kind, an amount and an optional day. The constructor registers
 * the bindable properties, sets the day label, received mark and amount, then lets showKind add
 * name, icon and held count from the props table or the player record. Held counts and the
 * received mark are read once here, so later changes of the player do not reach the cell by
 * themselves. Binding a widget later supplies the effect anchor and the tween.
 */
#include "commerce/activity/WeekRewardItemData.h"

#include <string_view>

#include "commerce/activity/PanelParts.h"
#include "core/ResourceDefine.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tools/NumberTexts.h"
#include "platform/core/ChildComponent.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "ui/shell/LocalizedFormat.h"

namespace {

// Currencies are abbreviated; props and gears below show their exact count.
std::string heldText(std::int64_t amount) { return "x" + NumberTexts::GetNumberAbbreviation(amount); }

// Null without loaded tables; the caller then leaves name, icon and quality empty.
std::shared_ptr<const Props> propsRow(std::int16_t sid) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  return tables ? tables->propsSample.get(sid) : nullptr;
}

}  // namespace

WeekRewardItemData::WeekRewardItemData(std::int32_t type, std::int16_t propSid, std::int32_t amount, std::int32_t day)
    : sid(propSid) {
  registerProperty("Type", TypeProperty);
  registerProperty("ItemIcon", ItemIconProperty);
  registerProperty("Value", ValueProperty);
  registerProperty("Quality", QualityProperty);
  registerProperty("Name", NameProperty);
  registerProperty("DayNum", DayNumProperty);
  registerProperty("TotalNum", TotalNumProperty);
  registerProperty("Toggle", ToggleProperty);
  registerProperty("Received", ReceivedProperty);
  registerProperty("CanShowDay", CanShowDayProperty);
  if (day != 0) {
    m_day = day;
    const Player* player = Player::player.get();
    // Days before the player's gift day count as received: with giftDay 3, cells of days 1 and 2
    // are marked and day 3 is not.
    ReceivedProperty.set(player && day < player->giftDay());
    DayNumProperty.set(LocalizedFormat("MainScreen_days", day));
    CanShowDayProperty.set(true);
  }
  TypeProperty.set(type);
  ValueProperty.set(NumberTexts::GetNumberAbbreviation(amount));
  showKind(type);
}

void WeekRewardItemData::showKind(std::int32_t type) {
  using plat::ui::Localization;
  const Player* player = Player::player.get();
  // Calls the reader only with a player present, so the readers may dereference it; without one
  // the cell shows x0.
  const auto holding = [player](auto read) -> std::int64_t { return player ? read(*player) : 0; };
  switch (type) {
    case TYPE_MATERIAL:
    // Both kinds take name and icon from the props row, but only materials get a quality colour,
    // and each has its own counter.
    case TYPE_GEAR: {
      const std::shared_ptr<const Props> row = propsRow(sid);
      if (row) {
        NameProperty.set(Localization::Get(row->name));
        ItemIconProperty.set(row->path);
      }
      if (type == TYPE_MATERIAL) {
        if (row) QualityProperty.set(std::string(ResourceDefine::GetEquipQulityCololr(row->quality).value_or(std::string_view{})));
        TotalNumProperty.set("x" + std::to_string(holding([this](const Player& p) { return p.GetPropNum(sid); })));
      } else {
        TotalNumProperty.set("x" + std::to_string(holding([this](const Player& p) { return p.GetGearsNum(sid); })));
      }
      break;
    }
    case TYPE_UCOIN:
      NameProperty.set("[AF6FE0]" + Localization::Get("Ucoin") + "[-]");
      TotalNumProperty.set("[AF6FE0]" + heldText(holding([](const Player& p) { return p.Coin(); })) + "[-]");
      // Only coin, crystal and metal set an effect kind; the others keep 0. The panel hands this
      // value to the effect manager on a claim.
      effectType = effectType_Coin;
      break;
    case TYPE_CRYTAL:
      NameProperty.set(Localization::Get("mine_crystal_name"));
      TotalNumProperty.set(heldText(holding([](const Player& p) { return p.Crystal(); })));
      effectType = effectType_Crystal;
      break;
    case TYPE_METAL:
      NameProperty.set(Localization::Get("mine_metal_name"));
      TotalNumProperty.set(heldText(holding([](const Player& p) { return p.Metal(); })));
      effectType = effectType_Metal;
      break;
    case TYPE_MILITARYINTERGRAL:
      NameProperty.set(Localization::Get("mine_integral_name"));
      TotalNumProperty.set(heldText(holding([](const Player& p) { return p.MilitaryIntegral(); })));
      break;
    case TYPE_TECHNOLOGYINTERGRAL:
      NameProperty.set(Localization::Get("mine_darkmatter_name"));
      TotalNumProperty.set(heldText(holding([](const Player& p) { return p.darkMatter; })));
      break;
    case TYPE_MINE:
      NameProperty.set(Localization::Get("Mineral"));
      TotalNumProperty.set(heldText(holding([](const Player& p) { return p.Mine(); })));
      break;
    case TYPE_BLUEMAP:
      NameProperty.set(Localization::Get("blueprintPropsNum"));
      TotalNumProperty.set(heldText(holding([](const Player& p) { return p.Blueprintboxpropsnum(); })));
      break;
    // A kind without a case, TYPE_MERIT among them, keeps its amount and day but gets no name or
    // held count.
    default: break;
  }
}

void WeekRewardItemData::ItemObjectInit(plat::GameObject& object) {
  plat::ui::ItemContext::ItemObjectInit(object);
  // Set only once a widget is bound, so users of both references test them first.
  effectTrans = panel_parts::childRef(object, "Root");
  playTween = plat::Ref<plat::ui::PlayTween>(plat::FindChildComponent<plat::ui::PlayTween>(object, "Root/Complete"));
}
