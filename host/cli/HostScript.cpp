// host/cli/HostScript.cpp: opening the input script and installing it as the input source.
#include "HostScript.hpp"

#include <iostream>

#include "Vcl.Forms.hpp"

namespace HostScript {

namespace {

std::istream& OpenScript(std::ifstream& AFile, const System::String& AScriptFile) {
  if (AScriptFile.empty() || AScriptFile == "-") return std::cin;
  AFile.open(AScriptFile);
  if (!AFile) throw System::SysUtils::Exception("cannot read the script file " + AScriptFile);
  return AFile;
}

}  // namespace

THostScript::THostScript(HostSession::THostSession& ASession)
    : FScript(OpenScript(FFile, ASession.Options().ScriptFile), ASession.Out()) {
  Vcl::Forms::Application().SetInputSource(&FScript);
}

THostScript::~THostScript() { Vcl::Forms::Application().SetInputSource(nullptr); }

}  // namespace HostScript
