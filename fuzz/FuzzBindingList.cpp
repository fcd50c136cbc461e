// Fuzz target: any bytes as binding list text into FillHandleList. It reads the same bindings as
// the plain reference reader, GetListValues writes them as the plain reference writer does, and
// reading that text back gives the same collection.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "KvDsnPropEdBindingVCL.hpp"
#include "ReferenceBindingList.hpp"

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

bool SameBindings(const TKvSocketHandles& A, const std::vector<ReferenceBindingList::TBinding>& B) {
  if (A.Count() != static_cast<int>(B.size())) return false;
  for (int I = 0; I < A.Count(); ++I) {
    const TKvSocketHandle* X = A.Items(I);
    if (ReferenceBindingList::TBinding{X->IP(), X->Port(), X->IPVersion()} != B[I]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  using namespace KvDsnPropEdBindingVCL;
  const System::String Input(reinterpret_cast<const char*>(AData), ASize);
  TKvSocketHandles First;
  FillHandleList(Input, First);
  const std::vector<ReferenceBindingList::TBinding> Reference =
      ReferenceBindingList::ReadBindings(Input);
  if (!SameBindings(First, Reference)) std::abort();
  const System::String Text = GetListValues(First);
  if (Text != ReferenceBindingList::WriteBindings(Reference)) std::abort();
  TKvSocketHandles Second;
  FillHandleList(Text, Second);
  if (!SameBindings(First, Second) || GetListValues(Second) != Text) std::abort();
  return 0;
}
