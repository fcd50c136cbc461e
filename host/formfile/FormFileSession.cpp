// host/formfile/FormFileSession.cpp: opening a form file for design and saving it back.
#include "FormFileSession.hpp"

#include "AtomicFile.hpp"
#include "FormFileReader.hpp"
#include "FormFileWriter.hpp"

namespace FormFileSession {

namespace {

// The root's published values back to what a root of its class starts with, before a text sets
// the ones it stores: a value the text leaves out is the default, not what the form held last.
void ResetRoot(System::Classes::TComponent& ARoot) {
  using namespace System::TypInfo;
  for (const TPropInfo* Prop : GetPropList(ARoot.ClassType())) {
    const System::PTypeInfo Type = Prop->PropType ? Prop->PropType() : nullptr;
    if (!Type || System::SysUtils::SameText(Prop->Name, "Name") || Type->Kind == tkClass) continue;
    const bool Text = Type->Kind == tkString || Type->Kind == tkLString ||
                      Type->Kind == tkWString || Type->Kind == tkUString || Type->Kind == tkMethod;
    if (Text && Prop->SetStr)
      Prop->SetStr(&ARoot, String());
    else if (!Text && Prop->SetOrd)
      Prop->SetOrd(&ARoot, Prop->HasDefault ? Prop->Default : 0);
  }
}

}  // namespace

TFormFileSession::TFormFileSession(const String& APath, System::Classes::TComponent& ARoot,
                                   const FormFileBinding::TClassFinder& AFindClass)
    : FPath(APath), FRoot(ARoot), FFindClass(AFindClass), FSavedText(AtomicFile::LoadFile(APath)) {
  try {
    Bind(FSavedText);
  } catch (const FormFile::EFormFileError& E) {
    throw System::SysUtils::Exception(FPath + ": " + E.Message());
  }
}

TFormFileSession::TFormFileSession(System::Classes::TComponent& ARoot,
                                   const FormFileBinding::TClassFinder& AFindClass)
    : FRoot(ARoot), FFindClass(AFindClass) {
  Bind("object " + ARoot.Name() + ": " + ARoot.ClassName() + "\r\nend\r\n");
}

TFormFileSession::~TFormFileSession() = default;

void TFormFileSession::Bind(const String& AText) {
  FDocument = FormFileReader::ReadForm(AText);
  FBinding = std::make_unique<FormFileBinding::TFormBinding>(FDocument, FRoot, FFindClass);
}

void TFormFileSession::Store() { FBinding->Store(); }

String TFormFileSession::Text() {
  Store();
  return FormFileWriter::WriteForm(FDocument);
}

void TFormFileSession::Restore(const String& AText) {
  const String Before = Text();
  const auto FreeComponents = [&] {
    FBinding.reset();
    while (FRoot.ComponentCount() > 0) delete FRoot.Components(FRoot.ComponentCount() - 1);
  };
  const FormFile::TFormDocument Checked = FormFileReader::ReadForm(AText);
  if (!System::SysUtils::SameText(Checked.Root.ClassName, FDocument.Root.ClassName))
    throw System::SysUtils::Exception("the text is a form of class " + Checked.Root.ClassName +
                                      ", not " + FDocument.Root.ClassName);
  FreeComponents();
  try {
    ResetRoot(FRoot);
    Bind(AText);
  } catch (const System::SysUtils::Exception& E) {
    FreeComponents();
    ResetRoot(FRoot);
    Bind(Before);
    throw System::SysUtils::Exception(E.Message());
  }
}

namespace {

FormFile::TFormObject* FindObject(FormFile::TFormObject& AObject, const String& AName) {
  for (FormFile::TFormObject& Child : AObject.Children) {
    if (Child.Removed) continue;
    if (System::SysUtils::SameText(Child.Name, AName)) return &Child;
    if (FormFile::TFormObject* Found = FindObject(Child, AName)) return Found;
  }
  return nullptr;
}

}  // namespace

FormFile::TFormObject* TFormFileSession::Find(const String& AName) {
  return FindObject(FDocument.Root, AName);
}

bool TFormFileSession::Save() {
  String Text = this->Text();
  if (FPath.empty() || Text == FSavedText) return false;
  // Someone else's change to the file since it was read is never overwritten.
  if (AtomicFile::LoadFile(FPath) != FSavedText)
    throw System::SysUtils::Exception(FPath + ": the file changed since it was read; not saved");
  AtomicFile::SaveFile(FPath, Text);
  FSavedText = std::move(Text);
  return true;
}

}  // namespace FormFileSession
