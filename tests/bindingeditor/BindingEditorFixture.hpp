// tests/bindingeditor/BindingEditorFixture.hpp: a socket stack with known addresses and service
// names in place of the machine's, and a helper that runs the Binding Editor on an input script
// and reads back the snapshots it dumped.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "KvDsnPropEdBindingVCL.hpp"
#include "KvGlobal.hpp"
#include "KvStack.hpp"
#include "Vcl.InputScript.hpp"

namespace BindingEditorFixture {

using KvDsnPropEdBindingVCL::TKvDsnPropEdBindingVCL;
using nlohmann::json;
using System::String;

// What the fake stack does: its addresses, and whether it fails.
struct TFakeStackSettings {
  bool FailAddresses = false;
  bool FailServiceNames = false;
  bool ReportAddresses = true;
};
inline TFakeStackSettings FakeStack;

class TFakeStack : public KvStack::TKvStackBSDBase {
 public:
  void FillLocalAddresses(KvStack::TKvStackLocalAddressList& AAddresses) override {
    if (FakeStack.FailAddresses) throw System::SysUtils::Exception("the stack failed");
    if (!FakeStack.ReportAddresses) return;
    AAddresses.Add(KvSocketHandle::Kv_IPv4, "127.0.0.1");
    AAddresses.Add(KvSocketHandle::Kv_IPv6, "fd00::7");
    AAddresses.Add(KvSocketHandle::Kv_IPv4, "192.0.2.7");
  }
  void FillServiceNamesForPort(System::Word APort, System::Classes::TStrings& AList) override {
    if (FakeStack.FailServiceNames) throw System::SysUtils::Exception("no services database");
    if (APort == 21) AList.Add("ftp");
    if (APort == 80) AList.SetCommaText("http,www");
  }
};

// Puts the fake stack in place of the machine's for one test.
class BindingEditor : public ::testing::Test {
 protected:
  BindingEditor() {
    FakeStack = TFakeStackSettings();
    FPrevious = KvStack::TKvStack::SetStackFactory(
        []() -> KvStack::TKvStackBSDBase* { return new TFakeStack; });
  }
  ~BindingEditor() override { KvStack::TKvStack::SetStackFactory(FPrevious); }

  // Runs the dialog modally on the script; Dumps holds each dumped snapshot.
  bool Run(TKvDsnPropEdBindingVCL& ADialog, const String& AScript) {
    std::ostringstream Output;
    Vcl::TInputScript Script(AScript, Output);
    Vcl::Forms::Application().SetInputSource(&Script);
    System::TScopeExit Restore([] { Vcl::Forms::Application().SetInputSource(nullptr); });
    const bool Result = ADialog.Execute();
    std::istringstream Lines(Output.str());
    Dumps.clear();
    for (String Line; std::getline(Lines, Line);) Dumps.push_back(json::parse(Line));
    return Result;
  }

  // A control of a dumped snapshot, by name.
  static const json& Control(const json& ASnapshot, const String& AName) {
    for (const json& C : ASnapshot["controls"])
      if (C["name"] == AName) return C;
    throw std::runtime_error("no control " + AName);
  }

  // The port box line of a port (the fake stack names 21 and 80).
  static int PortLine(System::Integer APort) {
    const System::Classes::TList& Ports = KvGlobal::KvPorts();
    for (int I = 0; I < Ports.Count(); ++I)
      if (reinterpret_cast<std::intptr_t>(Ports.Items(I)) == APort) return I + 1;
    return -1;
  }

  std::vector<json> Dumps;

 private:
  KvStack::TKvStackFactory FPrevious = nullptr;
};

}  // namespace BindingEditorFixture
