/*
 * Loads the configuration tables in one fixed pass and answers the request-to-reply lookup. A
 * static list pairs each file with a loader function; Init walks it, so that most files fill a
 * table of the factory and the rest fill a temporary holder, whose rows are then folded into the
 * shared tables. Each load goes through LoadTable, which turns the file name into an asset name,
 * fetches the text, unscrambles it with key_ and parses it. The key must therefore be ready first,
 * and the lookup is built last.
 */
#include "core/tables/SampleFactory.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/TableScramble.h"
#include "platform/log/Log.h"
#include "platform/sys/SafePath.h"

// The member pointer is a template argument, so each table gets a plain function whose address
// fits TableFile::load. The row class comes from the member's own type, and the assignment
// replaces whatever the table held.
template <auto Table>
void SampleFactory::loadOwn(SampleFactory& factory, std::string_view file) {
  auto& table = factory.*Table;
  table = factory.LoadTable<typename std::remove_reference_t<decltype(table)>::row_type>(file);
}

// Works as loadOwn does but writes through merged_, which exists only while Init runs; calling
// such an entry at another time would dereference null.
template <auto Table>
void SampleFactory::loadMerged(SampleFactory& factory, std::string_view file) {
  auto& table = (*factory.merged_).*Table;
  table = factory.LoadTable<typename std::remove_reference_t<decltype(table)>::row_type>(file);
}

namespace {

template <class Context>
constexpr std::string_view rowClassOf(Context SampleFactory::*) {
  return Context::row_type::kClassName;
}

}  // namespace

std::span<const SampleFactory::TableFile> SampleFactory::tableFiles() {
  using F = SampleFactory;
  using M = MergedFiles;
  auto own = [](std::string_view file, auto member, void (*load)(F&, std::string_view)) {
    return TableFile{file, rowClassOf(member), load};
  };
  // rowClassOf accepts only members of SampleFactory, so the row class of a MergedFiles member is
  // worked out here from its type, without needing an object.
  auto merged = [](std::string_view file, auto member, void (*load)(F&, std::string_view)) {
    using Context = std::remove_reference_t<decltype(std::declval<M&>().*member)>;
    return TableFile{file, Context::row_type::kClassName, load};
  };
  // Order counts: a row's init may look up tables loaded before its own, so moving an entry can
  // leave such a lookup without rows. The array size must equal the number of entries, since a
  // missing one would leave a null load pointer for Init to call.
  static const std::array<TableFile, 60> files{{
      own("sample.formationShippoint.xml", &F::formationShipPointSample, &loadOwn<&F::formationShipPointSample>),
      own("sample.tipInfo.xml", &F::tipInfoSameple, &loadOwn<&F::tipInfoSameple>),
      own("sample.militaryGoods.xml", &F::militaryGoodsSample, &loadOwn<&F::militaryGoodsSample>),
      own("sample.monthcard.xml", &F::monthcardSample, &loadOwn<&F::monthcardSample>),
      own("sample.ammo.xml", &F::ammoSample, &loadOwn<&F::ammoSample>),
      own("sample.skin.xml", &F::skinSameple, &loadOwn<&F::skinSameple>),
      own("sample.battleeffect.xml", &F::battleEffectSample, &loadOwn<&F::battleEffectSample>),
      own("sample.weapon.xml", &F::weaponSample, &loadOwn<&F::weaponSample>),
      own("sample.dailyaward.xml", &F::dailyAward, &loadOwn<&F::dailyAward>),
      own("sample.fieldstar.xml", &F::fieldStarSample, &loadOwn<&F::fieldStarSample>),
      merged("sample.corpsship.xml", &M::corpsShip, &loadMerged<&M::corpsShip>),
      own("sample.corps.xml", &F::corpsSample, &loadOwn<&F::corpsSample>),
      own("sample.chapter.xml", &F::chapterSample, &loadOwn<&F::chapterSample>),
      own("sample.corpstech.xml", &F::corpsTechSample, &loadOwn<&F::corpsTechSample>),
      own("sample.corpsposition.xml", &F::corpsPositionSample, &loadOwn<&F::corpsPositionSample>),
      own("sample.luckybox.xml", &F::LuckyboxSample, &loadOwn<&F::LuckyboxSample>),
      own("sample.propertycolor.xml", &F::propertycolor, &loadOwn<&F::propertycolor>),
      own("sample.props.xml", &F::propsSample, &loadOwn<&F::propsSample>),
      own("sample.blueprint.xml", &F::blueMapsSample, &loadOwn<&F::blueMapsSample>),
      own("sample.rankaward.xml", &F::rankAward, &loadOwn<&F::rankAward>),
      own("sample.blueprintBox.xml", &F::blueprintBox, &loadOwn<&F::blueprintBox>),
      own("sample.equipment.xml", &F::equipmentSample, &loadOwn<&F::equipmentSample>),
      own("sample.militaryrank.xml", &F::miltaryRank, &loadOwn<&F::miltaryRank>),
      own("sample.goods.xml", &F::goodsSample, &loadOwn<&F::goodsSample>),
      own("sample.achievement.xml", &F::achievmentSample, &loadOwn<&F::achievmentSample>),
      own("sample.mission.xml", &F::missionSample, &loadOwn<&F::missionSample>),
      own("sample.buff.xml", &F::buffSample, &loadOwn<&F::buffSample>),
      own("sample.uidata.xml", &F::uidataSample, &loadOwn<&F::uidataSample>),
      own("sample.ship.xml", &F::shipSample, &loadOwn<&F::shipSample>),
      own("sample.refineship.xml", &F::refineShipSample, &loadOwn<&F::refineShipSample>),
      own("sample.fort.xml", &F::fortSample, &loadOwn<&F::fortSample>),
      own("sample.guardSatellite.xml", &F::guardSatelliteSample, &loadOwn<&F::guardSatelliteSample>),
      own("sample.colonizestation.xml", &F::colonizeStation, &loadOwn<&F::colonizeStation>),
      own("sample.character.xml", &F::characterSample, &loadOwn<&F::characterSample>),
      merged("sample.gear.xml", &M::gear, &loadMerged<&M::gear>),
      own("sample.slgcorpsfortress.xml", &F::fortressSample, &loadOwn<&F::fortressSample>),
      own("sample.playerlevel.xml", &F::playerLevelSample, &loadOwn<&F::playerLevelSample>),
      own("sample.slggridconfig.xml", &F::slgGridUnitSample, &loadOwn<&F::slgGridUnitSample>),
      own("sample.formationList.xml", &F::formationListSample, &loadOwn<&F::formationListSample>),
      own("sample.soloslgsegment.xml", &F::soloSegment, &loadOwn<&F::soloSegment>),
      own("sample.timehourglass.xml", &F::timeHourglassSample, &loadOwn<&F::timeHourglassSample>),
      own("sample.friendconfig.xml", &F::friendConfigSample, &loadOwn<&F::friendConfigSample>),
      own("sample.blueprintresearch.xml", &F::blueprintResearchSample, &loadOwn<&F::blueprintResearchSample>),
      own("sample.corpsboss.xml", &F::corpsBossSample, &loadOwn<&F::corpsBossSample>),
      own("sample.corpsbossmonster.xml", &F::corpsBossMonsterSample, &loadOwn<&F::corpsBossMonsterSample>),
      merged("sample.shiptech.xml", &M::shipTech, &loadMerged<&M::shipTech>),
      merged("sample.ammotech.xml", &M::ammoTech, &loadMerged<&M::ammoTech>),
      merged("sample.flagshiptech.xml", &M::flagShipTech, &loadMerged<&M::flagShipTech>),
      merged("sample.centerbuilding.xml", &M::center, &loadMerged<&M::center>),
      merged("sample.techbuilding.xml", &M::tech, &loadMerged<&M::tech>),
      merged("sample.factorybuilding.xml", &M::factory, &loadMerged<&M::factory>),
      merged("sample.flagshipbuilding.xml", &M::flagship, &loadMerged<&M::flagship>),
      merged("sample.storebuilding.xml", &M::store, &loadMerged<&M::store>),
      merged("sample.portalbuilding.xml", &M::portal, &loadMerged<&M::portal>),
      merged("sample.hangarbuilding.xml", &M::hangar, &loadMerged<&M::hangar>),
      merged("sample.ammunitionbuilding.xml", &M::ammunition, &loadMerged<&M::ammunition>),
      merged("sample.colonizestationbuilding.xml", &M::colonizeStation, &loadMerged<&M::colonizeStation>),
      merged("sample.refinebuilding.xml", &M::refine, &loadMerged<&M::refine>),
      merged("sample.tacticsweaponbuilding.xml", &M::tacticsWeapon, &loadMerged<&M::tacticsWeapon>),
      own("sample.protocalaccess.xml", &F::protocalAccessSample, &loadOwn<&F::protocalAccessSample>),
  }};
  return files;
}

// settings_ is declared before key_, so it is already filled when key_ reads the seed from it; the
// parameter has been moved from by then. Init replaces this first key with the one from tableKey.
SampleFactory::SampleFactory(TableSettings settings, TextAssetReader assets)
    : settings_(std::move(settings)), assets_(std::move(assets)), key_(static_cast<std::uint32_t>(settings_.seed)) {}

namespace {
// One pointer per thread: a row initialised on another thread during the load sees no loading
// factory.
thread_local const SampleFactory* loadingNow = nullptr;
}

const SampleFactory* SampleFactory::loading() { return loadingNow; }

void SampleFactory::Init() {
  // The destructor puts the previous pointer back even when a load throws, and a nested Init of
  // another factory hands back to the outer one.
  struct Loading {
    explicit Loading(const SampleFactory* f) : previous(loadingNow) { loadingNow = f; }
    ~Loading() { loadingNow = previous; }
    const SampleFactory* previous;
  } loadingScope(this);
  key_ = tableKey(settings_.seed);
  merged_ = std::make_unique<MergedFiles>();
  for (const TableFile& table : tableFiles()) table.load(*this, table.file);
  // Still inside the loading scope, because Combine runs each row's init a second time and that
  // init may call loading(). The rows are shared pointers, so they outlive the reset below.
  mergeFiles();
  merged_.reset();
  InitProtocalAccessDic();
}

// The order decides which row wins a repeated sid, as the map keeps the earlier one. If shipSample
// already maps sid 7, a corpsShip row 7 is still listed, but get(7) goes on returning the first
// ship.
void SampleFactory::mergeFiles() {
  MergedFiles& m = *merged_;
  buildingSample.Combine(m.center);
  buildingSample.Combine(m.hangar);
  buildingSample.Combine(m.factory);
  buildingSample.Combine(m.store);
  buildingSample.Combine(m.flagship);
  buildingSample.Combine(m.ammunition);
  buildingSample.Combine(m.tech);
  buildingSample.Combine(m.portal);
  buildingSample.Combine(m.colonizeStation);
  buildingSample.Combine(m.refine);
  buildingSample.Combine(m.tacticsWeapon);
  techSample.Combine(m.shipTech);
  techSample.Combine(m.ammoTech);
  techSample.Combine(m.flagShipTech);
  shipSample.Combine(m.corpsShip);
  propsSample.Combine(m.gear);
}

std::string SampleFactory::DecodeBytes(std::string_view bytes) const { return scramble(bytes, key_); }

void SampleFactory::InitProtocalAccessDic() {
  for (const protocalAccess& row : protocalAccessSample) {
    // On a repeated key try_emplace changes nothing and returns the existing entry, so it->second
    // in the warning is the reply that was kept.
    auto [it, added] = protocalAccessDic.try_emplace(row.path, row.response);
    if (!added) {
      plat::log::warning(fmt::format("protocol access: the request key {} repeats (reply {}); the first entry (reply {}) is kept",
                                     row.path, row.response, it->second));
    }
  }
}

// The result refers to the stored reply or to a static empty text, so no copy is made. A watched
// key whose reply is empty looks the same as an unknown key.
const std::string& SampleFactory::GetProtocal(std::string_view key) const {
  static const std::string none;
  auto it = protocalAccessDic.find(std::string(key));
  return it == protocalAccessDic.end() ? none : it->second;
}

std::string SampleFactory::resourceName(std::string_view fileName) {
  std::string name(fileName);
  // Removes each occurrence, not just an ending, and searches from the start again after every
  // cut: "a.x.xmlml" becomes "a.xml" and then "a".
  for (std::size_t at; (at = name.find(".xml")) != std::string::npos;) name.erase(at, 4);
  return name;
}

std::optional<std::string> SampleFactory::assetText(std::string_view resource, bool needDecode, std::string& error) const {
  // An unset reader is reported in the same way as an asset that does not exist.
  std::optional<std::string> bytes = assets_ ? assets_(resource) : std::nullopt;
  if (!bytes) {
    error = fmt::format("no text asset named \"{}\"", resource);
    return std::nullopt;
  }
  // Checked before unscrambling, so an oversized asset costs no further work; exactly 33554432
  // bytes still passes.
  if (bytes->size() > kMaxTableBytes) {
    error = fmt::format("the asset is {} bytes, more than {}", bytes->size(), kMaxTableBytes);
    return std::nullopt;
  }
  if (needDecode) scrambleInPlace(*bytes, key_);
  return bytes;
}

void SampleFactory::reportLoadError(std::string_view where, const std::string& error, bool asWarning) {
  // The doubled braces print literal ones around the reason, as in "ERR:{no text asset named
  // "sample.ammo"}".
  std::string text = fmt::format("LoadFile Erro:{}  ERR:{{{}}}", where, error);
  if (asWarning) plat::log::warning(text);
  else KestrionDebug::LogError(text);
}

// The result is the reason for a refusal, so an empty optional means success. path is written only
// then; LoadFileDefault relies on this and reports the bare file name while path is empty.
std::optional<std::string> SampleFactory::dataFilePath(std::string_view fileName, std::string& path) const {
  std::string folder = settings_.dataFolder.string() + std::string(SAMPLE_FOLDER);
  plat::ConfinedPath confined = plat::confinePath(folder, fileName);
  if (!confined) return confined.error;
  path = folder + std::string(fileName);
  return std::nullopt;
}
