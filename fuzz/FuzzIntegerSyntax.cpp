// Fuzz target: any bytes through the integer syntax, checked against an independent reading of
// the same rules, and every accepted value written back in decimal reads as itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "System.SysUtils.hpp"

namespace {

// Works out by hand what the library's integer parser should answer, so that the fuzz entry can
// abort on a difference. It skips leading spaces, takes one optional sign and an optional
// hexadecimal prefix, then needs digits up to the very end.
std::optional<std::int64_t> Reference(const System::String& S) {
  std::size_t I = S.find_first_not_of(' ');
  if (I == System::String::npos) return std::nullopt;
  int Sign = 1;
  if (S[I] == '+' || S[I] == '-') Sign = S[I++] == '-' ? -1 : 1;
  int Base = 10;
  if (S.compare(I, 1, "$") == 0) {
    Base = 16;
    I += 1;
  } else if (S.compare(I, 2, "0x") == 0 || S.compare(I, 2, "0X") == 0) {
    Base = 16;
    I += 2;
  }
  if (I >= S.size()) return std::nullopt;
  std::int64_t Value = 0;
  for (; I < S.size(); ++I) {
    const char C = S[I];
    int Digit = -1;
    if (C >= '0' && C <= '9') Digit = C - '0';
    else if (Base == 16 && C >= 'a' && C <= 'f') Digit = C - 'a' + 10;
    else if (Base == 16 && C >= 'A' && C <= 'F') Digit = C - 'A' + 10;
    if (Digit < 0) return std::nullopt;
    Value = Value * Base + Digit;
    // Stops before the 64-bit value can overflow. Exactly 2147483648 passes here because a minus
    // sign may still make it the lowest 32-bit value; without one, the range test after the loop
    // refuses it.
    if (Value > (std::int64_t{1} << 31)) return std::nullopt;
  }
  Value *= Sign;
  if (Value < INT32_MIN || Value > INT32_MAX) return std::nullopt;
  return Value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  const System::String Text(reinterpret_cast<const char*>(AData), ASize);
  System::Integer Value = 0;
  const bool Valid = System::SysUtils::TryStrToInt(Text, Value);
  const auto Expected = Reference(Text);
  // Accepting too much and refusing too much both abort.
  if (Valid != Expected.has_value()) std::abort();
  if (!Valid) return 0;
  if (Value != *Expected) std::abort();
  if (System::SysUtils::StrToInt(System::SysUtils::IntToStr(Value)) != Value) std::abort();
  return 0;
}
