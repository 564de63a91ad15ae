/*
 * Wraps pugixml for the table files: parse failures and a wrong document element become ReadError,
 * and documents are written back as indented UTF-8.
 */
#include "core/tables/TableXml.h"

#include <sstream>

#include <fmt/format.h>

#include "platform/refl/Scalar.h"

namespace tablexml {

void parse(pugi::xml_document& document, std::string& text) {
  // Parsing writes into the buffer, so text no longer holds the XML source afterwards.
  pugi::xml_parse_result result =
      document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    throw plat::refl::ReadError(fmt::format("{} at offset {}", result.description(), result.offset));
  }
}

pugi::xml_node tableRoot(const pugi::xml_document& document) {
  pugi::xml_node root = document.document_element();
  // A document without any element gives a null node with an empty name, which is refused here
  // too.
  if (std::string_view(root.name()) != kRootElement) {
    throw plat::refl::ReadError(fmt::format("<{}> was not expected, the document element must be <{}>", root.name(), kRootElement));
  }
  return root;
}

std::string toText(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace tablexml
