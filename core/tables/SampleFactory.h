#pragma once
// The configuration-table loader: reads the 60 packaged tables once, at start,
// and holds them for the process, with the request-to-reply lookup of
// "sample.protocalaccess.xml" that the network client asks for every watched
// request. A table that fails to load is logged, left empty and marked not
// loaded; the start-up goes on.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/tables/SampleContext.h"
#include "core/tables/TableSettings.h"
#include "core/tables/TableXml.h"
#include "core/tables/TextAssets.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Combat.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Display.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/PlayerLevel.h"
#include "core/tables/rows/ProtocalAccess.h"
#include "core/tables/rows/Progress.h"
#include "core/tables/rows/Techs.h"
#include "core/tables/rows/Units.h"
#include "platform/sys/FileIo.h"

class SampleFactory {
 public:
  // One table file of the start-up load, in load order.
  struct TableFile {
    std::string_view file;
    std::string_view rowClass;
    void (*load)(SampleFactory& factory, std::string_view file);
  };
  static std::span<const TableFile> tableFiles();

  // Text assets up to this size are read; the tables are a few megabytes in all.
  static constexpr std::size_t kMaxTableBytes = std::size_t{32} << 20;
  static constexpr std::string_view SAMPLE_FOLDER = "/Game/Res/Sample/Resources/";

  SampleFactory(TableSettings settings, TextAssetReader assets);

  // The start-up load: every table, the merges, then the lookup. Runs once.
  void Init();
  // The factory whose Init runs now (rows look up the tables loaded before theirs
  // from their init), else none.
  static const SampleFactory* loading();
  void Release() {}

  // Reads one table file ("sample.ammo.xml" is the asset "sample.ammo"). On
  // failure logs "LoadFile Erro:<asset>  ERR:{<why>}" and gives an empty table
  // marked not loaded.
  template <class T>
  SampleContext<T> LoadTable(std::string_view fileName, bool needDecode = true) const;
  // Reads a file that holds one object of a described class (the price tables);
  // none on failure, logged as above.
  template <plat::refl::Described T>
  std::shared_ptr<T> LoadFile(std::string_view fileName, bool needDecode) const;

  std::string DecodeBytes(std::string_view bytes) const;

  // Builds the lookup from protocalAccessSample in file order. A key that
  // repeats logs a warning and keeps its first entry.
  void InitProtocalAccessDic();
  // The reply id that ends the wait after the request with this key, or the
  // empty text when the request is not watched.
  const std::string& GetProtocal(std::string_view key) const;

  // Data-folder operations (tools only): the plain XML file at the data
  // folder + SAMPLE_FOLDER + fileName. CreateFile returns what failed.
  template <class T>
  std::optional<std::string> CreateFile(std::string_view fileName, const SampleContext<T>& table) const;
  // Logs the warning "LoadFile Erro:<path>  ERR:{<why>}" and gives an empty
  // table marked not loaded on failure.
  template <class T>
  SampleContext<T> LoadFileDefault(std::string_view fileName) const;

  SampleContext<FormationShipPoint> formationShipPointSample;
  SampleContext<TipInfo> tipInfoSameple;
  SampleContext<MilitaryGoods> militaryGoodsSample;
  SampleContext<MonthCard> monthcardSample;
  SampleContext<Ammo> ammoSample;
  SampleContext<Skin> skinSameple;
  SampleContext<BattleEffect> battleEffectSample;
  SampleContext<Weapon> weaponSample;
  SampleContext<DailyAward> dailyAward;
  SampleContext<FieldStar> fieldStarSample;
  SampleContext<Corps> corpsSample;
  SampleContext<Chapter> chapterSample;
  SampleContext<CorpsTech> corpsTechSample;
  SampleContext<CorpsPosition> corpsPositionSample;
  SampleContext<LuckyBox> LuckyboxSample;
  SampleContext<PropertyColor> propertycolor;
  SampleContext<Props> propsSample;
  SampleContext<Blueprint> blueMapsSample;
  SampleContext<RankAward> rankAward;
  SampleContext<BlueprintBox> blueprintBox;
  SampleContext<Equipment> equipmentSample;
  SampleContext<MilitaryRank> miltaryRank;
  SampleContext<Goods> goodsSample;
  SampleContext<Achievement> achievmentSample;
  SampleContext<Mission> missionSample;
  SampleContext<Buff> buffSample;
  SampleContext<UIData> uidataSample;
  SampleContext<Ship> shipSample;
  SampleContext<RefineShip> refineShipSample;
  SampleContext<Fort> fortSample;
  SampleContext<GuardSatellite> guardSatelliteSample;
  SampleContext<ColonizeStation> colonizeStation;
  SampleContext<Character> characterSample;
  SampleContext<SlgCorpsFortress> fortressSample;
  SampleContext<PlayerLevel> playerLevelSample;
  SampleContext<SlgGridConfig> slgGridUnitSample;
  SampleContext<FormationList> formationListSample;
  SampleContext<SoloSlgSegment> soloSegment;
  SampleContext<TimeHourglass> timeHourglassSample;
  SampleContext<FriendConfig> friendConfigSample;
  SampleContext<BlueprintResearch> blueprintResearchSample;
  SampleContext<CorpsBoss> corpsBossSample;
  SampleContext<CorpsBossMonster> corpsBossMonsterSample;
  SampleContext<Tech> techSample;
  SampleContext<Building> buildingSample;
  SampleContext<protocalAccess> protocalAccessSample;

  std::unordered_map<std::string, std::string> protocalAccessDic;

 private:
  // The files merged into a shared table, held until the merge.
  struct MergedFiles {
    SampleContext<CorpsShip> corpsShip;
    SampleContext<Gear> gear;
    SampleContext<ShipTech> shipTech;
    SampleContext<AmmoTech> ammoTech;
    SampleContext<FlagShipTech> flagShipTech;
    SampleContext<CenterBuilding> center;
    SampleContext<TechBuilding> tech;
    SampleContext<FactoryBuilding> factory;
    SampleContext<FlagshipBuilding> flagship;
    SampleContext<StoreBuilding> store;
    SampleContext<PortalBuilding> portal;
    SampleContext<HangarBuilding> hangar;
    SampleContext<AmmunitionBuilding> ammunition;
    SampleContext<ColonizeStationBuilding> colonizeStation;
    SampleContext<RefineBuilding> refine;
    SampleContext<TacticsWeaponBuilding> tacticsWeapon;
  };
  template <auto Table>
  static void loadOwn(SampleFactory& factory, std::string_view file);
  template <auto Table>
  static void loadMerged(SampleFactory& factory, std::string_view file);
  template <class T>
  static SampleContext<T> tableFromText(std::optional<std::string>& text, std::string& error);

  // The text of the asset (unscrambled when asked), or nothing with the reason.
  std::optional<std::string> assetText(std::string_view resource, bool needDecode, std::string& error) const;
  static std::string resourceName(std::string_view fileName);
  static void reportLoadError(std::string_view where, const std::string& error, bool asWarning);
  std::optional<std::string> dataFilePath(std::string_view fileName, std::string& path) const;
  void mergeFiles();

  TableSettings settings_;
  TextAssetReader assets_;
  std::uint32_t key_;
  std::unique_ptr<MergedFiles> merged_;
};

template <class T>
SampleContext<T> SampleFactory::tableFromText(std::optional<std::string>& text, std::string& error) {
  if (text) {
    try {
      SampleContext<T> table;
      pugi::xml_document document;
      tablexml::parse(document, *text);
      tablexml::readRows(document, table);
      return table;
    } catch (const plat::refl::ReadError& e) {
      error = e.what();
    }
  }
  SampleContext<T> failed;
  failed.setLoaded(false);
  return failed;
}

template <class T>
SampleContext<T> SampleFactory::LoadTable(std::string_view fileName, bool needDecode) const {
  std::string resource = resourceName(fileName);
  std::string error;
  std::optional<std::string> text = assetText(resource, needDecode, error);
  SampleContext<T> table = tableFromText<T>(text, error);
  if (!table.loaded()) reportLoadError(resource, error, false);
  return table;
}

template <plat::refl::Described T>
std::shared_ptr<T> SampleFactory::LoadFile(std::string_view fileName, bool needDecode) const {
  std::string resource = resourceName(fileName);
  std::string error;
  std::optional<std::string> text = assetText(resource, needDecode, error);
  if (text) {
    try {
      pugi::xml_document document;
      tablexml::parse(document, *text);
      auto object = std::make_shared<T>();
      plat::refl::xml::readRoot(document, object.get(), T::fields());
      return object;
    } catch (const plat::refl::ReadError& e) {
      error = e.what();
    }
  }
  reportLoadError(resource, error, false);
  return nullptr;
}

template <class T>
std::optional<std::string> SampleFactory::CreateFile(std::string_view fileName, const SampleContext<T>& table) const {
  std::string path;
  if (std::optional<std::string> refused = dataFilePath(fileName, path)) return refused;
  return plat::fileio::writeAtomically(path, tablexml::writeRows(table));
}

template <class T>
SampleContext<T> SampleFactory::LoadFileDefault(std::string_view fileName) const {
  std::string path;
  std::string error;
  std::optional<std::string> text;
  if (std::optional<std::string> refused = dataFilePath(fileName, path)) {
    error = *refused;
  } else if (plat::fileio::ReadResult file = plat::fileio::readFile(path, kMaxTableBytes); file.ok()) {
    text = std::move(file.bytes);
  } else {
    error = file.error;
  }
  SampleContext<T> table = tableFromText<T>(text, error);
  if (!table.loaded()) reportLoadError(path.empty() ? std::string(fileName) : path, error, true);
  return table;
}
