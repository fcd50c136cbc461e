// host/cli/CommandTable.cpp: the command table: one line per command, whose entry CmdNAME is
// defined in host/cli/CmdNAME.cpp.
#include "CommandTable.hpp"

#define KV_HOST_COMMANDS(X) \
  X(Tour)                   \
  X(Info)                   \
  X(Palette)                \
  X(Components)             \
  X(Inspect)                \
  X(Get)                    \
  X(Set)                    \
  X(Edit)                   \
  X(AboutBox)               \
  X(Verbs)                  \
  X(Verb)                   \
  X(Uses)                   \
  X(Check)                  \
  X(New)                    \
  X(Serve)

namespace HostCommands {

#define KV_DECLARE_COMMAND(Name) extern const TCommand Cmd##Name;
KV_HOST_COMMANDS(KV_DECLARE_COMMAND)
#undef KV_DECLARE_COMMAND

const std::vector<const TCommand*>& Commands() {
#define KV_COMMAND_ADDRESS(Name) &Cmd##Name,
  static const std::vector<const TCommand*> Table{KV_HOST_COMMANDS(KV_COMMAND_ADDRESS)};
#undef KV_COMMAND_ADDRESS
  return Table;
}

// The match is exact and case-sensitive; an empty name finds the tour, whose Name is "".
const TCommand* FindCommand(const System::String& AName) {
  for (const TCommand* Command : Commands())
    if (AName == Command->Name) return Command;
  return nullptr;
}

System::String UsageLine() {
  return "usage: kivo-ide [--package FILE] [--lang LANG] [--form FILE] [--script FILE]\n"
         "                [--port N] [--no-about-service] [--json] [COMMAND [ARGUMENTS]]";
}

}  // namespace HostCommands
