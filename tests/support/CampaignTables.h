#pragma once
// The campaign's test tables: the eight stars of tests/data/campaign (101-104 in the
// normal campaign, 201-204 in the elite one) and props 301-303 with sortids 30, 10, 20,
// icons "IC_props_<sid>" and quality 2.
#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "core/tables/SampleFactory.h"
#include "core/tables/TableXml.h"
#include "platform/sys/FileIo.h"
#include "tests/support/TableRows.h"

namespace testing_support {

// The campaign's rows added to tables of another rig.
inline void addCampaignRows(SampleFactory& t) {
  std::string text =
      plat::fileio::readFile(std::string(CORVANE_TEST_DATA_DIR) + "/campaign/sample.fieldstar.xml", 1 << 16).bytes;
  pugi::xml_document document;
  tablexml::parse(document, text);
  tablexml::readRows(document, t.fieldStarSample);
  const std::pair<std::int16_t, std::int32_t> props[] = {{301, 30}, {302, 10}, {303, 20}};
  for (const auto& [sid, sortid] : props) {
    auto p = row<Props>(sid);
    p->sortid = sortid;
    p->path = "IC_props_" + std::to_string(sid);
    p->quality = 2;
    t.propsSample.Add(p);
  }
}

inline std::shared_ptr<SampleFactory> campaignTables() {
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  addCampaignRows(*t);
  return t;
}

}  // namespace testing_support
