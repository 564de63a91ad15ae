#pragma once
// The XML layout of configuration tables: a document element "objects" with
// one element per row, named after the row class, its fields as attributes.
// Elements of other names are skipped.
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "core/tables/SampleContext.h"
#include "platform/refl/XmlForm.h"

namespace tablexml {

inline constexpr const char* kRootElement = "objects";

// Parses the text in place (the buffer must outlive the document). Throws
// plat::refl::ReadError with the parser's message and offset.
void parse(pugi::xml_document& document, std::string& text);
// Throws plat::refl::ReadError unless the document element is "objects".
pugi::xml_node tableRoot(const pugi::xml_document& document);
std::string toText(const pugi::xml_document& document);

// Adds the rows of the document to the table in file order. Throws
// plat::refl::ReadError on a value that does not parse.
template <class T>
void readRows(const pugi::xml_document& document, SampleContext<T>& table) {
  const plat::refl::ClassInfo& info = T::fields();
  plat::refl::xml::ReadCache cache;
  pugi::xml_node root = tableRoot(document);
  const char* rowName = info.name().c_str();
  std::size_t children = 0;  // an upper bound of the rows
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) ++children;
  table.reserve(children);
  for (pugi::xml_node element : root.children(rowName)) {
    auto row = std::make_shared<T>();
    plat::refl::xml::readObject(element, row.get(), info, &cache);
    table.Add(std::move(row));
  }
}

template <class T>
std::string writeRows(const SampleContext<T>& table) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(kRootElement);
  for (const T& row : table) {
    // Each row under its own class name, so a merged table writes back what was read.
    const plat::refl::ClassInfo& info = row.classInfo();
    pugi::xml_node element = root.append_child(info.name().c_str());
    plat::refl::xml::writeObject(element, &row, info);
  }
  return toText(document);
}

}  // namespace tablexml
