// End-to-end: the manual page made from --help renders with man without a warning and says what
// the help says; the bash completion offers the commands, the options, the check's rules and the
// components and properties of the --form given, each asked of ./kivo-ide.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TKivoIde;
using KivoIdeTests::TRun;
using std::string;

// What a shell command prints on its standard output.
string Output(const string& ACommand) {
  string Text;
  FILE* Pipe = popen(ACommand.c_str(), "r");
  if (!Pipe) return Text;
  char Buffer[4096];
  for (std::size_t Got; (Got = std::fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;)
    Text.append(Buffer, Got);
  pclose(Pipe);
  return Text;
}

string ShellQuoted(const string& AText) {
  string Quoted = "'";
  for (const char C : AText) Quoted += C == '\'' ? string("'\\''") : string(1, C);
  return Quoted + "'";
}

// The words that the completion offers for the last of AWords, one a line, as bash completes
// the line AWords make.
string Completed(const std::vector<string>& AWords) {
  string Words;
  for (const string& W : AWords) Words += " " + ShellQuoted(W);
  const string Script = "source " + ShellQuoted(KV_BASH_COMPLETION) + "; COMP_WORDS=(" + Words +
                        "); COMP_CWORD=" + std::to_string(AWords.size() - 1) +
                        "; _kivo_ide; printf '%s\\n' \"${COMPREPLY[@]}\" | sort";
  return Output("bash -c " + ShellQuoted(Script) + " 2>&1");
}

// The first words of the rows of a section of the help.
std::vector<string> HelpSection(const string& AHelp, const string& AHeading) {
  std::vector<string> Words;
  std::istringstream Lines(AHelp.substr(AHelp.find("\n" + AHeading + "\n") + AHeading.size() + 2));
  for (string Line; std::getline(Lines, Line) && !Line.empty();)
    if (Line.starts_with("  ") && Line[2] != ' ')
      Words.push_back(Line.substr(2, Line.find(' ', 2) - 2));
  return Words;
}

}  // namespace

TEST(KivoIdeManual, TheManualPageRendersWithoutAWarningAndHoldsTheHelp) {
  const TKivoIde Ide;
  const string Err = (Ide.Dir() / "man.err").string();
  const string Page = Output("MANWIDTH=100 man --warnings -l " + ShellQuoted(KV_MANUAL_PAGE) +
                             " 2>" + ShellQuoted(Err) + " | col -b");
  EXPECT_EQ(KivoIdeTests::ReadFile(Err), "");
  for (const char* Section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "COMMANDS",
                              "INPUT SCRIPT", "CHECK RULES", "EXIT STATUS", "FILES"})
    EXPECT_NE(Page.find("\n" + string(Section) + "\n"), string::npos) << Section;
  const string Help = Ide.Run({"--help"}).Out;
  for (const char* Heading : {"options:", "commands:",
                              "input script (--script FILE, else "
                              "standard input) for the dialogs of edit "
                              "and verb:",
                              "check rules:", "exit status:"}) {
    const std::vector<string> Rows = HelpSection(Help, Heading);
    EXPECT_GE(Rows.size(), 3u) << Heading;
    for (const string& Row : Rows) EXPECT_NE(Page.find("\n       " + Row), string::npos) << Row;
  }
}

TEST(KivoIdeManual, TheCompletionOffersCommandsOptionsRulesAndTheFormsComponents) {
  const TKivoIde Ide;
  const string Form = Ide.Write("form.dfm",
                                "object Module1: TDataModule\n"
                                "  object Server1: TKvTCPServer\n"
                                "  end\n"
                                "  object Server2: TKvUDPServer\n"
                                "  end\n"
                                "  object Client1: TKvTCPClient\n"
                                "  end\n"
                                "end\n")
                          .string();
  struct TCase {
    std::vector<string> Words;
    string Offered;
  };
  const TCase Cases[] = {
      {{"./kivo-ide", "--fo"}, "--form\n--format\n"},
      {{"./kivo-ide", "--form", Form, "ins"}, "inspect\n"},
      {{"./kivo-ide", "--form", Form, "inspect", ""}, "Client1\nServer1\nServer2\n"},
      {{"./kivo-ide", "--form", "=", Form, "verbs", "Ser"}, "Server1\nServer2\n"},
      {{"./kivo-ide", "--form", Form, "get", "Ser"}, "Server1.\nServer2.\n"},
      {{"./kivo-ide", "--form", Form, "set", "Server1.Bind"}, "Server1.Bindings\n"},
      // The demo form without --form.
      {{"./kivo-ide", "get", "KvTCPServer1.DefaultP"}, "KvTCPServer1.DefaultPort\n"},
      {{"./kivo-ide", "check", "--ignore", "dangling-r"}, "dangling-reference\n"},
      {{"./kivo-ide", "check", "--format", "s"}, "sarif\n"},
      {{"./kivo-ide", "--form", Ide.Dir().string() + "/fo"}, Form + "\n"},
      {{"./kivo-ide", "new", "--class", "T"}, "TDataModule\nTForm\n"},
      {{"./kivo-ide", "--lang", ""}, "DE\n"},  // the translated modules beside the program
  };
  for (const TCase& C : Cases) EXPECT_EQ(Completed(C.Words), C.Offered) << C.Words.back();
  // Every command of the help, and no "(none)".
  const string Commands = Completed({"./kivo-ide", ""});
  for (const string& Command : HelpSection(Ide.Run({"--help"}).Out, "commands:"))
    if (Command != "(none)") {
      EXPECT_NE(Commands.find(Command + "\n"), string::npos) << Command;
    }
  EXPECT_EQ(Commands.find("(none)"), string::npos);
}
