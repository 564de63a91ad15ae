// The corps boss raid's road in process against the stand-in game server on loopback,
// the player in corps "Vanguard" (installed through the corps record): the battle-mode
// hub's boss entry, the raid screen and its list (3063/1 -> 7072), the choice of the
// open boss (3063/8 -> 7076 and the push 7079) and its map (3063/4 -> 7073) with its
// cells, the 3 s fade into the boss map and its rebuild (each cell with the fixed step
// that made it), the tap on the boss cell and the battle asked from its card's button
// (3006/42 -> 1007) and its ready panel, whose start is the raid's own (3006/43 -> 7077, the boss destroyed,
// and 7080, the end page), the end page's close within its first second and after it
// (3063/3 -> 7075, the contribution ranking) and the way back to the raid screen.
// Every request is printed with its bytes, every reply with its id and body, every
// panel as it becomes current. The demo waits on applied answers, never on time: two
// runs print the same. Exits 0 when every step was answered.
//
//   bossraid_demo
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "battle/raid/CorpsBossManager.h"
#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/UnitServices.h"
#include "platform/gesture/Gesture.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "player/GameRequests.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/BossView_Model.h"
#include "strategy/boss/BossView_View.h"
#include "strategy/boss/CorpsBossGridBehaviour.h"
#include "strategy/boss/POP_AtkBossContribution_View.h"
#include "strategy/boss/POP_BossBattleEnd_View.h"
#include "tests/hub/BossRaidWireRig.h"
#include "tests/support/HexBytes.h"
#include "tools/ToolHelp.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UiTag;
using hub_testing::BossRaidWireRig;
using testing_support::BossRaidScript;

constexpr const char* kBossEntry = "Expedition_View/Layout/BattleModelList2/battleModelList/Model9";
constexpr const char* kStartButton = "UIRoot/UIManager/Battle/Layout/Start/READY/StartButton";
constexpr const char* kBossCardButton = "Boss/ShipBattle";
constexpr const char* kCardTemplate = "BossMapGridCard";
// The replies printed as they reach their handlers: the raid's ten and the battle's ready.
constexpr std::int16_t kReplies[] = {7071, 7072, 7073, 7074, 7075, 7076, 7077, 7078, 7079, 7080, 1007};

std::string hex(std::span<const std::uint8_t> bytes) {
  return bytes.empty() ? "(none)" : testing_support::hexOf(std::string(bytes.begin(), bytes.end()));
}

class Failed : public std::exception {
 public:
  explicit Failed(std::string what) : what_(std::move(what)) {}
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  std::string what_;
};

class BossRaidDemo {
 public:
  BossRaidDemo() {
    printRequests();
    printReplies();
  }
  ~BossRaidDemo() { SetGameRequestSender({}); }

  void run() {
    enterFromTheHub();
    chooseTheBoss();
    fadeIntoTheMap();
    rebuildTheMap();
    tapTheBossCell();
    fightTheBoss();
    closeIntoTheRanking();
  }

 private:
  // Requests as the client hands them to its connection: ids and bytes.
  void printRequests() {
    auto connection = rig_.wire.connection;
    SetGameRequestSender([connection](Corvane::Net::ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
      // The payload opens with its ids: main id (16 bits, little end first), then sub id.
      const std::vector<std::uint8_t> bytes = payload.byteArry();
      if (bytes.size() >= 3) std::printf("-> %d/%d %s\n", bytes[0] | (bytes[1] << 8), bytes[2], hex(bytes).c_str());
      connection->Send(payload, mainId, subId);
    });
  }

  // Replies as they reach their handlers, the battle's ready by its size only; counted.
  void printReplies() {
    for (const std::int16_t id : kReplies) {
      GeneralManager::RegistProtocal(id, [this, id, handler = GeneralManager::FindHandler(id)](
                                             std::int16_t reply, Corvane::Net::ByteBuffer& b) {
        ++handled_[id];
        const std::span<const std::uint8_t> body = b.buffer().subspan(static_cast<std::size_t>(b.position()));
        if (id == 1007) {
          std::printf("<- %d (%zu bytes)\n", id, body.size());
        } else {
          std::printf("<- %d %s\n", id, hex(body).c_str());
        }
        if (handler) handler(reply, b);
      });
    }
  }

  // A frame, then the connection pumped: a panel the frame switches to is printed
  // before the replies the pump hands on, and so is a cell the frame's fixed step made.
  void step() {
    rig_.frame();
    notePanel();
    noteCells();
    rig_.wire.pump();
    notePanel();
  }
  void notePanel() {
    const UiTag now = rig_.current();
    if (now == shown_) return;
    shown_ = now;
    std::printf("panel: %s\n", Corvane::UI::UiTagName(now).c_str());
  }
  std::int64_t fixedStep() { return rig_.h.engine().time().fixedStepCount(); }
  // Cells as the map's rebuild makes them, by the rebuild's own fixed-step number (0 the
  // step the map was shown in); a hidden map has none, and its next rebuild counts anew.
  void noteCells() {
    const BossMapBehaviour* map = BossMapBehaviour::Instance();
    const std::size_t made = map ? map->corpsBossGrids.size() : 0;
    if (made < cellsPrinted_) cellsPrinted_ = 0;
    for (; cellsPrinted_ < made; ++cellsPrinted_) {
      const CorpsBossGridBehaviour* grid = map->corpsBossGrids[cellsPrinted_].get();
      if (!grid) continue;
      if (cellsPrinted_ == 0) rebuildStart_ = fixedStep();
      std::printf("rebuild step %lld: cell (%d, %d) type %d\n", static_cast<long long>(fixedStep() - rebuildStart_),
                  grid->m_Data.x(), grid->m_Data.y(), grid->m_Data.type());
    }
  }
  void rebuildOver() {
    rebuildSteps_ = fixedStep() - rebuildStart_;
    std::printf("rebuild over at step %lld\n", static_cast<long long>(rebuildSteps_));
  }
  template <class Done>
  void until(const char* what, Done done) {
    if (!rig_.wire.until([this] { step(); }, done)) throw Failed(std::string("no ") + what);
  }
  void stepFor(float seconds) {
    const int frames = static_cast<int>(seconds / rig_.h.frameSeconds() + 0.5f);
    for (int i = 0; i < frames; ++i) step();
  }
  // A tap runs frames without pumping the connection: a panel it switches to is
  // printed before any reply.
  void click(const std::string& path) {
    std::printf("tap: %s\n", path.c_str());
    if (!rig_.ui.click(path)) throw Failed("cannot tap " + path);
    notePanel();
  }
  int handled(std::int16_t id) const {
    const auto found = handled_.find(id);
    return found == handled_.end() ? 0 : found->second;
  }

  template <class View>
  View* popup() {
    const auto found = rig_.manager->cachePopView.find(std::type_index(typeid(View)));
    if (found == rig_.manager->cachePopView.end()) return nullptr;
    auto* view = dynamic_cast<View*>(found->second.get());
    return view && view->gameObject().activeSelf() ? view : nullptr;
  }

  void enterFromTheHub() {
    std::printf("== the battle-mode hub's boss entry (corps \"%s\")\n", BossRaidWireRig::kCorpsName);
    rig_.manager->Enter(UiTag::Expedition_View);
    // The hub asks for the list for its own countdown.
    until("hub's list", [this] { return handled(7072) == 1; });
    click(BossRaidWireRig::panelPath(kBossEntry));
    std::printf("mode: %s\n", BattleTypeName(BattleManager::battleMode));
    until("raid screen", [this] { return rig_.current() == UiTag::BossView && handled(7072) == 2; });
    auto* view = rig_.manager->GetView<BossView_View>(UiTag::BossView);
    if (!view) throw Failed("no raid screen");
    raid_ = view->m_Model.get();
    if (raid_->BossList.size() != 2) throw Failed("no boss list");
    printTheList();
  }

  void printTheList() const {
    for (const auto& item : raid_->BossList.items()) {
      std::printf("boss %d \"%s\"%s%s%s\n", item->m_Data->sid, item->BossNameProperty.get().c_str(),
                  item->IsLockProperty.get() ? " locked" : "", item->AttackingProperty.get() ? " attacking" : "",
                  item == raid_->LastBoss() ? " selected" : "");
    }
    std::printf("best corps \"%s\", %s, button \"%s\" %s, %zu awards\n", raid_->BestCorpsProperty.get().c_str(),
                raid_->ChangeCountProperty.get().c_str(), raid_->AtkBtnTextProperty.get().c_str(),
                raid_->AtkBtnColorProperty.get().c_str(), raid_->Awardlist.size());
  }

  void chooseTheBoss() {
    std::printf("== the choice of boss %d and its map\n", BossRaidScript::kBoss);
    click(BossRaidWireRig::panelPath("BossView", "Layout/EnterBoss"));
    const CorpsBossManager& bosses = *CorpsBossManager::Find();
    until("boss map", [&] { return bosses.m_CorpsBossMonsterDic.size() == 4 && bosses.m_HasBossAtk(); });
    std::printf("engaged boss %d, button \"%s\"\n", bosses.m_CurAtkBossSid, raid_->AtkBtnTextProperty.get().c_str());
    std::printf("map %d x %d\n", bosses.m_MapX, bosses.m_MapY);
    for (const auto& [key, cell] : bosses.m_CorpsBossMonsterDic) {
      std::printf("cell (%d, %d) key %lld type %d sid %d%s\n", cell.x(), cell.y(), static_cast<long long>(key),
                  cell.type(), cell.sid(), cell.is_damage() ? " destroyed" : "");
    }
  }

  void fadeIntoTheMap() {
    std::printf("== the fade, %.1f s\n", CorpsBossManager::kMapFadeSeconds);
    stepFor(CorpsBossManager::kMapFadeSeconds - 0.5f);
    std::printf("after %.1f s: %s\n", CorpsBossManager::kMapFadeSeconds - 0.5f,
                Corvane::UI::UiTagName(rig_.current()).c_str());
    stepFor(1.0f);
    if (rig_.current() != UiTag::BossMapView) throw Failed("the map did not open after the fade");
  }

  void rebuildTheMap() {
    until("rebuilt map", [this] { return rebuildSteps_ >= 0; });
    std::printf("mode: %s\n", BattleTypeName(BattleManager::battleMode));
    std::printf("the rebuild: %zu cells, over after %lld fixed steps"
                " (the base and the boss at once, then each other cell and a fixed step)\n",
                BossMapBehaviour::Instance()->corpsBossGrids.size(), static_cast<long long>(rebuildSteps_));
  }

  // The cell template's adapter looks its card up in the process's package, which here
  // lacks the raid's templates: the card comes through the rig's loader, which serves
  // them, and is made as the adapter makes it when its cell starts.
  static void giveTheCard(DUIAdapter* card) {
    if (!card || card->uiObj) return;
    if (!card->uiPerfab) card->uiPerfab = ResourcesLoader::load(kCardTemplate);
    if (card->init()) card->IsVisiable(true);
  }

  // The tap reaches the cell as the gesture recognizer hands it on; the card's button
  // then asks for the battle.
  void tapTheBossCell() {
    std::printf("== the boss cell's card\n");
    CorpsBossGridBehaviour* boss =
        BossMapBehaviour::Instance()->GetGridBehaviour(BossRaidScript::kBossX, BossRaidScript::kBossY);
    if (!boss) throw Failed("no boss cell");
    DUIAdapter* card = boss->gameObject().GetComponentIfAny<DUIAdapter>();
    giveTheCard(card);
    std::printf("tap: cell (%d, %d)\n", BossRaidScript::kBossX, BossRaidScript::kBossY);
    plat::Gesture tap;
    tap.eventName = "OnTap";
    boss->gameObject().SendGesture(tap.eventName, tap);
    step();
    const plat::GameObject* marker = BossMapBehaviour::Instance()->m_SelObj.get();
    std::printf("marker: %s\n", marker && marker->activeSelf() ? "shown" : "hidden");
    plat::GameObject* button = card && card->uiObj ? card->uiObj->FindChild(kBossCardButton) : nullptr;
    auto* binding = button ? button->GetComponentIfAny<plat::ui::ClickCommandBinding>() : nullptr;
    if (!binding) throw Failed(std::string("no card button ") + kBossCardButton);
    std::printf("tap: card %s\n", kBossCardButton);
    if (!binding->Invoke()) throw Failed(std::string("cannot tap card button ") + kBossCardButton);
    std::printf("mode: %s\n", BattleTypeName(BattleManager::battleMode));
  }

  void fightTheBoss() {
    std::printf("== the boss cell's battle\n");
    until("ready battle", [] { return BattleManager::sceneState == BattleState::BATTLE_READY; });
    stepFor(1.1f);
    if (rig_.current() != UiTag::Battle) throw Failed("no battle screen");
    const auto& inBoss = unitServices().inBossBattle;
    std::printf("units see a boss battle: %s\n", inBoss && inBoss() ? "yes" : "no");
    click(kStartButton);
    until("end page", [this] { return popup<POP_BossBattleEnd_View>() != nullptr; });
    const CorpsBossManager& bosses = *CorpsBossManager::Find();
    const auto* boss =
        bosses.m_CorpsBossMonsterDic.find(CorpsBossManager::GetKey(BossRaidScript::kBossX, BossRaidScript::kBossY));
    std::printf("the boss at (%d, %d): %s\n", BossRaidScript::kBossX, BossRaidScript::kBossY,
                boss && boss->is_damage() ? "destroyed" : "standing");
    const POP_BossBattleEnd_Model& end = *popup<POP_BossBattleEnd_View>()->model;
    std::printf("end page \"%s\", %s, %zu award cells\n", end.TitleProperty.get().c_str(),
                end.IsWinProperty.get() ? "won" : "lost", end.Awardlist.size());
  }

  void closeIntoTheRanking() {
    std::printf("== the end page's close after its first second, and the ranking\n");
    POP_BossBattleEnd_View* end = popup<POP_BossBattleEnd_View>();
    const plat::GameObject* button = end ? end->gameObject().FindChild("Close") : nullptr;
    if (!button) throw Failed("no close on the end page");
    stepFor(1.1f);
    click(BossRaidWireRig::pathOf(*button));
    // The raid screen shown again asks for the list again.
    until("ranking", [this] {
      const auto* ranking = popup<POP_AtkBossContribution_View>();
      return ranking && ranking->model->RankList.size() == 2 && handled(7072) == 3;
    });
    std::printf("end page %s\n", popup<POP_BossBattleEnd_View>() ? "open" : "closed");
    for (const auto& row : popup<POP_AtkBossContribution_View>()->model->RankList.items()) {
      std::printf("rank %d \"%s\" %d\n", row->RankIndexProperty.get(), row->PersonNameProperty.get().c_str(),
                  row->ContributionProperty.get());
    }
  }

  BossRaidWireRig rig_;
  BossView_Model* raid_ = nullptr;
  UiTag shown_ = UiTag::None;
  std::size_t cellsPrinted_ = 0;
  std::int64_t rebuildStart_ = 0;
  std::int64_t rebuildSteps_ = -1;
  const Messenger::Subscription rebuild_{
      Messenger::AddListener(EGameEvent::E_BOSSMAP_REFRESH_OVER, this, &BossRaidDemo::rebuildOver)};
  std::map<std::int16_t, int> handled_;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: bossraid_demo\n"
    "The corps boss raid: the hub's boss entry, the raid screen, the boss map, the battle from\n"
    "the ready panel, the end page, the contribution ranking.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"bossraid_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  try {
    BossRaidDemo demo;
    demo.run();
  } catch (const Failed& failed) {
    std::fprintf(stderr, "bossraid_demo: %s\n", failed.what());
    return 1;
  }
  std::printf("bossraid_demo: done\n");
  return 0;
}
