#pragma once
// Values a row works out once and keeps (a parsed list, a looked-up row), copied with
// the row as any field is. A copy written over again with its own row holds the row's
// values already, so they are compared first and written only when they differ.

// `into` takes `from` unless it holds an equal value already (shared parts: the same one).
template <class T>
void assignIfDifferent(T& into, const T& from) {
  if (into != from) into = from;
}

// A kept value whose assignment is assignIfDifferent.
template <class T>
class KeptLookUp {
 public:
  KeptLookUp() = default;
  KeptLookUp(const KeptLookUp&) = default;
  KeptLookUp(KeptLookUp&&) noexcept = default;
  KeptLookUp& operator=(const KeptLookUp& other) {
    assignIfDifferent(value, other.value);
    return *this;
  }
  KeptLookUp& operator=(KeptLookUp&&) noexcept = default;

  T value{};
};
