// platform/vcl/Vcl.InputScript.cpp: reads the input script line by line, checks each action
// against the active form and posts it as input messages.
#include "Vcl.InputScript.hpp"

#include <charconv>
#include <optional>
#include <sstream>

#include "System.QuotedText.hpp"
#include "System.Utf8.hpp"
#include "Vcl.ExtCtrls.RadioGroup.hpp"
#include "Vcl.StdCtrls.hpp"

namespace Vcl {

using namespace Winapi::Messages;
using Controls::TControl;

namespace {

// Turns script lines into posted messages. PostNextInput pulls lines through ReadLine, which
// counts and checks them, and passes each to RunLine until one returns true. RunLine splits the
// line with TLineReader, checks the target against the form active at that moment, and posts only
// after the whole line has been accepted. Failed checks go through Fail, which throws with the
// current line number. CheckRestUnused reads from the same stream, so it sees just the lines that
// have not been consumed yet.
bool IsBlank(char C) { return C == ' ' || C == '\t'; }

// Walks one script line: words, the index, the TEXT and the end of the line.
class TLineReader {
 public:
  explicit TLineReader(const String& ALine) : FLine(ALine) {}

  // True at the end of the line or at a comment.
  bool AtEnd() {
    SkipBlanks();
    return FPos >= FLine.size() || FLine[FPos] == '#';
  }

  // Gives an empty string at the end of the line. A "#" inside a word does not end it: "idle#x" is
  // read as one word, and only AtEnd treats "#" as a comment.
  String Word() {
    SkipBlanks();
    const std::size_t Start = FPos;
    while (FPos < FLine.size() && !IsBlank(FLine[FPos])) ++FPos;
    return FLine.substr(Start, FPos - Start);
  }

  // The rest of the line without its trailing blanks, or a double-quoted text; empty Error
  // when it was read.
  String Text(String& AError) {
    SkipBlanks();
    if (FPos >= FLine.size()) {
      AError = "a text is missing";
      return String();
    }
    if (FLine[FPos] != '"') {
      // Unquoted text runs to the end of the line, so a "#" in it belongs to the text; a comment
      // can follow only the quoted form.
      std::size_t End = FLine.size();
      while (End > FPos && IsBlank(FLine[End - 1])) --End;
      String Result = FLine.substr(FPos, End - FPos);
      FPos = FLine.size();
      return Result;
    }
    String Result;
    for (++FPos; FPos < FLine.size(); ++FPos) {
      const char C = FLine[FPos];
      if (C == '"') {
        // Steps past the closing quote, so that AtEnd can then judge what follows it.
        ++FPos;
        return Result;
      }
      if (C == '\\') {
        if (FPos + 1 >= FLine.size() || (FLine[FPos + 1] != '"' && FLine[FPos + 1] != '\\')) {
          AError = "a backslash in a quoted text must be followed by \" or \\";
          return String();
        }
        // Skips the backslash so that the append below takes the character after it: a\"b is read
        // as a"b.
        ++FPos;
      }
      Result += FLine[FPos];
    }
    AError = "the closing quote of the text is missing";
    return String();
  }

 private:
  void SkipBlanks() {
    while (FPos < FLine.size() && IsBlank(FLine[FPos])) ++FPos;
  }
  // Held by reference, so the line must outlive the reader.
  const String& FLine;
  std::size_t FPos = 0;
};

// A key as a script line names it: the message, the key's code, the modifiers held, and for a
// letter or digit alone the character it types.
struct TKeyPress {
  UINT Message = WM_KEYDOWN;
  WPARAM Code = 0;
  LPARAM Shift = 0;
  String Typed;
};

bool IsLetterOrDigit(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
}

// Letter keys use the code of the capital: 'a' gives 97 - 97 + 65 = 65. Digits pass through
// unchanged.
WPARAM LetterKey(char C) { return static_cast<WPARAM>(C >= 'a' && C <= 'z' ? C - 'a' + 'A' : C); }

// Empty for a key that the script does not know.
std::optional<TKeyPress> ReadKey(String AName) {
  static constexpr struct {
    const char* Name;
    WPARAM Code;
  } Named[] = {{"Enter", VK_RETURN}, {"Escape", VK_ESCAPE},   {"Tab", VK_TAB},
               {"Space", VK_SPACE},  {"Up", VK_UP},           {"Down", VK_DOWN},
               {"Left", VK_LEFT},    {"Right", VK_RIGHT},     {"Home", VK_HOME},
               {"End", VK_END},      {"Delete", VK_DELETE},   {"Backspace", VK_BACK}};
  TKeyPress Key;
  // Strips the prefix from AName when it matches, ignoring case; AName is a copy, so the caller's
  // word keeps its full spelling for the error message.
  const auto HasPrefix = [&](const char* APrefix) {
    const String Prefix = APrefix;
    if (!System::SysUtils::SameText(AName.substr(0, Prefix.size()), Prefix)) return false;
    AName.erase(0, Prefix.size());
    return true;
  };
  if (HasPrefix("Alt+")) {
    if (AName.size() != 1 || !IsLetterOrDigit(AName[0])) return std::nullopt;
    Key.Message = WM_SYSKEYDOWN;
    Key.Code = LetterKey(AName[0]);
    return Key;
  }
  if (HasPrefix("Shift+")) Key.Shift = MK_SHIFT;
  // With Shift held, a letter or digit skips this branch, finds no entry in the table and is
  // refused, while a named key such as Shift+Up is accepted.
  if (AName.size() == 1 && IsLetterOrDigit(AName[0]) && Key.Shift == 0) {
    Key.Code = LetterKey(AName[0]);
    Key.Typed = AName;
    return Key;
  }
  for (const auto& Entry : Named)
    if (System::SysUtils::SameText(AName, Entry.Name)) Key.Code = Entry.Code;
  // Zero can stand for "not found" because no key in the table has that code.
  if (Key.Code == 0) return std::nullopt;
  return Key;
}

void Post(const TControl& ATarget, UINT AMessage, WPARAM AWParam = 0, LPARAM ALParam = 0,
          const String& AText = String()) {
  PostMessageW(MSG{.hwnd = ATarget.Handle(),
                   .message = AMessage,
                   .wParam = AWParam,
                   .lParam = ALParam,
                   .Text = AText});
}

}  // namespace

EInputScriptError::EInputScriptError(int ALine, const String& AReason)
    : Exception("script line " + std::to_string(ALine) + ": " + AReason), FReason(AReason) {}

EInputScriptError::~EInputScriptError() = default;

TInputScript::TInputScript(std::istream& AInput, std::ostream& AOutput)
    : FInput(AInput), FOutput(AOutput) {}

// FOwnInput is declared before FInput and so is initialised first; swapping the members would make
// FInput bind through a pointer not yet set.
TInputScript::TInputScript(const String& AScript, std::ostream& AOutput)
    : FOwnInput(std::make_unique<std::istringstream>(AScript)),
      FInput(*FOwnInput),
      FOutput(AOutput) {}

TInputScript::~TInputScript() = default;

void TInputScript::Fail(const String& AMessage) const {
  throw EInputScriptError(FLineNumber, AMessage);
}

bool TInputScript::PostNextInput() {
  String Line;
  while (ReadLine(Line))
    if (RunLine(Line)) return true;
  return false;
}

void TInputScript::CheckRestUnused() {
  String Line;
  while (ReadLine(Line))
    if (!TLineReader(Line).AtEnd())
      Fail("the command's dialogs are done, but the script holds more actions from here on");
}

bool TInputScript::ReadLine(String& ALine) {
  ALine.clear();
  std::streambuf& Input = *FInput.rdbuf();
  using Traits = std::streambuf::traits_type;
  Traits::int_type Next = Input.sbumpc();
  // The end of input counts as the end of the script only when no byte precedes it; a last line
  // without a line feed is still returned.
  if (Traits::eq_int_type(Next, Traits::eof())) return false;
  // Counted before the checks, so that an error names the line being read.
  ++FLineNumber;
  for (; !Traits::eq_int_type(Next, Traits::eof()) && Next != '\n'; Next = Input.sbumpc()) {
    if (Next == '\0') Fail("byte " + std::to_string(ALine.size() + 1) + " of the line is a NUL byte");
    // Tested before appending: a line of exactly MaxLineLength bytes passes and the next byte
    // fails. A carriage return before the line feed counts too, as it is removed only afterwards.
    if (ALine.size() == MaxLineLength)
      Fail("the line is longer than " + std::to_string(MaxLineLength >> 20) + " MiB");
    ALine += Traits::to_char_type(Next);
  }
  if (!ALine.empty() && ALine.back() == '\r') ALine.pop_back();
  if (const String Error = System::Utf8::Utf8Error(ALine, "the line"); !Error.empty()) Fail(Error);
  return true;
}

bool TInputScript::RunLine(const String& ALine) {
  TLineReader Reader(ALine);
  if (Reader.AtEnd()) return false;
  const String Action = Reader.Word();

  Forms::TCustomForm* Form = Forms::Application().ActiveForm();
  if (!Form) Fail("no form is open for " + System::QuotedText::Quote(Action, '"'));
  const String FormName = "the form " + System::QuotedText::Quote(Form->Caption(), '"');

  const auto FindControl = [&]() -> TControl& {
    const String Name = Reader.Word();
    if (Name.empty()) Fail(Action + " needs a control name");
    auto* Control = dynamic_cast<TControl*>(Form->FindComponent(Name));
    if (!Control || Forms::GetParentForm(Control) != Form)
      Fail(FormName + " has no control " + System::QuotedText::Quote(Name, '"'));
    if (!Control->Showing()) Fail(System::QuotedText::Quote(Name, '"') + " is hidden");
    if (!Control->EnabledInTree()) Fail(System::QuotedText::Quote(Name, '"') + " is disabled");
    return *Control;
  };
  const auto WrongKind = [&](const TControl& AControl) {
    Fail(System::QuotedText::Quote(AControl.Name(), '"') + " (" + AControl.ClassName() +
         ") cannot take " + System::QuotedText::Quote(Action, '"'));
  };
  const auto ReadIndex = [&](int ALow, int ACount) {
    const String Word = Reader.Word();
    int Index = 0;
    const auto [End, Error] = std::from_chars(Word.data(), Word.data() + Word.size(), Index);
    if (Word.empty() || Error != std::errc() || End != Word.data() + Word.size())
      Fail(Action + " needs a line number, not " + System::QuotedText::Quote(Word, '"'));
    if (Index < ALow || Index >= ACount)
      Fail("there is no line " + Word + " (the control has " + std::to_string(ACount) + " lines)");
    return Index;
  };
  const auto EditableCombo = [&](TControl& AControl) -> StdCtrls::TComboBox& {
    auto* Combo = dynamic_cast<StdCtrls::TComboBox*>(&AControl);
    if (!Combo || !Combo->Editable()) WrongKind(AControl);
    return *Combo;
  };
  const auto ReadText = [&] {
    String Error;
    String Text = Reader.Text(Error);
    if (!Error.empty()) Fail(Error);
    return Text;
  };
  const auto EndOfLine = [&] {
    if (!Reader.AtEnd()) Fail("unexpected text after " + System::QuotedText::Quote(Action, '"'));
  };

  if (Action == "click") {
    TControl& Control = FindControl();
    if (!dynamic_cast<StdCtrls::TButton*>(&Control) && !dynamic_cast<StdCtrls::TLabel*>(&Control))
      WrongKind(Control);
    EndOfLine();
    Post(Control, Controls::CM_INPUTCLICK);
  } else if (Action == "select") {
    TControl& Control = FindControl();
    auto* List = dynamic_cast<StdCtrls::TListBox*>(&Control);
    if (!List) WrongKind(Control);
    const int Index = ReadIndex(-1, List->Items().Count());
    EndOfLine();
    Post(Control, Controls::CM_INPUTSELECT, 0, Index);
  } else if (Action == "pick") {
    TControl& Control = FindControl();
    int Count = 0;
    if (auto* Combo = dynamic_cast<StdCtrls::TComboBox*>(&Control))
      Count = Combo->Items().Count();
    else if (auto* Group = dynamic_cast<ExtCtrls::TRadioGroup*>(&Control))
      Count = Group->Items().Count();
    else
      WrongKind(Control);
    const int Index = ReadIndex(0, Count);
    EndOfLine();
    Post(Control, Controls::CM_INPUTPICK, 0, Index);
  } else if (Action == "type") {
    StdCtrls::TComboBox& Combo = EditableCombo(FindControl());
    const String Text = ReadText();
    EndOfLine();
    Post(Combo, Controls::CM_INPUTTYPE, 0, 0, Text);
  } else if (Action == "paste") {
    StdCtrls::TComboBox& Combo = EditableCombo(FindControl());
    const String Text = ReadText();
    EndOfLine();
    Post(Combo, Controls::CM_INPUTPASTE, 0, 0, Text);
  } else if (Action == "selectall") {
    StdCtrls::TComboBox& Combo = EditableCombo(FindControl());
    EndOfLine();
    Post(Combo, Controls::CM_INPUTSELECTALL);
  } else if (Action == "clear") {
    StdCtrls::TComboBox& Combo = EditableCombo(FindControl());
    EndOfLine();
    Post(Combo, Controls::CM_INPUTCLEAR);
  } else if (Action == "focus") {
    TControl& Control = FindControl();
    auto* Windowed = dynamic_cast<Controls::TWinControl*>(&Control);
    if (!Windowed || !Windowed->CanFocus()) WrongKind(Control);
    EndOfLine();
    Post(Control, Controls::CM_INPUTFOCUS);
  } else if (Action == "key") {
    const String Name = Reader.Word();
    const std::optional<TKeyPress> Key = ReadKey(Name);
    if (!Key)
      Fail("key needs Enter, Escape, Tab, Shift+Tab, Space, Up, Down, Left, Right, Home, End, "
           "Delete, Backspace, Alt+LETTER or a letter, not " +
           System::QuotedText::Quote(Name, '"'));
    EndOfLine();
    Post(*Form, Key->Message, Key->Code, Key->Shift, Key->Typed);
  } else if (Action == "close") {
    EndOfLine();
    if (!Form->BorderIcons().Contains(Forms::TBorderIcon::biSystemMenu))
      Fail(FormName + " has no close box");
    Post(*Form, WM_CLOSE);
  } else if (Action == "idle") {
    EndOfLine();
  } else if (Action == "dump") {
    EndOfLine();
    FOutput << Form->Snapshot() << '\n';
    FOutput.flush();
    return false;
  } else {
    Fail("unknown action " + System::QuotedText::Quote(Action, '"'));
  }
  return true;
}

}  // namespace Vcl
