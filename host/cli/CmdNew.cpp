// host/cli/CmdNew.cpp: `kivo-ide new FILE.dfm [--class TDataModule|TForm]`: a new form and its unit
// beside it, which compile as they are; neither file is made when either exists.
#include <filesystem>
#include <fstream>
#include <ostream>

#include "AtomicFile.hpp"
#include "FormUnitTemplate.hpp"
#include "HostCommand.hpp"
#include "System.QuotedText.hpp"

namespace HostCommands {

namespace {

namespace fs = std::filesystem;
using System::String;

// The names of the forms in the folder's form files (`object NAME: CLASS` on their first line).
std::vector<String> FormNamesIn(const fs::path& AFolder) {
  std::vector<String> Names;
  std::error_code Error;
  for (const fs::directory_entry& Entry : fs::directory_iterator(AFolder, Error)) {
    if (Entry.path().extension() != ".dfm") continue;
    std::ifstream File(Entry.path());
    String Word, Name;
    if (File >> Word >> Name) Names.push_back(Name.substr(0, Name.find(':')));
  }
  return Names;
}

int RunNew(HostSession::THostSession& ASession, const std::vector<String>& AArgs) {
  const fs::path Form(AArgs[0]);
  if (Form.extension() != ".dfm")
    throw HostOptions::EUsageError("new makes a form file named FILE.dfm, not " +
                                   System::QuotedText::Quote(AArgs[0]));
  const fs::path Unit = fs::path(Form).replace_extension(".pas");
  const String Class =
      ASession.Options().FormClass.empty() ? "TDataModule" : ASession.Options().FormClass;
  const fs::path Folder = Form.has_parent_path() ? Form.parent_path() : fs::path(".");
  const FormUnitTemplate::TNewForm New =
      FormUnitTemplate::NewForm(Form.stem().string(), Class, FormNamesIn(Folder));
  const auto Exists = [](const fs::path& APath) {
    return System::SysUtils::Exception(System::QuotedText::Quote(APath.string()) +
                                       " already exists; nothing was made");
  };
  std::error_code Error;
  if (fs::exists(fs::symlink_status(Unit, Error))) throw Exists(Unit);
  if (!AtomicFile::CreateFile(Form.string(), New.FormText)) throw Exists(Form);
  try {
    if (!AtomicFile::CreateFile(Unit.string(), New.UnitText)) throw Exists(Unit);
  } catch (...) {
    fs::remove(Form, Error);
    throw;
  }
  ASession.Out() << "Made " << Form.string() << " (" << New.FormName << ") and its unit "
                 << Unit.string() << "\n";
  return 0;
}

}  // namespace

extern const TCommand CmdNew{
    .Name = "new",
    .Arguments = "FILE.dfm",
    .Summary = "a new form (--class TDataModule or TForm) and its unit FILE.pas beside it",
    .MinArguments = 1,
    .MaxArguments = 1,
    .Run = &RunNew,
};

}  // namespace HostCommands
