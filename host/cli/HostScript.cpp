// host/cli/HostScript.cpp: opening the input script and installing it as the input source.
#include "HostScript.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "System.QuotedText.hpp"
#include "Vcl.Forms.hpp"

namespace HostScript {

void CheckScriptFile(const System::String& AScriptFile) {
  if (AScriptFile.empty() || AScriptFile == "-") return;
  // A folder opens as a stream that only ends; a FIFO or a terminal is a script like any other.
  std::error_code Error;
  if (std::filesystem::is_directory(AScriptFile, Error))
    throw System::SysUtils::Exception("the script file " + System::QuotedText::Quote(AScriptFile) +
                                      " is a folder");
  if (access(AScriptFile.c_str(), R_OK) != 0)
    throw System::SysUtils::Exception("cannot read the script file " +
                                      System::QuotedText::Quote(AScriptFile));
}

namespace {

// Takes a UTF-8 byte-order mark at the start of a script, as an editor may write one; a first
// byte that starts none is left for the script's own UTF-8 check. A terminal is not waited for.
std::istream& SkipByteOrderMark(std::istream& AScript, bool ATerminal) {
  if (ATerminal || AScript.peek() != 0xEF) return AScript;
  AScript.get();
  if (AScript.peek() != 0xBB) return AScript.unget();
  AScript.get();
  if (AScript.peek() != 0xBF)
    throw System::SysUtils::Exception(
        "script line 1: the line is not UTF-8: it starts with 0xEF 0xBB, not a byte-order mark");
  AScript.get();
  return AScript;
}

std::istream& OpenScript(std::ifstream& AFile, const System::String& AScriptFile) {
  CheckScriptFile(AScriptFile);
  if (AScriptFile.empty() || AScriptFile == "-") {
    if (::fcntl(STDIN_FILENO, F_GETFD) < 0)
      throw System::SysUtils::Exception(
          "standard input is closed: give the dialog's actions with --script FILE");
    return SkipByteOrderMark(std::cin, isatty(STDIN_FILENO));
  }
  AFile.open(AScriptFile);
  if (!AFile)
    throw System::SysUtils::Exception("cannot read the script file " +
                                      System::QuotedText::Quote(AScriptFile));
  return SkipByteOrderMark(AFile, false);
}

}  // namespace

THostScript::THostScript(HostSession::THostSession& ASession)
    : FScript(OpenScript(FFile, ASession.Options().ScriptFile), ASession.Out()) {
  // A person at a terminal would otherwise face a silent wait for the dialog's actions.
  if (!FFile.is_open() && isatty(STDIN_FILENO))
    ASession.Err() << "kivo-ide: reading the dialog's input script from the terminal, one action "
                      "a line (kivo-ide --help lists them); Ctrl+D ends it\n";
  Vcl::Forms::Application().SetInputSource(&FScript);
}

void THostScript::CheckRestUnused() {
  if (FFile.is_open() || !isatty(STDIN_FILENO)) FScript.CheckRestUnused();
}

THostScript::~THostScript() { Vcl::Forms::Application().SetInputSource(nullptr); }

}  // namespace HostScript
