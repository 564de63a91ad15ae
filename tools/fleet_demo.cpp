// The fleet screens on the tests' rigs, with the panel and stage templates of the
// sample package. The player's owned ships and attack formations come from a built-in
// fake snapshot: its sections are written as the server sends them and read through
// the login snapshot's own section readers (the shipyard's and the formation
// manager's). The rigs' small tables, tracks, hangar and station stay set in code.
//   formation  opens the formation screen, chooses a ship type for track 0, fills it,
//              buys its missing ships, picks preset slot 1 and saves it.
//   defend     opens the defence editor on the station defending home, places four
//              type-1 ships and two refineries by taps, undoes one, and leaves.
// The screens' requests go through the game connection to a peer on 127.0.0.1, and
// each request the peer receives prints as "MAIN/SUB: hex" (the bytes after the
// ids); the layout save 3012/3 is also decoded.
//
//   fleet_demo [formation|defend]   (no argument: every scenario)
#include <cstdio>
#include <memory>
#include <string>

#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/screen/Formation_Model.h"
#include "net/ByteBuffer.h"
#include "net/GameTcpClient.h"
#include "player/GameRequests.h"
#include "player/SnapshotSections.h"
#include "tests/support/DefendScreenRig.h"
#include "tests/support/FormationScreenRig.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/UnitWire.h"

namespace {

using Corvane::Net::ByteBuffer;
using Corvane::Net::GameTcpClient;

using testing_support::FormationRecord;
using testing_support::OwnedStack;
using OwnedShips = std::vector<std::pair<std::int16_t, OwnedStack>>;

// The fake snapshot's owned-ship and attack-fleet sections, read by the readers the
// login snapshot uses; false (and a message) when a reader refuses them.
bool readSnapshot(const OwnedShips& ships, const std::vector<FormationRecord>& fleets) {
  ByteBuffer written;
  testing_support::writeShipList(written, ships);
  testing_support::writeFormationList(written, fleets);
  const std::size_t size = written.byteArry().size();
  ByteBuffer in{written.byteArry()};
  try {
    snapshotSections().ownedShips(in);
    snapshotSections().attackFleets(in);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fleet_demo: the snapshot was refused: %s\n", e.what());
    return false;
  }
  std::printf("-- snapshot read: %zu bytes, %zu ship rows, %zu formations\n", size, ships.size(), fleets.size());
  return true;
}

// The layout save's body, field by field.
void decodeLayoutSave(const std::vector<std::uint8_t>& body) {
  ByteBuffer b{std::vector<std::uint8_t>(body)};
  try {
    const std::int32_t state = b.readInt();
    const std::int32_t station = b.readInt();
    std::printf("   shape %d, station %d\n", state, station);
    const std::int8_t refineries = b.readByte();
    for (std::int8_t i = 0; i < refineries; ++i) {
      const std::int8_t type = b.readByte();
      const float x = b.readFloat(), y = b.readFloat(), z = b.readFloat();
      std::printf("   refinery type %d at (%g, %g, %g)\n", type, x, y, z);
    }
    const std::int16_t ships = b.readShort();
    for (std::int16_t i = 0; i < ships; ++i) {
      const std::int32_t uid = b.readInt();
      const std::int8_t type = b.readByte();
      const float x = b.readFloat(), y = b.readFloat(), z = b.readFloat();
      std::printf("   ship %d of type %d at (%g, %g, %g)\n", uid, type, x, y, z);
    }
    const std::int16_t guards = b.readShort();
    for (std::int16_t i = 0; i < guards; ++i) {
      const std::int32_t uid = b.readInt();
      const float x = b.readFloat(), y = b.readFloat(), z = b.readFloat();
      std::printf("   guard %d at (%g, %g, %g)\n", uid, x, y, z);
    }
    std::printf("   %d turrets\n", b.readInt());
  } catch (const std::exception& e) {
    std::printf("   (cut: %s)\n", e.what());
  }
}

// The game connection to a loopback peer that records what arrives.
class PeerLink {
 public:
  bool open() {
    Corvane::Net::NetHooks hooks;
    hooks.lookupName = [](const std::string&) -> std::vector<Corvane::Net::IpAddress> { return {}; };
    client_ = std::make_unique<GameTcpClient>(hooks);
    if (client_->PreConect(testing_support::LoopbackPeer::kHost, peer_.portText()) || client_->Connect() ||
        !peer_.accept()) {
      std::fprintf(stderr, "fleet_demo: cannot connect to the loopback peer\n");
      return false;
    }
    SetGameRequestSender([this](ByteBuffer& b, std::int16_t mainId, std::int32_t subId) {
      ++pending_;
      client_->Send(b, mainId, subId);
    });
    return true;
  }
  ~PeerLink() {
    SetGameRequestSender({});
    if (client_) client_->DisConnect();
  }

  // Prints what the peer received of the requests sent since the last call.
  void print() {
    for (int i = 0; i < 50 && (client_->queuedRequests() > 0 || client_->writeInFlight()); ++i) client_->Update();
    client_->Update();
    for (const auto& payload : peer_.receiveFrames(pending_)) {
      if (payload.size() < 3) continue;
      const int mainId = payload[0] | (payload[1] << 8);
      const int subId = payload[2];
      std::printf("%d/%d:", mainId, subId);
      for (std::size_t i = 3; i < payload.size(); ++i) std::printf(" %02x", payload[i]);
      std::printf("\n");
      if (mainId == DefendManager::COLONIZE_ALL_REQ && subId == DefendManager::SUB_SAVE_DEPLOYMENT) {
        decodeLayoutSave(std::vector<std::uint8_t>(payload.begin() + 3, payload.end()));
      }
    }
    pending_ = 0;
  }

 private:
  testing_support::LoopbackPeer peer_;
  std::unique_ptr<GameTcpClient> client_;
  std::size_t pending_ = 0;
};

int formation() {
  std::printf("== formation\n");
  using fleet_testing::FormationScreenRig;
  FormationScreenRig rig;
  // Four type-1 ships and none of type 2 in stock; tracks 52 and 53 hold three and
  // five type-1 ships.
  if (!readSnapshot({{FormationScreenRig::shipSid(1), {.count = 4}}, {FormationScreenRig::shipSid(2), {.count = 0}}},
                    {FormationRecord::filled(52, 1, 3), FormationRecord::filled(53, 1, 5)})) {
    return 1;
  }
  rig.stage();
  PeerLink link;
  if (!link.open()) return 1;
  Formation_Model& m = rig.open();
  std::printf("-- opened: track %d, %d ships of type %d, one-button fill %d\n", m.SelectIndex() + 1,
              m.ShipInCountProperty.get(), m.currentFormation ? m.currentFormation->useShipType : 0,
              m.ShowOneButtonFillProperty.get());
  link.print();

  m.ShowSelectShipBox();
  for (std::size_t i = 0; i < m.AllButton.size(); ++i) {
    if (m.AllButton.at(i)->ShipType == 2) m.AllButton.SelectItem(static_cast<int>(i));
  }
  std::printf("-- ship type 2 chosen for track 1\n");
  link.print();
  m.AddShipToFormation();
  std::printf("-- filled from stock\n");
  link.print();
  m.BuyShipNow();
  std::printf("-- missing ships bought\n");
  link.print();
  m.AttackFleetList.SelectItem(0);
  std::printf("-- preset slot 1 picked: \"%s\"\n", m.SquadNameProperty.get().c_str());
  link.print();
  m.SaveAttackFleet();
  std::printf("-- preset saved\n");
  link.print();
  return 0;
}

int defend() {
  using fleet_testing::DefendScreenRig;
  std::printf("== defend\n");
  DefendScreenRig rig;
  if (!readSnapshot({{DefendScreenRig::kShip1, {.count = 6}}}, {})) return 1;
  PeerLink link;
  if (!link.open()) return 1;
  DefendEdit_Model::services.goToPlanet = [&rig] { rig.manager->Enter(Corvane::UI::UiTag::MainScreen); };
  DefendEdit_View& view = rig.open();
  DefendEdit_Model& m = *view.model;
  std::printf("-- opened on station %d: %zu unit buttons, population %s\n", view.station ? view.station->uid : 0,
              m.shipButtons.size(), m.PopNumInfoProperty.get().c_str());
  link.print();

  if (!rig.selectShipButton(DefendScreenRig::kShip1)) return 1;
  for (float x : {10.0f, 14.0f, 18.0f, 22.0f}) rig.tap({x, 0, 10});
  std::printf("-- four type-1 ships placed: population %s\n", m.PopNumInfoProperty.get().c_str());
  for (std::int16_t sid : {DefendScreenRig::kCrystalRefinery, DefendScreenRig::kMetalRefinery}) {
    if (!rig.selectRefineButton(sid)) return 1;
    rig.tap({sid == DefendScreenRig::kCrystalRefinery ? -12.0f : -18.0f, 0, -12});
  }
  std::printf("-- two refineries placed: %zu ships, %zu refineries\n", rig.editor()->ShipUnits.size(),
              rig.editor()->BuildUnits.size());
  link.print();
  m.Revocation();
  std::printf("-- undone: %zu ships, %zu refineries\n", rig.editor()->ShipUnits.size(), rig.editor()->BuildUnits.size());
  link.print();
  m.BackOtherPage();
  rig.frame();
  std::printf("-- left the editor\n");
  link.print();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string scenario = argc > 1 ? argv[1] : "";
  if (scenario.empty()) return formation() | defend();
  if (scenario == "formation") return formation();
  if (scenario == "defend") return defend();
  std::fprintf(stderr, "usage: fleet_demo [formation|defend]\n");
  return 2;
}
