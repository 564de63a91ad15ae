#pragma once
// Several values sent to the host application in one text, joined by ",".
// The host splits the text at every comma, so no value may carry one:
// - free text (a title, a notification, a player-chosen name) keeps its
//   meaning with the comma written as the full-width comma "，";
// - an exact value (an id, an address, a path, a number) cannot be altered
//   without changing what it names, so a call holding one with a comma is
//   refused as a whole.
#include <optional>
#include <string>
#include <vector>

struct HostField {
  enum class Kind { FreeText, Exact };
  std::string value;
  Kind kind = Kind::FreeText;
};

inline HostField hostText(std::string value) { return {std::move(value), HostField::Kind::FreeText}; }
inline HostField hostExact(std::string value) { return {std::move(value), HostField::Kind::Exact}; }

// The joined text, or nothing (with a warning naming `method`) when an exact
// value holds a comma.
std::optional<std::string> joinHostFields(const std::vector<HostField>& fields, const std::string& method);
