/*
 * Loads the configuration tables from the process's package and hands them out through static
 * accessors. The state is one record behind loaded(): the current tables, their load counts and a
 * generation number. Init and setTables are its two writers; both replace the tables and raise the
 * generation, so a reader can tell that derived data is out of date. A reader that takes the
 * shared pointer keeps its old set alive across a replacement, while the plain pointer gives no
 * such hold.
 */
#include "core/tables/SampleFactoryComponent.h"

#include <optional>
#include <string>
#include <utility>

#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"

namespace {

struct Loaded {
  std::shared_ptr<const SampleFactory> tables;
  SampleFactoryComponent::LoadCounts counts;
  std::uint64_t generation = 0;
};

// The record is made on the first call, so code that runs during static initialisation can already
// use it.
Loaded& loaded() {
  static Loaded l;
  return l;
}

// The leading std::size_t{0} fixes the type of the sum and gives 0 for an empty list.
template <auto... Tables>
std::size_t sumRows(const SampleFactory& tables) {
  return (std::size_t{0} + ... + (tables.*Tables).Count());
}

}  // namespace

void SampleFactoryComponent::Init() {
  // The counter is shared because std::function copies its lambda: copies of the reader still add
  // to this one number.
  auto filesRead = std::make_shared<int>(0);
  std::shared_ptr<const plat::Package> package = processServices().package;
  // The loader keeps the reader for the price tables; it holds what it uses.
  TextAssetReader reader = [package, filesRead](std::string_view name) -> std::optional<std::string> {
    // With no package each read ends here, so the load goes on with nothing delivered and
    // filesRead stays 0.
    if (!package || !package->contains(name)) return std::nullopt;
    std::optional<std::string> bytes = package->readBytes(name);
    if (bytes) ++*filesRead;
    return bytes;
  };
  auto tables = std::make_shared<SampleFactory>(processServices().tables, std::move(reader));
  // The new tables are filled before they are published. Until the assignment below, Tables()
  // still returns the previous set, and an exception from here leaves counts, tables and
  // generation as they were.
  tables->Init();
  // Has to come before the move on the next line, which empties the pointer that rowCount reads
  // through.
  loaded().counts = LoadCounts{*filesRead, rowCount(*tables)};
  loaded().tables = std::move(tables);
  ++loaded().generation;
}

std::shared_ptr<const SampleFactory> SampleFactoryComponent::Tables() { return loaded().tables; }

const SampleFactory* SampleFactoryComponent::CurrentTables() { return loaded().tables.get(); }

std::shared_ptr<const SampleFactory> SampleFactoryComponent::RowTables() {
  // This builds a shared pointer with no owner: it points at the loading tables but does not keep
  // them alive, so a caller must not store it past the load.
  if (const SampleFactory* loading = SampleFactory::loading()) return {std::shared_ptr<void>(), loading};
  return Tables();
}

void SampleFactoryComponent::setTables(std::shared_ptr<const SampleFactory> tables) {
  // These tables were not read from the package here, so filesRead goes back to 0; null leaves
  // rows at 0 too.
  loaded().counts = LoadCounts{};
  if (tables) loaded().counts.rows = rowCount(*tables);
  loaded().tables = std::move(tables);
  // Rises for null and for the same tables installed again, too.
  ++loaded().generation;
}

SampleFactoryComponent::LoadCounts SampleFactoryComponent::lastLoad() { return loaded().counts; }

std::uint64_t SampleFactoryComponent::generation() { return loaded().generation; }

std::size_t SampleFactoryComponent::rowCount(const SampleFactory& tables) {
  // A table adds to the total by being named in this list.
  return sumRows<
      &SampleFactory::formationShipPointSample, &SampleFactory::tipInfoSameple,
      &SampleFactory::militaryGoodsSample, &SampleFactory::monthcardSample, &SampleFactory::ammoSample,
      &SampleFactory::skinSameple, &SampleFactory::battleEffectSample, &SampleFactory::weaponSample,
      &SampleFactory::dailyAward, &SampleFactory::fieldStarSample, &SampleFactory::corpsSample,
      &SampleFactory::chapterSample, &SampleFactory::corpsTechSample, &SampleFactory::corpsPositionSample,
      &SampleFactory::LuckyboxSample, &SampleFactory::propertycolor, &SampleFactory::propsSample,
      &SampleFactory::blueMapsSample, &SampleFactory::rankAward, &SampleFactory::blueprintBox,
      &SampleFactory::equipmentSample, &SampleFactory::miltaryRank, &SampleFactory::goodsSample,
      &SampleFactory::achievmentSample, &SampleFactory::missionSample, &SampleFactory::buffSample,
      &SampleFactory::uidataSample, &SampleFactory::shipSample, &SampleFactory::refineShipSample,
      &SampleFactory::fortSample, &SampleFactory::guardSatelliteSample, &SampleFactory::colonizeStation,
      &SampleFactory::characterSample, &SampleFactory::fortressSample, &SampleFactory::playerLevelSample,
      &SampleFactory::slgGridUnitSample, &SampleFactory::formationListSample, &SampleFactory::soloSegment,
      &SampleFactory::timeHourglassSample, &SampleFactory::friendConfigSample,
      &SampleFactory::blueprintResearchSample, &SampleFactory::corpsBossSample,
      &SampleFactory::corpsBossMonsterSample, &SampleFactory::techSample, &SampleFactory::buildingSample,
      &SampleFactory::protocalAccessSample>(tables);
}
