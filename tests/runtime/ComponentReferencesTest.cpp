// The references that the library's components publish to one another: typed by class, emptied
// when the component they name is freed, and an intercept chain that never loops.
#include <gtest/gtest.h>

#include <memory>

#include "KvCmdTCPClient.hpp"
#include "KvCmdTCPServer.hpp"
#include "KvException.hpp"
#include "KvIOHandlerStack.hpp"
#include "KvInterceptSimLog.hpp"
#include "KvLogFile.hpp"
#include "KvSchedulerOfThreadPool.hpp"
#include "KvServerIOHandlerStack.hpp"
#include "KvSimpleServer.hpp"
#include "KvTCPServer.hpp"
#include "KvUDPServer.hpp"

using System::Int64;
using System::NativeInt;
using System::String;
using System::TClass;
using System::Classes::TComponent;
using System::TypInfo::GetPropInfo;
using System::TypInfo::TPropInfo;

namespace {

// Sets references between components, both directly and as integer addresses through their
// published properties, and checks what the holder keeps afterwards. Address makes the integer
// form of a component pointer and Prop looks up the property to write it with. The tests cover the
// declared target classes, refusal of a wrong class, clearing when the target is freed, refusal of
// loops between intercepts, and names that match no component. Ownership and deletion order matter
// throughout, since holder and target may belong to different owners.
Int64 Address(const TComponent* AComponent) { return reinterpret_cast<NativeInt>(AComponent); }

// Throws when the property is missing, so a test stops with the class and property named instead
// of going on to dereference a null pointer.
const TPropInfo& Prop(TClass AClass, const char* AName) {
  const TPropInfo* P = GetPropInfo(AClass, AName);
  if (!P) throw std::runtime_error(String(AClass->Name) + " has no " + AName);
  return *P;
}

}  // namespace

TEST(ComponentReferences, ArePublishedTypedByTheClassTheyTake) {
  struct Case {
    TClass Holder;
    const char* Property;
    TClass Target;  // null: the class does not publish it
  };
  const TClass IOHandler = KvIOHandler::TKvIOHandler::ClassInfo();
  const TClass ServerIOHandler = KvServerIOHandler::TKvServerIOHandler::ClassInfo();
  const TClass Scheduler = KvScheduler::TKvScheduler::ClassInfo();
  const TClass Intercept = KvIntercept::TKvConnectionIntercept::ClassInfo();
  // Rows with a null target assert that the property is absent, so publishing it later makes this
  // test fail. TKvSimpleServer takes a TKvIOHandler while TKvTCPServer takes a TKvServerIOHandler,
  // although both properties are called IOHandler.
  const Case Cases[] = {
      {KvTCPClient::TKvTCPClient::ClassInfo(), "IOHandler", IOHandler},
      {KvTCPClient::TKvTCPClient::ClassInfo(), "Intercept", Intercept},
      {KvCmdTCPClient::TKvCmdTCPClient::ClassInfo(), "IOHandler", IOHandler},
      {KvSimpleServer::TKvSimpleServer::ClassInfo(), "IOHandler", IOHandler},
      {KvTCPServer::TKvTCPServer::ClassInfo(), "IOHandler", ServerIOHandler},
      {KvTCPServer::TKvTCPServer::ClassInfo(), "Scheduler", Scheduler},
      {KvTCPServer::TKvTCPServer::ClassInfo(), "Intercept", Intercept},
      {KvCmdTCPServer::TKvCmdTCPServer::ClassInfo(), "Scheduler", Scheduler},
      {KvLogFile::TKvLogFile::ClassInfo(), "Intercept", Intercept},
      {KvUDPServer::TKvUDPServer::ClassInfo(), "IOHandler", nullptr},
      {KvIOHandlerStack::TKvIOHandlerStack::ClassInfo(), "Intercept", nullptr},
  };
  for (const Case& C : Cases) {
    const TPropInfo* P = GetPropInfo(C.Holder, C.Property);
    if (!C.Target) {
      EXPECT_EQ(P, nullptr) << C.Holder->Name << "." << C.Property;
      continue;
    }
    ASSERT_NE(P, nullptr) << C.Holder->Name << "." << C.Property;
    EXPECT_EQ(P->PropType(), C.Target) << C.Holder->Name << "." << C.Property;
    // A new holder must refer to nothing, which reads as 0 in the integer form and as an empty
    // name in the text form.
    std::unique_ptr<TComponent> Holder(System::Classes::CreateComponent(C.Holder, nullptr));
    EXPECT_EQ(P->GetOrd(Holder.get()), 0);
    EXPECT_EQ(P->GetStr(Holder.get()), "");
  }
}

TEST(ComponentReferences, TakeAComponentOfTheirClassOrNone) {
  TComponent Form(nullptr);
  auto* Server = new KvTCPServer::TKvTCPServer(&Form);
  auto* Handler = new KvServerIOHandlerStack::TKvServerIOHandlerStack(&Form);
  auto* ClientHandler = new KvIOHandlerStack::TKvIOHandlerStack(&Form);
  const TPropInfo& IOHandler = Prop(Server->ClassType(), "IOHandler");
  IOHandler.SetOrd(Server, Address(Handler));
  EXPECT_EQ(Server->IOHandler.Get(), Handler);
  // Address accepts any component, so the compiler cannot catch a client handler offered to a
  // server property. The check has to happen inside SetOrd at run time, before the old reference
  // is replaced.
  EXPECT_THROW(IOHandler.SetOrd(Server, Address(ClientHandler)), System::SysUtils::EConvertError);
  EXPECT_EQ(Server->IOHandler.Get(), Handler);  // a refused value changes nothing
  // Zero is the integer form of a null pointer and is accepted as "no component", not refused as a
  // wrong class.
  IOHandler.SetOrd(Server, 0);
  EXPECT_EQ(Server->IOHandler.Get(), nullptr);
}

TEST(ComponentReferences, AFreedComponentLeavesEveryReferenceToItEmptyWhoeverOwnsIt) {
  // Form is held by pointer so that it can be destroyed in the middle of the test. Client belongs
  // to OtherForm, so its references point across owners.
  auto Form = std::make_unique<TComponent>(nullptr);
  TComponent OtherForm(nullptr);
  auto* Server = new KvTCPServer::TKvTCPServer(Form.get());
  auto* Client = new KvTCPClient::TKvTCPClient(&OtherForm);
  auto* Log = new KvInterceptSimLog::TKvInterceptSimLog(Form.get());
  auto* Scheduler = new KvSchedulerOfThreadPool::TKvSchedulerOfThreadPool(Form.get());
  Server->Intercept.Set(Log);
  Server->Scheduler.Set(Scheduler);
  Client->Intercept.Set(Log);
  // Two holders with different owners name Log, and both must be emptied by this one deletion. The
  // server's Scheduler reference names another component and has to survive it.
  delete Log;
  EXPECT_EQ(Server->Intercept.Get(), nullptr);
  EXPECT_EQ(Client->Intercept.Get(), nullptr);
  EXPECT_EQ(Server->Scheduler.Get(), Scheduler);

  // A holder freed first is forgotten by the component it named.
  auto* Handler = new KvIOHandlerStack::TKvIOHandlerStack(Form.get());
  Client->IOHandler.Set(Handler);
  // The reverse order of the case above: the holder goes first. If Handler still remembered
  // Client, deleting Handler next would reach into freed memory.
  delete Client;
  delete Handler;
  Form.reset();  // the server goes with its scheduler, whichever goes first
}

TEST(ComponentReferences, AnInterceptChainNeverLeadsBackToItself) {
  TComponent Form(nullptr);
  auto* First = new KvLogFile::TKvLogFile(&Form);
  auto* Second = new KvInterceptSimLog::TKvInterceptSimLog(&Form);
  auto* Third = new KvIntercept::TKvConnectionIntercept(&Form);
  First->SetName("First");
  Second->SetName("Second");
  Third->SetName("Third");
  // Builds the chain First, Second, Third, with Third at the end. Setting First on itself is the
  // shortest loop, and setting First on Third closes the longer one, which can be found only by
  // following the links.
  First->Intercept.Set(Second);
  Second->Intercept.Set(Third);
  EXPECT_THROW(First->Intercept.Set(First), KvException::EKvException);
  try {
    Third->Intercept.Set(First);
    ADD_FAILURE() << "a loop was taken";
  } catch (const KvException::EKvException& E) {
    EXPECT_EQ(E.Message(), "Intercept First would chain Third to itself");
  }
  // The refused link must not be stored, so Third remains the end of the chain.
  EXPECT_EQ(Third->Intercept.Get(), nullptr);
}

TEST(ComponentReferences, KeepTheNameOfAMissingComponentUntilAValueIsSet) {
  TComponent Form(nullptr);
  auto* Server = new KvTCPServer::TKvTCPServer(&Form);
  const TPropInfo& IOHandler = Prop(Server->ClassType(), "IOHandler");
  // No component called GoneHandler1 exists, so the property keeps the text while its integer form
  // stays 0.
  IOHandler.SetStr(Server, "GoneHandler1");
  EXPECT_EQ(IOHandler.GetStr(Server), "GoneHandler1");
  EXPECT_EQ(IOHandler.GetOrd(Server), 0);
  // The reference already reads as 0, yet setting 0 must still drop the remembered name. A setter
  // that returned early on an equal value would leave the old text behind.
  IOHandler.SetOrd(Server, 0);
  EXPECT_EQ(IOHandler.GetStr(Server), "");
}
