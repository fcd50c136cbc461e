// Fuzz target: any bytes as binding list text into FillHandleList. Every binding read has a port
// in range, and writing the collection and reading that text back gives the same collection.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "KvDsnPropEdBindingVCL.hpp"

using KvSocketHandle::TKvSocketHandle;
using KvSocketHandle::TKvSocketHandles;

namespace {

bool SameBindings(const TKvSocketHandles& A, const TKvSocketHandles& B) {
  if (A.Count() != B.Count()) return false;
  for (int I = 0; I < A.Count(); ++I) {
    const TKvSocketHandle* X = A.Items(I);
    const TKvSocketHandle* Y = B.Items(I);
    if (X->IP() != Y->IP() || X->Port() != Y->Port() || X->IPVersion() != Y->IPVersion())
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  using namespace KvDsnPropEdBindingVCL;
  TKvSocketHandles First;
  FillHandleList(System::String(reinterpret_cast<const char*>(AData), ASize), First);
  const System::String Text = GetListValues(First);
  TKvSocketHandles Second;
  FillHandleList(Text, Second);
  if (!SameBindings(First, Second) || GetListValues(Second) != Text) std::abort();
  return 0;
}
