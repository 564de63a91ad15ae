// Row fields whose table attribute has a name of its own: a table file written
// with that name fills the field, and writing the row back uses the same name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/tables/SampleFactory.h"
#include "core/tables/TableXml.h"

namespace table_xml_names {

// Reads one row of class T from `<T sid="1" attribute="value"/>` and writes the table back.
template <class T>
std::string roundTrip(const std::string& attribute, const std::string& value) {
  // The value goes into the markup unescaped, so a case must not use quotes, ampersands or angle
  // brackets. The element is named after the row class, which is how the row is matched to its
  // table.
  std::string xml = "<objects><" + std::string(T::kClassName) + " sid=\"1\" " + attribute + "=\"" + value + "\"/></objects>";
  pugi::xml_document document;
  tablexml::parse(document, xml);
  SampleContext<T> table;
  tablexml::readRows(document, table);
  return tablexml::writeRows(table);
}

// One case with its row class erased: roundTrip holds the instantiation for that class, so rows of
// unrelated types fit into one vector and one loop.
struct RenamedAttribute {
  const char* rowClass;
  const char* attribute;
  std::function<std::string(const std::string& attribute, const std::string& value)> roundTrip;
  // Reads as a number and as text alike, so numeric and string fields can share it. The check at
  // the end of the test expects 7.0, so another numeric value here would fail.
  const char* value = "7";
};

template <class T>
RenamedAttribute renamed(const char* attribute, const char* value = "7") {
  // Only the pointer is kept, so kClassName must outlive the case and end in a null character;
  // SCOPED_TRACE later builds a string from it.
  return RenamedAttribute{T::kClassName.data(), attribute, &roundTrip<T>, value};
}

}  // namespace table_xml_names

using table_xml_names::RenamedAttribute;
using table_xml_names::renamed;

TEST(TableXmlNames, EveryRenamedAttributeFillsItsFieldAndIsWrittenBackUnderItsName) {
  // The default value suits all the cases but "skill", which is a flag and passes "true".
  // AmmoAmount is listed for both Ship and CorpsShip because the two classes are read and written
  // separately.
  const std::vector<RenamedAttribute> cases{
      renamed<Blueprint>("atkRange"),
      renamed<Blueprint>("lifeRange"),
      renamed<Blueprint>("speedRange"),
      renamed<Blueprint>("weaponEffectSids"),
      renamed<BlueprintResearch>("skill", "true"),
      renamed<ColonizeStation>("popNum"),
      renamed<ColonizeStation>("unLockRefineStr"),
      renamed<Corps>("storageCoinMax"),
      renamed<CorpsBoss>("gearid"),
      renamed<CorpsPosition>("storageMaxMetalOdds"),
      renamed<CorpsPosition>("storageMaxCrystalOdds"),
      renamed<CorpsPosition>("storageMaxCoinOdds"),
      renamed<CorpsTech>("levelUpNeedMineral"),
      renamed<CorpsTech>("BuffTime"),
      renamed<Equipment>("location"),
      renamed<Equipment>("colonizeStationLevelLimit"),
      renamed<FieldStar>("chapter"),
      renamed<FormationList>("formation1"),
      renamed<FormationList>("formation2"),
      renamed<FormationList>("formation3"),
      renamed<FormationList>("formation4"),
      renamed<FormationList>("formation5"),
      renamed<FormationList>("formation6"),
      renamed<Goods>("productId"),
      renamed<Goods>("gearid"),
      renamed<Goods>("sortid"),
      renamed<Goods>("coin"),
      renamed<MilitaryRank>("settlementReward"),
      renamed<MonthCard>("militaryIntegral"),
      renamed<Ship>("buildIconPath"),
      renamed<Ship>("AmmoAmount"),
      renamed<CorpsShip>("AmmoAmount"),
      renamed<Skin>("needRank"),
      renamed<SlgGridConfig>("type"),
      renamed<SlgGridConfig>("resourceCost"),
      renamed<SlgGridConfig>("model"),
      renamed<SoloSlgSegment>("gearid"),
      renamed<Weapon>("effectSid"),
      renamed<Weapon>("attackCD"),
  };
  for (const RenamedAttribute& c : cases) {
    SCOPED_TRACE(std::string(c.rowClass) + " " + c.attribute);
    std::string written = c.roundTrip(c.attribute, c.value);
    pugi::xml_document back;
    ASSERT_TRUE(back.load_string(written.c_str()));
    // pugixml returns empty handles for missing nodes, so a missing root or row also ends up as an
    // empty attribute and is caught by the next check.
    const pugi::xml_attribute attribute = back.document_element().first_child().attribute(c.attribute);
    if (!attribute) {
      // Reported without leaving the test, so one bad name does not hide the cases after it.
      ADD_FAILURE() << "not read or not written under its name: " << written;
      continue;
    }
    // Flags and numbers are compared by value, not by text: the writer may spell true as "1", or 7
    // as "7.0", and still pass.
    if (std::string(c.value) == "true") {
      EXPECT_TRUE(attribute.as_bool()) << written;
    } else {
      EXPECT_DOUBLE_EQ(attribute.as_double(), 7.0) << written;
    }
  }
}
