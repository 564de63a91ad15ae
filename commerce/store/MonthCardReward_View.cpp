/*
 * Takes the month-card record held by the player and plays it out on the chest stage. The view
 * prepares the stage and viewport, then passes the record to its model, which drops a chest and
 * builds the reward cells in the landing handler. The claim goes out as a request, and its answer
 * returns as a message that marks the reward received and opens the chest, with the cell effects
 * passed along as a callback. Listening begins in show and ends in hide or on destruction.
 */
#include "commerce/store/MonthCardReward_View.h"

#include <utility>

#include "commerce/chest/ChestStageBehavior.h"
#include "commerce/activity/PanelParts.h"
#include "core/EGameEvent.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Items.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"

namespace {

constexpr std::int16_t kSystemSetting = 3015;
constexpr std::uint8_t kClaimMonthCard = 8;

// Missing tables and unknown row ids both count as not gear, so such a prop gets no cell.
bool isGearRow(std::int16_t sid) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  const auto row = tables ? tables->propsSample.get(sid) : nullptr;
  return row && dynamic_cast<const Gear*>(row.get()) != nullptr;
}

}  // namespace

MonthCardReward_Model::MonthCardReward_Model() {
  registerProperty("IsDroping", IsDropingProperty);
  registerProperty("Received", ReceivedProperty);
  registerCollection("ChestList", ChestList);
  registerCommand("GetMonthCardAward", [this] { GetMonthCardAward(); });
}

void MonthCardReward_Model::AddListener() {
  // Emptied first so that a second show without a hide does not leave two subscriptions, which
  // would handle one answer twice.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(EGameEvent::E_Get_MonthCard_Award_RSP,
                                                     Listener<>(this, "month card got", [this] { Get_MonthCard_Award_RSP(); })));
}

void MonthCardReward_Model::ShowReward(std::shared_ptr<const MonthCardData> record) {
  // Returns before anything is touched, so a missing record leaves the received flag and the cells
  // as they were.
  if (!record) return;
  monthCard = std::move(record);
  ReceivedProperty.set(false);
  // When dropChest returns false the landing handler is called directly, so the cells are listed
  // even without a drop.
  if (!panel_parts::dropChest(*this, kChest, [this] { OnDropHandler(); })) OnDropHandler();
}

void MonthCardReward_Model::OnDropHandler() {
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) stage->isOpening = false;
  IsDropingProperty.set(false);
  ChestList.clear();
  if (!monthCard) return;
  const MonthCardData& card = *monthCard;
  // The order of this array is the order of the cells. With uCoin 100, metal 0 and mine 5, the
  // list gets a coin cell and then a mine cell.
  const std::pair<std::int32_t, std::int32_t> amounts[] = {
      {card.uCoin, WeekRewardItemData::TYPE_UCOIN},
      {card.militaryInteragal, WeekRewardItemData::TYPE_MILITARYINTERGRAL},
      {card.metal, WeekRewardItemData::TYPE_METAL},
      {card.crystal, WeekRewardItemData::TYPE_CRYTAL},
      {card.mine, WeekRewardItemData::TYPE_MINE},
      {card.blueprintboxpropsnum, WeekRewardItemData::TYPE_BLUEMAP},
      {card.darkMatter, WeekRewardItemData::TYPE_TECHNOLOGYINTERGRAL},
  };
  for (const auto& [amount, type] : amounts) {
    if (amount > 0) ChestList.add(std::make_shared<WeekRewardItemData>(type, 0, amount, 0));
  }
  // Gear cells follow the amounts in ascending row id, the order in which the map iterates.
  for (const auto& [sid, count] : card.propsDic) {
    if (isGearRow(sid)) ChestList.add(std::make_shared<WeekRewardItemData>(WeekRewardItemData::TYPE_GEAR, sid, count, 0));
  }
}

void MonthCardReward_Model::GetMonthCardAward() {
  if (ReceivedProperty.get()) return;
  SendGameRequest(kSystemSetting, kClaimMonthCard, false);
}

void MonthCardReward_Model::Get_MonthCard_Award_RSP() {
  OnGiftGetton();
  ReceivedProperty.set(true);
}

void MonthCardReward_Model::OnGiftGetton() {
  // The effects start from the cells' anchors, so they are handed over as a callback instead of
  // being played here.
  panel_parts::openChest(*this, [this] { ShowEffect(); });
}

void MonthCardReward_Model::ShowEffect() {
  UIEffectManager* effects = UIEffectManager::Instance();
  if (!effects) return;
  for (const auto& cell : ChestList.items()) {
    const std::int32_t type = cell->TypeProperty.get();
    const bool resource = type == WeekRewardItemData::TYPE_UCOIN || type == WeekRewardItemData::TYPE_METAL ||
                          type == WeekRewardItemData::TYPE_CRYTAL;
    // A cell without a live anchor is skipped, as the effect needs an object to start from.
    if (plat::GameObject* anchor = cell->effectTrans.get(); resource && anchor) {
      effects->ShowReceiveRes(cell->effectType, *anchor);
    }
  }
}

void MonthCardReward_View::Awake() {
  current = plat::Ref<MonthCardReward_View>(this);
  model = std::make_shared<MonthCardReward_Model>();
  mTween = plat::Ref<plat::ui::PlayTween>(gameObject().GetComponent<plat::ui::PlayTween>());
  viewPort_tl = panel_parts::childRef(gameObject(), "viewPort_tl");
  viewPort_br = panel_parts::childRef(gameObject(), "viewPort_br");
  initContext(model);
}

void MonthCardReward_View::OnDestroy() {
  // The model is still null if Awake never ran.
  if (model) model->RemoveListener();
}

void MonthCardReward_View::show(const Corvane::UI::UIArgs&) {
  Corvane::UI::UIInterface::show({});
  // Listening starts before the reward is shown, so an answer to a claim made from this panel
  // finds its handler.
  model->AddListener();
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) {
    stage->PointViewport(viewPort_tl, viewPort_br);
    stage->ShowStage();
  }
  panel_parts::setHomeSceneVisible(false);
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
  const Player* player = Player::player.get();
  // Without a player the model gets a null record and shows nothing new.
  model->ShowReward(player ? player->monthCardData : nullptr);
}

void MonthCardReward_View::hide() {
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) stage->HideStage();
  panel_parts::setHomeSceneVisible(true);
  // Emptied here so the next showing does not start with the previous reward's cells.
  model->ChestList.clear();
  model->RemoveListener();
  Corvane::UI::UIInterface::hide();
}

void MonthCardReward_View::back() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}
