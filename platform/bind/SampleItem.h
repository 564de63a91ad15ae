#pragma once
// A sample of a list's item type, outside any list: for checks that compare the members an
// item registers with the item template that shows it, when no run filled the list. Made by
// the type's default constructor; a blank sample, failing that, by the type's own
// `static std::shared_ptr<Item> BlankSample()` when it declares one (for a type whose
// constructors tie on blank arguments or take an argument that cannot be blank), else by its
// constructor of the fewest arguments that takes every argument blank: a value-initialised
// object (an empty message, text or number), a share of a new blank record, an empty weak
// handle, and for a pointer or a reference a value-initialised object of a
// default-constructible type, as an item made from an empty reply would stand. Of as many
// arguments, a constructor of values and const references goes before one that takes a
// pointer or a reference to change. The sample owns the objects its arguments point or
// refer to: they outlive the item, which goes first. A type only declared is never made
// up, so the types a constructor takes are whole wherever the item's list is (its header
// includes them): else the file that makes the list decides.
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace plat::bind::sample_detail {

template <class T>
concept Complete = requires { sizeof(T); };

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsSmartPointer<std::weak_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

// A plain value: value-initialised (an abstract type has no default constructor).
template <class T>
concept Plain = std::is_object_v<T> && Complete<T> && !std::is_pointer_v<T> && !std::is_member_pointer_v<T> &&
                !IsSmartPointer<std::remove_cv_t<T>>::value && std::is_default_constructible_v<T>;

template <class T>
struct SharedBlank : std::false_type {};
// A share of a new object of its own (a blank record), never null.
template <class T>
  requires Plain<std::remove_cv_t<T>>
struct SharedBlank<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsWeak : std::false_type {};
// Empty: a weak handle is checked before use.
template <class T>
struct IsWeak<std::weak_ptr<T>> : std::true_type {};

// Never null: the address of a blank object of its own.
template <class T>
concept BlankPointer = std::is_pointer_v<T> && Plain<std::remove_cv_t<std::remove_pointer_t<T>>>;

template <class T>
concept Makeable = Plain<T> || SharedBlank<T>::value || IsWeak<T>::value || BlankPointer<T>;

using Kept = std::vector<std::shared_ptr<void>>;

// A new blank T that `kept` owns.
template <class T>
T& MakeKept(Kept& kept) {
  std::shared_ptr<T> made;
  if constexpr (BlankPointer<T>) {
    made = std::make_shared<T>(&MakeKept<std::remove_cv_t<std::remove_pointer_t<T>>>(kept));
  } else if constexpr (SharedBlank<T>::value) {
    made = std::make_shared<T>(std::make_shared<std::remove_cv_t<typename T::element_type>>());
  } else {
    made = std::make_shared<T>();
  }
  kept.push_back(made);
  return *made;
}

// What any argument of those kinds converts to: a by-value argument is taken from a kept
// blank, a reference refers to it. Without referents, no pointer and no reference through
// which the item could change the blank: the first choice, so that a constructor of
// values ties with none that takes as many arguments and a pointer.
template <bool Referents>
struct Blank {
  Kept* kept = nullptr;

  template <class T>
    requires(!Referents) && Makeable<std::remove_cv_t<T>> && (!BlankPointer<std::remove_cv_t<T>>)
  operator T&&() const {
    return std::move(MakeKept<std::remove_cv_t<T>>(*kept));
  }
  template <class T>
    requires Referents && Makeable<std::remove_cv_t<T>>
  operator T&() const {
    return MakeKept<std::remove_cv_t<T>>(*kept);
  }
};

// The item and what its arguments point or refer to; the item is destroyed first.
template <class Item>
struct Keeper {
  Kept referents;
  std::optional<Item> item;
};

template <class Item, bool Referents, std::size_t... Index>
constexpr bool ConstructibleFrom(std::index_sequence<Index...>) {
  return std::is_constructible_v<Item, decltype((void(Index), Blank<Referents>{}))...>;
}

template <class Item, bool Referents, std::size_t... Index>
std::shared_ptr<Item> MakeFrom(std::index_sequence<Index...>) {
  auto keeper = std::make_shared<Keeper<Item>>();
  keeper->item.emplace((void(Index), Blank<Referents>{&keeper->referents})...);
  return std::shared_ptr<Item>(keeper, &*keeper->item);
}

inline constexpr std::size_t kMostArguments = 8;

template <class Item, std::size_t Count = 1>
std::shared_ptr<Item> MakeBlank() {
  if constexpr (Count > kMostArguments) {
    return nullptr;
  } else if constexpr (ConstructibleFrom<Item, false>(std::make_index_sequence<Count>())) {
    return MakeFrom<Item, false>(std::make_index_sequence<Count>());
  } else if constexpr (ConstructibleFrom<Item, true>(std::make_index_sequence<Count>())) {
    return MakeFrom<Item, true>(std::make_index_sequence<Count>());
  } else {
    return MakeBlank<Item, Count + 1>();
  }
}

// Its own, not one a base class declares for itself.
template <class Item>
concept DeclaresBlankSample = requires {
  { Item::BlankSample() } -> std::same_as<std::shared_ptr<Item>>;
};

}  // namespace plat::bind::sample_detail

namespace plat::bind {

// By the default constructor; null when the type has none or is abstract.
template <class Item>
std::shared_ptr<Item> MakeSample() {
  if constexpr (!std::is_abstract_v<Item> && std::is_default_constructible_v<Item>) {
    return std::make_shared<Item>();
  } else {
    return nullptr;
  }
}

// By the default constructor, else by the type's BlankSample, else from blank arguments;
// null when none of them can make one.
template <class Item>
std::shared_ptr<Item> MakeBlankSample() {
  if constexpr (std::is_abstract_v<Item>) {
    return nullptr;
  } else if constexpr (std::is_default_constructible_v<Item>) {
    return std::make_shared<Item>();
  } else if constexpr (sample_detail::DeclaresBlankSample<Item>) {
    return Item::BlankSample();
  } else {
    return sample_detail::MakeBlank<Item>();
  }
}

}  // namespace plat::bind
