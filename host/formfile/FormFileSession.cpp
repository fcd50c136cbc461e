// host/formfile/FormFileSession.cpp: opening a form file for design and saving it back.
#include "FormFileSession.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <new>
#include <string_view>
#include <vector>

#include "AtomicFile.hpp"
#include "FormFileChange.hpp"
#include "FormFileReader.hpp"
#include "FormFileWriter.hpp"
#include "System.QuotedText.hpp"

namespace FormFileSession {

EFileChanged::~EFileChanged() = default;

namespace {

// The refusal of a form file that the memory left cannot hold as a form, by its name and size.
String TooBigToRead(const String& APath) {
  std::error_code Error;
  const auto Bytes = std::filesystem::file_size(APath, Error);
  const String Size =
      Error ? String("of a size unknown") : std::to_string((Bytes + (1 << 20) - 1) >> 20) + " MB";
  return System::QuotedText::Quote(APath) + " (" + Size +
         ") is too big to read in the memory there is; nothing was read";
}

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

EFormFileFault::EFormFileFault(const String& APath, const FormFile::EFormFileError& AFault)
    : Exception(System::QuotedText::Quote(APath) + ": " + AFault.Message()), FFault(AFault) {}

EFormFileFault::~EFormFileFault() = default;

TFormFileSession::TFormFileSession(const String& APath, System::Classes::TComponent& ARoot,
                                   const FormFileBinding::TClassFinder& AFindClass,
                                   FormFileBinding::TOpening AOpening)
    : FPath(APath), FRoot(ARoot), FFindClass(AFindClass), FOpening(AOpening) {
  try {
    String Read = AtomicFile::LoadFile(APath, &FIdentity, &FormFileReader::CheckBlock);
    // A form that is only read is never compared with what the file holds: its text is kept
    // once, in its document.
    if (FOpening == FormFileBinding::TOpening::ForReading)
      Bind(FormFileReader::ReadForm(std::move(Read)));
    else
      Bind(FSavedText = std::move(Read));
  } catch (const FormFile::EFormFileError& E) {
    throw EFormFileFault(FPath, E);
  } catch (const std::bad_alloc&) {
    throw System::SysUtils::Exception(TooBigToRead(FPath));
  }
}

TFormFileSession::TFormFileSession(System::Classes::TComponent& ARoot,
                                   const FormFileBinding::TClassFinder& AFindClass)
    : FRoot(ARoot), FFindClass(AFindClass) {
  Bind("object " + ARoot.Name() + ": " + ARoot.ClassName() + "\r\nend\r\n");
}

TFormFileSession::~TFormFileSession() = default;

void TFormFileSession::Bind(const String& AText) { Bind(FormFileReader::ReadForm(AText)); }

void TFormFileSession::Bind(FormFile::TFormDocument ADocument) {
  FText.reset();
  FStored = false;
  FDocument = std::move(ADocument);
  FBinding =
      std::make_unique<FormFileBinding::TFormBinding>(FDocument, FRoot, FFindClass, FOpening);
  FStored = true;  // a binding starts from the components' values as they are made
}

void TFormFileSession::Steady(bool ASteady) {
  FSteady = ASteady;
  FStored = false;
  FText.reset();
}

void TFormFileSession::Store() {
  if (FSteady && FStored) return;
  FText.reset();
  FBinding->Store();
  FStored = true;
}

String TFormFileSession::Text() {
  if (FSteady && FStored && FText) return *FText;
  Store();
  String Written = FormFileWriter::WriteForm(FDocument);
  if (FSteady) FText = Written;
  return Written;
}

void TFormFileSession::Restore(const String& AText) {
  const String Before = Text();
  const auto FreeComponents = [&] {
    FBinding.reset();
    FRoot.DestroyComponents();
  };
  FormFile::TFormDocument Checked = FormFileReader::ReadForm(AText);
  if (!System::SysUtils::SameText(Checked.Root.ClassName, FDocument.Root.ClassName))
    throw System::SysUtils::Exception("the text is a form of class " + Checked.Root.ClassName +
                                      ", not " + FDocument.Root.ClassName);
  FreeComponents();
  try {
    ResetRoot(FRoot);
    Bind(std::move(Checked));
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

namespace {

// Each reference value of AProperties (and of the collection items in them) that starts with
// APrefix (ignoring case) takes ANew in its place.
bool Requalify(FormFile::TPropertyList& AProperties, const String& APrefix, const String& ANew) {
  bool Changed = false;
  for (FormFile::TFormProperty& Property : AProperties) {
    if (Property.Removed) continue;
    FormFile::TFormValue& Value = Property.Value;
    if (Value.Kind == FormFile::TValueKind::Collection) {
      for (FormFile::TFormItem& Item : Value.EditCollection())
        if (!Item.Removed) Changed = Requalify(Item.Properties, APrefix, ANew) || Changed;
      continue;
    }
    const String Text(Value.Text);
    if (Value.Kind != FormFile::TValueKind::Ident || Text.size() <= APrefix.size() ||
        !System::SysUtils::SameText(Text.substr(0, APrefix.size()), APrefix))
      continue;
    Value.Text = ANew + Text.substr(APrefix.size());
    Property.Modified = true;
    Changed = true;
  }
  return Changed;
}

bool RequalifyObject(FormFile::TFormObject& AObject, const String& APrefix, const String& ANew) {
  bool Changed = Requalify(AObject.Properties, APrefix, ANew);
  for (FormFile::TFormObject& Child : AObject.Children)
    if (!Child.Removed) Changed = RequalifyObject(Child, APrefix, ANew) || Changed;
  return Changed;
}

}  // namespace

FormFile::TFormObject* TFormFileSession::Find(const String& AName) {
  return FindObject(FDocument.Root, AName);
}

bool TFormFileSession::RenameQualified(const String& AOld, const String& ANew) {
  return RequalifyObject(FDocument.Root, AOld + ".", ANew + ".");
}

bool TFormFileSession::Save() {
  String Text = this->Text();
  if (FPath.empty() || (Text == FSavedText && !FileReplaced())) return false;
  // Someone else's change to the file since it was read is never overwritten unasked; the check
  // is made while the file is held against other saves, up to the rename.
  FIdentity = AtomicFile::SaveFile(FPath, Text, [&] {
    if (!DiskChange().empty())
      throw EFileChanged(System::QuotedText::Quote(FPath) +
                         ": the file changed since it was read; not saved");
  });
  FSavedText = std::move(Text);
  return true;
}

bool TFormFileSession::FileReplaced() const {
  if (FPath.empty()) return false;
  const std::optional<AtomicFile::TFileIdentity> Now = AtomicFile::IdentityOf(FPath);
  return !Now || Now->Device != FIdentity.Device || Now->Inode != FIdentity.Inode ||
         Now->Link != FIdentity.Link;
}

String TFormFileSession::DiskChange() const {
  const std::optional<AtomicFile::TFileIdentity> Now = AtomicFile::IdentityOf(FPath);
  if (!Now) return "it was removed";
  String Replaced;
  if (Now->Link != FIdentity.Link)
    Replaced = Now->Link ? "a link was put in its place" : "a file was put in place of its link";
  else if (Now->Device != FIdentity.Device || Now->Inode != FIdentity.Inode)
    Replaced = "another file was put in its place";
  const String Disk = AtomicFile::LoadFile(FPath);
  if (Disk == FSavedText) return Replaced.empty() ? String() : Replaced + ", holding the same text";
  return (Replaced.empty() ? String() : Replaced + "; ") +
         FormFileChange::LineChange(FSavedText, Disk);
}

String TFormFileSession::DiskMark() const {
  const std::optional<AtomicFile::TFileIdentity> Now = AtomicFile::IdentityOf(FPath);
  if (!Now) return "removed";
  const String Disk = AtomicFile::LoadFile(FPath);
  return std::to_string(Now->Device) + ":" + std::to_string(Now->Inode) +
         (Now->Link ? ":link:" : ":") + std::to_string(Now->Size) + ":" +
         std::to_string(Now->Modified.tv_sec) + "." + std::to_string(Now->Modified.tv_nsec) + ":" +
         std::to_string(std::hash<String>{}(Disk));
}

bool TFormFileSession::SaveOver(const String& AConfirmed) {
  String Text = this->Text();
  if (FPath.empty() || (Text == FSavedText && DiskChange().empty())) return false;
  FIdentity = AtomicFile::SaveFile(FPath, Text, [&] {
    if (DiskMark() != AConfirmed)
      throw EFileChanged(System::QuotedText::Quote(FPath) +
                         ": the file changed again since saving over it was confirmed; not saved");
  });
  FSavedText = std::move(Text);
  return true;
}

void TFormFileSession::SaveAs(const String& APath) {
  if (std::filesystem::path(APath).filename().empty())
    throw System::SysUtils::Exception("Save As needs a file name; not saved");
  std::error_code Error;
  if (std::filesystem::exists(std::filesystem::symlink_status(APath, Error)))
    throw System::SysUtils::Exception(System::QuotedText::Quote(APath) +
                                      " already exists; not saved");
  String Text = this->Text();
  FIdentity = AtomicFile::SaveFile(APath, Text);
  FPath = APath;
  FSavedText = std::move(Text);
}

void TFormFileSession::Reload() {
  AtomicFile::TFileIdentity Identity;
  String Disk = AtomicFile::LoadFile(FPath, &Identity);
  try {
    Restore(Disk);
  } catch (const System::SysUtils::Exception& E) {
    throw System::SysUtils::Exception(System::QuotedText::Quote(FPath) + ": " + E.Message());
  }
  FIdentity = Identity;
  FSavedText = std::move(Disk);
}

bool TFormFileSession::WriteCopy(const String& APath, mode_t AMode) {
  return AtomicFile::CreateFile(APath, Text(), AMode);
}

}  // namespace FormFileSession
