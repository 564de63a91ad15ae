// The fleet screens on the tests' rigs, with the panel and stage templates of the
// sample package and the player's station, ships and formations written in code:
//   formation  opens the formation screen, chooses a ship type for track 0, fills it,
//              buys its missing ships, picks preset slot 1 and saves it.
// Each request the screen causes prints as "MAIN/SUB: hex" (the bytes after the ids).
//
//   fleet_demo [formation]   (no argument: every scenario)
#include <cstdio>
#include <string>

#include "fleet/screen/Formation_Model.h"
#include "tests/support/FormationScreenRig.h"

namespace {

void printRequests(const testing_support::RequestRecorder& recorder, std::size_t& printed) {
  for (; printed < recorder.sent.size(); ++printed) {
    const auto& s = recorder.sent[printed];
    std::printf("%d/%d:", s.mainId, s.subId);
    for (std::uint8_t b : s.body) std::printf(" %02x", b);
    std::printf("\n");
  }
}

int formation() {
  std::printf("== formation\n");
  fleet_testing::FormationScreenRig rig;
  rig.own(1, 4);
  rig.own(2, 0);
  rig.place(0, 1, 3);
  rig.place(1, 1, 5);
  rig.stage();
  std::size_t printed = 0;
  Formation_Model& m = rig.open();
  std::printf("-- opened: track %d, %d ships of type %d, one-button fill %d\n", m.SelectIndex() + 1,
              m.ShipInCountProperty.get(), m.currentFormation ? m.currentFormation->useShipType : 0,
              m.ShowOneButtonFillProperty.get());
  printRequests(rig.requests, printed);

  m.ShowSelectShipBox();
  for (std::size_t i = 0; i < m.AllButton.size(); ++i) {
    if (m.AllButton.at(i)->ShipType == 2) m.AllButton.SelectItem(static_cast<int>(i));
  }
  std::printf("-- ship type 2 chosen for track 1\n");
  printRequests(rig.requests, printed);
  m.AddShipToFormation();
  std::printf("-- filled from stock\n");
  printRequests(rig.requests, printed);
  m.BuyShipNow();
  std::printf("-- missing ships bought\n");
  printRequests(rig.requests, printed);
  m.AttackFleetList.SelectItem(0);
  std::printf("-- preset slot 1 picked: \"%s\"\n", m.SquadNameProperty.get().c_str());
  printRequests(rig.requests, printed);
  m.SaveAttackFleet();
  std::printf("-- preset saved\n");
  printRequests(rig.requests, printed);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string scenario = argc > 1 ? argv[1] : "";
  if (scenario.empty() || scenario == "formation") return formation();
  std::fprintf(stderr, "usage: fleet_demo [formation]\n");
  return 2;
}
