// runtime/KivoCore/KvLogBase.cpp: the logging intercept base class and its published properties.
#include "KvLogBase.hpp"

#include "KvPublished.hpp"

namespace KvLogBase {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Publishes three boolean switches that the logging intercepts inherit, and the class info that
// carries them. The last argument of each entry, false for Active and true for the other two,
// repeats the initial value of the field in the header; a change to one belongs in both.
constexpr TPropInfo LogBaseProps[] = {
    OrdProp<TKvLogBase, &TKvLogBase::Active, &TKvLogBase::SetActive>(
        "Active", &System::TypeInfoBoolean, false),
    OrdProp<TKvLogBase, &TKvLogBase::LogTime, &TKvLogBase::SetLogTime>(
        "LogTime", &System::TypeInfoBoolean, true),
    OrdProp<TKvLogBase, &TKvLogBase::ReplaceCRLF, &TKvLogBase::SetReplaceCRLF>(
        "ReplaceCRLF", &System::TypeInfoBoolean, true),
};
// No creation function is given here, unlike in the infos of the derived log classes, which name
// this one as Parent. That makes it a base to derive from.
constexpr System::TTypeInfo LogBaseInfo{.Kind = tkClass,
                                        .Name = "TKvLogBase",
                                        .UnitName = "KvLogBase",
                                        .Parent = &KvIntercept::TKvConnectionIntercept::ClassInfo,
                                        .Props = LogBaseProps,
                                        .PropCount = 3};

}  // namespace

KV_CLASS_IMPL(TKvLogBase, LogBaseInfo)

TKvLogBase::TKvLogBase(System::Classes::TComponent* AOwner) : TKvConnectionIntercept(AOwner) {}
TKvLogBase::~TKvLogBase() = default;

}  // namespace KvLogBase
