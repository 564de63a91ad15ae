/*
 * Turns two server messages into client changes: one adds deltas and new items to the held player,
 * the other shows a list of icons. RefreshAllAddRes parses and checks the whole message before
 * ApplyGains touches the player, so a rejected body changes nothing. ApplyGains merges base values
 * and stackable items into the player's own data, and hands turrets, satellites, ships and
 * blueprints as row copies to the features that keep them. Both handlers run inside guarded, which
 * turns a ByteBufferError into a log line.
 */
#include "player/CommonGains.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/tables/SampleFactoryComponent.h"
#include "net/ProtoBody.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerFeatures.h"
#include "player/PlayerServices.h"
#include "player/PlayerView.h"
#include "proto/FiniteFloats.h"
#include "proto/sendResource.pb.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::ByteBufferError;
using Corvane::UI::UiTag;

namespace {

constexpr std::int16_t kRefreshAllAddRes = 1313;
constexpr std::int16_t kShowAwardPanel = 1530;

// Deltas come from the server; a sum past the int32 range stops at its end
// instead of wrapping round.
std::int32_t plus(std::int32_t held, std::int32_t delta) {
  // Two int32 values cannot overflow a 64-bit sum. Holding 2147483000 and gaining 1000 gives
  // 2147483647; a negative delta is held at the lower end in the same way.
  const std::int64_t sum = std::int64_t{held} + delta;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}

// Row ids are 16-bit in the tables; a wider one names no row.
std::optional<std::int16_t> rowId(std::int32_t sid) {
  // A bare cast would wrap: 65537 would become 1 and pick an unrelated row.
  if (sid < std::numeric_limits<std::int16_t>::min() || sid > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(sid);
}

void warnSkipped(std::string_view kind, std::int32_t sid) {
  plat::log::warning(fmt::format("gains: no {} row {}, record skipped", kind, sid));
}

// A fresh copy of the row, or none with a warning.
template <class T>
std::shared_ptr<T> rowCopy(const SampleFactory* tables, SampleContext<T> SampleFactory::*table, std::string_view kind,
                           std::int32_t sid) {
  const auto id = rowId(sid);
  // The id is dereferenced only when tables exist and it fitted 16 bits. No tables, a too wide id
  // and a missing row all end in the same null copy and one warning.
  std::shared_ptr<T> copy = tables && id ? (tables->*table).getInstance(*id) : nullptr;
  if (!copy) warnSkipped(kind, sid);
  return copy;
}

void addBaseValues(Player& p, const Proto::AddBaseResource& add) {
  // Each amount is read, added to through plus and written back, so the setters run even when a
  // delta is 0. Names differ between the two sides: addtechnologyintegral lands in darkMatter and
  // slg_crystal in MatchCrystal.
  p.Coin(plus(p.Coin(), add.addcoin()));
  p.Metal(plus(p.Metal(), add.addmetal()));
  p.Crystal(plus(p.Crystal(), add.addcrystal()));
  p.Mine(plus(p.Mine(), add.addmineral()));
  p.MilitaryIntegral(plus(p.MilitaryIntegral(), add.addmilitaryintegral()));
  p.darkMatter = plus(p.darkMatter, add.addtechnologyintegral());
  p.Blueprintboxpropsnum(plus(p.Blueprintboxpropsnum(), add.addblueprintpropsnum()));
  p.Contribute(plus(p.Contribute(), add.addcorpscontribution()));
  p.BlueprintDisplaceCoin(plus(p.BlueprintDisplaceCoin(), add.addblueprintdisplacecoin()));
  p.MatchCrystal(plus(p.MatchCrystal(), add.slg_crystal()));
  p.BlueprintSkillDisplaceCoin(plus(p.BlueprintSkillDisplaceCoin(), add.blueprinteffectdiscoin()));
}

// Hands each record's row copy to the feature that keeps that kind; without
// one the records are dropped.
template <class Row, class Record>
void handOver(const SampleFactory* tables, SampleContext<Row> SampleFactory::*table, std::string_view kind,
              const google::protobuf::RepeatedPtrField<Record>& records,
              const std::type_identity_t<std::function<void(const std::shared_ptr<Row>&, const Record&)>>& hook) {
  // The hook's type is wrapped in type_identity_t so that a lambda can be passed; Row and Record
  // are deduced from the table and the record list alone. The copy holds plain row values at this
  // point, so the hook also gets the record to take the sent values from.
  for (const Record& record : records) {
    auto copy = rowCopy(tables, table, kind, record.sid());
    if (copy && hook) hook(copy, record);
  }
}

// Props and gear: the count joins the held stack, or a copy of the props row starts one.
void addStacks(const SampleFactory* tables, Player::PropMap& stacks,
               const google::protobuf::RepeatedPtrField<Proto::Props>& records, std::string_view kind) {
  for (const Proto::Props& record : records) {
    const auto id = rowId(record.sid());
    // A too wide id gets end(), the same answer as an id not held, and so falls through to
    // rowCopy, which warns and gives none.
    auto held = id ? stacks.find(*id) : stacks.end();
    if (held != stacks.end()) {
      // A held stack of 5 and a record of 3 give 8. An id listed twice in one message works too:
      // the first record starts the stack and the second joins it.
      held->second->number(plus(held->second->number(), record.count()));
      continue;
    }
    auto copy = rowCopy(tables, &SampleFactory::propsSample, kind, record.sid());
    if (!copy) continue;
    copy->number(record.count());
    // The id is sure to be set here, as rowCopy gives a copy only when the same id fitted 16 bits.
    stacks.emplace(*id, copy);
  }
}

void addHourglasses(const SampleFactory* tables, Player& p,
                    const google::protobuf::RepeatedPtrField<Proto::Props>& records) {
  auto& list = p.TimeHourglassList();
  for (const Proto::Props& record : records) {
    // The record's id is compared without narrowing, so 65537 does not match an entry with id 1;
    // it goes on to rowCopy, which refuses it.
    auto held = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h->sid == record.sid(); });
    if (held != list.end()) {
      (*held)->count = plus((*held)->count, record.count());
      continue;
    }
    auto copy = rowCopy(tables, &SampleFactory::timeHourglassSample, "hourglass", record.sid());
    if (!copy) continue;
    copy->count = record.count();
    // New entries go to the end; the list is put in order when a hourglass refresh, reply 1345,
    // arrives.
    list.push_back(copy);
  }
}

// The panels from which blueprints may be gained and revealed at once.
bool showsBlueprintReveal(UiTag tag) {
  return tag == UiTag::FestivalActivity || tag == UiTag::NoviceActivity || tag == UiTag::BattlePass_View ||
         tag == UiTag::ResearchRedMap || tag == UiTag::Store;
}

void addBlueprints(const SampleFactory* tables, const google::protobuf::RepeatedPtrField<Proto::Blueprint>& records) {
  std::vector<std::shared_ptr<Blueprint>> gained;
  handOver(tables, &SampleFactory::blueMapsSample, "blueprint", records,
           [&](const std::shared_ptr<Blueprint>& copy, const Proto::Blueprint& record) {
             // The feature and the reveal list share one copy, so whatever the feature writes into
             // it is seen by the reveal too. The copy joins the list even when no feature takes
             // it.
             if (PlayerFeatures* f = playerFeatures().For("GainBlueprint")) f->GainBlueprint(copy, record);
             gained.push_back(copy);
           });
  // Only the reveal is skipped on other panels; the blueprints have been handed over by then.
  if (gained.empty() || !showsBlueprintReveal(shownPanel())) return;
  if (PlayerView* view = playerView().For("PlayBlueprintReveal")) view->PlayBlueprintReveal(gained, nullptr);
}

// A malformed body fails that one message with an error logged.
template <class F>
void guarded(std::int16_t replyId, F&& apply) {
  // Other exception types pass through to the caller. Nothing that apply did before a throw is
  // undone, so a handler must parse its whole body before it changes anything.
  try {
    apply();
  } catch (const ByteBufferError& e) {
    plat::log::error(fmt::format("reply {}: {}", replyId, e.what()));
  }
}

}  // namespace

void ApplyGains(Player& p, const Proto::sendAdd& gains) {
  const SampleFactory* tables = SampleFactoryComponent::Tables().get();
  addBaseValues(p, gains.addbaseresource());
  handOver(tables, &SampleFactory::fortSample, "turret", gains.incrfort(),
           [](const std::shared_ptr<Fort>& copy, const Proto::Fort& record) {
             if (PlayerFeatures* f = playerFeatures().For("GainFort")) f->GainFort(copy, record);
           });
  handOver(tables, &SampleFactory::guardSatelliteSample, "guard satellite", gains.incrgs(),
           [](const std::shared_ptr<GuardSatellite>& copy, const Proto::GuardSatellite& record) {
             if (PlayerFeatures* f = playerFeatures().For("GainGuardSatellite")) f->GainGuardSatellite(copy, record);
           });
  handOver(tables, &SampleFactory::shipSample, "ship", gains.incrship(),
           [](const std::shared_ptr<Ship>& copy, const Proto::Ship& record) {
             if (PlayerFeatures* f = playerFeatures().For("GainShip")) f->GainShip(copy, record);
           });
  // addStacks takes the map by reference, so a player without one needs an empty map before the
  // dereference on the next line. The gear map below needs the same.
  if (!p.PropDic()) p.PropDic(std::make_shared<Player::PropMap>());
  addStacks(tables, *p.PropDic(), gains.incrprops(), "props");
  for (const Proto::Equipment& record : gains.increquipment()) {
    const auto id = rowId(record.sid());
    // Equipment does not stack: each piece is added under its own uid. A refusal by AddEquipment
    // is warned about just like a too wide id.
    if (!id || !p.AddEquipment(record.uid(), *id)) warnSkipped("equipment", record.sid());
  }
  if (!p.GearDic()) p.GearDic(std::make_shared<Player::PropMap>());
  addStacks(tables, *p.GearDic(), gains.incrgear(), "gear");
  addHourglasses(tables, p, gains.time_hourglass());
  addBlueprints(tables, gains.incrblueprint());
  // Must follow the additions, so that the caps are compared with the new crystal and metal
  // amounts.
  p.ProofreadIfOverCap();
}

void RefreshAllAddRes(ByteBuffer& body) {
  guarded(kRefreshAllAddRes, [&] {
    const auto gains = Corvane::Net::ProtoBody::read<Proto::sendAdd>(body);
    // Satellite positions and blueprint values must be numbers.
    if (const auto field = Proto::nonFiniteField(gains)) {
      plat::log::error(fmt::format("reply {}: {} is not a finite number; the gains are refused", kRefreshAllAddRes, *field));
      return;
    }
    // The message carries differences, so without a held record there is nothing to add them to.
    if (!Player::player) {
      plat::log::error(fmt::format("reply {}: gains before the first snapshot", kRefreshAllAddRes));
      return;
    }
    ApplyGains(*Player::player, gains);
  });
}

void ShowAwardPanel(ByteBuffer& body) {
  guarded(kShowAwardPanel, [&] {
    const auto pop = Corvane::Net::ProtoBody::read<Proto::LOGIC_CLIENT_POP_ICON>(body);
    std::vector<Proto::Icon> icons;
    icons.reserve(static_cast<std::size_t>(pop.icon_size()));
    for (const Proto::Icon& record : pop.icon()) {
      // Fields are copied one by one: a field of the record that is not named here does not reach
      // the pop-up.
      Proto::Icon& icon = icons.emplace_back();
      icon.set_path(record.path());
      icon.set_tip(record.tip());
      icon.set_counttip(record.counttip());
      icon.set_count(record.count());
      icon.set_quality(record.quality());
      // The name is passed through localizedKey, while the other fields go over as sent. An empty
      // name is left unset and not looked up.
      if (!record.name().empty()) icon.set_name(localizedKey(record.name()));
    }
    if (PlayerView* view = playerView().For("ShowGetAward")) view->ShowGetAward(localizedKey("Congratulations_On_Getting"), icons);
  });
}
