// Support for records that hold one std::variant of many kinds (job::Problem, solve::Problem).
// Copying, moving, destroying or comparing such a variant instantiates a dispatch over every
// kind, and that costs seconds of compile time in each file that does it. Such a record declares
// those members in its header and defaults them in its .cpp, so they are compiled once; it is
// built from one kind through `kind_index` and `take_kind` below, which keep even the variant's
// own destructor out of the files that make one.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

namespace job {

namespace detail {

template <class K, class... T>
consteval std::size_t kind_index(std::variant<T...>*) {
  constexpr bool same[] = {std::is_same_v<K, T>...};
  for (std::size_t i = 0; i < sizeof...(T); ++i) {
    if (same[i]) return i;
  }
  return sizeof...(T);
}

template <class Variant, std::size_t I>
Variant take_one(void* kind) {
  using K = std::variant_alternative_t<I, Variant>;
  return Variant(std::in_place_index<I>, std::move(*static_cast<K*>(kind)));
}

template <class Variant, std::size_t... I>
Variant take_kind(std::size_t index, void* kind, std::index_sequence<I...>) {
  static constexpr Variant (*take[])(void*) = {&take_one<Variant, I>...};
  return take[index](kind);
}

}  // namespace detail

// The index of the kind K in Variant; the number of kinds when K is none of them.
template <class K, class Variant>
inline constexpr std::size_t kind_index = detail::kind_index<K>(static_cast<Variant*>(nullptr));

// The variant holding the kind at `index`, moved out of `*kind` (which has that kind's type).
// Meant for the one .cpp that defines the record's members.
template <class Variant>
Variant take_kind(std::size_t index, void* kind) {
  return detail::take_kind<Variant>(index, kind,
                                    std::make_index_sequence<std::variant_size_v<Variant>>{});
}

}  // namespace job
