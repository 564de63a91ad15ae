#pragma once
// Reads one object graph of the platform's binary object format into a data
// tree. Every length and count is checked against the input and the limits
// before anything is allocated; a class the caller does not expect stops the
// read. Nothing but plain data is ever built. A record named by several
// references appears in the tree once, shared; the limits count it as often as
// it is named. Running out of memory is an error like any other.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/nrbf/AllowList.h"
#include "platform/nrbf/Node.h"

namespace plat::nrbf {

struct Limits {
  // Object files of the game are well under a megabyte; anything far larger is not one.
  std::size_t maxBytes = std::size_t{16} << 20;
  // Objects, members and array elements in all, each costing some memory however
  // few bytes encode it (a run of nulls is two bytes for millions of elements). A
  // record named by several references is handed out once per reference, and every
  // copy after the first counts again: a few bytes of references must not stand for
  // millions of values in the tree's readers.
  std::size_t maxValues = std::size_t{1} << 20;
  std::size_t maxMembers = 4096;  // members of one class
  std::size_t maxTextBytes = std::size_t{4} << 20;  // of one text
  // Of all the texts handed out (Char and Decimal values, held as their text,
  // included), each copy of a shared text or of a record holding texts counted: one
  // long text named a thousand times is a thousand texts.
  std::size_t maxTotalTextBytes = std::size_t{16} << 20;
  // Records inside records and references followed from the root.
  std::size_t maxDepth = 100;
  std::size_t maxRank = 32;
};

struct ReadOptions {
  ClassAllowList classes;
  Limits limits;
};

struct ReadResult {
  Value root;         // null unless ok
  std::string error;  // what was wrong and at which byte

  bool ok() const { return error.empty(); }
};

// The error of a read that ran out of memory.
inline constexpr const char* kOutOfMemory = "not enough memory to read the object file";

ReadResult read(std::string_view bytes, const ReadOptions& options);

}  // namespace plat::nrbf
