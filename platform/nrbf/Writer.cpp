/*
 * Turns a value tree into a stream of typed records between a header and an end mark. Each write
 * gets a fresh Writer, which numbers the root and then empties a queue of objects and arrays; one
 * met inside a record is written as a reference and queued at its first meeting. Objects, texts
 * and libraries draw ids from one counter, so the order of calls decides the numbers. A library's
 * record has to precede the record that names it. A FormatError raised on the way ends the write
 * and comes back as the result's error text.
 */
#include "platform/nrbf/Writer.h"

#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/nrbf/Wire.h"

namespace plat::nrbf {
namespace {

bool isOffset(ArrayShape s) {
  return s == ArrayShape::SingleOffset || s == ArrayShape::JaggedOffset || s == ArrayShape::RectangularOffset;
}

// One instance serves one write: ids, libraries and layouts build up from the first record to the
// last and are not reset.
class Writer {
 public:
  std::string run(const Value& root) {
    out_.u8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    // The root's id. It is 1 because both kinds of root below take the first number from nextId_,
    // before a library or another value can.
    out_.i32(1);
    out_.i32(-1);
    out_.i32(1);
    out_.i32(0);
    if (const std::string* text = root.text()) {
      out_.u8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
      out_.i32(nextId_++);
      out_.text(*text);
    } else if (!root.object() && !root.array()) {
      throw FormatError("the root must be an object, an array or a text");
    } else {
      idOf(root);
      while (!pending_.empty()) {
        // The entry is copied out before the pop because writing its record may append to the
        // queue. Records come out breadth first: a root holding A and B, where A holds C, gives
        // root, A, B, C.
        auto [id, value] = pending_.front();
        pending_.pop_front();
        if (const ClassObject* o = value.object()) classRecord(id, *o);
        else arrayRecord(id, *value.array());
      }
    }
    out_.u8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return std::move(out_.bytes);
  }

 private:
  // Needs a value that holds an object or an array. Identity is the address, so an object reached
  // twice gets the same id and one record, and a cycle such as A to B to A ends because A is not
  // queued again.
  std::int32_t idOf(const Value& v) {
    const void* key = v.object() ? static_cast<const void*>(v.object()) : static_cast<const void*>(v.array());
    auto [it, added] = ids_.emplace(key, 0);
    if (added) {
      it->second = nextId_++;
      pending_.emplace_back(it->second, v);
    }
    return it->second;
  }

  // The first call for a name writes a BinaryLibrary record on the spot; later calls only return
  // the id. A first call from the middle of another record would therefore split that record.
  std::int32_t libraryId(const std::string& name) {
    auto [it, added] = libraries_.emplace(name, 0);
    if (added) {
      it->second = nextId_++;
      out_.u8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
      out_.i32(it->second);
      out_.text(name);
    }
    return it->second;
  }

  void declareLibraries(const MemberType& t) {
    if (t.binary == BinaryType::Class) libraryId(t.library);
  }

  // Extra type data that follows the type bytes. By now the library id is a plain lookup, since
  // declareLibraries ran before the record began.
  void typeInfo(const MemberType& t) {
    switch (t.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: out_.u8(static_cast<std::uint8_t>(t.primitive)); break;
      case BinaryType::SystemClass: out_.text(t.className); break;
      case BinaryType::Class:
        out_.text(t.className);
        out_.i32(libraryId(t.library));
        break;
      default: break;
    }
  }

  // Whether two objects take one class record: the same class, library, member names and types.
  static bool sameLayout(const ClassObject& a, const ClassObject& b) {
    if (a.name != b.name || a.library != b.library || a.members.size() != b.members.size()) return false;
    // Members are compared by position, so the same members in another order count as a different
    // layout. A short record carries values alone and relies on that order.
    for (std::size_t i = 0; i < a.members.size(); ++i) {
      if (a.members[i].name != b.members[i].name || !(a.members[i].type == b.members[i].type)) return false;
    }
    return true;
  }

  // The object id of the full record an earlier object of this layout was written with;
  // 0 when this is the first (then it is remembered with `id`). The tree outlives the
  // write, so the records are found by the name they hold.
  std::int32_t recordOf(std::int32_t id, const ClassObject& o) {
    // One class name may have several layouts, for instance when a member's declared type differs
    // between objects; each gets its own full record.
    std::vector<std::pair<std::int32_t, const ClassObject*>>& written = metas_[o.name];
    for (const auto& [first, layout] : written) {
      if (sameLayout(o, *layout)) return first;
    }
    written.emplace_back(id, &o);
    return 0;
  }

  void classRecord(std::int32_t id, const ClassObject& o) {
    // Both library steps come before the record's first byte, so that the libraryId calls further
    // down find the names known and write nothing but the id.
    if (!o.library.empty()) libraryId(o.library);
    for (const Member& m : o.members) declareLibraries(m.type);
    if (const std::int32_t record = recordOf(id, o)) {
      out_.u8(static_cast<std::uint8_t>(RecordType::ClassWithId));
      out_.i32(id);
      out_.i32(record);
    } else {
      out_.u8(static_cast<std::uint8_t>(o.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                                           : RecordType::ClassWithMembersAndTypes));
      out_.i32(id);
      out_.text(o.name);
      out_.i32(static_cast<std::int32_t>(o.members.size()));
      for (const Member& m : o.members) out_.text(m.name);
      for (const Member& m : o.members) out_.u8(static_cast<std::uint8_t>(m.type.binary));
      for (const Member& m : o.members) typeInfo(m.type);
      if (!o.library.empty()) out_.i32(libraryId(o.library));
    }
    for (const Member& m : o.members) {
      try {
        memberValue(m.type, m.value);
      } catch (const FormatError& e) {
        // Nested objects are queued, not written recursively, so the text gains one prefix, of the
        // form Class.member, and not a whole path from the root.
        throw FormatError(fmt::format("{}.{}: {}", o.name, m.name, e.what()));
      }
    }
  }

  void memberValue(const MemberType& type, const Value& v) {
    // A primitive member is bare bytes, its type already given by the class record or array
    // header. Other members need a record of their own, even when null.
    if (type.binary == BinaryType::Primitive) {
      const Primitive* p = v.primitive();
      if (!p) throw FormatError(fmt::format("a {} member needs a primitive value", primitiveName(type.primitive)));
      out_.primitive(*p, type.primitive);
      return;
    }
    valueRecord(v);
  }

  void valueRecord(const Value& v) {
    if (v.isNull()) {
      out_.u8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    } else if (const std::string* text = v.text()) {
      out_.u8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
      // Texts are not shared: the same text held twice is written twice under two ids.
      out_.i32(nextId_++);
      out_.text(*text);
    } else if (const Primitive* p = v.primitive()) {
      out_.u8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
      out_.u8(static_cast<std::uint8_t>(p->type));
      out_.primitive(*p, p->type);
    } else if (v.object() || v.array()) {
      // The id may belong to a record not yet written; idOf has queued it, so it follows later in
      // the stream.
      std::int32_t id = idOf(v);
      out_.u8(static_cast<std::uint8_t>(RecordType::MemberReference));
      out_.i32(id);
    } else {
      throw FormatError("an unresolved reference cannot be written");
    }
  }

  // Expects n of at least 1. A run of 255 takes two bytes and one of 256 takes five, as the count
  // no longer fits a byte.
  void nullRun(std::size_t n) {
    if (n == 1) {
      out_.u8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    } else if (n < 256) {
      out_.u8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
      out_.u8(static_cast<std::uint8_t>(n));
    } else {
      out_.u8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
      out_.i32(static_cast<std::int32_t>(n));
    }
  }

  void elements(const ArrayObject& a) {
    if (a.holdsBytes() && a.items.empty()) {
      out_.bytes.append(a.bytes);
      return;
    }
    if (a.element.binary == BinaryType::Primitive) {
      for (const Value& item : a.items) memberValue(a.element, item);
      return;
    }
    // Neighbouring nulls are held back and written as one run before the next value: null, null,
    // text becomes a run of 2 and then the text record.
    std::size_t nulls = 0;
    for (const Value& item : a.items) {
      if (item.isNull()) {
        ++nulls;
        continue;
      }
      if (nulls) nullRun(nulls);
      nulls = 0;
      if (a.shape == ArrayShape::SingleString && !item.text()) throw FormatError("a text array holds a value that is not a text");
      valueRecord(item);
    }
    // Nulls at the end have no later value to flush them.
    if (nulls) nullRun(nulls);
  }

  void arrayRecord(std::int32_t id, const ArrayObject& a) {
    if (!a.bytes.empty() && (!a.holdsBytes() || !a.items.empty())) {
      throw FormatError("an array holds bytes, but it is no Byte array or holds items as well");
    }
    const std::size_t held = a.size();
    std::size_t total = 1;
    for (std::int32_t length : a.lengths) {
      if (length < 0) throw FormatError("an array length is negative");
      // Compares by division before multiplying, so huge lengths cannot overflow the product. With
      // 6 items, lengths 2 and 3 pass (1 against 4, then 2 against 3) and give 6; lengths 1000 and
      // 1000 stop at the second, as 1000 exceeds 1.
      if (length != 0 && total > held / static_cast<std::size_t>(length) + 1) {
        throw FormatError("an array declares more items than it holds");
      }
      total *= static_cast<std::size_t>(length);
    }
    // Without the test for no lengths, an array of one item would pass, because total starts at 1.
    if (a.lengths.empty() || total != held) {
      throw FormatError(fmt::format("an array of {} items declares other lengths", held));
    }
    switch (a.shape) {
      case ArrayShape::SinglePrimitive:
        if (a.element.binary != BinaryType::Primitive) throw FormatError("a primitive array needs a primitive element type");
        out_.u8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
        out_.i32(id);
        out_.i32(static_cast<std::int32_t>(total));
        out_.u8(static_cast<std::uint8_t>(a.element.primitive));
        break;
      case ArrayShape::SingleObject:
      case ArrayShape::SingleString:
        // The shape's own value goes out as the record type, so these two shapes must keep the
        // numbers of ArraySingleObject and ArraySingleString.
        out_.u8(static_cast<std::uint8_t>(a.shape));
        out_.i32(id);
        out_.i32(static_cast<std::int32_t>(total));
        break;
      default: {
        if (isOffset(a.shape) && a.lowerBounds.size() != a.lengths.size()) {
          throw FormatError("an offset array needs one lower bound per dimension");
        }
        // Has to run before the BinaryArray byte, or the library record would land inside the
        // array's header.
        declareLibraries(a.element);
        out_.u8(static_cast<std::uint8_t>(RecordType::BinaryArray));
        out_.i32(id);
        out_.u8(static_cast<std::uint8_t>(a.shape));
        out_.i32(static_cast<std::int32_t>(a.lengths.size()));
        for (std::int32_t length : a.lengths) out_.i32(length);
        if (isOffset(a.shape)) {
          for (std::int32_t bound : a.lowerBounds) out_.i32(bound);
        }
        out_.u8(static_cast<std::uint8_t>(a.element.binary));
        typeInfo(a.element);
      }
    }
    elements(a);
  }

  Sink out_;
  // Starts at 1, which also leaves 0 free for recordOf to mean that no earlier record exists.
  std::int32_t nextId_ = 1;
  std::unordered_map<const void*, std::int32_t> ids_;
  std::map<std::string, std::int32_t> libraries_;
  std::unordered_map<std::string_view, std::vector<std::pair<std::int32_t, const ClassObject*>>> metas_;
  std::deque<std::pair<std::int32_t, Value>> pending_;
};

}  // namespace

WriteResult write(const Value& root) {
  WriteResult result;
  try {
    // A throw skips this assignment, so a failed write returns empty bytes and no partial stream.
    // Exceptions other than FormatError pass through to the caller.
    result.bytes = Writer().run(root);
  } catch (const FormatError& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace plat::nrbf
