// host/cli/HostOptions.cpp: the option parser of kivo-ide.
#include "HostOptions.hpp"

#include <algorithm>
#include <iterator>

#include "NearestName.hpp"
#include "System.QuotedText.hpp"

namespace HostOptions {

// Turns the argument list into THostOptions in one pass, guided by tables that pair an option's
// name with the field it fills. ParseCommandLine treats each argument as a plain word, a flag or
// an option with a value; after the loop the first word becomes the command and the rest its
// arguments. Wrong usage leaves as EUsageError, so the caller gets no half-filled options. Command
// names and argument counts are not checked against the command table here.
EUsageError::~EUsageError() = default;

namespace {

// Field points to a member of the options being filled. It must start out empty, since text in it
// means that the option was already given.
struct TValueOption {
  const char* Name;
  String THostOptions::*Field;
};

constexpr TValueOption ValueOptions[] = {
    {"--package", &THostOptions::PackageFile}, {"--lang", &THostOptions::Language},
    {"--script", &THostOptions::ScriptFile},   {"--port", &THostOptions::Port},
    {"--format", &THostOptions::Format},       {"--class", &THostOptions::FormClass},
};

// Options that may be given several times, each value kept in its order.
struct TListOption {
  const char* Name;
  std::vector<String> THostOptions::*Field;
};

// FormFiles alone is filled from here; FormFile is set from its first entry after the loop.
constexpr TListOption ListOptions[] = {
    {"--form", &THostOptions::FormFiles},
    {"--ignore", &THostOptions::Ignored},
};

// Options that take no value.
struct TFlag {
  const char* Name;
  bool THostOptions::*Field;
  bool Given;  // the field's value once the flag is given
};

constexpr TFlag Flags[] = {
    {"--no-about-service", &THostOptions::AboutService, false},
    {"--help", &THostOptions::Help, true},
    {"--version", &THostOptions::Version, true},
    {"--here", &THostOptions::Here, true},
    {"--json", &THostOptions::Json, true},
};

String UnknownOption(const String& AName) {
  std::vector<String> Names;
  for (const TFlag& F : Flags) Names.emplace_back(F.Name);
  for (const TValueOption& O : ValueOptions) Names.emplace_back(O.Name);
  for (const TListOption& O : ListOptions) Names.emplace_back(O.Name);
  return "unknown option " + System::QuotedText::Quote(AName) +
         NearestName::NearestHint(AName, Names);
}

// A port is written in decimal digits, as a person reads it: no sign, blank, hexadecimal prefix
// or leading zero (which some read as octal), from 1 to 65535.
void CheckPort(const String& AText) {
  // Five digits at most keep the number within stoi's range, as it runs only when Digits holds.
  // "0", "+80" and "080" fail here; "70000" passes and fails the comparison with 65535.
  const bool Digits = !AText.empty() && AText.size() <= 5 && AText.front() != '0' &&
                      AText.find_first_not_of("0123456789") == String::npos;
  if (!Digits || std::stoi(AText) > 65535)
    throw EUsageError("--port takes a port number from 1 to 65535 in decimal digits, not " +
                      System::QuotedText::Quote(AText));
}

// A language becomes part of the translated module's file name (dclKivoCore230.DE), so it holds
// no path: letters, digits, "-" and "_", whichever command is run, one that never maps it too.
void CheckLanguage(const String& AText) {
  if (AText.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_") !=
      String::npos)
    throw EUsageError("--lang takes a language name of letters, digits, - and _, not " +
                      System::QuotedText::Quote(AText));
}

void CheckFormat(const String& AText) {
  if (AText != "text" && AText != "json" && AText != "sarif")
    throw EUsageError("--format takes text, json or sarif, not " +
                      System::QuotedText::Quote(AText));
}

// The commands whose arguments are file names, where a word of a dash and more is an option
// mistyped, never a file (`--` lets one through).
bool TakesFileNames(const String& ACommand) { return ACommand == "check" || ACommand == "new"; }

}  // namespace

THostOptions ParseCommandLine(const std::vector<String>& AArgs) {
  THostOptions Options;
  bool OptionsEnded = false;
  bool CommandLooksLikeAnOption = false;
  std::vector<String> Words;
  for (std::size_t I = 0; I < AArgs.size(); ++I) {
    const String& Arg = AArgs[I];
    if (OptionsEnded || !Arg.starts_with("--")) {
      // Only the command's own place: an argument may well start with "-" (verb ... -1).
      const bool LooksLikeAnOption = !OptionsEnded && Arg.size() > 1 && Arg[0] == '-';
      if (Words.empty()) CommandLooksLikeAnOption = LooksLikeAnOption;
      if (LooksLikeAnOption && !Words.empty() && TakesFileNames(Words.front()))
        throw EUsageError(UnknownOption(Arg));
      Words.push_back(Arg);
      continue;
    }
    if (Arg == "--") {
      OptionsEnded = true;
      continue;
    }
    const std::size_t Equals = Arg.find('=');
    const String Name = Arg.substr(0, Equals);
    const auto Flag = std::find_if(std::begin(Flags), std::end(Flags),
                                   [&](const TFlag& F) { return Name == F.Name; });
    if (Flag != std::end(Flags)) {
      if (Equals != String::npos) throw EUsageError("option " + Name + " takes no value");
      if (Options.*(Flag->Field) == Flag->Given)
        throw EUsageError("option " + Name + " is given more than once");
      Options.*(Flag->Field) = Flag->Given;
      continue;
    }
    const TValueOption* Option = nullptr;
    for (const TValueOption& O : ValueOptions)
      if (Name == O.Name) Option = &O;
    const TListOption* List = nullptr;
    for (const TListOption& O : ListOptions)
      if (Name == O.Name) List = &O;
    if (!Option && !List) throw EUsageError(UnknownOption(Name));
    String Value;
    if (Equals != String::npos) {
      Value = Arg.substr(Equals + 1);
    } else {
      if (I + 1 >= AArgs.size()) throw EUsageError("option " + Name + " needs a value");
      Value = AArgs[++I];
    }
    if (Value.empty()) throw EUsageError("option " + Name + " needs a value");
    if (List) {
      (Options.*(List->Field)).push_back(Value);
      continue;
    }
    // A second value would silently win over the first.
    if (!(Options.*(Option->Field)).empty())
      throw EUsageError("option " + Name + " is given more than once");
    if (Option->Field == &THostOptions::Port) CheckPort(Value);
    if (Option->Field == &THostOptions::Language) CheckLanguage(Value);
    if (Option->Field == &THostOptions::Format) CheckFormat(Value);
    Options.*(Option->Field) = Value;
  }
  if (CommandLooksLikeAnOption) throw EUsageError(UnknownOption(Words.front()));
  if (!Options.FormFiles.empty()) Options.FormFile = Options.FormFiles.front();
  if (!Words.empty()) {
    Options.Command = Words.front();
    Options.Arguments.assign(Words.begin() + 1, Words.end());
  }
  return Options;
}

}  // namespace HostOptions
