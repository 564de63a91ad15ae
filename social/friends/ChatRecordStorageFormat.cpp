/*
 * Writes and reads the chat history as one binary object stream whose last entry holds a second,
 * complete stream with the friends and their lines. Record heads, names and type codes that never
 * vary are built once from the field tables and copied out whole, while Ids computes each object
 * number from the counts alone. The list goes out breadth first: references to the friends, the
 * friends, their line lists, the arrays of line references, then the lines. Reading walks the same
 * order and compares each fixed piece and number, so appendList and readListOrThrow must change
 * together, along with makeLayout.
 */
#include "social/friends/ChatRecordStorageFormat.h"

#include <limits>
#include <utility>

#include "platform/nrbf/ObjectForm.h"
#include "platform/nrbf/Wire.h"

namespace chat_history_format {
namespace {

using plat::nrbf::BinaryType;
using plat::nrbf::PrimitiveType;
using plat::nrbf::RecordType;

// The file and the list stored inside it are separate streams, each with root 1 and library 2.
// Numbering therefore restarts at 3 in both, which is why kPrefixId and kItemsId may share a
// value.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
// The file record's texts and stored bytes, numbered as the object form numbers them.
constexpr std::int32_t kPrefixId = 3;
constexpr std::int32_t kHashId = 4;
constexpr std::int32_t kStoredId = 5;
// The stored list's array of friends.
constexpr std::int32_t kItemsId = 3;
// The least bytes a later friend takes (its reference in the array, its short class
// record with the id text, the list reference and the unread count, its list's short
// record, its list's array record) and a later line (a short class record, two texts,
// the time): counts the bytes left cannot hold are not this layout, and nothing is
// allocated for them.
constexpr std::size_t kLeastFriendBytes = 5 + (9 + 6 + 5 + 4) + (9 + 5 + 4 + 4) + (14 + 6);
// These 29 bytes leave out the 5-byte reference to the line, because readListOrThrow has already
// consumed the references when it applies this bound. With 290 bytes left, at most 10 lines are
// accepted.
constexpr std::size_t kLeastLineBytes = 9 + 6 + 6 + 8;

template <class E>
std::uint8_t code(E e) {
  return static_cast<std::uint8_t>(e);
}

// The unchanging pieces of the records, from the field tables' names.
struct Layout {
  std::string start;         // the stream header (root 1) and the library record (2)
  std::string fileClass;     // the file record's class: its name, members, their types, library
  std::string friendList;    // the stored list's class
  std::string friendItems;   // the element type of its array
  std::string friendClass;   // ChatRecordStorage's class
  std::string lineList;      // a friend's list of lines
  std::string lineItems;
  std::string lineClass;     // ChatRecord's class
};

// Hands over the bytes gathered so far and leaves the sink empty, so makeLayout can build one
// piece after another in the same sink.
std::string taken(plat::nrbf::Sink& s) { return std::exchange(s.bytes, std::string()); }

// Shared by the list of friends and a friend's list of lines, which differ only in name and
// element type. The values that follow this head are a reference to the array and two 32-bit
// numbers, in the order of the member names.
void listClass(plat::nrbf::Sink& s, const std::string& name, const std::string& itemsClass) {
  s.text(name);
  s.i32(3);
  for (const char* member : {"_items", "_size", "_version"}) s.text(member);
  s.u8(code(BinaryType::Class));
  s.u8(code(BinaryType::Primitive));
  s.u8(code(BinaryType::Primitive));
  s.text(itemsClass);
  s.i32(kLibraryId);
  s.u8(code(PrimitiveType::Int32));
  s.u8(code(PrimitiveType::Int32));
}

void itemsType(plat::nrbf::Sink& s, const std::string& className) {
  s.u8(code(BinaryType::Class));
  s.text(className);
  s.i32(kLibraryId);
}

void memberNames(plat::nrbf::Sink& s, const plat::refl::ClassInfo& info) {
  s.text(info.name());
  s.i32(static_cast<std::int32_t>(info.fields().size()));
  for (const plat::refl::Field& f : info.fields()) s.text(f.name);
}

// Names and member counts come from the field tables, but the member type codes are spelled out by
// hand. Adding, removing or reordering a field of ChatRecord or ChatRecordStorage thus needs the
// codes here changed too, as well as the values in appendList and readListOrThrow and the least
// sizes above.
Layout makeLayout() {
  const plat::refl::ClassInfo& line = ChatRecord::fields();
  const plat::refl::ClassInfo& friendInfo = ChatRecordStorage::fields();
  const std::string lineListName = plat::nrbf::typeName(plat::refl::typeOf<std::vector<ChatRecord>>());
  Layout l;
  plat::nrbf::Sink s;
  s.u8(code(RecordType::SerializedStreamHeader));
  s.i32(kRootId);
  s.i32(-1);
  s.i32(1);
  s.i32(0);
  s.u8(code(RecordType::BinaryLibrary));
  s.i32(kLibraryId);
  s.text(line.library());
  l.start = taken(s);

  s.text(kRecordClass);
  s.i32(4);
  for (const char* member : {kVersionEntry, kPrefixEntry, kHashEntry, kStoredEntry}) s.text(member);
  for (BinaryType t : {BinaryType::Primitive, BinaryType::String, BinaryType::String, BinaryType::PrimitiveArray}) s.u8(code(t));
  s.u8(code(PrimitiveType::Int32));
  s.u8(code(PrimitiveType::Byte));
  s.i32(kLibraryId);
  l.fileClass = taken(s);

  listClass(s, plat::nrbf::typeName(plat::refl::typeOf<List>()), friendInfo.name() + "[]");
  l.friendList = taken(s);
  itemsType(s, friendInfo.name());
  l.friendItems = taken(s);
  // userId, chatRecordList, unreadCount
  memberNames(s, friendInfo);
  for (BinaryType t : {BinaryType::String, BinaryType::SystemClass, BinaryType::Primitive}) s.u8(code(t));
  s.text(lineListName);
  s.u8(code(PrimitiveType::Int32));
  s.i32(kLibraryId);
  l.friendClass = taken(s);

  listClass(s, lineListName, line.name() + "[]");
  l.lineList = taken(s);
  itemsType(s, line.name());
  l.lineItems = taken(s);
  // userId, text, timeStamp
  memberNames(s, line);
  for (BinaryType t : {BinaryType::String, BinaryType::String, BinaryType::Primitive}) s.u8(code(t));
  s.u8(code(PrimitiveType::Int64));
  s.i32(kLibraryId);
  l.lineClass = taken(s);
  return l;
}

// Built on first use and shared from then on; the initialization of a local static is thread-safe
// and the pieces are const afterwards.
const Layout& layout() {
  static const Layout l = makeLayout();
  return l;
}

// The object form numbers objects as it first refers to them and texts as it writes
// them; with the friends (n) and lines (all friends' together) counted, every number
// is known.
struct Ids {
  std::int64_t friends = 0;
  std::int64_t lines = 0;

  std::int64_t friendRecord(std::int64_t i) const { return 4 + i; }
  std::int64_t friendText(std::int64_t i) const { return 4 + friends + 2 * i; }
  std::int64_t lineList(std::int64_t i) const { return 5 + friends + 2 * i; }
  std::int64_t lineItems(std::int64_t i) const { return 4 + 3 * friends + i; }
  std::int64_t line(std::int64_t t) const { return 4 + 4 * friends + t; }
  // The sender's text; the line's text is the next.
  std::int64_t lineText(std::int64_t t) const { return 4 + 4 * friends + lines + 2 * t; }
  std::int64_t end() const { return 4 + 4 * friends + 3 * lines; }
};

// ---- writing ----

void id(plat::nrbf::Sink& s, std::int64_t v) { s.i32(static_cast<std::int32_t>(v)); }

void reference(plat::nrbf::Sink& s, std::int64_t target) {
  s.u8(code(RecordType::MemberReference));
  id(s, target);
}

void text(plat::nrbf::Sink& s, std::int64_t textId, std::string_view value) {
  s.u8(code(RecordType::BinaryObjectString));
  id(s, textId);
  s.text(value);
}

// The first object of a class carries the class; the later ones name the first.
void objectHead(plat::nrbf::Sink& s, std::int64_t object, std::int64_t first, RecordType full, const std::string& meta) {
  if (object == first) {
    s.u8(code(full));
    id(s, object);
    s.bytes += meta;
    return;
  }
  s.u8(code(RecordType::ClassWithId));
  id(s, object);
  id(s, first);
}

// The element type piece closes the head; the caller must follow it with exactly `length`
// references.
void arrayHead(plat::nrbf::Sink& s, std::int64_t array, std::size_t length, const std::string& items) {
  s.u8(code(RecordType::BinaryArray));
  id(s, array);
  s.u8(0);  // one dimension from 0
  s.i32(1);
  s.i32(static_cast<std::int32_t>(length));
  s.bytes += items;
}

// Throws FormatError when the records cannot be numbered in 32 bits.
void appendList(plat::nrbf::Sink& s, const List& list) {
  const Layout& l = layout();
  // Both counts must be complete before the first number is written, since objects are referred to
  // ahead of their own records. Checking end() here also keeps the narrowing cast in id() from
  // losing bits.
  Ids ids{static_cast<std::int64_t>(list.size()), 0};
  for (const ChatRecordStorage& f : list) ids.lines += static_cast<std::int64_t>(f.chatRecordList.size());
  if (ids.end() > std::numeric_limits<std::int32_t>::max()) throw plat::nrbf::FormatError("too many lines to number");
  const std::int64_t n = ids.friends;
  s.bytes += l.start;
  s.u8(code(RecordType::SystemClassWithMembersAndTypes));
  id(s, kRootId);
  s.bytes += l.friendList;
  reference(s, kItemsId);
  id(s, n);
  id(s, n);
  arrayHead(s, kItemsId, list.size(), l.friendItems);
  for (std::int64_t i = 0; i < n; ++i) reference(s, ids.friendRecord(i));
  for (std::int64_t i = 0; i < n; ++i) {
    const ChatRecordStorage& f = list[static_cast<std::size_t>(i)];
    objectHead(s, ids.friendRecord(i), ids.friendRecord(0), RecordType::ClassWithMembersAndTypes, l.friendClass);
    text(s, ids.friendText(i), f.userId);
    reference(s, ids.lineList(i));
    s.i32(f.unreadCount);
  }
  for (std::int64_t i = 0; i < n; ++i) {
    const auto count = static_cast<std::int64_t>(list[static_cast<std::size_t>(i)].chatRecordList.size());
    objectHead(s, ids.lineList(i), ids.lineList(0), RecordType::SystemClassWithMembersAndTypes, l.lineList);
    reference(s, ids.lineItems(i));
    id(s, count);
    id(s, count);
  }
  // `t` counts lines across all friends and does not restart per friend. In the example of 2 and 1
  // lines, the first array refers to 12 and 13 and the second to 14. The loop below resets it and
  // visits the lines in the same order, so each record gets the number its reference promised.
  std::int64_t t = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    const auto& lines = list[static_cast<std::size_t>(i)].chatRecordList;
    arrayHead(s, ids.lineItems(i), lines.size(), l.lineItems);
    for (std::size_t j = 0; j < lines.size(); ++j) reference(s, ids.line(t++));
  }
  t = 0;
  for (const ChatRecordStorage& f : list) {
    for (const ChatRecord& r : f.chatRecordList) {
      objectHead(s, ids.line(t), ids.line(0), RecordType::ClassWithMembersAndTypes, l.lineClass);
      text(s, ids.lineText(t), r.userId);
      text(s, ids.lineText(t) + 1, r.text);
      s.u64(static_cast<std::uint64_t>(r.timeStamp));
      ++t;
    }
  }
  s.u8(code(RecordType::MessageEnd));
}

// Offsets into the sink's bytes, not pointers, because the string may move as it grows. They mark
// the two places that can only be filled in after the list has been written.
struct HeadAt {
  std::size_t hash = 0;
  std::size_t storedSize = 0;
};

// The file up to its stored bytes, which follow at once.
HeadAt head(plat::nrbf::Sink& s, std::int32_t version, std::string_view prefix, std::string_view hash,
            std::size_t storedSize) {
  // The length field is a signed 32-bit number. This check covers a size known in advance; the
  // in-place writeFile passes 0 and checks the real size itself.
  if (storedSize > std::size_t(std::numeric_limits<std::int32_t>::max())) throw plat::nrbf::FormatError("the stored bytes are too long");
  const Layout& l = layout();
  HeadAt at;
  s.bytes += l.start;
  s.u8(code(RecordType::ClassWithMembersAndTypes));
  id(s, kRootId);
  s.bytes += l.fileClass;
  s.i32(version);
  text(s, kPrefixId, prefix);
  text(s, kHashId, hash);
  // The hash characters are the last bytes of the text record just written, so stepping back by
  // their count gives their start, past the length prefix.
  at.hash = s.bytes.size() - hash.size();
  reference(s, kStoredId);
  s.u8(code(RecordType::ArraySinglePrimitive));
  id(s, kStoredId);
  at.storedSize = s.bytes.size();
  s.i32(static_cast<std::int32_t>(storedSize));
  s.u8(code(PrimitiveType::Byte));
  return at;
}

// Only a reservation, so a low guess costs a regrowth and never changes the file. One friend with
// a 5-byte id and one line with a 5-byte sender and 10-byte text gives 1024 + 53 + 55 = 1132.
std::size_t estimatedBytes(const List& list) {
  std::size_t n = 1024;
  for (const ChatRecordStorage& f : list) {
    n += 48 + f.userId.size();
    for (const ChatRecord& r : f.chatRecordList) n += 40 + r.userId.size() + r.text.size();
  }
  return n;
}

// ---- reading ----

// The bytes compared with what this layout writes; the cursor throws FormatError where
// they end early.
struct Expect {
  // Each test consumes its bytes whether or not they match, and nothing steps back. The first
  // false must therefore end the read, and the && chains depend on their left-to-right order.
  // Values that may vary are read directly from in_.
  explicit Expect(std::string_view bytes) : in_(bytes, ChatRecordStorageData::kMaxFileBytes) {}

  bool is(std::string_view piece) { return in_.take(piece.size()) == piece; }
  bool is(RecordType t) { return in_.u8() == code(t); }
  // Serves plain 32-bit values as well, such as the dimension count and the length in arrayHead.
  bool id(std::int64_t expected) { return in_.i32() == expected; }
  bool reference(std::int64_t target) { return is(RecordType::MemberReference) && id(target); }
  bool text(std::int64_t textId, std::string& out) {
    if (!is(RecordType::BinaryObjectString) || !id(textId)) return false;
    out = in_.text();
    return true;
  }
  bool objectHead(std::int64_t object, std::int64_t first, RecordType full, const std::string& meta) {
    if (object == first) return is(full) && id(object) && is(meta);
    return is(RecordType::ClassWithId) && id(object) && id(first);
  }
  bool arrayHead(std::int64_t array, std::int64_t length, const std::string& items) {
    return is(RecordType::BinaryArray) && id(array) && in_.u8() == 0 && id(1) && id(length) && is(items);
  }
  // Trailing bytes after the end record count as a mismatch, so a file with something appended is
  // refused.
  bool atEnd() { return is(RecordType::MessageEnd) && in_.remaining() == 0; }

  plat::nrbf::Cursor in_;
};

std::optional<List> readListOrThrow(std::string_view bytes) {
  const Layout& l = layout();
  Expect in(bytes);
  if (!in.is(l.start) || !in.is(RecordType::SystemClassWithMembersAndTypes) || !in.id(kRootId) || !in.is(l.friendList) ||
      !in.reference(kItemsId)) {
    return std::nullopt;
  }
  const std::int32_t n = in.in_.i32();
  in.in_.i32();  // the list's version, which no reader uses
  // The bound comes before any allocation: a least friend takes 71 bytes, so 710 bytes left admit
  // no more than 10 friends, and a forged count cannot make reserve ask for a huge block. A
  // negative count must be caught first, since the cast would turn it into a very large one.
  if (n < 0 || std::size_t(n) > in.in_.remaining() / kLeastFriendBytes || !in.arrayHead(kItemsId, n, l.friendItems)) {
    return std::nullopt;
  }
  Ids ids{n, 0};
  for (std::int64_t i = 0; i < n; ++i) {
    if (!in.reference(ids.friendRecord(i))) return std::nullopt;
  }
  List list;
  list.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) {
    ChatRecordStorage& f = list.emplace_back();
    if (!in.objectHead(ids.friendRecord(i), ids.friendRecord(0), RecordType::ClassWithMembersAndTypes, l.friendClass) ||
        !in.text(ids.friendText(i), f.userId) || !in.reference(ids.lineList(i))) {
      return std::nullopt;
    }
    f.unreadCount = in.in_.i32();
  }
  std::vector<std::int64_t> counts;
  counts.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) {
    if (!in.objectHead(ids.lineList(i), ids.lineList(0), RecordType::SystemClassWithMembersAndTypes, l.lineList) ||
        !in.reference(ids.lineItems(i))) {
      return std::nullopt;
    }
    const std::int32_t count = in.in_.i32();
    in.in_.i32();
    if (count < 0) return std::nullopt;
    counts.push_back(count);
  }
  // The counts are not yet bounded here, but this pass allocates nothing and reads 5 bytes per
  // reference, so an excessive count runs off the end and throws. Only after the check below may
  // the line vectors be reserved.
  std::int64_t t = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    if (!in.arrayHead(ids.lineItems(i), counts[static_cast<std::size_t>(i)], l.lineItems)) return std::nullopt;
    for (std::int64_t j = 0; j < counts[static_cast<std::size_t>(i)]; ++j) {
      if (!in.reference(ids.line(t++))) return std::nullopt;
    }
  }
  if (std::uint64_t(t) > in.in_.remaining() / kLeastLineBytes) return std::nullopt;
  // The text numbers start after all the lines, so the total must be in place before the first
  // lineText call.
  ids.lines = t;
  t = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    std::vector<ChatRecord>& lines = list[static_cast<std::size_t>(i)].chatRecordList;
    lines.reserve(static_cast<std::size_t>(counts[static_cast<std::size_t>(i)]));
    for (std::int64_t j = 0; j < counts[static_cast<std::size_t>(i)]; ++j, ++t) {
      ChatRecord& r = lines.emplace_back();
      if (!in.objectHead(ids.line(t), ids.line(0), RecordType::ClassWithMembersAndTypes, l.lineClass) ||
          !in.text(ids.lineText(t), r.userId) || !in.text(ids.lineText(t) + 1, r.text)) {
        return std::nullopt;
      }
      // The cast restores the signed value that appendList wrote as unsigned bits, so negative
      // times survive the round trip.
      r.timeStamp = static_cast<std::int64_t>(in.in_.u64());
    }
  }
  if (!in.atEnd()) return std::nullopt;
  return list;
}

// Checks the layout alone: version, prefix and hash are returned as found for the caller to judge.
// storageBytes is a view into `file`, which must outlive the returned entries.
std::optional<Entries> readEntriesOrThrow(std::string_view file) {
  const Layout& l = layout();
  Expect in(file);
  if (!in.is(l.start) || !in.is(RecordType::ClassWithMembersAndTypes) || !in.id(kRootId) || !in.is(l.fileClass)) {
    return std::nullopt;
  }
  Entries e;
  e.version = in.in_.i32();
  if (!in.text(kPrefixId, e.prefix) || !in.text(kHashId, e.hash) || !in.reference(kStoredId) ||
      !in.is(RecordType::ArraySinglePrimitive) || !in.id(kStoredId)) {
    return std::nullopt;
  }
  const std::int32_t size = in.in_.i32();
  // A negative size has to be refused before the cast below makes it a huge unsigned length.
  if (size < 0 || in.in_.u8() != code(PrimitiveType::Byte)) return std::nullopt;
  e.storageBytes = in.in_.take(static_cast<std::size_t>(size));
  if (!in.atEnd()) return std::nullopt;
  return e;
}

}  // namespace

std::string writeFile(std::int32_t version, std::string_view prefix, std::string_view hash, std::string_view storageBytes) {
  try {
    plat::nrbf::Sink s;
    s.bytes.reserve(storageBytes.size() + prefix.size() + hash.size() + 256);
    head(s, version, prefix, hash, storageBytes.size());
    s.bytes += storageBytes;
    s.u8(code(RecordType::MessageEnd));
    // The explicit move is needed because a member of a local object is not moved on return by
    // itself.
    return std::move(s.bytes);
  } catch (const plat::nrbf::FormatError&) {
    return {};
  }
}

std::optional<InPlace> writeFile(std::int32_t version, std::string_view prefix, std::size_t hashSize, const List& list) {
  try {
    plat::nrbf::Sink s;
    s.bytes.reserve(estimatedBytes(list) + prefix.size() + hashSize);
    const HeadAt at = head(s, version, prefix, std::string(hashSize, '0'), 0);
    InPlace out;
    out.hashAt = at.hash;
    out.storedAt = s.bytes.size();
    appendList(s, list);
    out.storedSize = s.bytes.size() - out.storedAt;
    if (out.storedSize > std::size_t(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    const auto size = static_cast<std::uint32_t>(out.storedSize);
    // Low byte first, matching the stream's integers: a size of 300 becomes 2C 01 00 00 in
    // hexadecimal.
    for (std::size_t k = 0; k < 4; ++k) s.bytes[at.storedSize + k] = static_cast<char>(size >> (8 * k));
    s.u8(code(RecordType::MessageEnd));
    out.file = std::move(s.bytes);
    return out;
  } catch (const plat::nrbf::FormatError&) {
    return std::nullopt;
  }
}

// Layout mismatches arrive as none and truncated input as FormatError; both leave here as none, so
// callers have one case to handle.
std::optional<Entries> readEntries(std::string_view file) {
  try {
    return readEntriesOrThrow(file);
  } catch (const plat::nrbf::FormatError&) {
    return std::nullopt;
  }
}

std::optional<List> readList(std::string_view bytes) {
  try {
    return readListOrThrow(bytes);
  } catch (const plat::nrbf::FormatError&) {
    return std::nullopt;
  }
}

}  // namespace chat_history_format
