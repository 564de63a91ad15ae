/*
 * Copies a protobuf body field by field into a new string, replacing ill-formed text on the way.
 * One recursive walk over a single input stream matches length-delimited fields with the
 * descriptor, rewrites texts and nested records, and takes other fields over byte for byte. The
 * copy is returned only if some text changed.
 */
#include "proto/TextRepair.h"

#include <climits>
#include <string_view>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "proto/Utf8Text.h"

namespace Proto {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::io::CodedInputStream;
using google::protobuf::internal::WireFormatLite;

// Low seven bits first, with the top bit set on all but the last byte: 300 gives AC 02.
void appendVarint(std::string& out, std::uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<char>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

void appendDelimited(std::string& out, std::string_view bytes) {
  appendVarint(out, bytes.size());
  out.append(bytes);
}

// Copies the fields of one `type` record, up to the input's current limit, into
// `out`. The input's recursion budget bounds the nesting, as it does the parse's.
bool copyRecord(CodedInputStream& in, const std::uint8_t* base, const Descriptor& type, std::string& out,
                bool& repaired) {
  // Nested calls share one stream, so positions count from the start of the whole body and base
  // serves every depth.
  const auto slice = [base](int from, int to) {
    return std::string_view(reinterpret_cast<const char*>(base) + from, static_cast<std::size_t>(to - from));
  };
  while (in.BytesUntilLimit() > 0) {
    const int start = in.CurrentPosition();
    const std::uint32_t tag = in.ReadTagNoLastTag();
    if (tag == 0) return false;
    const FieldDescriptor* field = nullptr;
    if (WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
      field = type.FindFieldByNumber(WireFormatLite::GetTagFieldNumber(tag));
    }
    const bool text = field != nullptr && field->type() == FieldDescriptor::TYPE_STRING;
    const bool record = field != nullptr && field->type() == FieldDescriptor::TYPE_MESSAGE;
    if (!text && !record) {
      if (!WireFormatLite::SkipField(&in, tag)) return false;
      out.append(slice(start, in.CurrentPosition()));
      continue;
    }
    // The tag is copied as read, but the length is written anew, since a repair can change it: one
    // stray byte becomes three, and the enclosing records grow too.
    out.append(slice(start, in.CurrentPosition()));
    int length = 0;
    // The length is held against the enclosing record, not just the whole body.
    if (!in.ReadVarintSizeAsInt(&length) || length > in.BytesUntilLimit()) return false;
    const int at = in.CurrentPosition();
    if (text) {
      if (!in.Skip(length)) return false;
      const std::string_view bytes = slice(at, at + length);
      if (Utf8Text::isValid(bytes)) {
        appendDelimited(out, bytes);
      } else {
        appendDelimited(out, Utf8Text::repaired(bytes));
        repaired = true;
      }
      continue;
    }
    if (!in.IncrementRecursionDepth()) return false;
    // The limit makes the nested loop stop at the record's end; popping it lets this loop go on
    // with the next field.
    const auto outer = in.PushLimit(length);
    std::string inner;
    const bool ok = copyRecord(in, base, *field->message_type(), inner, repaired);
    in.PopLimit(outer);
    in.DecrementRecursionDepth();
    if (!ok) return false;
    appendDelimited(out, inner);
  }
  return true;
}

}  // namespace

std::optional<std::string> withTextsRepaired(const Descriptor& type, const std::uint8_t* data, int size) {
  static const std::uint8_t kNoBytes = 0;
  if (size < 0) return std::nullopt;
  const std::uint8_t* base = data == nullptr ? &kNoBytes : data;
  CodedInputStream in(base, size);
  std::string out;
  bool repaired = false;
  // Repair can triple a text, so a body that fitted an int may no longer do so.
  if (!copyRecord(in, base, type, out, repaired) || !repaired || out.size() > static_cast<std::size_t>(INT_MAX)) {
    return std::nullopt;
  }
  return out;
}

}  // namespace Proto
