// host/design/FileCommands.cpp: saves, a reload and a recovery.
#include "FileCommands.hpp"

#include <cstdio>
#include <stdexcept>

namespace Design {
namespace {

// A file name with a control character in it (a line break, an escape) is one that no person
// means and that no message or listing shows as it is: it is refused, naming the character.
void RefuseControlCharacter(const std::string& AFile) {
  for (std::size_t At = 0; At < AFile.size(); ++At) {
    const auto Byte = static_cast<unsigned char>(AFile[At]);
    if (Byte >= 0x20 && Byte != 0x7f) continue;
    char Hex[8];
    std::snprintf(Hex, sizeof Hex, "0x%02X", Byte);
    throw std::invalid_argument("The file name holds the control character " + std::string(Hex) +
                                " at character " + std::to_string(CharacterAt(AFile, At)) +
                                "; not saved.");
  }
}

}  // namespace

TOutcome TSaveCommand::Apply(TDesignedForm&, TSelection&) {
  switch (FKind) {
    case TKind::SaveAs:
      RefuseControlCharacter(FText);
      return Said(FFiling.SaveAs(FText));
    case TKind::SaveOver:
      return Said(FFiling.SaveOver(FText));
    case TKind::Save:
      break;
  }
  return Said(FFiling.Save());
}

TOutcome TReloadCommand::Apply(TDesignedForm&, TSelection&) {
  FName = "reload from disk";
  return Said(FFiling.Reload());
}

TOutcome TRecoverCommand::Apply(TDesignedForm&, TSelection&) {
  if (FRestore) FName = "restore of recovered changes";
  return Said(FFiling.Recover(FRestore));
}

}  // namespace Design
