// Starts a scripted certify server and game server on 127.0.0.1 for the
// client's main job and prints the certify address ("127.0.0.1:PORT") as the
// first line of its output. It serves until it is stopped (SIGINT, SIGTERM)
// or the time limit passes.
//
//   fake_servers [--seconds S] [--certify-port P] [--game-port P]
//                [--version TEXT] [--hostile none|garbage|oversized|truncated|close]
//                [--push-every S] [--battle S] [--battle-until-left] [--push-replay S]
//                [--push-replay-file FILE S]... [--map-war] [--colonize] [--boss] [--store] [--tour] [--veteran]
//
// --hostile makes the game server mangle its replies that way. --push-every
// makes the game server push a round of hub messages (settings, a notice, an
// experience refresh) every S seconds once the client has entered the game,
// as a long soak run needs. --battle makes the game server play one scripted battle (a
// station attack, its readying, start, end report, record upload and replay) and end it
// S seconds after the start unless the client has left it before; --battle-until-left plays
// it too, ended only when the client leaves it or its own battle time runs out (3006/5), so
// that the battle runs on the client's clock alone, as the tour's walks need; on the tour
// the battle is then fought with the player's own fleet. --push-replay makes the
// game server push one recorded battle (reply 1601: the raiders' fleet against the
// vanguard's, seed 7, a record that ends at frame 300) S seconds after the client has
// entered the game, as a replay shared with the player arrives. --push-replay-file pushes
// the 1601 body read from FILE (as battle_demo --save writes it: the body after the reply
// id) S seconds after the client has entered; repeated, each file is pushed at its own time.
// --map-war makes the game server answer the scripted map war (its state, the entry, the
// window requests with area pushes, the results) as the map demo plays it, and the
// scripted camp war (information, sign-up and cancel, last result, colonize ships,
// commander hand-over).
// --colonize makes the player log in holding the colonize universe (the defending
// station with two refineries, a spare station, hulks) and the game server answer the
// colonize screens' requests (upgrades, hulks, production, the defender's change,
// destroy, rename, collection, skins, drills) with short timers, as the colonize
// screens' demo plays them; the client needs that universe's tables.
// --boss makes the game server answer the corps boss raid (the boss list, the choice,
// the boss map, the boss's monster list, the start of a fight with the boss destroyed and
// the end page, the contribution ranking).
// --store makes the game server answer the store road (the store state and its latest
// state, a metal purchase, the WeChat and platform-store orders and the platform-store
// and iOS receipts with their grants), as the store demo plays it.
// --tour makes the game server answer the whole-client tour (tour_client): the scripted
// battle ending 6 s after its start (unless --battle or --battle-until-left says otherwise), the map war, the
// corps list and its joining, the chat, a 3v3 room with two members beside the player (its
// invitation lists, their kick and the room's exit answered, and whether the player is in
// it), the store and the chapter mission and achievement claims;
// the corps boss raid of the player's corps (one boss, engaged, its map, monster list and
// contribution ranking); the player logs in holding the mailbox road's mails (two unread personal ones, the first with
// an attachment, and an unread system one; no battle reports) and the game server answers their
// claim, read all, receive all and delete all; the friends' lists arrive with two invitations,
// which agreeing and rejecting leave in place, and the profile of a person of those lists is
// answered; the battle pass's state holds no pass (a veteran's the plain pass), and a
// first-charge offer, paid with its first day claimed, follows the login; so do three red blueprints with the coins of red
// resets, and the game server answers the red-blueprint settings, reset and research; an
// arena season runs, the player ranked in it with the home station and offered four people
// of the friends' lists to challenge; the settings panel's notice request is answered by a
// notice, the feedback by the rating page and the compensation claim by the award display;
// a battle against a boss-map target is readied as the outpost station's attack, and the
// colonize ship's drill and the fleets' drill as the scripted battle's sides, the colony
// attacks as stations' attacks; the home
// station holds a crystal and a metal refinery, whose collects are answered, and a guard
// satellite, its metal refinery upgrading, and a wreck beside it; a ship is under way in
// the small yard, and the player holds two transport tracks with their formations, the
// first upgrading; the main screen's first entry brings the server's information again,
// the chat a world line sharing a fleet, the match store its goods and exchange, the solo
// state no game under way, and the corps tab's lucky box bought with merit its chest; the
// player holds a boost, and the colonize ships' skins (4010/1-5) are answered.
// --veteran (with --tour, which it implies) makes the tour's player a veteran instead of
// a new one (TourVeteran.h): past the guide at level 15, named, the home station idle and
// the colonize factory producing nothing, a new battle report waiting, in the new players'
// zone, on a guest account; the corps' master hands it the lead as it joins; its map war
// is a corps war, where the others' is the 3v3 drill war.
#include <algorithm>
#include <csignal>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/FakeCertifyServer.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/ActivityScript.h"
#include "tests/support/BattlePassScript.h"
#include "tests/support/BlueprintScript.h"
#include "tests/support/BossRaidScript.h"
#include "tests/support/ColonizeScript.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/CampWarScript.h"
#include "tests/support/MailScript.h"
#include "tests/support/MapWarScript.h"
#include "tests/support/Match3v3Script.h"
#include "tests/support/MissionScript.h"
#include "tests/support/RankScript.h"
#include "tests/support/RoleScript.h"
#include "tests/support/ScriptedBattle.h"
#include "tests/support/SoloScript.h"
#include "tests/support/TourRefineries.h"
#include "tests/support/TourStorage.h"
#include "tests/support/TourTracks.h"
#include "tests/support/TourVeteran.h"
#include "tests/support/TourWorkshop.h"
#include "tests/support/ChatScript.h"
#include "tests/support/CorpsScript.h"
#include "tests/support/FriendScript.h"
#include "tests/support/StoreScript.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/StorefrontScript.h"
#include "tests/support/TourPopupScript.h"

namespace {

// Longest run the time limit accepts: a day.
constexpr double kMaxSeconds = 86400.0;
constexpr auto kPoll = std::chrono::milliseconds(50);
// Largest replay body read from a file, as the battle demo takes.
constexpr std::uintmax_t kMaxReplayBytes = 16u << 20;
// The tour's battle ends this long after its start unless --battle sets it.
constexpr double kTourBattleSeconds = 6.0;
// The tour player's command centre and home station: the sample package's rows of level 1.
constexpr std::int16_t kTourCommandCentre = 101;
constexpr std::int16_t kTourHomeStation = 1101;
constexpr std::int32_t kTourHomeStationUid = 1;
// A second station, an escort, free: the colonize factory lists it after the home one.
constexpr std::int16_t kTourEscortStation = 1201;
// The veteran's escort has grown to level 11 (the package's row 1211), past level 10, where
// a station's special equipment slot opens.
constexpr std::int16_t kVeteranEscortStation = 1211;
constexpr std::int32_t kTourEscortStationUid = 3;
// The guard satellite placed at the home station: the sample package's guard row.
constexpr std::int16_t kTourGuard = 7401;
constexpr std::int32_t kTourGuardUid = 701;
// A wreck left beside the home station, to be collected.
constexpr std::int32_t kTourHulkUid = 901;
// A buff of the war map running for ten hours (the war status bar lists it).
constexpr std::int16_t kTourMapBuff = 31;
constexpr std::int32_t kTourMapBuffSeconds = 36000;
// A boost the player holds, the sample package's boost row: the storage's boosts tab lists it.
constexpr std::int16_t kTourBoost = 909;
// The coin skin's price, above what the tour's player holds: its buy offers more coin.
constexpr std::int32_t kTourSkinPrice = 5000;
// The tour player's station buildings beside the centre, the sample package's rows of
// level 1, each kind unlocking the next: the crystal storage, the metal storage, the two
// shipyards, the technology centre, the turret factory and the weapon factory. A tap on a
// building's object in the station scene opens its screen.
constexpr std::int16_t kTourStationBuildings[] = {601, 701, 201, 301, 2101, 7201, 9001};
// The crystal storage among them upgrading to its second level from before the login on,
// two hours left of two and a half, far past any walk.
constexpr std::int16_t kTourUpgradingBuilding = 601;
constexpr testing_support::SnapshotTimer kTourBuildingUpgrade{.remain = 7200, .total = 9000};

volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int) { stopRequested = 1; }

// A replay body pushed some seconds after the client entered.
struct ReplayFile {
  std::string path;
  double after = 0;
  std::vector<std::uint8_t> body;
};

struct Options {
  double seconds = 0;  // 0: until stopped
  std::uint16_t certifyPort = 0;
  std::uint16_t gamePort = 0;
  std::string version = "1.0.0";
  testing_support::Hostile hostile = testing_support::Hostile::None;
  double pushEvery = 0;  // 0: no pushes
  double battleEnd = 0;  // 0: no scripted battle
  bool battleUntilLeft = false;  // a scripted battle ended by the client alone
  bool mapWar = false;
  bool colonize = false;
  bool bossRaid = false;
  bool store = false;
  bool tour = false;
  bool veteran = false;  // implies tour
  double pushReplay = 0;  // 0: no pushed replay
  std::vector<ReplayFile> replayFiles;
};

void usage(std::FILE* to) {
  std::fprintf(to,
               "usage: fake_servers [--seconds S] [--certify-port P] [--game-port P] [--version TEXT]\n"
               "                    [--hostile none|garbage|oversized|truncated|close] [--push-every S]\n"
               "                    [--battle S] [--battle-until-left] [--push-replay S]\n"
               "                    [--push-replay-file FILE S]... [--map-war]\n"
               "                    [--colonize] [--boss] [--store] [--tour] [--veteran]\n");
}

// What --help prints after the usage: a short form of the servers' section in
// docs/main-job.md.
constexpr const char* kHelpDetail =
    "Scripted certify and game servers on 127.0.0.1 for the main job; prints the certify\n"
    "address (127.0.0.1:PORT) on its first line and serves until stopped or S seconds passed.\n"
    "  --certify-port P, --game-port P   ports (default any free one)\n"
    "  --version TEXT     the version the servers report (default 1.0.0)\n"
    "  --hostile KIND     the game server mangles its replies that way\n"
    "  --push-every S     a round of hub messages every S seconds once the client entered\n"
    "  --battle S         one scripted battle, ended S seconds after its start\n"
    "  --battle-until-left   one scripted battle, ended only when the client leaves it\n"
    "  --push-replay S    one recorded battle (1601) pushed S seconds after the client entered\n"
    "  --push-replay-file FILE S   the 1601 body of FILE pushed S seconds after (repeatable)\n"
    "  --map-war, --colonize, --boss, --store, --tour   the scripts of those roads\n"
    "  --veteran          the tour's player past the new-player guide (implies --tour)\n"
    "See docs/main-job.md.\n";

bool parsePort(const char* text, std::uint16_t& port) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < 0 || value > 65535) return false;
  port = static_cast<std::uint16_t>(value);
  return true;
}

bool parseSeconds(const char* text, double& seconds) {
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text, &end);
  if (errno != 0 || end == text || *end != '\0' || !std::isfinite(value) || value <= 0 || value > kMaxSeconds) {
    return false;
  }
  seconds = value;
  return true;
}

// The whole file, at most kMaxReplayBytes; false with a message when it cannot be read.
bool readReplayFile(ReplayFile& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file.path, ec);
  if (ec) {
    std::fprintf(stderr, "fake_servers: %s: %s\n", file.path.c_str(), ec.message().c_str());
    return false;
  }
  if (size > kMaxReplayBytes) {
    std::fprintf(stderr, "fake_servers: %s: %ju bytes, more than a replay body may have (%ju)\n", file.path.c_str(),
                 size, kMaxReplayBytes);
    return false;
  }
  std::ifstream in(file.path, std::ios::binary);
  file.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "fake_servers: %s: could not be read\n", file.path.c_str());
    return false;
  }
  return true;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help") {
      usage(stdout);
      std::fputs(kHelpDetail, stdout);
      std::exit(0);
    }
    if (option == "--map-war") {
      o.mapWar = true;
      continue;
    }
    if (option == "--colonize") {
      o.colonize = true;
      continue;
    }
    if (option == "--boss") {
      o.bossRaid = true;
      continue;
    }
    if (option == "--store") {
      o.store = true;
      continue;
    }
    if (option == "--battle-until-left") {
      o.battleUntilLeft = true;
      continue;
    }
    if (option == "--tour" || option == "--veteran") {
      o.tour = true;
      o.veteran = o.veteran || option == "--veteran";
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    bool ok = false;
    if (option == "--push-replay-file") {
      if (i + 1 >= argc) return false;
      ReplayFile file;
      file.path = value;
      value = argv[++i];
      if (!parseSeconds(value, file.after)) {
        std::fprintf(stderr, "fake_servers: bad option %s \"%s\"\n", option.c_str(), value);
        return false;
      }
      if (!readReplayFile(file)) return false;
      o.replayFiles.push_back(std::move(file));
      continue;
    }
    if (option == "--seconds") {
      ok = parseSeconds(value, o.seconds);
    } else if (option == "--certify-port") {
      ok = parsePort(value, o.certifyPort);
    } else if (option == "--game-port") {
      ok = parsePort(value, o.gamePort);
    } else if (option == "--version") {
      o.version = value;
      ok = true;
    } else if (option == "--hostile") {
      ok = testing_support::parseHostile(value, o.hostile);
    } else if (option == "--push-every") {
      ok = parseSeconds(value, o.pushEvery);
    } else if (option == "--battle") {
      ok = parseSeconds(value, o.battleEnd);
    } else if (option == "--push-replay") {
      ok = parseSeconds(value, o.pushReplay);
    }
    if (!ok) {
      std::fprintf(stderr, "fake_servers: bad option %s \"%s\"\n", option.c_str(), value);
      return false;
    }
  }
  return true;
}

// The tour's server information, after the login: gift codes and the QR code offered, a
// forum and an official chat group named, colony attacks open (the client offers them only
// from level 15, which the tour's new player does not reach), a war's preparation of 5 s;
// the rest as the client starts.
testing_support::Frame tourServerInfo() {
  return testing_support::FakeGameServer::protoReply(
      1323, "Proto.serverInfo",
      "forumUrl: \"https://forum.invalid/\" gift_code_exchange_function_open: true show_qr_code: true "
      "platFormQQGroup: \"123456,tourkey\" isOpenColonAttack: true slg_atk_prepare_time: 5");
}

// One round of pushes; `round` numbers the notice and moves the experience on.
std::vector<testing_support::Frame> pushRound(std::int32_t round) {
  using testing_support::FakeGameServer;
  testing_support::Bytes notice;
  notice.text("Soak notice " + std::to_string(round));
  testing_support::Bytes exp;
  exp.i16(1).i16(2).i32(round);
  return {FakeGameServer::protoReply(1323, "Proto.serverInfo",
                                     "globle_chat_coin: " + std::to_string(round % 10) + " forumUrl: \"https://forum\""),
          FakeGameServer::reply(1152, notice.data()), FakeGameServer::reply(1049, exp.data())};
}

// The scripted battle: the attacker's fleet against the outpost station, seed 7; ended by
// the server endAfter seconds after its start, or, with none, only when the client leaves it.
std::unique_ptr<testing_support::ScriptedBattle> scriptBattle(testing_support::FakeGameServer& game,
                                                              testing_support::ScenarioSide attacker,
                                                              std::optional<double> endAfter) {
  using testing_support::NamedSide;
  testing_support::ScriptedBattle::Options options;
  if (endAfter) options.endAfter = std::chrono::milliseconds(static_cast<std::int64_t>(*endAfter * 1000.0));
  return std::make_unique<testing_support::ScriptedBattle>(
      game, testing_support::BattleScenario(7, std::move(attacker), NamedSide("outpost")), options);
}

// The ready battle of the tour's fight against the corps boss with the player's colonize
// ship (1543, a station's attack on a fleet): the outpost station against the raiders'
// fleet, seed 7.
testing_support::Frame tourBossBattle() {
  using testing_support::NamedSide;
  const testing_support::BattleScenario scenario(7, NamedSide("outpost"), NamedSide("raiders"));
  return testing_support::FakeGameServer::reply(1543, scenario.body1543());
}

// A colonize station's attack on another (1541): the outpost station against the bastion, seed 7.
testing_support::Frame tourColonyBattle() {
  using testing_support::NamedSide;
  const testing_support::BattleScenario scenario(7, NamedSide("outpost"), NamedSide("bastion"));
  return testing_support::FakeGameServer::reply(1541, scenario.body1541());
}

// The pushed replay: the raiders' fleet against the vanguard's, seed 7, both spawned side
// by side, fighting by themselves until the record's end marker.
testing_support::Frame replayPush() {
  using testing_support::NamedSide;
  using testing_support::RecordEntry;
  constexpr std::int32_t kEndFrame = 300;
  const testing_support::BattleScenario scenario(7, NamedSide("raiders"), NamedSide("vanguard"));
  const std::vector<std::uint8_t> record = testing_support::RecordBytes({RecordEntry::End(kEndFrame)});
  return testing_support::FakeGameServer::reply(1601, scenario.body1601(record));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    usage(stderr);
    return 2;
  }
  if (options.tour) {
    if (options.battleEnd <= 0 && !options.battleUntilLeft) options.battleEnd = kTourBattleSeconds;
    options.mapWar = true;
    options.store = true;
    options.bossRaid = true;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  // Before the server: its handlers call the script until the server has stopped.
  // The veteran's map war is a corps war (the map's corps and build buttons show only in
  // one), the others' the 3v3 drill war: one war a run.
  using testing_support::MapWarScript;
  MapWarScript mapWar(options.veteran ? MapWarScript::kCorpsWar : MapWarScript::kDrillWar);
  const testing_support::CampWarScript campWar;
  testing_support::ColonizeScript colonize;
  testing_support::BlueprintScript blueprints;
  using BossRaid = testing_support::BossRaidScript;
  const BossRaid bossRaid(options.tour ? BossRaid::Raid::Tour : BossRaid::Raid::Engaged);
  std::unique_ptr<testing_support::FakeGameServer> game;
  std::unique_ptr<testing_support::FakeCertifyServer> certify;
  std::unique_ptr<testing_support::ScriptedBattle> battle;
  try {
    testing_support::SnapshotValues snapshot =
        options.colonize ? testing_support::ColonizeUniverseIds::Snapshot() : testing_support::SnapshotValues{};
    if (options.tour) {
      using testing_support::MissionScript;
      // The first guide mission under way, then chapter 1's missions.
      MissionScript::addRecords(snapshot, {MissionScript::kGuideMission, MissionScript::kChapterMission, 13});
      snapshot.missionValues[MissionScript::kGuideMission] = 0;
      // Beside the personal achievement, a war achievement (the achievements' war tab lists it).
      snapshot.achievements.push_back(MissionScript::kWarAchievement);
      // What the tour's player holds: the command centre and the station buildings at level 1
      // (the crystal storage upgrading), one station defending home and an escort station, free.
      snapshot.buildings = {{.sid = kTourCommandCentre}};
      for (const std::int16_t sid : kTourStationBuildings) {
        const bool upgrading = sid == kTourUpgradingBuilding;
        snapshot.buildings.push_back({.sid = sid, .upgrading = upgrading, .upgrade = kTourBuildingUpgrade});
      }
      // The first two transport tracks, the first upgrading, with their attack formations.
      testing_support::AddTourTracks(snapshot);
      snapshot.stations = {{.sid = kTourHomeStation, .uid = kTourHomeStationUid, .state = 1, .name = ""},
                           {.sid = options.veteran ? kVeteranEscortStation : kTourEscortStation,
                            .uid = kTourEscortStationUid,
                            .name = ""}};
      // The home station's crystal and metal refineries, with their dredgers, and a guard satellite.
      testing_support::TourRefineries::add(snapshot, kTourHomeStationUid);
      // Mineral for the storage screen to convert.
      testing_support::TourStorage::add(snapshot);
      snapshot.stationUnits[kTourHomeStationUid].guards = {{.sid = kTourGuard, .uid = kTourGuardUid, .z = -3.0f}};
      snapshot.debris = {kTourHulkUid};
      snapshot.buffs = {kTourMapBuff};
      snapshot.buffTimer = {.remain = kTourMapBuffSeconds, .total = kTourMapBuffSeconds};
      // A few mails, without the mailbox road's battle reports (their buttons start replays).
      testing_support::MailScript::addMails(snapshot);
      // An item to wear and strengthen, one short of its next level, and a colonize factory
      // with a production running.
      testing_support::TourWorkshop::add(snapshot);
      // The home station upgrading to its second level, begun before the login on the
      // colonize timers' time; with the workshop's two jobs it holds the player's three workers.
      // Finishing it at once (3009/20) goes unanswered: the answer carries the player's coin,
      // which this server knows only as it was at the login, and that would leave the turret
      // factory's finish-now short of coin later in the walk.
      snapshot.colonizeUpgrades = {kTourHomeStationUid};
      snapshot.workers = 3;
      snapshot.gears = {{kTourBoost, 1}};
    }
    // The tour's player is new: the client creates the role first, with the intro movie.
    // A veteran logs in as a returning player.
    if (options.veteran) {
      testing_support::TourVeteran::make(snapshot);
    } else if (options.tour) {
      testing_support::RoleScript::newPlayer(snapshot);
    }
    game = std::make_unique<testing_support::FakeGameServer>(snapshot, options.gamePort);
    // The chat's replay link (3020/3) is the scripted battle's replay on the tour: the
    // battle's answers are installed after the chat's.
    if (options.tour) {
      // The player joins the corps as its assistant.
      testing_support::CorpsScript::installJoinRoad(*game, snapshot.userId);
      // The veteran is handed the lead as it joins: the corps' master. The new player's corps
      // has lost its master, a post its members may buy.
      if (options.veteran) {
        testing_support::CorpsScript::installHandedLead(*game, snapshot.userId);
      } else {
        testing_support::CorpsScript::installMasterless(*game, snapshot.userId);
      }
      testing_support::TourWorkshop::install(*game, snapshot);
      testing_support::TourRefineries::install(*game, snapshot, kTourHomeStationUid);
      testing_support::TourStorage::install(*game, snapshot);
      testing_support::ChatScript::install(*game);
      testing_support::ChatScript::installFleetShare(*game);
      // After the chat's: the room the tour's 3v3 screen makes seats two members.
      testing_support::Match3v3Script::installSeatedRoom(*game, snapshot.userId);
      testing_support::MissionScript::installTour(*game);
      testing_support::MailScript::installMails(*game);
      // Friends with invitations waiting; the battle pass's state with no pass held, and the
      // login gift's day, due now (its button shows on the main screen); its claim leaves the
      // role's holdings as they were, so later screens see what they saw before it.
      testing_support::FriendScript::installTour(*game, snapshot.userId, snapshot.roleName);
      testing_support::BattlePassScript::installPass(*game);
      // The pass's levels carry their rewards, the first two levels' free ones due to claim; a
      // veteran holds the pass, whose paid rewards of those levels are due too.
      testing_support::ActivityScript::installPassLevels(*game, options.veteran);
      testing_support::BattlePassScript::installLoginGift(
          *game, true,
          {.crystal = snapshot.crystal, .metal = snapshot.metal, .coin = snapshot.coin,
           .military = snapshot.militaryIntegral, .dark = snapshot.darkMatter});
      // The festival activities and the new-player activity the main screen asks for as it
      // is ready (their buttons then show); a milestone's claim shows its award pop-up. No
      // advert page: its pictures come from the web, which the tour does not reach, and a
      // failed fetch would warn on whichever panel is up when it ends.
      testing_support::ActivityScript::installActivities(*game, true, false);
      testing_support::RankScript::installTour(*game, kTourHomeStationUid);
      testing_support::TourPopupScript::install(*game);
      // The first-charge offer, paid with day 2001 claimed, comes right after the login's
      // snapshot: the main screen keeps its button only when the offer is on as it opens.
      // The red blueprints and their reset coins follow as gains, then the permission to
      // change the bound account and the month card's reward (the card owned); the server's
      // information last; a veteran's zone before it.
      std::vector<testing_support::Frame> login = {
          testing_support::FakeGameServer::loginReply(snapshot),
          testing_support::framedPayload(testing_support::StorefrontScript::firstChargeState({2001}, 2)),
          testing_support::BlueprintScript::heldPush(),
          testing_support::framedPayload(testing_support::TourPopupScript::bindChangeAllowed()),
          testing_support::framedPayload(testing_support::BattlePassScript::monthCardReward()),
          testing_support::framedPayload(testing_support::ActivityScript::festivalReply(false)),
          testing_support::framedPayload(testing_support::ActivityScript::noviceStart())};
      if (options.veteran) {
        for (testing_support::Frame& frame : testing_support::TourVeteran::afterLogin()) login.push_back(std::move(frame));
        // The veteran plays on a guest account, which the settings offer to bind.
        login.push_back(testing_support::framedPayload(testing_support::TourPopupScript::guestLogin()));
      }
      login.push_back(tourServerInfo());
      game->onFrames(testing_support::FakeGameServer::kPlayerLoginReq, testing_support::ServerRequest::kNoSub,
                     std::move(login));
      // The information again as the main screen is first entered (3016/6), while it listens
      // for the forum address it keeps for the settings panel.
      game->on(3016, 6, [told = std::make_shared<bool>(false)](const testing_support::ServerRequest&) {
        if (std::exchange(*told, true)) return std::vector<testing_support::Frame>{};
        return std::vector<testing_support::Frame>{tourServerInfo()};
      });
      // The solo state 5500/13: no solo game under way, so the war hub's solo entry opens
      // the solo matching screen.
      game->onFrames(5500, 13, {testing_support::framedPayload(testing_support::SoloScript::state(0))});
      blueprints.install(*game);
      // The colonize ships' skins, the package's rows, which the stations may wear.
      colonize.installSkins(*game, {kTourHomeStationUid, kTourEscortStationUid}, snapshot.coin, kTourSkinPrice);
      testing_support::StorefrontScript::installFirstChargeClaim(*game);
    }
    if (options.tour) testing_support::RoleScript::install(*game);
    // The raiders' fleet; the walks' battle on the tour is fought with the player's own,
    // which its start reply carries back (the tour road's own battle gives the player every
    // ship type, and fights the raiders').
    testing_support::ScenarioSide attacker = options.tour && options.battleUntilLeft
                                                 ? testing_support::TourFleet()
                                                 : testing_support::NamedSide("raiders");
    if (options.battleUntilLeft) {
      battle = scriptBattle(*game, std::move(attacker), std::nullopt);
    } else if (options.battleEnd > 0) {
      battle = scriptBattle(*game, std::move(attacker), options.battleEnd);
    }
    // The tour's battle against a boss-map target readies the scripted battle's fleets.
    if (options.tour) game->onFrames(3006, 42, {tourBossBattle()});
    // The colonize ship's drill (3006/18 with the player's own id) readies the scripted
    // battle's defence against the player, with the metal the battle's readying (1007) gives.
    if (options.tour && battle) {
      game->onFrames(3006, 18, {testing_support::FakeGameServer::reply(1148, battle->scenario().body1148())});
      // The fleets' drill (3006/33) readies the scripted battle's sides as fleets.
      game->onFrames(3006, 33, {testing_support::FakeGameServer::reply(1360, battle->scenario().body1360())});
      // The colony attacks of a player past level 15: on a fleet (3006/40) readied as the boss
      // road's station attack, on a station (3006/38) as the outpost's attack on the bastion.
      game->onFrames(3006, 40, {tourBossBattle()});
      game->onFrames(3006, 38, {tourColonyBattle()});
    }
    if (options.mapWar) {
      // The war's own player is the one who logs in; a corps war's own side is its corps.
      mapWar.playFor(snapshot.userId);
      if (options.veteran) mapWar.fightFor(testing_support::CorpsScript::kCorpsId);
      // On the tour the player also has a colonize ship on the map, and is a member yet to
      // sign up, whose ready screen offers the sign-up. The war's reports are recent, so
      // that its battle is still within the week a replay is offered: dated before the
      // start of the current six days, which two tours run one after the other share, so
      // that both show the same report times.
      if (options.tour) {
        mapWar.giveColonizeShip();
        mapWar.awaitSignUp();
        constexpr std::int64_t kReportPeriod = 6 * 24 * 3600;
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        mapWar.dateReportsBefore(now - now % kReportPeriod);
      }
      mapWar.install(*game);
      campWar.install(*game);
    }
    if (options.colonize) colonize.install(*game);
    if (options.bossRaid) bossRaid.install(*game);
    // The tour's store also offers a lucky box on the corps tab.
    if (options.store) testing_support::StoreScript::install(*game, snapshot.workers, options.tour);
    if (options.tour) testing_support::StorefrontScript::installTourChest(*game, snapshot.coin);
    testing_support::CertifyScript script;
    script.latestVersion = options.version;
    script.gameServers = {game->address()};
    certify = std::make_unique<testing_support::FakeCertifyServer>(script, options.certifyPort);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fake_servers: %s\n", e.what());
    return 1;
  }
  game->setHostile(options.hostile);
  std::printf("%s\n", certify->address().c_str());
  std::printf("fake_servers: game server %s\n", game->address().c_str());
  std::fflush(stdout);

  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  double nextPush = 0;
  std::int32_t rounds = 0;
  bool entered = false;  // latched: the server's record of requests drops its oldest
  double enteredAt = -1;  // -1 until the client has entered
  bool replayPushed = false;
  std::size_t filesPushed = 0;
  // Pushed in the order of their times (the options' order among equal times).
  std::stable_sort(options.replayFiles.begin(), options.replayFiles.end(),
                   [](const ReplayFile& a, const ReplayFile& b) { return a.after < b.after; });
  while (!stopRequested) {
    if (options.seconds > 0 && elapsed() >= options.seconds) break;
    entered = entered || game->count(testing_support::FakeGameServer::kSystemSetting,
                                     testing_support::FakeGameServer::kClientEntered) > 0;
    if (options.pushEvery > 0 && entered && elapsed() >= nextPush) {
      game->push(pushRound(++rounds));
      nextPush = elapsed() + options.pushEvery;
    }
    if (entered && enteredAt < 0) enteredAt = elapsed();
    if (options.pushReplay > 0 && !replayPushed && enteredAt >= 0 && elapsed() >= enteredAt + options.pushReplay) {
      game->push({replayPush()});
      replayPushed = true;
      std::printf("fake_servers: replay pushed\n");
      std::fflush(stdout);
    }
    while (filesPushed < options.replayFiles.size() && enteredAt >= 0 &&
           elapsed() >= enteredAt + options.replayFiles[filesPushed].after) {
      const ReplayFile& file = options.replayFiles[filesPushed++];
      game->push({testing_support::FakeGameServer::reply(1601, file.body)});
      std::printf("fake_servers: replay pushed from %s\n", file.path.c_str());
      std::fflush(stdout);
    }
    std::this_thread::sleep_for(kPoll);
  }
  if (rounds > 0) std::printf("fake_servers: %d push rounds sent\n", static_cast<int>(rounds));
  if (battle) {
    std::printf("fake_servers: battle started %zu, ended %zu, records uploaded %zu\n", battle->starts(),
                battle->ends(), battle->uploads());
    battle.reset();
  }
  std::printf("fake_servers: %zu certify and %zu game requests served\n", certify->requests().size(),
              game->requests().size());
  return 0;
}
