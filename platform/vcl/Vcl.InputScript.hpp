// platform/vcl/Vcl.InputScript.hpp: TInputScript, a person's actions read from a script, one a
// line, and posted to the UI thread's queue as input messages for the active form.
#pragma once

#include <istream>
#include <memory>
#include <ostream>

#include "Vcl.Forms.Application.hpp"

namespace Vcl {

using System::String;

// A script line that cannot be carried out; the message names the line, the reason does not.
class KV_EXPORT EInputScriptError : public System::SysUtils::Exception {
 public:
  EInputScriptError(int ALine, const String& AReason);
  ~EInputScriptError() override;
  const String& Reason() const { return FReason; }

 private:
  String FReason;
};

// Actions: click NAME, select NAME INDEX, pick NAME INDEX, type NAME TEXT, paste NAME TEXT,
// clear NAME, selectall NAME, focus NAME, key KEY (Enter, Escape, Tab, Shift+Tab, Space, an arrow, Home, End,
// Delete, Backspace, Alt+LETTER, or a letter or digit alone), close, idle, and dump, which writes the active form's
// snapshot as one line to the output. Blank lines and lines starting with "#" are skipped, and a
// "#" after an action's last word starts a comment. TEXT is the rest of the line, or a text in
// double quotes holding \" and \\. Each line is checked against the active form when it comes
// up: a control the form does not have, or that is hidden or disabled, is an error, and so is a
// line holding bytes that are not UTF-8, a NUL byte or more than MaxLineLength bytes (the last
// two refused as soon as they are read, before the rest of the line).
class KV_EXPORT TInputScript : public Forms::TInputSource {
 public:
  // Reads the script from AInput as the loop asks for it; dump lines write to AOutput.
  TInputScript(std::istream& AInput, std::ostream& AOutput);
  // A script held as text.
  TInputScript(const String& AScript, std::ostream& AOutput);
  ~TInputScript() override;

  // The longest line a script may hold, in bytes.
  static constexpr std::size_t MaxLineLength = std::size_t{16} << 20;

  bool PostNextInput() override;
  // Reads the rest of the script once the command's dialogs are done: a line that is not blank
  // or a comment is an error naming that line.
  void CheckRestUnused();
  String Description() const override { return "the input script"; }
  int LineNumber() const { return FLineNumber; }

 private:
  // Reads the next line into ALine, without its line end; false at the end of the script. A NUL
  // byte, a line past MaxLineLength or bytes that are not UTF-8 are an error naming the first.
  bool ReadLine(String& ALine);
  // Carries out one line; false for a line that posts nothing (a blank, a comment, a dump).
  bool RunLine(const String& ALine);
  [[noreturn]] void Fail(const String& AMessage) const;
  std::unique_ptr<std::istream> FOwnInput;
  std::istream& FInput;
  std::ostream& FOutput;
  int FLineNumber = 0;
};

}  // namespace Vcl
