// host/cli/HostSession.cpp: the set-up and tear-down of one kivo-ide run.
#include "HostSession.hpp"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ostream>

#include "ComponentName.hpp"
#include "DataModule.hpp"
#include "DemoForm.hpp"
#include "DesignRegistry.hpp"
#include "FormDesign.hpp"
#include "FormFilePositions.hpp"
#include "FormIdentifiers.hpp"
#include "System.Modules.hpp"
#include "System.QuotedText.hpp"

namespace HostSession {

// The link /proc/self/exe names the running program, so a program started as /opt/kivo/kivo-ide
// gives "/opt/kivo". For one directly in the root folder the result is empty, which still makes a
// right path, since the caller puts "/" before the file name.
String ProgramDirectory() {
  char Path[PATH_MAX];
  // readlink writes no terminating NUL, so the string below is built from the returned length; 0
  // or -1 falls back to the current folder.
  const ssize_t Length = readlink("/proc/self/exe", Path, sizeof(Path) - 1);
  if (Length <= 0) return ".";
  const String Program(Path, static_cast<std::size_t>(Length));
  const std::size_t Slash = Program.rfind('/');
  return Slash == String::npos ? "." : Program.substr(0, Slash);
}

TOpenedForm OpenFormFile(const String& AFile, FormFileBinding::TOpening AOpening) {
  TOpenedForm Opened{std::make_unique<DataModule::TDataModule>(nullptr), nullptr};
  Opened.Root->SetDesigning(true);
  Opened.File = std::make_unique<FormFileSession::TFormFileSession>(
      AFile, *Opened.Root, &DesignRegistry::FindComponentClass, AOpening);
  return Opened;
}

THostSession::THostSession(HostOptions::THostOptions AOptions, std::ostream& AOut,
                           std::ostream& AErr)
    : FOptions(std::move(AOptions)), FOut(AOut), FErr(AErr) {
  // This reads FOptions, not AOptions, which the initializer list has moved from.
  FPackageFile = FOptions.PackageFile.empty() ? ProgramDirectory() + "/dclKivoCore230.bpl"
                                              : FOptions.PackageFile;
  if (FOptions.AboutService) FAboutBox = new ToolsAPI::TAboutBoxServices;
  FServices = new ToolsAPI::TIDEServices(FAboutBox);
  ToolsAPI::BorlandIDEServices = FServices;
}

// After a run that ended well the package is already unloaded and the call here finds nothing to
// do; after an error it does the work. An exception must not leave a destructor, so a failing
// unload is only reported and the services are still released.
THostSession::~THostSession() {
  try {
    UnloadPackage();
  } catch (const std::exception& E) {
    FErr << "kivo-ide: " << E.what() << "\n";
  }
  // The global pointer is cleared before the release, so that nothing can reach a freed object
  // through it.
  ToolsAPI::BorlandIDEServices = nullptr;
  FServices->_Release();
  if (FAboutBox) FAboutBox->_Release();
}

System::PackageInfo::TPackageInfo THostSession::ReadPackageInfo() const {
  const auto Image = System::ResourceImage::ReadModuleResources(FPackageFile);
  Image->CheckStringTables();
  return System::PackageInfo::ReadPackageInfo(*Image);
}

DesignPackages::TDesignPackage& THostSession::Package() {
  if (FPackage) return *FPackage;
  // Without --lang the user's locale picks the module, when one for it is beside the package.
  System::Modules::SetPreferredLanguage(
      FOptions.Language.empty() ? System::Modules::LocaleLanguage() : FOptions.Language);
  // If Load raises, FPackage stays null and the next call tries again. The language has to be set
  // before this point, as the module with the translated texts is picked while loading.
  FPackage = DesignPackages::TDesignPackage::Load(FPackageFile);
  // At most one message is printed: a refused module comes before a missing one, and a missing one
  // is mentioned only when --lang asked for it.
  if (!FPackage->ResourceError().empty())
    FErr << "kivo-ide: " << FPackage->ResourceError() << "\n";
  else if (!FOptions.Language.empty() && FPackage->ResourceModuleFile().empty())
    FErr << "kivo-ide: no translated module for --lang " << FOptions.Language
         << " beside the package; using the package's own texts\n";
  return *FPackage;
}

void THostSession::UnloadPackage() {
  CloseForm();
  if (!FPackage) return;
  // The member is emptied before Unload runs, so that if Unload raises, the destructor's own call
  // does not unload the same package a second time.
  std::unique_ptr<DesignPackages::TDesignPackage> Package = std::move(FPackage);
  Package->Unload();
}

FormDesigner::TFormDesigner& THostSession::Designer() {
  if (FDesigner) return *FDesigner;
  Package();
  if (!FOptions.FormFile.empty()) {
    TOpenedForm Opened = OpenFormFile(FOptions.FormFile, FOpening);
    FForm = std::move(Opened.Root);
    FFormFile = std::move(Opened.File);
    FDesigner = std::make_unique<FormDesigner::TFormDesigner>(FForm.get());
    FDesigner->SetRootClassName(FFormFile->FormClassName());
    ReadUnit();
    return *FDesigner;
  }
  FForm = DemoForm::CreateDemoRoot();
  FDesigner = std::make_unique<FormDesigner::TFormDesigner>(FForm.get());
  DemoForm::DesignDemoForm(*FDesigner);
  FFormFile = std::make_unique<FormFileSession::TFormFileSession>(
      *FForm, &DesignRegistry::FindComponentClass);
  return *FDesigner;
}

String THostSession::FormClassName() {
  Designer();
  return FFormFile ? FFormFile->FormClassName() : Form().ClassName();
}

void THostSession::CloseForm() {
  FUnitFile.reset();
  FDesigner.reset();
  FFormFile.reset();
  FForm.reset();
}

System::Classes::TComponent& THostSession::SelectComponent(const String& AName) {
  // A null result means that AName is no place in the form; it is then looked up as a name, and
  // that lookup raises when it fails too.
  if (System::Classes::TComponent* ByPlace = ComponentName::FindByPlace(Form(), AName)) {
    Designer().SetSelections({ByPlace});
    return *ByPlace;
  }
  return *Designer().SelectComponent(AName);
}

String THostSession::Address(const System::Classes::TComponent& AComponent) {
  for (int I = 0; I < Form().ComponentCount(); ++I)
    if (Form().Components(I) == &AComponent) return ComponentName::Address(Form(), I);
  return AComponent.Name();
}

// The verbs are listed only for the error: an index of 5 on a component with two verbs gives "NAME
// has no verb 5; its verbs are 0: FIRST, 1: SECOND". A negative index is refused in the same way.
std::unique_ptr<DesignEditors::TComponentEditor> THostSession::VerbEditor(const String& AComponent,
                                                                          int AIndex) {
  auto Editor = DesignEditors::GetComponentEditor(&SelectComponent(AComponent), &Designer());
  const int Count = Editor->GetVerbCount();
  if (AIndex >= 0 && AIndex < Count) return Editor;
  String Verbs;
  for (int I = 0; I < Count; ++I)
    Verbs += (I ? ", " : "") + std::to_string(I) + ": " + Editor->GetVerb(I);
  throw System::SysUtils::Exception(
      AComponent + " has no verb " + std::to_string(AIndex) +
      (Count ? "; its verbs are " + Verbs : String("; it has no verbs")));
}

// Each SelectComponent call changes the selection itself, so the pointers are gathered first and
// the whole list is set at the end. An unknown name raises before that.
void THostSession::SelectComponents(const std::vector<String>& ANames) {
  DesignIntf::TDesignerSelection Selection;
  for (const String& Name : ANames) Selection.push_back(&SelectComponent(Name));
  Designer().SetSelections(Selection);
}

std::vector<SocketBindings::TDroppedBinding> THostSession::SetProperty(
    const std::vector<String>& AComponents, const String& AProperty, const String& AText) {
  if (AComponents.size() == 1 && System::SysUtils::SameText(AProperty, "Name")) {
    ComponentName::CheckNewName(Form(), SelectComponent(AComponents.front()), AText);
    if (FormFileSession::TFormFileSession* File = FormFile())
      ComponentName::CheckNotInFile(*File, AText);
    if (const String Fault = FormIdentifiers::ComponentNameFault(Form(), AText); !Fault.empty())
      throw System::SysUtils::Exception(Fault);
    if (!System::SysUtils::SameText(AText, SelectComponent(AComponents.front()).Name()) &&
        UnitMember(AText) != FormUnitFile::TMemberKind::None)
      throw System::SysUtils::Exception(UnitNameFault(AText, "a component"));
  }
  SelectComponents(AComponents);
  const ObjectInspector::TObjectInspector Inspector = this->Inspector();
  if (const System::PTypeInfo Event = Inspector.EditorFor(AProperty)->GetPropType();
      Event->Kind == System::TypInfo::tkMethod)
    if (const String Handler = System::SysUtils::Trim(AText); !Handler.empty()) {
      const FormUnitFile::TMemberKind Kind = UnitMember(Handler, Event);
      if (Kind == FormUnitFile::TMemberKind::Field)
        throw System::SysUtils::Exception(UnitNameFault(Handler, "a handler"));
      if (Kind == FormUnitFile::TMemberKind::Unfit)
        throw System::SysUtils::Exception(
            Handler + " is not a " + String(Event->Name) + ": its declaration in the class " +
            String(FFormFile->Root().ClassName) + " of " +
            System::QuotedText::Quote(UnitFile()->Path()) +
            " has other parameters or another result than the event's");
    }
  const bool Bindings =
      SocketBindings::IsSocketBindings(Inspector.EditorFor(AProperty)->GetPropType());
  System::Classes::TComponent* Renamed =
      AComponents.size() == 1 && System::SysUtils::SameText(AProperty, "Name")
          ? dynamic_cast<System::Classes::TComponent*>(Designer().GetSelections().front())
          : nullptr;
  const String OldName = Renamed ? Renamed->Name() : String();
  Inspector.SetValue(AProperty, AText);
  if (Renamed && Renamed->Name() != OldName) ComponentRenamed(*Renamed, OldName);
  if (!Bindings) return {};
  return SocketBindings::DroppedBindings(AText);
}

// The component stays selected afterwards, and EditProperty relies on that, as it takes no
// component name.
void THostSession::SelectDialogProperty(const String& AComponent, const String& AProperty) {
  SelectComponent(AComponent);
  if (!Inspector().EditorFor(AProperty)->GetAttributes().Contains(DesignIntf::paDialog))
    throw DesignIntf::EPropertyError(AComponent + "." + AProperty + " has no dialog");
}

std::vector<SocketBindings::TDroppedBinding> THostSession::EditProperty(const String& AProperty) {
  const ObjectInspector::TObjectInspector Inspector = this->Inspector();
  const bool Bindings =
      SocketBindings::IsSocketBindings(Inspector.EditorFor(AProperty)->GetPropType());
  // The bindings editor passes the collection's own text through its SetValue before the dialog
  // opens, which drops every entry that is not an IP address and a port, even on Cancel; on OK
  // the dialog's list goes through it again, dropping what was typed into it that is not one.
  const String Before = Inspector.GetValue(AProperty);
  // The editor's list ends at a NUL byte (as all comma text does), so an address holding one
  // would take every binding after it along, even on Cancel.
  if (Bindings && Before.find('\0') != String::npos)
    throw System::SysUtils::Exception(
        "a binding's address holds a NUL byte, which ends the list the Binding Editor reads, so "
        "every binding after it would be lost; the editor was not opened");
  const String Given = Inspector.Edit(AProperty);
  // A default handler's name that the unit's class has for a field, or for a method of other
  // parameters, takes a number after it.
  if (const System::PTypeInfo Event = Inspector.EditorFor(AProperty)->GetPropType();
      Event->Kind == System::TypInfo::tkMethod)
    if (const String Named = Inspector.GetValue(AProperty); Before.empty() && !Named.empty())
      if (const FormUnitFile::TMemberKind Kind = UnitMember(Named, Event);
          Kind == FormUnitFile::TMemberKind::Field || Kind == FormUnitFile::TMemberKind::Unfit)
        Inspector.SetValue(AProperty, FreeHandlerName(Named));
  if (!Bindings) return {};
  std::vector<SocketBindings::TDroppedBinding> Dropped = SocketBindings::DroppedBindings(Before);
  if (Given != Before)
    for (SocketBindings::TDroppedBinding& Entry : SocketBindings::DroppedBindings(Given))
      Dropped.push_back(std::move(Entry));
  return Dropped;
}

String THostSession::FreeHandlerName(const String& AStem) {
  for (int N = 1;; ++N)
    if (const String Name = AStem + std::to_string(N);
        UnitMember(Name) == FormUnitFile::TMemberKind::None &&
        !FormIdentifiers::FindHandler(Form(), Name) && !Form().FindComponent(Name))
      return Name;
}

void THostSession::NameDropped(const Design::TOutcome& AOutcome) {
  if (!AOutcome.Dropped) return;
  for (const String& Line : AOutcome.Dropped->Lines) FErr << "kivo-ide: " << Line << "\n";
}

void THostSession::DeleteComponents(const std::vector<String>& ANames) {
  // Every name is checked first, as the form stands, so that a refusal deletes none.
  std::vector<System::Classes::TComponent*> Doomed;
  for (const String& Name : ANames) {
    System::Classes::TComponent* Component = &SelectComponent(Name);
    if (Component == &Form())
      throw System::SysUtils::Exception(Name + " is the form itself and cannot be deleted");
    Doomed.push_back(Component);
  }
  Designer().SetSelections({});
  // Nothing makes a component between these deletes, so none can take the place of one deleted
  // before the form file's tree drops their objects, all at once, however the deletes end.
  System::TScopeExit Store([&] {
    if (FFormFile) FFormFile->Store();
  });
  Form().FreeComponents(Doomed);
  Designer().Modified();
}

void THostSession::ReadUnit() {
  FUnitFile = FormUnitFile::TFormUnitFile::Beside(FFormFile->Path(),
                                                  FormDesign::ComponentNames(FFormFile->Root()));
}

void THostSession::ComponentRenamed(System::Classes::TComponent& AComponent,
                                    const String& AOldName) {
  const std::vector<FormUnitKeeper::TRename> Handlers = FormDesign::RenameDefaultHandlers(
      Form(), AComponent, AOldName,
      [&](const String& AName) { return UnitMember(AName) != FormUnitFile::TMemberKind::None; });
  if (!FUnitFile) return;
  FUnitFile->ComponentRenamed(AOldName, AComponent.Name());
  for (const FormUnitKeeper::TRename& Handler : Handlers)
    FUnitFile->HandlerRenamed(Handler.Old, Handler.New);
}

bool THostSession::FormChanged() {
  const bool Wrote = FFormFile && FFormFile->Save();
  Designer().ClearModified();
  KeepUnit();
  return Wrote;
}

std::optional<FormUnitKeeper::TKept> THostSession::PreviewUnit() {
  FormUnitFile::TFormUnitFile* Unit = UnitFile();
  if (!Unit) return std::nullopt;
  FFormFile->Store();
  return Unit->Preview(FormDesign::DesignOf(FFormFile->Root(), Form(), Designer()));
}

FormUnitFile::TMemberKind THostSession::UnitMember(const String& AName, System::PTypeInfo AEvent) {
  FormUnitFile::TFormUnitFile* Unit = UnitFile();
  return Unit ? Unit->MemberOf(FFormFile->Root().ClassName, AName, AEvent)
              : FormUnitFile::TMemberKind::None;
}

String THostSession::UnitNameFault(const String& AName, const char* AWhat) {
  return AName + " is declared in the class " + String(FFormFile->Root().ClassName) + " of " +
         System::QuotedText::Quote(UnitFile()->Path()) + "; " + AWhat + " cannot take its name";
}

String THostSession::KeepUnit() {
  FUnitNote.clear();
  if (FormUnitFile::TFormUnitFile* Unit = UnitFile())
    FUnitNote = Unit->Keep(FormDesign::DesignOf(FFormFile->Root(), Form(), Designer()));
  if (!FUnitNote.empty()) FErr << "kivo-ide: " << FUnitNote << "\n";
  return FUnitNote;
}

void FlushOutput(std::ostream& AOut) {
  // errno is cleared first so that an older error is not given as the reason, and copied right
  // after the flush, before building the message can change it. If it is still 0, the message
  // gives no reason.
  errno = 0;
  if (AOut.flush()) return;
  const int Error = errno;
  throw System::SysUtils::Exception("cannot write to standard output" +
                                    (Error ? ": " + String(std::strerror(Error)) : String()));
}

TPropertyPath ParsePropertyPath(const String& AText) {
  const std::size_t Dot = AText.find('.');
  // "A.B.C" gives "A" and "B.C"; "Host", ".Host" and "Host." are refused, so neither part is ever
  // empty.
  if (Dot == String::npos || Dot == 0 || Dot + 1 == AText.size())
    throw HostOptions::EUsageError("expected COMPONENT.PROPERTY, got " +
                                   System::QuotedText::Quote(AText));
  return {AText.substr(0, Dot), AText.substr(Dot + 1)};
}

std::vector<ObjectInspector::TInspectorRow> THostSession::InspectedRows(
    const System::Classes::TComponent& AComponent) {
  std::vector<ObjectInspector::TInspectorRow> Rows = Inspector().Rows();
  if (&AComponent != &Form()) return Rows;
  const FormFilePositions::TSize Size = FormFilePositions::FormSize(FormText().Root());
  for (const auto& [Name, Value] : {std::pair{"Height", Size.Height}, {"Width", Size.Width}}) {
    auto At = Rows.begin();
    while (At != Rows.end() && At->Page == ObjectInspector::TInspectorPage::ipProperties &&
           At->Name < Name)
      ++At;
    ObjectInspector::TInspectorRow Row;
    Row.Name = Name;
    Row.Value = std::to_string(Value);
    Row.TypeName = "Integer";
    Row.IsDefault = false;
    Rows.insert(At, std::move(Row));
  }
  return Rows;
}

String THostSession::InspectedValue(const System::Classes::TComponent& AComponent,
                                    const String& AProperty) {
  if (&AComponent == &Form() && (AProperty == "Width" || AProperty == "Height")) {
    const FormFilePositions::TSize Size = FormFilePositions::FormSize(FormText().Root());
    return std::to_string(AProperty == "Width" ? Size.Width : Size.Height);
  }
  return Inspector().GetValue(AProperty);
}

}  // namespace HostSession
