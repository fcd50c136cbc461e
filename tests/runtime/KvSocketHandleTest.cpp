// Socket bindings: a new binding's defaults, the version setter, copying, and the published
// properties that the form files and the inspector use.
#include <gtest/gtest.h>

#include "KvSocketHandle.hpp"

using namespace KvSocketHandle;
using System::TypInfo::GetPropInfo;

TEST(SocketHandle, NewBindingIsIPv4OnTheDefaultPortAndSetIPVersionKeepsTheRest) {
  TKvSocketHandles Handles;
  Handles.SetDefaultPort(8080);
  TKvSocketHandle* Handle = Handles.Add();
  EXPECT_EQ(Handle->IPVersion(), Kv_IPv4);
  EXPECT_EQ(Handle->Port(), 8080);
  EXPECT_EQ(Handle->IP(), "");
  Handle->SetIP("10.0.0.1");
  Handle->SetPort(81);
  Handle->SetIPVersion(Kv_IPv6);
  EXPECT_EQ(Handle->IPVersion(), Kv_IPv6);
  EXPECT_EQ(Handle->IP(), "10.0.0.1");
  EXPECT_EQ(Handle->Port(), 81);
  EXPECT_EQ(Handles.Items(0), Handle);
  delete Handle;  // freeing a binding removes it
  EXPECT_EQ(Handles.Count(), 0);
}

TEST(SocketHandle, AssignCopiesEveryBindingInOrder) {
  TKvSocketHandles Source;
  const struct {
    const char* IP;
    System::Word Port;
    TKvIPVersion Version;
  } Bindings[] = {{"0.0.0.0", 80, Kv_IPv4}, {"::", 443, Kv_IPv6}, {"not an address", 0, Kv_IPv6}};
  for (const auto& B : Bindings) {
    TKvSocketHandle* Handle = Source.Add();
    Handle->SetIP(B.IP);
    Handle->SetPort(B.Port);
    Handle->SetIPVersion(B.Version);
  }
  TKvSocketHandles Target;
  Target.Add()->SetIP("gone");
  Target.Assign(&Source);
  ASSERT_EQ(Target.Count(), 3);
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(Target.Items(I)->IP(), Bindings[I].IP);
    EXPECT_EQ(Target.Items(I)->Port(), Bindings[I].Port);
    EXPECT_EQ(Target.Items(I)->IPVersion(), Bindings[I].Version);
    EXPECT_NE(Target.Items(I), Source.Items(I));
  }
  EXPECT_THROW(Target.Items(0)->Assign(&Source), System::SysUtils::EConvertError);
}

TEST(SocketHandle, PublishedPropertiesAndTypeInformation) {
  EXPECT_EQ(TKvSocketHandles::ClassInfo()->QualifiedName(), "KvSocketHandle.TKvSocketHandles");
  EXPECT_TRUE(
      TKvSocketHandles::ClassInfo()->InheritsFrom(System::Classes::TCollection::ClassInfo()));
  EXPECT_EQ(System::TypInfo::GetEnumName(TypeInfoKvIPVersion(), Kv_IPv6), "Kv_IPv6");
  TKvSocketHandles Handles;
  TKvSocketHandle* Handle = Handles.Add();
  GetPropInfo(Handle->ClassType(), "IP")->SetStr(Handle, "::1");
  GetPropInfo(Handle->ClassType(), "Port")->SetOrd(Handle, 443);
  GetPropInfo(Handle->ClassType(), "IPVersion")->SetOrd(Handle, Kv_IPv6);
  EXPECT_EQ(Handle->IP(), "::1");
  EXPECT_EQ(Handle->Port(), 443);
  EXPECT_EQ(Handle->IPVersion(), Kv_IPv6);
  EXPECT_THROW(TKvSocketHandles{System::Classes::TStringList::ClassInfo()},
               System::SysUtils::EInvalidOperation);
}
