// runtime/KivoCore/KvServerBindings.hpp: what every server shares: the bindings it listens on
// and the default port of new bindings, published as the properties Bindings and DefaultPort.
#pragma once

#include <memory>

#include "KvPublished.hpp"
#include "KvSocketHandle.hpp"

namespace KvServerBindings {

using KvSocketHandle::TKvSocketHandles;
using System::Word;

class KV_EXPORT TKvServerBindings {
 public:
  TKvServerBindings();
  TKvServerBindings(const TKvServerBindings&) = delete;
  TKvServerBindings& operator=(const TKvServerBindings&) = delete;
  ~TKvServerBindings();

  TKvSocketHandles* Bindings() const { return FBindings.get(); }
  // Copies the given bindings into the server's own.
  void SetBindings(const TKvSocketHandles* AValue) { FBindings->Assign(AValue); }
  // The server's default port is its bindings' default port.
  Word DefaultPort() const { return FBindings->DefaultPort(); }
  void SetDefaultPort(Word AValue) { FBindings->SetDefaultPort(AValue); }

 private:
  std::unique_ptr<TKvSocketHandles> FBindings;
};

// The two published properties of a server class C.
template <class C>
constexpr System::TypInfo::TPropInfo BindingsProp() {
  return KvPublished::ObjectProp<C, &C::Bindings>("Bindings", &TKvSocketHandles::ClassInfo);
}
template <class C>
constexpr System::TypInfo::TPropInfo DefaultPortProp() {
  return KvPublished::OrdProp<C, &C::DefaultPort, &C::SetDefaultPort>("DefaultPort",
                                                                      &System::TypeInfoWord, 0);
}

}  // namespace KvServerBindings
