// host/cli/HostOptions.hpp: kivo-ide's command line: the options before the command, the command
// and its arguments.
#pragma once

#include <vector>

#include "System.SysUtils.hpp"

namespace HostOptions {

using System::String;

// Wrong usage of the command line: kivo-ide prints the message and the usage line, exit status 1.
class EUsageError : public System::SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EUsageError() override;
};

struct THostOptions {
  String PackageFile;             // empty: dclKivoCore230.bpl beside the program
  String Language;                // empty: the package's own texts
  String FormFile;                // the first --form; empty: the built-in demo form
  std::vector<String> FormFiles;  // every --form in its order (several for check alone)
  String ScriptFile;              // empty or "-": standard input
  String Port;                    // serve's port, decimal digits from 1 to 65535; empty: a free one
  String Format;                  // check's output: text (also when empty), json or sarif
  String FormClass;               // new: the new form's ancestor class; empty: TDataModule
  bool AboutService = true;
  bool Here = false;            // check: this machine's addresses and ports too
  std::vector<String> Ignored;  // check: the rules left out
  bool Json = false;            // a read command's output as one JSON document
  bool Help = false;
  bool Version = false;
  String Command;  // empty: the tour
  std::vector<String> Arguments;
};

// Reads the options (each "--name VALUE" or "--name=VALUE"), the command and its arguments, in
// any order: every word that does not start with "--" is the command or an argument, and after
// "--" every word is. --form and --ignore may be given several times, every other option (a flag
// too) once. Raises EUsageError for an unknown option (a command word that starts with "-"
// included), a missing or repeated value, a --port that is not a decimal port number, a --lang
// that is no language name, or a --format that check does not write.
THostOptions ParseCommandLine(const std::vector<String>& AArgs);

}  // namespace HostOptions
