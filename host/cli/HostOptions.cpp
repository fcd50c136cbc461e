// host/cli/HostOptions.cpp: the option parser of kivo-ide.
#include "HostOptions.hpp"

#include "System.QuotedText.hpp"

namespace HostOptions {

EUsageError::~EUsageError() = default;

namespace {

struct TValueOption {
  const char* Name;
  String THostOptions::*Field;
};

constexpr TValueOption ValueOptions[] = {
    {"--package", &THostOptions::PackageFile},
    {"--lang", &THostOptions::Language},
    {"--script", &THostOptions::ScriptFile},
    {"--port", &THostOptions::Port},
};

// Options that may be given several times, each value kept in its order.
struct TListOption {
  const char* Name;
  std::vector<String> THostOptions::*Field;
};

constexpr TListOption ListOptions[] = {
    {"--form", &THostOptions::FormFiles},
    {"--ignore", &THostOptions::Ignored},
};

}  // namespace

THostOptions ParseCommandLine(const std::vector<String>& AArgs) {
  THostOptions Options;
  bool OptionsEnded = false;
  std::vector<String> Words;
  for (std::size_t I = 0; I < AArgs.size(); ++I) {
    const String& Arg = AArgs[I];
    if (OptionsEnded || !Arg.starts_with("--")) {
      Words.push_back(Arg);
      continue;
    }
    if (Arg == "--") {
      OptionsEnded = true;
      continue;
    }
    const std::size_t Equals = Arg.find('=');
    const String Name = Arg.substr(0, Equals);
    if (Name == "--no-about-service" || Name == "--help" || Name == "--here") {
      if (Equals != String::npos) throw EUsageError("option " + Name + " takes no value");
      if (Name == "--help") Options.Help = true;
      if (Name == "--no-about-service") Options.AboutService = false;
      if (Name == "--here") Options.Here = true;
      continue;
    }
    const TValueOption* Option = nullptr;
    for (const TValueOption& O : ValueOptions)
      if (Name == O.Name) Option = &O;
    const TListOption* List = nullptr;
    for (const TListOption& O : ListOptions)
      if (Name == O.Name) List = &O;
    if (!Option && !List) throw EUsageError("unknown option " + System::QuotedText::Quote(Name));
    String Value;
    if (Equals != String::npos) {
      Value = Arg.substr(Equals + 1);
    } else {
      if (I + 1 >= AArgs.size()) throw EUsageError("option " + Name + " needs a value");
      Value = AArgs[++I];
    }
    if (Value.empty()) throw EUsageError("option " + Name + " needs a value");
    if (List)
      (Options.*(List->Field)).push_back(Value);
    else
      Options.*(Option->Field) = Value;
  }
  if (!Options.FormFiles.empty()) Options.FormFile = Options.FormFiles.front();
  if (!Words.empty()) {
    Options.Command = Words.front();
    Options.Arguments.assign(Words.begin() + 1, Words.end());
  }
  return Options;
}

}  // namespace HostOptions
