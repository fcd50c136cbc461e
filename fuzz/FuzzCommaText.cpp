// Fuzz target: any bytes as comma text. Reading never fails, and writing the items and reading
// that text back gives the same items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "System.Classes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  using System::Classes::TStringList;
  TStringList First;
  First.SetCommaText(System::String(reinterpret_cast<const char*>(AData), ASize));
  TStringList Second;
  Second.SetCommaText(First.CommaText());
  if (Second.Count() != First.Count()) std::abort();
  for (int I = 0; I < First.Count(); ++I)
    if (Second[I] != First[I]) std::abort();
  return 0;
}
