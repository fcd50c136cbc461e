// host/formfile/FormFileSession.cpp: opening a form file for design and saving it back.
#include "FormFileSession.hpp"

#include "AtomicFile.hpp"
#include "FormFileReader.hpp"
#include "FormFileWriter.hpp"

namespace FormFileSession {

TFormFileSession::TFormFileSession(const String& APath, System::Classes::TComponent& ARoot,
                                   const FormFileBinding::TClassFinder& AFindClass)
    : FPath(APath), FSavedText(AtomicFile::LoadFile(APath)) {
  try {
    FDocument = FormFileReader::ReadForm(FSavedText);
    FBinding = std::make_unique<FormFileBinding::TFormBinding>(FDocument, ARoot, AFindClass);
  } catch (const FormFile::EFormFileError& E) {
    throw System::SysUtils::Exception(FPath + ": " + E.Message());
  }
}

TFormFileSession::~TFormFileSession() = default;

void TFormFileSession::Store() { FBinding->Store(); }

bool TFormFileSession::Save() {
  Store();
  String Text = FormFileWriter::WriteForm(FDocument);
  if (Text == FSavedText) return false;
  // Someone else's change to the file since it was read is never overwritten.
  if (AtomicFile::LoadFile(FPath) != FSavedText)
    throw System::SysUtils::Exception(FPath + ": the file changed since it was read; not saved");
  AtomicFile::SaveFile(FPath, Text);
  FSavedText = std::move(Text);
  return true;
}

}  // namespace FormFileSession
