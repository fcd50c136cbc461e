// package/KvRegisterCore.cpp: the unit's registrations with the IDE's palette, and the selection
// editor that names the units a form's event handlers need.
#include "KvRegisterCore.hpp"

#include <optional>

#include "DesignEditors.hpp"
#include "DesignIntf.hpp"
#include "KvAntiFreeze.hpp"
#include "KvBaseComponent.hpp"
#include "KvCmdTCPClient.hpp"
#include "KvCmdTCPServer.hpp"
#include "KvDsnCoreResourceStrings.hpp"
#include "KvGlobal.hpp"
#include "KvIOHandlerStack.hpp"
#include "KvIOHandlerStream.hpp"
#include "KvIPMCastClient.hpp"
#include "KvIPMCastServer.hpp"
#include "KvIcmpClient.hpp"
#include "KvIntercept.hpp"
#include "KvInterceptSimLog.hpp"
#include "KvInterceptThrottler.hpp"
#include "KvLogDebug.hpp"
#include "KvLogEvent.hpp"
#include "KvLogFile.hpp"
#include "KvLogStream.hpp"
#include "KvSchedulerOfThreadDefault.hpp"
#include "KvSchedulerOfThreadPool.hpp"
#include "KvServerIOHandlerStack.hpp"
#include "KvSimpleServer.hpp"
#include "KvSocks.hpp"
#include "KvTCPClient.hpp"
#include "KvTCPServer.hpp"
#include "KvThreadComponent.hpp"
#include "KvTraceRoute.hpp"
#include "KvUDPClient.hpp"
#include "KvUDPServer.hpp"
#include "System.Rtti.hpp"

namespace KvRegisterCore {

using DesignEditors::TGetStrProc;
using KvBaseComponent::TKvBaseComponent;
using System::String;
using System::Classes::TComponent;
using namespace System::Rtti;

namespace {

// Serves every library component on a designed form: names the units that declare the
// parameter and result types of its assigned events.
class TKvBaseComponentSelectionEditor : public DesignEditors::TSelectionEditor {
  KV_CLASS(TKvBaseComponentSelectionEditor)
 public:
  // Runs as one pass over the form that Root stands for. It reports through AProc as it goes and
  // returns nothing, so an early return simply means that no more units are named.
  void RequiresUnits(TGetStrProc AProc) override;
};

// The design-time code reaches this class only through this record: Register hands it over, and
// CreateSelectionEditor in DesignEditors builds the object by calling Create. A null Create would
// make that call raise an error, so the field must stay set.
constexpr System::TTypeInfo SelectionEditorInfo{
    .Kind = System::TypInfo::tkClass,
    .Name = "TKvBaseComponentSelectionEditor",
    .UnitName = "KvRegisterCore",
    .Parent = &DesignEditors::TSelectionEditor::ClassInfo,
    .Create = [](System::TObject*) -> System::TObject* {
      return new TKvBaseComponentSelectionEditor;
    }};

// The unit that declares the type: its qualified name less the dot and the simple name.
String UnitOfType(const TRttiType* AType) {
  // Null gives an empty name, which AddRequiredUnit drops, so RequiresUnits can pass ParamType and
  // ReturnType on unchecked.
  if (!AType) return {};
  const String Qualified = AType->QualifiedName();
  // Counting back from the end keeps unit names that contain dots whole:
  // "System.Classes.TComponent" has 25 characters, less 10 for the simple name and 1 for the dot,
  // which leaves the 14 of "System.Classes". The sizes are made signed first so that a name
  // without a unit gives -1 instead of wrapping round.
  const auto Length = static_cast<std::ptrdiff_t>(Qualified.size()) -
                      static_cast<std::ptrdiff_t>(AType->Name().size()) - 1;
  // This has to come before the cast to size_t below, where -1 would become a huge count and
  // substr would return the whole name as if it were a unit.
  if (Length <= 0) return {};
  return Qualified.substr(0, static_cast<std::size_t>(Length));
}

// Every form uses System already: that one, in any letter case, is never named.
void AddRequiredUnit(const String& AUnitName, const TGetStrProc& AProc) {
  // The whole name is compared, so "System.Classes" still goes through. Repeats are not filtered:
  // two events that share a parameter type pass the same unit to AProc twice.
  if (AUnitName.empty() || KvGlobal::TextIsSame(AUnitName, "System")) return;
  AProc(AUnitName);
}

}  // namespace

KV_CLASS_IMPL(TKvBaseComponentSelectionEditor, SelectionEditorInfo)

void TKvBaseComponentSelectionEditor::RequiresUnits(TGetStrProc AProc) {
  TSelectionEditor::RequiresUnits(AProc);
  // Without a designer or a form there are no components to look at, so no units are named.
  if (!Designer() || !Designer()->GetRoot()) return;
  const TComponent* Root = Designer()->GetRoot();
  // Built for the first library component only, and shared by the rest of the call.
  std::optional<TRttiContext> Context;
  // The walk covers the components listed by the root, not the root itself.
  const int Count = Root->ComponentCount();
  for (int I = 0; I < Count; ++I) {
    const TComponent* Component = Root->Components(I);
    // This test comes before the context is built, so a form without library components creates no
    // RTTI context at all.
    if (!Component->InheritsFrom(TKvBaseComponent::ClassInfo())) continue;
    if (!Context) Context.emplace();
    for (const TRttiProperty* Prop : Context->GetType(Component->ClassType())->GetProperties()) {
      const TRttiType* PropType = Prop->PropertyType();
      // The kind is checked before the value is read, and it is also what makes the static_cast to
      // TRttiMethodType below valid. Properties of other kinds are skipped.
      if (!PropType || PropType->TypeKind() != System::TypInfo::tkMethod) continue;
      // An event without a handler puts no method declaration into the form's source, so its
      // parameter types need no unit there.
      if (Prop->GetValue(Component).IsEmpty()) continue;
      const auto* Method = static_cast<const TRttiMethodType*>(PropType);
      for (const TRttiParameter* Param : Method->GetParameters())
        AddRequiredUnit(UnitOfType(Param->ParamType()), AProc);
      // A handler's declaration spells out its result type as well as its parameters, so that
      // type's unit counts too.
      AddRequiredUnit(UnitOfType(Method->ReturnType()), AProc);
    }
  }
}

// The page captions are resource strings loaded while this runs, so the package's resources must
// be reachable by then. A class added to a list shows its own palette bitmap only if the package
// file carries one under the class name in upper case, as ComponentPalette looks it up.
void Register() {
  namespace RS = KvDsnCoreResourceStrings;
  DesignIntf::RegisterComponents(
      System::LoadResString(&RS::RSRegKivoClients),
      {KvTCPClient::TKvTCPClient::ClassInfo(), KvUDPClient::TKvUDPClient::ClassInfo(),
       KvCmdTCPClient::TKvCmdTCPClient::ClassInfo(), KvIPMCastClient::TKvIPMCastClient::ClassInfo(),
       KvIcmpClient::TKvIcmpClient::ClassInfo(), KvTraceRoute::TKvTraceRoute::ClassInfo()});
  DesignIntf::RegisterComponents(
      System::LoadResString(&RS::RSRegKivoServers),
      {KvUDPServer::TKvUDPServer::ClassInfo(), KvCmdTCPServer::TKvCmdTCPServer::ClassInfo(),
       KvSimpleServer::TKvSimpleServer::ClassInfo(), KvTCPServer::TKvTCPServer::ClassInfo(),
       KvIPMCastServer::TKvIPMCastServer::ClassInfo()});
  DesignIntf::RegisterComponents(System::LoadResString(&RS::RSRegKivoIOHandlers),
                                 {KvIOHandlerStack::TKvIOHandlerStack::ClassInfo(),
                                  KvIOHandlerStream::TKvIOHandlerStream::ClassInfo(),
                                  KvServerIOHandlerStack::TKvServerIOHandlerStack::ClassInfo()});
  DesignIntf::RegisterComponents(
      System::LoadResString(&RS::RSRegKivoIntercepts),
      {KvIntercept::TKvConnectionIntercept::ClassInfo(),
       KvInterceptSimLog::TKvInterceptSimLog::ClassInfo(),
       KvInterceptThrottler::TKvInterceptThrottler::ClassInfo(),
       KvLogDebug::TKvLogDebug::ClassInfo(), KvLogEvent::TKvLogEvent::ClassInfo(),
       KvLogFile::TKvLogFile::ClassInfo(), KvLogStream::TKvLogStream::ClassInfo()});
  DesignIntf::RegisterComponents(
      System::LoadResString(&RS::RSRegKivoMisc),
      {KvSocks::TKvSocksInfo::ClassInfo(), KvAntiFreeze::TKvAntiFreeze::ClassInfo(),
       KvSchedulerOfThreadDefault::TKvSchedulerOfThreadDefault::ClassInfo(),
       KvSchedulerOfThreadPool::TKvSchedulerOfThreadPool::ClassInfo(),
       KvThreadComponent::TKvThreadComponent::ClassInfo()});
  // RequiresUnits filters the form's components by this same base class, so the class named here
  // and the one in that test have to change together.
  DesignIntf::RegisterSelectionEditor(TKvBaseComponent::ClassInfo(),
                                      TKvBaseComponentSelectionEditor::ClassInfo());
}

}  // namespace KvRegisterCore
