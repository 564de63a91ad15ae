#pragma once
// Rows with every field of their table set, to compare two copies field by field
// without listing the fields: filledRow reads a row of class T whose every attribute
// field holds `value` ("0" or "1", which every kind of field reads), so that two rows
// filled apart differ in each field; writtenFields is a row's fields as written out.
#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "core/tables/SampleContext.h"
#include "core/tables/TableXml.h"
#include "platform/refl/XmlForm.h"

namespace testing_support {

template <class T>
std::shared_ptr<const T> filledRow(std::int16_t sid, const char* value) {
  pugi::xml_document document;
  pugi::xml_node element = document.append_child(tablexml::kRootElement).append_child(T::fields().name().c_str());
  for (const plat::refl::Field& field : T::fields().fields()) {
    if (field.xml == plat::refl::Xml::Attribute) element.append_attribute(field.xmlName.c_str()) = value;
  }
  element.attribute("sid") = sid;
  SampleContext<T> table;
  tablexml::readRows(document, table);
  return table.get(sid);
}

template <class T>
std::string writtenFields(const T& row) {
  pugi::xml_document document;
  pugi::xml_node element = document.append_child(row.classInfo().name().c_str());
  plat::refl::xml::writeObject(element, &row, row.classInfo());
  return tablexml::toText(document);
}

}  // namespace testing_support
