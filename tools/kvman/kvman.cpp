// tools/kvman/kvman.cpp: the manual page generator: turns kivo-ide's --help text into the roff
// of its manual page, so that the page says what the help says. Usage: kvman TEMPLATE HELP OUTPUT
// VERSION: TEMPLATE's line @SYNOPSIS@ takes the converted usage lines of the file HELP, its line
// @HELP@ the converted rest, and @VERSION@ the version.
//
// The help is read as blocks: its usage lines first, then sections, each a line of its own that
// ends with ':' ("options:", "input script (...) for the dialogs of edit and verb:"), holding rows
// ("  WORDS  TEXT", TEXT's further lines indented under it) and lines of plain text.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using std::string;

// Text as roff prints it: backslashes and minus signs as such, and no line that roff would read
// as a request.
string Escaped(const string& AText) {
  string Out;
  for (const char C : AText) {
    if (C == '\\')
      Out += "\\e";
    else if (C == '-')
      Out += "\\-";
    else
      Out += C;
  }
  if (!Out.empty() && (Out.front() == '.' || Out.front() == '\'')) Out.insert(0, "\\&");
  return Out;
}

string Trimmed(const string& AText) {
  const std::size_t Start = AText.find_first_not_of(' ');
  if (Start == string::npos) return {};
  return AText.substr(Start, AText.find_last_not_of(' ') - Start + 1);
}

string Upper(string AText) {
  for (char& C : AText)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return AText;
}

bool IsHeading(const string& ALine) {
  return !ALine.empty() && ALine.front() != ' ' && ALine.back() == ':';
}

// A section heading as the page's section name ("INPUT SCRIPT"), and what it says beyond its
// name as the section's first words.
void Heading(const string& ALine, std::ostream& AOut) {
  const string Text = ALine.substr(0, ALine.size() - 1);
  const std::size_t End = Text.find(" (");
  AOut << ".SH " << Upper(Text.substr(0, End)) << "\n";
  if (End != string::npos) AOut << Escaped(Text.substr(End + 1)) << ":\n";
}

struct TPage {
  string Synopsis;
  string Sections;
};

TPage Convert(std::istream& AHelp) {
  std::vector<string> Lines;
  for (string Line; std::getline(AHelp, Line);) Lines.push_back(Line);
  std::ostringstream Synopsis;
  std::size_t I = 0;
  Synopsis << ".SH SYNOPSIS\n.nf\n";
  for (; I < Lines.size() && !Lines[I].empty(); ++I) {
    string Usage = Trimmed(Lines[I]);
    if (Usage.starts_with("usage: ")) Usage.erase(0, 7);
    // A usage that goes on from the line before stays indented under it.
    const bool GoesOn = !Usage.empty() && Usage.front() == '[';
    Synopsis << (GoesOn ? "    " : "") << Escaped(Usage) << "\n";
  }
  Synopsis << ".fi\n";
  std::ostringstream Out;
  bool InText = false;
  for (; I < Lines.size(); ++I) {
    const string& Line = Lines[I];
    if (Line.empty()) {
      InText = false;
    } else if (IsHeading(Line)) {
      Heading(Line, Out);
      InText = false;
    } else if (Line.starts_with("  ") && Line[2] != ' ') {
      // A row: its words end at the first run of two blanks, its text goes on in the lines that
      // are indented further.
      const std::size_t Gap = Line.find("  ", 2);
      Out << ".TP\n.B " << Escaped(Line.substr(2, Gap == string::npos ? Gap : Gap - 2)) << "\n";
      if (Gap != string::npos) Out << Escaped(Trimmed(Line.substr(Gap))) << "\n";
      while (I + 1 < Lines.size() && Lines[I + 1].starts_with("   "))
        Out << Escaped(Trimmed(Lines[++I])) << "\n";
      InText = false;
    } else {
      if (!InText) Out << ".PP\n";
      Out << Escaped(Trimmed(Line)) << "\n";
      InText = true;
    }
  }
  return {Synopsis.str(), Out.str()};
}

string Replaced(string AText, const string& AFrom, const string& ATo) {
  for (std::size_t At = 0; (At = AText.find(AFrom, At)) != string::npos; At += ATo.size())
    AText.replace(At, AFrom.size(), ATo);
  return AText;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: kvman TEMPLATE HELP OUTPUT VERSION\n";
    return 1;
  }
  std::ifstream Template(argv[1]);
  std::ifstream Help(argv[2]);
  std::stringstream Page;
  Page << Template.rdbuf();
  if (!Template || !Help) {
    std::cerr << "kvman: cannot read " << (Template ? argv[2] : argv[1]) << "\n";
    return 1;
  }
  const TPage Converted = Convert(Help);
  const string Text = Replaced(Replaced(Replaced(Page.str(), "@SYNOPSIS@\n", Converted.Synopsis),
                                        "@HELP@\n", Converted.Sections),
                               "@VERSION@", argv[4]);
  std::ofstream Output(argv[3]);
  Output << Text;
  Output.close();
  if (!Output) {
    std::cerr << "kvman: cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
