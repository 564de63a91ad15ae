// The store screen's road against the stand-in game server's storefront script, the
// player "me", on the fake clock: the store opened on the coin tab (3018/19 -> 1293)
// and each tab's cells (layout, cost, colour, limit); a lucky box of the corps tab on
// the package's chest stage: its drop (the landing step), the preview, the coin
// purchase (3018/15 -> 1166), the opening and the reveal one line per item, buying
// again (landing, 3018/15 -> 1166); a gear chest of the other tab (3018/15 -> 1166);
// a gift grant 1292 and the buy-success list on the chest "Box_5";
// the first-charge state 6031, its pop-up and a day claimed (3042/4 -> 6030, 6031);
// the gift reminder pushed (1319), the login service's page of it and its details:
// the store on the gift's tab; then the warehouse's material page and its shop
// opened from its button (3037/1 -> 1238), "Add" held frame by frame with each count,
// and the purchase (3037/2 -> 1239).
// Every request is printed as "MAIN/SUB" with its bytes, every reply by its id with
// its body. Each step waits on its applied answers and the fake clock, never on
// time: two runs print the same. Exits 0 when the road finished.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseComponents.h"
#include "base/items/EquipManager.h"
#include "base/items/EquipStorageManager.h"
#include "base/storage/EquipStorage_View.h"
#include "base/storage/material/ShopPanel_View.h"
#include "commerce/chest/ChestStageBehavior.h"
#include "commerce/store/BuySuccessPanel.h"
#include "commerce/store/POP_FirstCharge_View.h"
#include "commerce/store/POP_GiftReminder_View.h"
#include "commerce/store/Store_View.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/screen/FormationScreenComponents.h"
#include "login/LoginManager.h"
#include "platform/phys/Rigidbody.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/commerce/store/StoreRoadRig.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/MaterialShopRows.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/StorefrontScript.h"
#include "tools/RoadDemoStep.h"
#include "tools/ToolHelp.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using Front = testing_support::StorefrontScript;
using Script = testing_support::StoreScript;

constexpr const char* kMaterialPage = "UIRoot/UIManager/EquipStorage/Layout/Material/Material";
constexpr const char* kShop = "UIRoot/UIManager/EquipStorage/Layout/Material/Material/ShopPanel";
// The warehouse's material page.
constexpr std::int32_t kMaterialTab = 4;
constexpr std::int32_t kHonour = 20;
constexpr std::int16_t kHeldMaterial = 3001;
constexpr std::int32_t kHeldCount = 2;
constexpr int kHoldFrames = 60;

// The gift grant's managers and the warehouse's.
void installManagers() {
  commerce_tests::installGiftManagers();
  InstallEquipStorageManager();
  InstallEquipManager();
}

// The store road's stage with the store screen, its pop-ups, the lucky-box and
// month-card rows, a gear row for the gear chest and the chest templates; the
// warehouse screens with the material shop's goods and an honour rank unlocking
// every level.
class StorefrontRig : public commerce_tests::StoreRoadRig {
 public:
  StorefrontRig() : StoreRoadRig(&installManagers, &prepare) { Front::install(server); }

  static void prepare(StoreRoadRig& /*rig*/, SampleFactory& tables) {
    tables.LuckyboxSample = testing_support::readFixtureRows<LuckyBox>("sample.luckybox.xml", "package");
    tables.monthcardSample = testing_support::readFixtureRows<MonthCard>("sample.monthcard.xml", "package");
    for (const Props& row : testing_support::readFixtureRows<Props>("sample.props.xml")) {
      if (!tables.propsSample.get(row.sid)) tables.propsSample.Add(std::make_shared<Props>(row));
    }
    auto shield = std::make_shared<Gear>();
    shield->sid = Front::kShield;
    shield->name = "gear_shield";
    shield->path = "IC_gear_shield";
    shield->type = 2;
    tables.propsSample.Add(shield);
    if (auto gift = tables.goodsSample.get(Script::kGift)) std::const_pointer_cast<Goods>(gift)->gearId = Front::kGiftContents;
    InstallStoreScreen();
    InstallStorePopups();
    using plat::ui::TemplateRegistry;
    if (!TemplateRegistry::Has("Rigidbody")) TemplateRegistry::Register<plat::phys::Rigidbody>("Rigidbody");
    RegisterFormationScreen();
    testing_support::addMaterialShopGoods(tables);
    testing_support::addHonourRank(tables, kHonour);
    RegisterBaseScreens();
  }
};

class StorefrontDemo {
 public:
  bool run() {
    std::printf("== login\n");
    if (!rig_.login()) return fail("the login");
    wireGiftReminder();
    plat::GameObject* stage = ResourcesLoader::loadInstance("SceneObj/ChestStage").get();
    if (!stage) return fail("the chest stage");
    stage->transform().setLocalPosition({0.0f, 1000.0f, 0.0f});
    stage_ = stage->GetComponentIfAny<ChestStageBehavior>();
    rig_.h.setFrameSeconds(0.02f);
    return step("the store on the coin tab", 1, 1, [this] { open(); }) && printTabs() &&
           step("a lucky box of the corps tab: the drop", 0, 0, [this] { luckyBox(); }) &&
           step("the preview", 0, 0, [this] { preview(); }) &&
           step("the lucky box for coin", 1, 1, [this] { model().UcoinBuy(); }) &&
           step("the opening and the reveal", 0, 0, [this] { reveal(); }) &&
           step("buy again: the drop and the purchase", 1, 1, [this] { again(); }) &&
           step("buy again: the reveal", 0, 0, [this] { reveal(); }) &&
           step("a gear chest of the other tab", 1, 1, [this] { gearChest(); }) &&
           step("the gear chest lands and opens", 0, 0, [this] { gearOpens(); }) &&
           step("a gift grant", 0, 1, [this] { push(Script::giftGrant()); }) &&
           step("the buy-success list", 0, 0, [this] { buySuccess(); }) &&
           step("the first-charge state", 0, 1, [this] { push(Front::firstChargeState({2001}, 2)); }) &&
           step("the first-charge pop-up", 0, 0, [this] { firstCharge(); }) &&
           step("the second day claimed", 1, 2, [this] { claim(); }) && printDays() &&
           step("the gift reminder pushed", 0, 1, [this] { push(Front::giftReminder(Script::kGift)); }) &&
           step("the gift reminder", 0, 0, [this] { reminder(); }) &&
           step("see details: the store on the gift", 0, 0, [this] { seeDetails(); }) &&
           step("the warehouse's material page", 0, 0, [this] { warehouse(); }) &&
           step("the material shop", 1, 1, [this] { openShop(); }) && printShop() &&
           step("\"Add\" held", 0, 0, [this] { holdAdd(); }) &&
           step("the purchase", 1, 1, [this] { click(std::string(kShop) + "/Buy"); }) && printShop();
  }

  ~StorefrontDemo() { POP_GiftReminder_View::hooks = {}; }

 private:
  static bool fail(const char* step) {
    std::fprintf(stderr, "storefront_demo: %s did not finish\n", step);
    return false;
  }

  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    return demo_support::RoadDemoStep(rig_.road, shown_, "storefront_demo", title, requests, replies, action);
  }

  Store_Model& model() { return *rig_.manager->GetView<Store_View>(Corvane::UI::UiTag::Store)->model; }
  void push(const std::vector<std::uint8_t>& payload) { rig_.server.push({testing_support::framedPayload(payload)}); }

  void open() { rig_.manager->Enter(Corvane::UI::UiTag::Store, {StoreType::COIN}); }

  bool printTabs() {
    for (StoreType type : {StoreType::COIN, StoreType::RES, StoreType::CORPS, StoreType::OTHER}) {
      model().switchStore(type, false);
      rig_.frame();
      std::printf("   tab %d\n", static_cast<int>(type));
      for (const auto& cell : model().ItemList.items()) {
        if (!cell->item()) continue;
        std::printf("     cell %d layout %d cost \"%s\" colour \"%s\" type \"%s\" limit %s\n", cell->item()->sid,
                    cell->CurIndexProperty.get(), cell->CostProperty.get().c_str(), cell->costColorProperty.get().c_str(),
                    cell->CostTypeProperty.get().c_str(),
                    cell->ShowLimitedProperty.get() ? std::to_string(cell->LimitedCountProperty.get()).c_str() : "none");
      }
    }
    return true;
  }

  // The stage's fixed steps until the chest has landed.
  void land() {
    int steps = 0;
    while (steps < 400 && stage_ && !(stage_->isDroping && !stage_->isShowing)) {
      rig_.h.fixedSteps(1);
      ++steps;
    }
    std::printf("   landed at step %d\n", steps);
  }

  void printChestCells() {
    for (const auto& cell : model().ChestList.items()) {
      if (!cell->IsShowProperty.get()) continue;
      std::printf("     %s \"%s\" %s\n", cell->IsLootProperty.get() ? "loot" : "shown", cell->NameProperty.get().c_str(),
                  cell->ValueProperty.get().c_str());
    }
  }

  void luckyBox() {
    model().switchStore(StoreType::CORPS, false);
    rig_.frame();
    model().InitBox(model().ItemList.at(0)->item());
    std::printf("   chest \"%s\"\n", model().m_curBoxName.c_str());
    land();
  }

  void preview() {
    rig_.advance(ChestStageBehavior::dropDelay + 0.05f);
    std::printf("   preview\n");
    printChestCells();
    rig_.advance(0.7f);
    std::printf("   preview 0.7 s later\n");
    printChestCells();
    for (std::size_t i = 0; i < model().ProProperty.size(); ++i) {
      std::printf("   Pro%zu \"%s\"\n", i + 1, model().ProProperty[i].get().c_str());
    }
  }

  // The chest's open clip ends, then each item of the reveal as it shows.
  void reveal() {
    ChestBehavior* chest = stage_ ? stage_->curModel.get() : nullptr;
    std::printf("   chest state %d\n", chest ? chest->State() : -1);
    if (chest) chest->gameObject().SendMessage("OnOpened");
    std::size_t shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
      rig_.frame();
      std::size_t now = 0;
      for (const auto& cell : model().ChestList.items()) now += cell->IsShowProperty.get() ? 1 : 0;
      for (; shown < now; ++shown) {
        const auto& cell = model().ChestList.at(shown);
        std::printf("     item %zu \"%s\" %s at frame %d\n", shown + 1, cell->NameProperty.get().c_str(),
                    cell->ValueProperty.get().c_str(), frame);
      }
    }
    std::printf("   \"%s\", buy again %s\n", model().TotalGetProperty.get().c_str(),
                model().ShowBuyAgainProperty.get() ? "shown" : "hidden");
  }

  void again() {
    model().BuyAgain();
    land();
    rig_.advance(ChestStageBehavior::dropDelay + 0.05f);
  }

  void gearChest() {
    model().CloseChest();
    std::printf("   chest closed: %s\n", model().ShowChestProperty.get() ? "no" : "yes");
    model().switchStore(StoreType::OTHER, false);
    rig_.frame();
    for (const auto& cell : model().ItemList.items()) {
      if (cell->item() && cell->item()->sid == Front::kGearChest) cell->BuyAction();
    }
    // Confirmed by its right button, which closes it.
    Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
    if (!dialog || !dialog->model || dialog->model->Msg().empty()) return;
    std::printf("   dialog \"%s\" confirmed\n", dialog->model->Msg().c_str());
    dialog->model->rightButton();
  }

  void gearOpens() {
    std::printf("   chest \"%s\"\n", model().m_curBoxName.c_str());
    land();
    rig_.advance(ChestStageBehavior::dropDelay + 0.05f);
    reveal();
    model().CloseChest();
    std::printf("   chest closed: %s\n", model().ShowChestProperty.get() ? "no" : "yes");
  }

  void buySuccess() {
    plat::GameObject* object = rig_.manager->GetView<Store_View>(Corvane::UI::UiTag::Store)->successPanel.get();
    BuySuccessPanel* panel = object ? object->GetComponentIfAny<BuySuccessPanel>() : nullptr;
    if (!panel) return;
    std::printf("   buy success \"%s\"\n", panel->m_model->GiftPackageNameProperty.get().c_str());
    land();
    rig_.advance(ChestStageBehavior::dropDelay + 0.05f);
    if (ChestBehavior* chest = stage_ ? stage_->curModel.get() : nullptr) chest->gameObject().SendMessage("OnOpened");
    rig_.frame();
    for (const auto& gift : panel->m_model->GiftList.items()) {
      std::printf("     gift %s\n", gift->ValueProperty.get().c_str());
    }
    panel->HideMySelf();
  }

  void firstCharge() {
    firstCharge_ = plat::Ref<POP_FirstCharge_View>(rig_.manager->LoadOtherView<POP_FirstCharge_View>("POP_FirstCharge"));
    printDays();
  }

  bool printDays() {
    POP_FirstCharge_View* view = firstCharge_.get();
    if (!view || !view->model) {
      std::printf("   first charge closed\n");
      return true;
    }
    for (const auto& day : view->model->FirstChargeItemList.items()) {
      std::printf("     day %d \"%s\" state %d\n", day->sid, day->NameProperty.get().c_str(), day->StateProperty.get());
    }
    return true;
  }

  void claim() {
    POP_FirstCharge_View* view = firstCharge_.get();
    if (view && view->model && view->model->FirstChargeItemList.size() > 1) view->model->FirstChargeItemList.at(1)->Receive();
  }

  // The login service's gift reminder: its 1319 handler queues the main screen's pop-up
  // of kind 5, which here opens at once (no main screen); the page forgets the gift.
  void wireGiftReminder() {
    GeneralManager::RegistProtocal(1319,
                                   [this](std::int16_t id, Corvane::Net::ByteBuffer& b) { login_.GiftReminder(id, b); });
    login_.roleHooks.addMainPop = [this](std::int32_t kind) {
      pops_.push_back(kind);
      login_.CreateGiftReminderPage();
    };
    POP_GiftReminder_View::hooks.clearGiftSid = [this] { login_.giftSid = 0; };
  }

  // The reminder of the gift as the login's gift reminder opened it, with its lines and items.
  void reminder() {
    for (std::int32_t kind : pops_) std::printf("   main screen pop-up %d, gift %d\n", kind, login_.giftSid);
    pops_.clear();
    for (POP_GiftReminder_View* view : rig_.h.engine().FindObjectsOfType<POP_GiftReminder_View>()) {
      if (view->m_model && view->m_model->UIState()) reminder_ = plat::Ref<POP_GiftReminder_View>(*view);
    }
    POP_GiftReminder_View* view = reminder_.get();
    if (!view || !view->m_model) return;
    const POP_GiftReminder_Model& m = *view->m_model;
    std::printf("   reminder \"%s\" limit \"%s\" time \"%s\"\n", m.GiftsNameProperty.get().c_str(),
                m.LimitPurchasesProperty.get().c_str(), m.LastedTimeProperty.get().c_str());
    for (const auto& item : m.GoodsList.items()) {
      std::printf("     item \"%s\" %s\n", item->NameProperty.get().c_str(), item->ValueProperty.get().c_str());
    }
  }

  // The reminder closes first, then the store opens on the gift's tab.
  void seeDetails() {
    if (POP_GiftReminder_View* view = reminder_.get(); view && view->m_model) view->m_model->SeeDetails();
    rig_.frame();
    std::printf("   reminder %s\n", reminder_.get() && reminder_->m_model && reminder_->m_model->UIState() ? "open" : "closed");
    for (const auto& tab : model().StoreTabList.items()) {
      if (tab->BeSelected()) std::printf("   tab %d selected\n", static_cast<int>(tab->type));
    }
  }

  // A material the shop does not sell (the gift grant's totals left none), so that the
  // material page shows its information with the shop's button.
  static void holdMaterial() {
    const auto tables = SampleFactoryComponent::Tables();
    auto held = tables ? tables->propsSample.getInstance(kHeldMaterial) : nullptr;
    if (!held) return;
    held->number(kHeldCount);
    if (!Player::player->PropDic()) Player::player->PropDic(std::make_shared<Player::PropMap>());
    Player::player->PropDic()->insert_or_assign(kHeldMaterial, held);
  }

  // The player's honour, integral and a held material, then the warehouse entered on its
  // material page.
  void warehouse() {
    testing_support::giveShopStanding(*Player::player, Front::kIntegral);
    holdMaterial();
    std::printf("   honour %d, integral %d, %d of material %d held\n", Player::player->HonorLevel(),
                Player::player->MilitaryIntegral(), kHeldCount, kHeldMaterial);
    rig_.manager->Enter(Corvane::UI::UiTag::EquipStorage, {kMaterialTab});
  }

  // A tap on the button at the path; named when it cannot be reached.
  void click(const std::string& path) {
    if (const auto tapped = rig_.ui.click(path); !tapped) {
      std::printf("   \"%s\" not reachable: %s\n", path.c_str(), tapped.message());
    }
  }

  ShopPanel_Model* shop() {
    auto* storage = rig_.manager->GetView<EquipStorage_View>(Corvane::UI::UiTag::EquipStorage);
    ShopPanel_View* view = storage && storage->materialPanel ? storage->materialPanel->ShopPanel.get() : nullptr;
    return view ? view->model.get() : nullptr;
  }

  // The shop from the material page's buy button.
  void openShop() { click(std::string(kMaterialPage) + "/Content/Info/Buy"); }

  bool printShop() {
    ShopPanel_Model* m = shop();
    if (!m || !m->UIState()) {
      std::printf("   shop closed\n");
      return true;
    }
    const auto goods = m->chosenGoods();
    std::printf("   shop level %d goods %d \"%s\" price %d can buy %d have %d count %d need %d %s time %s\n",
                m->shopIndex, goods ? goods->sid : 0, m->NameProperty.get().c_str(), m->PriceProperty.get(),
                m->CanBuyProperty.get(), m->HaveProperty.get(), m->CountProperty.get(), m->NeedProperty.get(),
                m->ColorNeedProperty.get().c_str(),
                m->ShowTimeProperty.get() ? ("\"" + m->TimeProperty.get() + "\"").c_str() : "none");
    if (EquipStorageManager* storage = EquipStorageManager::Find()) {
      const auto held = goods ? storage->GoodsMaterial(goods->sid) : nullptr;
      std::printf("   held %d, next refresh in %d s\n", held ? held->number() : 0, storage->goodsRfreshTime);
    }
    return true;
  }

  // "Add" pressed and held for the frames, each count as it changes, then released
  // (the release is a tap of "Add" as well).
  void holdAdd() {
    ShopPanel_Model* m = shop();
    plat::GameObject* add = rig_.h.engine().Find(std::string(kShop) + "/Right/Middle/Main/Add");
    if (!m || !add) {
      std::printf("   no shop\n");
      return;
    }
    auto& touches = rig_.ui.runtime().touches();
    std::int32_t count = m->CountProperty.get();
    std::printf("   count %d pressed\n", count);
    touches.Press(1, rig_.ui.screenPointOf(*add));
    for (int frame = 1; frame <= kHoldFrames; ++frame) {
      rig_.frame();
      if (m->CountProperty.get() == count) continue;
      count = m->CountProperty.get();
      std::printf("     count %d at frame %d\n", count, frame);
    }
    touches.Release(1);
    rig_.frame();
    std::printf("   released: count %d\n", m->CountProperty.get());
  }

  StorefrontRig rig_;
  LoginManager login_;
  std::vector<std::int32_t> pops_;
  Corvane::UI::UiTag shown_ = Corvane::UI::UiTag::None;
  ChestStageBehavior* stage_ = nullptr;
  plat::Ref<POP_FirstCharge_View> firstCharge_;
  plat::Ref<POP_GiftReminder_View> reminder_;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: storefront_demo\n"
    "The store screen: tabs, a lucky box on the chest stage, a gear chest, buy-success, the first\n"
    "charge, the gift reminder, the material shop.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"storefront_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  StorefrontDemo demo;
  if (!demo.run()) return 1;
  std::printf("storefront_demo: done\n");
  return 0;
}
