/*
 * Parses a stream of object records into a tree of shared nodes, refusing data that breaks the
 * format, names an unexpected class or goes over a limit. The first pass stores named records by
 * object id and leaves references as bare ids, since a target may come later in the stream. The
 * second, resolve, walks from the root and links them. Both passes draw on one budget of values,
 * while the total of text bytes is counted in the second. Errors are thrown inside the reader and
 * become the result's error text in read.
 */
#include "platform/nrbf/Reader.h"

#include <new>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/nrbf/Wire.h"

namespace plat::nrbf {
namespace {

// The layout a class record declares, kept under that record's object id so that a later
// ClassWithId record can reuse it by naming the id.
struct ClassMeta {
  std::string name;
  std::string library;
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // all Object when the record carries no types
};

// Good for a single run, since the budgets and tables are never reset. The options are held by
// reference and have to outlive the reader.
class Reader {
 public:
  Reader(std::string_view bytes, const ReadOptions& options)
      : in_(bytes, options.limits.maxTextBytes), options_(options), limits_(options.limits) {}

  Value run() {
    if (static_cast<RecordType>(in_.u8()) != RecordType::SerializedStreamHeader) {
      throw FormatError("the data does not start with a stream header");
    }
    std::int32_t rootId = in_.i32();
    in_.i32();  // header id
    std::int32_t major = in_.i32();
    std::int32_t minor = in_.i32();
    if (major != 1 || minor != 0) throw FormatError(fmt::format("format version {}.{} is not 1.0", major, minor));
    for (;;) {
      auto type = static_cast<RecordType>(in_.u8());
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        readLibrary();
        continue;
      }
      // The returned value is dropped: a record at the top level matters only through its entry in
      // objects_, where references and the root lookup find it.
      record(type, 0);
    }
    // Looked up after the last record, so the root may stand anywhere in the stream.
    auto root = objects_.find(rootId);
    if (root == objects_.end()) throw FormatError(fmt::format("the root object {} is missing", rootId));
    // For a class or an array this copy shares the node with the table, so resolving it links the
    // stored record as well.
    Value result = root->second;
    resolve(result, 0);
    return result;
  }

  std::size_t offset() const { return in_.offset(); }

  // After a refused read: every record lets go of what it holds, so records already
  // linked into a loop (found only where it closes) are freed with the rest.
  void discard() {
    // The table still holds every named record while this runs, so clearing one cannot free
    // another that is yet to be visited. Records with id 0 are not listed, but no reference can
    // name them, so any loop passes through a listed one.
    for (auto& named : objects_) {
      Value& value = named.second;
      if (auto* object = std::get_if<std::shared_ptr<ClassObject>>(&value.data)) (*object)->members.clear();
      else if (auto* array = std::get_if<std::shared_ptr<ArrayObject>>(&value.data)) (*array)->items.clear();
    }
  }

 private:
  // What a value stands for once every reference in it is followed: its values (the
  // records and the places they hold) and the bytes of its texts.
  struct Expansion {
    std::size_t values = 0;
    std::size_t textBytes = 0;

    Expansion& operator+=(const Expansion& other) {
      values += other.values;
      textBytes += other.textBytes;
      return *this;
    }
  };
  // A record the resolution has reached: on the path still, or done with what it stands for.
  struct Seen {
    bool resolving = true;
    Expansion expansion;
  };

  void spend(std::size_t values) {
    // Compared with what is left rather than by adding, which could overflow. spent_ never passes
    // the limit, so the subtraction cannot wrap: with a limit of 100 and 90 spent, 10 more pass
    // and 11 are refused.
    if (values > limits_.maxValues - spent_) {
      throw FormatError(fmt::format("more than {} values in one object file, each copy of a shared record counted",
                                    limits_.maxValues));
    }
    spent_ += values;
  }

  void spendText(std::size_t bytes) {
    if (bytes > limits_.maxTotalTextBytes - textSpent_) {
      throw FormatError(fmt::format("more than {} bytes of texts in one object file, each copy of a shared text counted",
                                    limits_.maxTotalTextBytes));
    }
    textSpent_ += bytes;
  }

  void deeper(std::size_t depth) const {
    // Called on entry by record and by resolve, so it bounds the recursion of both passes; a depth
    // equal to the limit is still accepted.
    if (depth > limits_.maxDepth) throw FormatError(fmt::format("objects nested deeper than {}", limits_.maxDepth));
  }

  std::size_t count(const char* what) {
    std::int32_t n = in_.i32();
    // The cursor is already past the four bytes of the number, hence the step back in the message.
    if (n < 0) throw FormatError(fmt::format("negative {} {} at byte {}", what, n, in_.offset() - 4));
    return static_cast<std::size_t>(n);
  }

  void readLibrary() {
    std::int32_t id = in_.i32();
    std::string name = in_.text();
    if (!libraries_.emplace(id, std::move(name)).second) throw FormatError(fmt::format("library {} is declared twice", id));
  }

  void define(std::int32_t id, const Value& value) {
    // Id 0 marks a record without a name: it gets no entry and costs nothing here, though its
    // members or elements are still spent by the caller.
    if (id == 0) return;
    spend(1);
    if (!objects_.emplace(id, value).second) throw FormatError(fmt::format("object {} is defined twice", id));
  }

  PrimitiveType primitiveType() {
    std::uint8_t code = in_.u8();
    if (!isValidPrimitive(code)) throw FormatError(fmt::format("primitive type {} at byte {}", code, in_.offset() - 1));
    return static_cast<PrimitiveType>(code);
  }

  MemberType memberTypeInfo(std::uint8_t binary) {
    MemberType t;
    // Checked before the cast, so the switch below sees known codes only.
    if (binary > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      throw FormatError(fmt::format("member type {} is unknown", binary));
    }
    t.binary = static_cast<BinaryType>(binary);
    switch (t.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: t.primitive = primitiveType(); break;
      case BinaryType::SystemClass: t.className = in_.text(); break;
      case BinaryType::Class: {
        t.className = in_.text();
        // An undeclared library id leaves the member type without a library, whereas library()
        // refuses one given for a class record.
        auto lib = libraries_.find(in_.i32());
        if (lib != libraries_.end()) t.library = lib->second;
        break;
      }
      default: break;
    }
    return t;
  }

  std::string library(std::int32_t id) {
    auto lib = libraries_.find(id);
    if (lib == libraries_.end()) throw FormatError(fmt::format("library {} is not declared", id));
    return lib->second;
  }

  // ClassInfo: object id, name, member names. Returns the object id.
  std::int32_t classInfo(ClassMeta& meta) {
    std::int32_t id = in_.i32();
    meta.name = in_.text();
    // Refused as soon as the name is known, before the member names are read or an object is made.
    if (!options_.classes.allows(meta.name)) {
      throw FormatError(fmt::format("class '{}' is not expected in this file", meta.name));
    }
    std::size_t n = count("member count");
    // Has to come before the reserve, so that a count taken from the data cannot size the
    // allocation by itself.
    if (n > limits_.maxMembers) throw FormatError(fmt::format("class '{}' has {} members", meta.name, n));
    meta.memberNames.reserve(n);
    for (std::size_t i = 0; i < n; ++i) meta.memberNames.push_back(in_.text());
    return id;
  }

  void memberTypes(ClassMeta& meta) {
    std::size_t n = meta.memberNames.size();
    std::vector<std::uint8_t> binary(n);
    // The stream gives the type codes of all members first and the details after them, so this
    // takes two loops. For a number and a text member that is two codes, then the primitive type
    // of the first and nothing for the second.
    for (std::size_t i = 0; i < n; ++i) binary[i] = in_.u8();
    for (std::size_t i = 0; i < n; ++i) meta.memberTypes.push_back(memberTypeInfo(binary[i]));
  }

  Value classRecord(RecordType type, std::size_t depth) {
    std::int32_t id;
    const ClassMeta* meta;
    // Such a record brings just its own id and that of an earlier class record, whose name has
    // already passed the allow list.
    if (type == RecordType::ClassWithId) {
      id = in_.i32();
      auto it = metas_.find(in_.i32());
      if (it == metas_.end()) throw FormatError(fmt::format("object {} refers to an unknown class record", id));
      meta = &it->second;
    } else {
      ClassMeta m;
      id = classInfo(m);
      bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
      if (typed) memberTypes(m);
      else m.memberTypes.assign(m.memberNames.size(), MemberType{});
      // The library id follows the member types in the stream, so it cannot be read any earlier.
      if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) m.library = library(in_.i32());
      auto [it, added] = metas_.emplace(id, std::move(m));
      if (!added) throw FormatError(fmt::format("object {} is defined twice", id));
      // Nested records add to metas_ while the loop below still uses this pointer; an
      // unordered_map keeps its elements in place when it grows.
      meta = &it->second;
    }
    auto object = std::make_shared<ClassObject>();
    object->name = meta->name;
    object->library = meta->library;
    Value value;
    value.data = object;
    // The table entry shares the object, so the members filled in below show up there too.
    define(id, value);
    std::size_t n = meta->memberNames.size();
    // Spent before the resize, so the allocation stays within the budget.
    spend(n);
    object->members.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      Member& m = object->members[i];
      m.name = meta->memberNames[i];
      m.type = meta->memberTypes[i];
      // A member declared primitive is stored as bare bytes without a record code, so the declared
      // type alone decides how the stream is read on.
      if (m.type.binary == BinaryType::Primitive) {
        m.value.data = in_.primitive(m.type.primitive);
      } else {
        m.value = valueRecord(depth + 1);
      }
    }
    return value;
  }

  // Elements of an array that are records: runs of nulls come as one record.
  void elementRecords(std::vector<Value>& items, std::size_t n, std::size_t depth) {
    while (items.size() < n) {
      auto type = static_cast<RecordType>(in_.u8());
      // A library may be declared between two elements; it takes no place in the array.
      if (type == RecordType::BinaryLibrary) {
        readLibrary();
        continue;
      }
      std::size_t nulls = 0;
      if (type == RecordType::ObjectNullMultiple256) nulls = in_.u8();
      else if (type == RecordType::ObjectNullMultiple) nulls = count("null count");
      if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
        // With 4 of 10 places filled, a run of 6 fits and a run of 7 is refused.
        if (nulls > n - items.size()) throw FormatError(fmt::format("{} nulls overrun an array of {}", nulls, n));
        items.resize(items.size() + nulls);
        continue;
      }
      items.push_back(record(type, depth + 1));
    }
  }

  void primitiveElements(std::vector<Value>& items, std::size_t n, PrimitiveType type) {
    // Fixed-size elements were checked against the data; variable ones (Char,
    // Decimal) take at least a byte each.
    if (n > in_.remaining()) throw FormatError(fmt::format("an array of {} values runs past the data", n));
    items.reserve(n);
    for (std::size_t i = 0; i < n; ++i) items.push_back(Value{in_.primitive(type)});
  }

  Value arrayRecord(RecordType type, std::size_t depth) {
    auto array = std::make_shared<ArrayObject>();
    std::int32_t id = in_.i32();
    std::size_t total;
    if (type == RecordType::BinaryArray) {
      std::uint8_t shape = in_.u8();
      if (shape > static_cast<std::uint8_t>(ArrayShape::RectangularOffset)) throw FormatError(fmt::format("array kind {}", shape));
      array->shape = static_cast<ArrayShape>(shape);
      std::size_t rank = count("array rank");
      if (rank == 0 || rank > limits_.maxRank) throw FormatError(fmt::format("an array of rank {}", rank));
      total = 1;
      for (std::size_t i = 0; i < rank; ++i) {
        std::size_t length = count("array length");
        array->lengths.push_back(static_cast<std::int32_t>(length));
        // Dividing keeps the product from overflowing. With a limit of 1000 and lengths 50 and 30,
        // the second step compares 50 with 1000 / 30 = 33 and refuses. A length of 0 skips the
        // division and makes the total 0.
        if (length != 0 && total > limits_.maxValues / length) {
          throw FormatError(fmt::format("an array of more than {} values", limits_.maxValues));
        }
        total *= length;
      }
      bool offset = array->shape == ArrayShape::SingleOffset || array->shape == ArrayShape::JaggedOffset ||
                    array->shape == ArrayShape::RectangularOffset;
      // Lower bounds are present for the offset shapes only and stand between the lengths and the
      // element type; reading them for another shape would shift everything after.
      if (offset) {
        for (std::size_t i = 0; i < rank; ++i) array->lowerBounds.push_back(in_.i32());
      }
      array->element = memberTypeInfo(in_.u8());
    } else {
      // The cast relies on ArrayShape giving the single shapes the same numbers as their record
      // types, so the two enumerations have to stay in step.
      array->shape = static_cast<ArrayShape>(type);
      total = count("array length");
      array->lengths.push_back(static_cast<std::int32_t>(total));
      if (type == RecordType::ArraySinglePrimitive) array->element = MemberType::ofPrimitive(primitiveType());
      else if (type == RecordType::ArraySingleString) array->element = MemberType::ofString();
    }
    // A fixed-size element needs its bytes: a length beyond the data is refused before allocating.
    bool primitive = array->element.binary == BinaryType::Primitive;
    std::size_t size = primitive ? primitiveSize(array->element.primitive) : 0;
    // With 400 bytes left, 1000 elements of 4 bytes are refused, as 400 / 4 is 100. A size of 0,
    // as for elements that are records, skips the check and the division by zero.
    if (size > 0 && total > in_.remaining() / size) {
      throw FormatError(fmt::format("an array of {} values runs past the data", total));
    }
    // The data's length does not bound arrays of records, because a null run of a few bytes can
    // fill a huge one; this budget does.
    spend(total);
    Value value;
    value.data = array;
    define(id, value);
    // Copied into the array's own string, so the tree does not depend on the input bytes staying
    // alive.
    if (array->holdsBytes()) array->bytes = std::string(in_.take(total));
    else if (primitive) primitiveElements(array->items, total, array->element.primitive);
    else elementRecords(array->items, total, depth);
    return value;
  }

  Value valueRecord(std::size_t depth) {
    for (;;) {
      auto type = static_cast<RecordType>(in_.u8());
      // Library declarations ahead of the value are stored, and the loop goes on until the value
      // itself comes.
      if (type != RecordType::BinaryLibrary) return record(type, depth);
      readLibrary();
    }
  }

  Value record(RecordType type, std::size_t depth) {
    deeper(depth);
    // The caller has already read the type byte, so the record began one byte back.
    const std::size_t at = in_.offset() - 1;
    switch (type) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: return classRecord(type, depth);
      case RecordType::BinaryObjectString: {
        std::int32_t id = in_.i32();
        Value v{in_.text()};
        define(id, v);
        return v;
      }
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return arrayRecord(type, depth);
      case RecordType::MemberPrimitiveTyped: {
        PrimitiveType p = primitiveType();
        return Value{in_.primitive(p)};
      }
      // The target may not have been read yet, so just its id is kept until resolve.
      case RecordType::MemberReference: return Value{Value::Reference{in_.i32()}};
      case RecordType::ObjectNull: return Value{};
      // Null runs end up here when they stand outside an array, since elementRecords takes them
      // before calling this.
      default: throw FormatError(fmt::format("record type {} at byte {} is not expected here", int(type), at));
    }
  }

  // The address of a shared record, used as its identity in seen_: two references to one record
  // give the same key. Texts, primitives and nulls give null and are not tracked.
  static const void* node(const Value& v) {
    if (auto* o = std::get_if<std::shared_ptr<ClassObject>>(&v.data)) return o->get();
    if (auto* a = std::get_if<std::shared_ptr<ArrayObject>>(&v.data)) return a->get();
    return nullptr;
  }

  // The text a value holds: a text, or a Char or Decimal in its text form.
  static const std::string* textIn(const Value& v) {
    if (const std::string* text = v.text()) return text;
    const Primitive* p = v.primitive();
    return p ? std::get_if<std::string>(&p->value) : nullptr;
  }

  // Replaces references by what they name, depth first from the root, and gives
  // what the value stands for in the tree's readers. A record met again is linked,
  // not copied, but its expansion is spent again; a text named by a reference is
  // copied only once its bytes are spent. A record met again on the path being
  // resolved is refused before it is linked, so the tree never holds a cycle.
  Expansion resolve(Value& v, std::size_t depth) {
    deeper(depth);
    if (auto* ref = std::get_if<Value::Reference>(&v.data)) {
      const std::int32_t id = ref->id;
      auto target = objects_.find(id);
      if (target == objects_.end()) throw FormatError(fmt::format("a reference to object {}, which is not there", id));
      if (const std::string* text = target->second.text()) {
        const std::size_t bytes = text->size();
        spendText(bytes);
        v = target->second;
        // No values are added, because the place that holds the text is already counted by the
        // record around it.
        return Expansion{0, bytes};
      }
      auto seen = seen_.find(node(target->second));
      if (seen != seen_.end() && seen->second.resolving) throw FormatError(fmt::format("object {} refers back to itself", id));
      v = target->second;
    } else if (const std::string* text = textIn(v)) {
      spendText(text->size());
      return Expansion{0, text->size()};
    }
    const void* key = node(v);
    if (!key) return {};
    // An existing entry is left untouched, so first tells a new record from one reached before.
    auto [at, first] = seen_.try_emplace(key);
    // Stays in place while the walk below adds records.
    Seen& seen = at->second;
    if (!first) {
      // Named records were checked above: this one is held in place by a record it refers to.
      if (seen.resolving) throw FormatError("a record holds one that refers back to it");
      // A shared record costs as much at each further meeting as a copy would. If A has two number
      // members it stands for 1 + 2 = 3 values; a record B naming A twice stands for 1 + 2 + 3 + 3
      // = 9, and the second A spends 3 more.
      spend(seen.expansion.values);
      spendText(seen.expansion.textBytes);
      return seen.expansion;
    }
    Expansion sum;
    if (auto* object = std::get_if<std::shared_ptr<ClassObject>>(&v.data)) {
      // One for the record and one for each place in it; nested records add their own on top. This
      // sum is not spent at the first meeting, since reading has already charged for the record.
      sum.values = 1 + (*object)->members.size();
      for (Member& m : (*object)->members) sum += resolve(m.value, depth + 1);
    } else if (auto* array = std::get_if<std::shared_ptr<ArrayObject>>(&v.data)) {
      // Uses size() rather than the items, which are empty for a packed byte array.
      sum.values = 1 + (*array)->size();
      for (Value& item : (*array)->items) sum += resolve(item, depth + 1);
    }
    // Cleared only after everything below is done; from here on the record may be linked again
    // without closing a loop.
    seen.resolving = false;
    seen.expansion = sum;
    return sum;
  }

  Cursor in_;
  const ReadOptions& options_;
  const Limits& limits_;
  std::size_t spent_ = 0;
  std::size_t textSpent_ = 0;
  std::unordered_map<std::int32_t, std::string> libraries_;
  std::unordered_map<std::int32_t, ClassMeta> metas_;
  std::unordered_map<std::int32_t, Value> objects_;
  // The table and the tree keep these records alive during the walk, so no address is reused for
  // another one.
  std::unordered_map<const void*, Seen> seen_;
};

}  // namespace

ReadResult read(std::string_view bytes, const ReadOptions& options) {
  ReadResult result;
  if (bytes.size() > options.limits.maxBytes) {
    result.error = fmt::format("the object file is {} bytes, more than the limit {}", bytes.size(), options.limits.maxBytes);
    return result;
  }
  // Stands outside the try block so that the handlers can still call discard on it.
  Reader reader(bytes, options);
  try {
    // When run throws, the root keeps its default value and the result carries just the error.
    result.root = reader.run();
  } catch (const FormatError& e) {
    reader.discard();
    result.error = e.what();
  } catch (const std::bad_alloc&) {
    // Lets go of the records before the error text is set, which may itself need memory.
    reader.discard();
    result.error = kOutOfMemory;
  }
  return result;
}

}  // namespace plat::nrbf
