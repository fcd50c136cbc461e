// runtime/KivoCore/KvLogDebug.cpp: the debugger-output logging intercept.
#include "KvLogDebug.hpp"

#include "KvPublished.hpp"

namespace KvLogDebug {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Describes a logging intercept that can be created through its type information but adds no
// published properties. Props and PropCount are therefore left out, and the three logging switches
// come in through the Parent link to TKvLogBase.
constexpr System::TTypeInfo LogDebugInfo{.Kind = tkClass,
                                         .Name = "TKvLogDebug",
                                         .UnitName = "KvLogDebug",
                                         .Parent = &KvLogBase::TKvLogBase::ClassInfo,
                                         .Create = &NewComponent<TKvLogDebug>};

}  // namespace

KV_CLASS_IMPL(TKvLogDebug, LogDebugInfo)

TKvLogDebug::TKvLogDebug(System::Classes::TComponent* AOwner) : TKvLogBase(AOwner) {}
TKvLogDebug::~TKvLogDebug() = default;

}  // namespace KvLogDebug
