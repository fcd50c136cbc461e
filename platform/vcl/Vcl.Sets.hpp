// platform/vcl/Vcl.Sets.hpp: a set of values of a small enumeration (anchors, border icons, font
// styles), held as a bit mask as type information reads it.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Vcl {

template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> AValues) {
    for (E Value : AValues) Include(Value);
  }
  constexpr bool Contains(E AValue) const { return (FBits & Bit(AValue)) != 0; }
  constexpr TSet& Include(E AValue) {
    FBits |= Bit(AValue);
    return *this;
  }
  constexpr TSet& Exclude(E AValue) {
    FBits &= ~Bit(AValue);
    return *this;
  }
  constexpr std::uint32_t Bits() const { return FBits; }
  constexpr bool operator==(const TSet&) const = default;

 private:
  static constexpr std::uint32_t Bit(E AValue) { return 1u << static_cast<unsigned>(AValue); }
  std::uint32_t FBits = 0;
};

}  // namespace Vcl
