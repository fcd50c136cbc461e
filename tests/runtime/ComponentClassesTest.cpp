// The library's component classes: created from their class, published properties with their
// defaults, the servers' bindings, and events whose parameter types name their units.
#include <gtest/gtest.h>

#include <vector>

#include "KvCmdTCPClient.hpp"
#include "KvCmdTCPServer.hpp"
#include "KvIOHandlerStack.hpp"
#include "KvIOHandlerStream.hpp"
#include "KvIPMCastClient.hpp"
#include "KvIPMCastServer.hpp"
#include "KvIcmpClient.hpp"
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
#include "KvThreadComponent.hpp"
#include "KvTraceRoute.hpp"
#include "KvUDPClient.hpp"
#include "KvUDPServer.hpp"

using System::String;
using System::TClass;
using System::Classes::TComponent;
using System::TypInfo::GetPropInfo;
using System::TypInfo::GetPropList;
using System::TypInfo::TPropInfo;

namespace {

// Walks a fixed table of component classes and checks each one through its class reference and
// published property information. The first test creates each listed class under one owner and
// compares its published values with their declared defaults. The second writes bindings and a
// default port into the servers through the property interface, then reads them back from the
// collection the server holds. The third turns an event's parameter list into text with
// ParamTypeNames, compares it with the expected names, and stores a handler name in a live server.
// Property values travel as integers here, so object-valued properties are cast to and from
// pointers.
struct TClassCase {
  TClass Class;
  const char* QualifiedName;
};

// Each row pairs a class reference with the unit-qualified name it must report. The creation test
// walks this table and ends with a fixed count of 25, one component for each row, so adding or
// removing a row means changing that number too.
const TClassCase ComponentClasses[] = {
    {KvTCPClient::TKvTCPClient::ClassInfo(), "KvTCPClient.TKvTCPClient"},
    {KvUDPClient::TKvUDPClient::ClassInfo(), "KvUDPClient.TKvUDPClient"},
    {KvCmdTCPClient::TKvCmdTCPClient::ClassInfo(), "KvCmdTCPClient.TKvCmdTCPClient"},
    {KvIPMCastClient::TKvIPMCastClient::ClassInfo(), "KvIPMCastClient.TKvIPMCastClient"},
    {KvIcmpClient::TKvIcmpClient::ClassInfo(), "KvIcmpClient.TKvIcmpClient"},
    {KvTraceRoute::TKvTraceRoute::ClassInfo(), "KvTraceRoute.TKvTraceRoute"},
    {KvUDPServer::TKvUDPServer::ClassInfo(), "KvUDPServer.TKvUDPServer"},
    {KvCmdTCPServer::TKvCmdTCPServer::ClassInfo(), "KvCmdTCPServer.TKvCmdTCPServer"},
    {KvSimpleServer::TKvSimpleServer::ClassInfo(), "KvSimpleServer.TKvSimpleServer"},
    {KvTCPServer::TKvTCPServer::ClassInfo(), "KvTCPServer.TKvTCPServer"},
    {KvIPMCastServer::TKvIPMCastServer::ClassInfo(), "KvIPMCastServer.TKvIPMCastServer"},
    {KvIOHandlerStack::TKvIOHandlerStack::ClassInfo(), "KvIOHandlerStack.TKvIOHandlerStack"},
    {KvIOHandlerStream::TKvIOHandlerStream::ClassInfo(), "KvIOHandlerStream.TKvIOHandlerStream"},
    {KvServerIOHandlerStack::TKvServerIOHandlerStack::ClassInfo(),
     "KvServerIOHandlerStack.TKvServerIOHandlerStack"},
    {KvIntercept::TKvConnectionIntercept::ClassInfo(), "KvIntercept.TKvConnectionIntercept"},
    {KvInterceptSimLog::TKvInterceptSimLog::ClassInfo(), "KvInterceptSimLog.TKvInterceptSimLog"},
    {KvInterceptThrottler::TKvInterceptThrottler::ClassInfo(),
     "KvInterceptThrottler.TKvInterceptThrottler"},
    {KvLogDebug::TKvLogDebug::ClassInfo(), "KvLogDebug.TKvLogDebug"},
    {KvLogEvent::TKvLogEvent::ClassInfo(), "KvLogEvent.TKvLogEvent"},
    {KvLogFile::TKvLogFile::ClassInfo(), "KvLogFile.TKvLogFile"},
    {KvLogStream::TKvLogStream::ClassInfo(), "KvLogStream.TKvLogStream"},
    {KvSocks::TKvSocksInfo::ClassInfo(), "KvSocks.TKvSocksInfo"},
    {KvSchedulerOfThreadDefault::TKvSchedulerOfThreadDefault::ClassInfo(),
     "KvSchedulerOfThreadDefault.TKvSchedulerOfThreadDefault"},
    {KvSchedulerOfThreadPool::TKvSchedulerOfThreadPool::ClassInfo(),
     "KvSchedulerOfThreadPool.TKvSchedulerOfThreadPool"},
    {KvThreadComponent::TKvThreadComponent::ClassInfo(), "KvThreadComponent.TKvThreadComponent"},
};

std::vector<String> ParamTypeNames(TClass AClass, const char* AEvent) {
  const TPropInfo* Prop = GetPropInfo(AClass, AEvent);
  std::vector<String> Names;
  if (!Prop) return {"no event " + String(AEvent)};
  const System::PTypeInfo Type = Prop->PropType();
  if (Type->Kind != System::TypInfo::tkMethod) return {"not an event"};
  for (int I = 0; I < Type->ParamCount; ++I)
    Names.push_back(String(Type->Params[I].Modifier == System::TypInfo::TParamModifier::Var ? "var " : "") +
                    Type->Params[I].ParamType()->QualifiedName());
  return Names;
}

}  // namespace

// The components are created with Owner and are not deleted here; they stay alive until Owner goes
// out of scope, which is what lets the final count see them all.
TEST(ComponentClasses, EachIsCreatedFromItsClassWithItsPublishedDefaults) {
  TComponent Owner(nullptr);
  for (const TClassCase& C : ComponentClasses) {
    // A wrong name ends the whole test at once, while the EXPECT checks below let the remaining
    // properties and classes be examined.
    ASSERT_EQ(C.Class->QualifiedName(), C.QualifiedName);
    TComponent* Component = System::Classes::CreateComponent(C.Class, &Owner);
    EXPECT_EQ(Component->ClassType(), C.Class);
    EXPECT_EQ(Component->Owner(), &Owner);
    EXPECT_TRUE(Component->InheritsFrom(KvBaseComponent::TKvBaseComponent::ClassInfo()));
    for (const TPropInfo* Prop : GetPropList(C.Class)) {
      // Properties that declare no default are skipped, since there is no value to compare. For
      // the others, a fresh component must already hold the declared default, so a changed
      // constructor value needs the same change in the published default.
      if (Prop->HasDefault) {
        EXPECT_EQ(Prop->GetOrd(Component), Prop->Default) << C.QualifiedName << "." << Prop->Name;
      }
      // An event of a new component must read as an empty handler name. Its parameter types must
      // also carry a unit name, because ParamTypeNames relies on qualified names such as
      // "KvContext.TKvContext".
      if (Prop->PropType()->Kind == System::TypInfo::tkMethod) {
        EXPECT_EQ(Prop->GetStr(Component), "") << C.QualifiedName << "." << Prop->Name;
        for (int I = 0; I < Prop->PropType()->ParamCount; ++I)
          EXPECT_STRNE(Prop->PropType()->Params[I].ParamType()->UnitName, "") << Prop->Name;
      }
    }
  }
  EXPECT_EQ(Owner.ComponentCount(), 25);
}

TEST(ComponentClasses, ServersPublishBindingsThatAssignmentCopiesAndTheirDefaultPort) {
  const TClass Servers[] = {
      KvUDPServer::TKvUDPServer::ClassInfo(), KvCmdTCPServer::TKvCmdTCPServer::ClassInfo(),
      KvSimpleServer::TKvSimpleServer::ClassInfo(), KvTCPServer::TKvTCPServer::ClassInfo(),
      KvIPMCastServer::TKvIPMCastServer::ClassInfo()};
  KvSocketHandle::TKvSocketHandles Source;
  Source.Add()->SetIP("0.0.0.0");
  Source.Add()->SetIPVersion(KvSocketHandle::Kv_IPv6);
  for (TClass Class : Servers) {
    std::unique_ptr<TComponent> Server(System::Classes::CreateComponent(Class, nullptr));
    const TPropInfo* Bindings = GetPropInfo(Class, "Bindings");
    const TPropInfo* DefaultPort = GetPropInfo(Class, "DefaultPort");
    ASSERT_TRUE(Bindings && DefaultPort) << Class->Name;
    EXPECT_EQ(Bindings->PropType(), KvSocketHandle::TKvSocketHandles::ClassInfo());
    auto* Handles = reinterpret_cast<KvSocketHandle::TKvSocketHandles*>(
        static_cast<System::NativeInt>(Bindings->GetOrd(Server.get())));
    ASSERT_NE(Handles, nullptr);
    Bindings->SetOrd(Server.get(), reinterpret_cast<System::NativeInt>(&Source));
    EXPECT_EQ(Bindings->GetOrd(Server.get()), reinterpret_cast<System::NativeInt>(Handles));
    ASSERT_EQ(Handles->Count(), 2) << Class->Name;
    EXPECT_EQ(Handles->Items(0)->IP(), "0.0.0.0");
    EXPECT_EQ(Handles->Items(1)->IPVersion(), KvSocketHandle::Kv_IPv6);
    DefaultPort->SetOrd(Server.get(), 8080);
    EXPECT_EQ(Handles->DefaultPort(), 8080);
    EXPECT_EQ(Handles->Add()->Port(), 8080);
  }
}

TEST(ComponentClasses, EventsHoldAHandlerNameAndNameTheirParameterTypes) {
  using KvTCPServer::TKvTCPServer;
  struct Case {
    TClass Class;
    const char* Event;
    std::vector<String> ParamTypes;
  };
  // The rows spell out parameter lists in declaration order, because the vectors are compared
  // element by element. OnBeforeCommandHandler covers the by-reference case, whose expected text
  // starts with "var ".
  const Case Cases[] = {
      {TKvTCPServer::ClassInfo(), "OnExecute", {"KvContext.TKvContext"}},
      {TKvTCPServer::ClassInfo(),
       "OnException",
       {"KvContext.TKvContext", "System.SysUtils.Exception"}},
      {TKvTCPServer::ClassInfo(),
       "OnStatus",
       {"System.TObject", "KvComponent.TKvStatus", "System.string"}},
      {KvUDPServer::TKvUDPServer::ClassInfo(),
       "OnUDPRead",
       {"KvUDPServer.TKvUDPListenerThread", "KvGlobal.TKvBytes", "KvSocketHandle.TKvSocketHandle"}},
      {KvLogEvent::TKvLogEvent::ClassInfo(),
       "OnReceived",
       {"KvIntercept.TKvConnectionIntercept", "System.string", "System.string"}},
      {KvCmdTCPServer::TKvCmdTCPServer::ClassInfo(),
       "OnBeforeCommandHandler",
       {"KvCmdTCPServer.TKvCmdTCPServer", "var System.string", "KvContext.TKvContext"}},
      {KvCmdTCPClient::TKvCmdTCPClient::ClassInfo(),
       "OnUnhandledReply",
       {"KvCmdTCPClient.TKvCmdTCPClient", "System.Classes.TStrings"}},
      {KvTCPClient::TKvTCPClient::ClassInfo(), "OnConnected", {"System.TObject"}},
      {KvTCPClient::TKvTCPClient::ClassInfo(), "OnDisconnected", {"System.TObject"}},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(ParamTypeNames(C.Class, C.Event), C.ParamTypes) << C.Class->Name << "." << C.Event;

  TKvTCPServer Server(nullptr);
  const TPropInfo* OnExecute = GetPropInfo(TKvTCPServer::ClassInfo(), "OnExecute");
  // Assigning an event by text stores the handler's name without any function behind it. The name
  // alone is enough for Assigned() to answer true, and the same text must come back both from the
  // event and from the property.
  OnExecute->SetStr(&Server, "KvTCPServer1Execute");
  EXPECT_EQ(Server.OnExecute.HandlerName(), "KvTCPServer1Execute");
  EXPECT_TRUE(Server.OnExecute.Assigned());
  EXPECT_EQ(OnExecute->GetStr(&Server), "KvTCPServer1Execute");
}
