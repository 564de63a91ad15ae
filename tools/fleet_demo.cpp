// The fleet screens on the tests' rigs, with the panel and stage templates of the
// sample package. The player comes from a built-in fake login snapshot, written as the
// server sends it and read by the login's own snapshot reader: the buildings (the six
// transport tracks and the hangar), the owned ships, the attack formations and the
// colonize station with its state and refineries. The rigs' small tables stay set in
// code, and so does the station's capacity, which no station record carries.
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

#include "base/shipyard/ShipFactoryManager.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/formation/FormatManager.h"
#include "fleet/screen/Formation_Model.h"
#include "net/ByteBuffer.h"
#include "net/GameTcpClient.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "tests/support/DefendScreenRig.h"
#include "tests/support/FormationScreenRig.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/RefineryWriter.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/UnitWire.h"
#include "tools/ToolHelp.h"

namespace {

using Corvane::Net::ByteBuffer;
using Corvane::Net::GameTcpClient;

using testing_support::FormationRecord;
using testing_support::OwnedStack;
using testing_support::SnapshotValues;
using OwnedShips = std::vector<std::pair<std::int16_t, OwnedStack>>;

// The owned-ship section's bytes.
std::vector<std::uint8_t> shipSection(const OwnedShips& ships) {
  ByteBuffer written;
  testing_support::writeShipList(written, ships);
  return written.byteArry();
}

// Reads the fake snapshot as the login does and prints what the player then holds;
// false (and a message) when the reader refuses it.
bool readSnapshot(const SnapshotValues& values) {
  const std::vector<std::uint8_t> bytes = testing_support::writeSnapshot(values);
  ByteBuffer in{std::vector<std::uint8_t>(bytes)};
  try {
    Player::ReadSnapshot(in, SnapshotSource::Login);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fleet_demo: the snapshot was refused: %s\n", e.what());
    return false;
  }
  if (in.remaining() != 0) {
    std::fprintf(stderr, "fleet_demo: %d snapshot bytes left unread\n", in.remaining());
    return false;
  }
  Player& p = *Player::player;
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  FormatManager* formats = FormatManager::Find();
  std::printf("-- snapshot read: %zu bytes, %zu buildings, %zu ship rows, %zu formations, %zu stations\n", bytes.size(),
              p.Buildings() ? p.Buildings()->size() : 0, yard ? yard->Ships()->size() : 0,
              formats ? formats->Fleets().size() : 0, p.ColonizeStationList().size());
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
  FormationScreenRig rig(FormationScreenRig::PlayerState::FromSnapshot);
  // The six tracks and the hangar; four type-1 ships and none of type 2 in stock;
  // tracks 52 and 53 hold three and five type-1 ships.
  SnapshotValues snapshot;
  for (std::int16_t sid : FormationScreenRig::ownedBuildingSids()) snapshot.buildings.push_back({sid});
  snapshot.ownedShips =
      shipSection({{FormationScreenRig::shipSid(1), {.count = 4}}, {FormationScreenRig::shipSid(2), {.count = 0}}});
  snapshot.attackFleets = {FormationRecord::filled(52, 1, 3), FormationRecord::filled(53, 1, 5)};
  if (!readSnapshot(snapshot)) return 1;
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
  DefendScreenRig rig(DefendScreenRig::PlayerState::FromSnapshot);
  // Six type-1 ships in stock; station 42 defending home with both refineries unplaced.
  SnapshotValues snapshot;
  snapshot.roleName = "Vega";
  snapshot.coin = 100;
  snapshot.crystal = 50;
  snapshot.ownedShips = shipSection({{DefendScreenRig::kShip1, {.count = 6}}});
  snapshot.stations = {{DefendScreenRig::kStationRow, DefendScreenRig::kStation, Player::CS_DEFEND_HOME}};
  testing_support::Bytes refineries;
  refineries.i8(2);
  for (auto [sid, type] : {std::pair<std::int16_t, std::int8_t>{DefendScreenRig::kCrystalRefinery, 31},
                           {DefendScreenRig::kMetalRefinery, 32}}) {
    testing_support::writeRefine(refineries, DefendScreenRig::kStation, {.sid = sid, .type = type, .x = 0, .y = 0, .z = 0});
  }
  snapshot.stationUnits[DefendScreenRig::kStation].refineries = refineries.data();
  if (!readSnapshot(snapshot)) return 1;
  if (!rig.useStation()) {
    std::fprintf(stderr, "fleet_demo: the snapshot gave no station %d\n", DefendScreenRig::kStation);
    return 1;
  }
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

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: fleet_demo [formation|defend]\n"
    "Reads a built-in login snapshot (\"-- snapshot read:\"), then formation: the formation screen\n"
    "filled, bought and saved; defend: the defence editor's placements saved. Each request is\n"
    "printed as \"MAIN/SUB: hex\", the layout save 3012/3 decoded. No argument runs both.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const std::string scenario = argc > 1 ? argv[1] : "";
  if (scenario.empty()) return formation() | defend();
  if (scenario == "formation") return formation();
  if (scenario == "defend") return defend();
  std::fprintf(stderr, "usage: fleet_demo [formation|defend]\n");
  return 2;
}
