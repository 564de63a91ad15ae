// The corps joining road on the screens against the stand-in game server on loopback,
// the player "me" logged in without a corps: the main screen's corps button opens the
// corps list (3021/1 -> 1027, its rows and the selected corps' details), a search
// (3021/13 -> 1115), an apply to the closed corps (refused here) and to the open one
// (3021/3 -> 1029), which opens the corps screen (3021/27, 3021/12 -> 1168, 1113 and the
// pushes after it) on its notice tab with its bound values, a mineral allocation of
// 20000 (3021/44 -> 1289), a mail to the corps (3021/39 -> 1195), the quit confirmed
// (3021/10 -> 1104) back to the list, and "Nova" founded: four name checks (3021/37 ->
// 2025), the cost dialog (3021/2 -> 1028), pages 3 and 4, and back (3021/8 -> 1103) to
// the corps screen. Every request is printed with its ids and bytes, every reply by
// its id, every panel as it becomes current. Each step waits on its applied answers,
// never on time: two runs print the same. Exits 0 when the road finished.
//
//   corps_join_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/social/corps/CorpsJoinRoadRig.h"
#include "tools/CorpsDemoSteps.h"
#include "tools/DemoGameClient.h"
#include "tools/ToolHelp.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::CorpsJoinRoadRig;
using testing_support::CorpsScript;

std::string corpsIdText() { return CorpsManager::corpsId.empty() ? std::string("none") : CorpsManager::corpsId.str(); }

class CorpsJoinDemo {
 public:
  explicit CorpsJoinDemo(std::chrono::milliseconds wait) { rig_.wait = wait; }

  bool run() {
    if (!steps_.login()) return false;
    std::printf("   corps id %s\n", corpsIdText().c_str());
    return list() && join() && corpsScreen() && quit() && found();
  }

 private:
  NoCorps_Model& noCorps() { return rig_.model(); }
  Corps_Model* corps() {
    auto* view = rig_.manager->GetView<Corps_View>(UiTag::Corps);
    return view ? view->model.get() : nullptr;
  }

  void printRows() {
    for (const auto& r : noCorps().CorpsList.items()) {
      std::printf("   row %s \"%s\" level %d, %s, join state %d\n", r->corps ? r->corps->uid.c_str() : "?",
                  r->CorpsNameProperty.get().c_str(), r->CorpsLevelProperty.get(), r->CorpsPopProperty.get().c_str(),
                  r->JoinStateProperty.get());
    }
    const NoCorps_Model& m = noCorps();
    std::printf("   selected \"%s\": \"%s\", %s, level limit %d\n", m.SelectCorpsNameProperty.get().c_str(),
                m.SelectCorpsInfoProperty.get().c_str(), m.SelectJoinTypeProperty.get().c_str(),
                m.SelectPlayerLevelLimitProperty.get());
  }

  void printCorpsValues() {
    const Corps_Model* m = corps();
    if (!m) return;
    std::printf("   tab %d, corps \"%s\" colour %s, members %s, own mineral %s, coin %s, honour %d\n",
                m->OptionIndexProperty.get(), m->MyCorpsNameProperty.get().c_str(), m->CorpsColorProperty.get().c_str(),
                m->CorpsPopProperty.get().c_str(), m->StockMineralShortProperty.get().c_str(),
                m->CorpsCoinProperty.get().c_str(), m->CorpsHonorProperty.get());
    if (CorpsManager::myCorp) std::printf("   corps stock mineral %d\n", CorpsManager::myCorp->StockMineral);
  }

  bool list() {
    if (!steps_.step("the corps button without a corps",
                     [this] { rig_.manager->Enter(UiTag::NoCorps, {std::int32_t{1}}); })) {
      return false;
    }
    printRows();
    if (!steps_.step("a search for \"e\"", [this] {
          noCorps().SearchStrProperty.set("e");
          noCorps().Search();
        })) {
      return false;
    }
    printRows();
    return true;
  }

  bool join() {
    const auto closed = rig_.row(CorpsScript::kClosedCorpsId);
    const auto open = rig_.row(CorpsScript::kCorpsId);
    if (!closed || !open) return steps_.fail("the search's rows");
    if (!steps_.step("apply to the closed corps", [&] { closed->ApplyForJoin(); })) return false;
    std::printf("   warning \"%s\"\n", testing_support::takeBannerWarning().c_str());
    if (!steps_.step("apply to the open corps", [&] { open->ApplyForJoin(); })) return false;
    std::printf("   corps id %s\n", corpsIdText().c_str());
    printCorpsValues();
    return rig_.manager->currentTag == UiTag::Corps || steps_.fail("the corps screen");
  }

  bool corpsScreen() {
    Corps_Model* m = corps();
    if (!m) return steps_.fail("the corps screen");
    m->Distribution();
    if (!rig_.ui.type(corps_screen_tests::kAmount, std::to_string(CorpsScript::kJoinRoadAllocation))) {
      return steps_.fail("typing the amount");
    }
    testing_support::blurInputs(rig_.h);
    std::printf("== the allocation dialog: %d of %s, each %s\n", m->AllocateMineralCountProperty.get(),
                m->MineralAllocateMaxProperty.get().c_str(), m->AllocateAvarageProperty.get().c_str());
    if (!steps_.step("allocate to the whole corps", [m] { m->SendAllocate(); })) return false;
    printCorpsValues();
    m->AllMail();
    std::printf("== the mail to %s\n", m->ReceiverProperty.get().c_str());
    m->EmailContentProperty.set("hello all");
    return steps_.step("send the mail", [m] { m->SendEmail(); });
  }

  bool quit() {
    Corps_Model* m = corps();
    if (!m) return steps_.fail("the corps screen");
    m->quitCorps();
    if (!steps_.confirm("quit, confirmed")) return false;
    std::printf("   corps id %s, mode %d\n", corpsIdText().c_str(),
                noCorps().MyUIStateProperty.get());
    return rig_.manager->currentTag == UiTag::NoCorps || steps_.fail("the list after the quit");
  }

  bool found() {
    noCorps().CreateCorps();
    if (!steps_.step("type the name \"Nova\"", [this] {
          for (const char* key : {"N", "o", "v", "a"}) rig_.ui.type(CorpsJoinRoadRig::kNameInput, key);
        })) {
      return false;
    }
    std::printf("   name ok %s, page %d\n", noCorps().NameIsOkProperty.get() ? "yes" : "no", noCorps().EditState());
    noCorps().RightClick();
    noCorps().RightClick();
    noCorps().EditCorpsInfoProperty.set("about");
    noCorps().RightClick();
    if (!steps_.confirm("the cost dialog, confirmed")) return false;
    std::printf("   page %d, corps \"%s\"\n", noCorps().EditState(),
                CorpsManager::myCorp ? CorpsManager::myCorp->corpsName.c_str() : "none");
    noCorps().RightClick();
    std::printf("   page %d\n", noCorps().EditState());
    if (!steps_.step("back", [this] { rig_.manager->GetView<NoCorps_View>(UiTag::NoCorps)->back(); })) return false;
    printCorpsValues();
    return rig_.manager->currentTag == UiTag::Corps || steps_.fail("the corps screen after founding");
  }

  CorpsJoinRoadRig rig_;
  demo_support::CorpsDemoSteps steps_{"corps_join_demo", rig_};
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: corps_join_demo [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "The corps screens' joining road: the list, a search, applies, the corps screen, an\n"
    "allocation, a mail, the quit and \"Nova\" founded.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"corps_join_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const auto wait = demo_support::WaitArgument(argc, argv, "corps_join_demo");
  if (!wait) return 2;
  bool done = false;
  {
    CorpsJoinDemo demo(*wait);
    done = demo.run();
  }
  std::printf(done ? "corps_join_demo: done\n" : "corps_join_demo: the road did not finish\n");
  return done ? 0 : 1;
}
