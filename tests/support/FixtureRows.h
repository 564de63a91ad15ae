#pragma once
// The rows of one table fixture of tests/data/tables (or another folder of tests/data,
// such as the plain tables of "package"), read as the loader reads XML.
#include <string>

#include <pugixml.hpp>

#include "core/tables/SampleContext.h"
#include "core/tables/TableXml.h"
#include "platform/sys/FileIo.h"

namespace testing_support {

template <class T>
SampleContext<T> readFixtureRows(const std::string& file, const std::string& folder = "tables") {
  std::string text = plat::fileio::readFile(std::string(CORVANE_TEST_DATA_DIR) + "/" + folder + "/" + file, 1 << 20).bytes;
  pugi::xml_document document;
  tablexml::parse(document, text);
  SampleContext<T> table;
  tablexml::readRows(document, table);
  return table;
}

}  // namespace testing_support
