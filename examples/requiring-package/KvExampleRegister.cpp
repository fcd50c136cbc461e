// examples/requiring-package/KvExampleRegister.cpp: the example component's type information and
// its registration.
#include "KvExampleRegister.hpp"

#include "DesignIntf.hpp"
#include "KvDsnCoreResourceStrings.hpp"

namespace KvExampleRegister {

namespace {

constexpr System::TTypeInfo TickerInfo{
    .Kind = System::TypInfo::tkClass,
    .Name = "TKvExampleTicker",
    .UnitName = "KvExampleRegister",
    .Parent = &System::Classes::TComponent::ClassInfo,
    .Create = [](System::TObject* AOwner) -> System::TObject* {
      // The cast is unchecked: AOwner must be a TComponent or null, since any other object would
      // be treated as a component without an error here.
      return new TKvExampleTicker(static_cast<System::Classes::TComponent*>(AOwner));
    }};

}  // namespace

KV_CLASS_IMPL(TKvExampleTicker, TickerInfo)
TKvExampleTicker::~TKvExampleTicker() = default;

void Register() {
  // The page name is loaded when Register runs, not during static initialization, so it follows
  // the language mapped at that moment.
  DesignIntf::RegisterComponents(System::LoadResString(&KvDsnCoreResourceStrings::RSRegKivoMisc),
                                 {TKvExampleTicker::ClassInfo()});
}

}  // namespace KvExampleRegister
