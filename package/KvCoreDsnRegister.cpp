// package/KvCoreDsnRegister.cpp: the bindings property editor, the About verb's component
// editor, the library's About box entry at initialisation, and the unit's registrations.
#include "KvCoreDsnRegister.hpp"

#include <memory>

#include "KvAboutVCL.hpp"
#include "KvBaseComponent.hpp"
#include "KvDsnCoreResourceStrings.hpp"
#include "KvDsnPropEdBindingVCL.hpp"
#include "KvGlobal.hpp"
#include "KvSocketHandle.hpp"

namespace KvCoreDsnRegister {

using KvSocketHandle::TKvSocketHandles;
using System::String;

namespace {

// Constant-initialised, so it is ready before any start-up code runs. Create ignores the object it
// is given and returns a new editor.
constexpr System::TTypeInfo PropEdBindingInfo{
    .Kind = System::TypInfo::tkClass,
    .Name = "TKvPropEdBinding",
    .UnitName = "KvCoreDsnRegister",
    .Parent = &DesignEditors::TClassProperty::ClassInfo,
    .Create = [](System::TObject*) -> System::TObject* { return new TKvPropEdBinding; }};

constexpr System::TTypeInfo BaseComponentEditorInfo{
    .Kind = System::TypInfo::tkClass,
    .Name = "TKvBaseComponentEditor",
    .UnitName = "KvCoreDsnRegister",
    .Parent = &DesignEditors::TDefaultEditor::ClassInfo,
    .Create = [](System::TObject*) -> System::TObject* { return new TKvBaseComponentEditor; }};

// The unit entry at the end of the file gives out its address; nothing here changes it.
int UnitInitCount = 0;

// Gives back the About box's service; the entry index keeps its value.
void ReleaseAboutBoxServices() {
  // The global is cleared before the release, so code that runs during _Release finds null, and a
  // second call does nothing.
  ToolsAPI::IAboutBoxServices* Services = AboutBoxServices;
  AboutBoxServices = nullptr;
  if (Services) Services->_Release();
}

// Adds the library's entry to the IDE's About box, when the IDE has one.
void Initialization() {
  using namespace KvDsnCoreResourceStrings;
  using System::LoadResString;
  void* Service = nullptr;
  // The result is not looked at: Service stays null when the interface is not given, and that null
  // is what the check below tests.
  ToolsAPI::Supports(ToolsAPI::BorlandIDEServices, ToolsAPI::IID_IAboutBoxServices, &Service);
  AboutBoxServices = static_cast<ToolsAPI::IAboutBoxServices*>(Service);
  if (!AboutBoxServices) return;
  // A unit whose initialisation fails is never finalised: it gives the service back itself.
  bool Added = false;
  // Runs on every way out from here, so an exception from loading a string or adding the entry
  // also releases the service. Added turns true only after AddPackageEntry has returned.
  System::TScopeExit ReleaseOnFailure([&Added] {
    if (!Added) ReleaseAboutBoxServices();
  });
  const String Description = LoadResString(&RSAAboutBoxDescription) + "\r\n\r\n" +
                             LoadResString(&RSAAboutBoxCopyright) + "\r\n\r\n" +
                             LoadResString(&RSAAboutBoxPleaseVisit) + "\r\n" +
                             LoadResString(&RSAAboutBoxKivoWebsite);
  const String Title = LoadResString(&RSAAboutBoxCompName) + " " + KvAboutVCL::LibraryVersion;
  AboutEntryIndex = AboutBoxServices->AddPackageEntry(
      Title, Description, 0, false, LoadResString(&RSAAboutBoxLicences), String(), String());
  Added = true;
}

// Takes the entry out of the About box, then gives the service back, also when the removal fails.
void Finalization() {
  System::TScopeExit Release([] { ReleaseAboutBoxServices(); });
  // An index of -1 means no entry was added. The index outlives the release, so the null pointer
  // is what stops a second removal.
  if (AboutEntryIndex != -1 && AboutBoxServices)
    AboutBoxServices->RemovePackageEntry(AboutEntryIndex);
}

}  // namespace

ToolsAPI::IAboutBoxServices* AboutBoxServices = nullptr;
System::Integer AboutEntryIndex = -1;

KV_CLASS_IMPL(TKvBaseComponentEditor, BaseComponentEditorInfo)

void TKvBaseComponentEditor::ExecuteVerb(int AIndex) {
  if (AIndex == 0) KvAboutVCL::TfrmAbout::ShowDlg();
}

// Index 0 is the one verb, its text formatted with the library's version; any other index gives an
// empty string.
String TKvBaseComponentEditor::GetVerb(int AIndex) {
  if (AIndex != 0) return String();
  return KvGlobal::KivoFormat(
      System::LoadResString(&KvDsnCoreResourceStrings::RSAAboutMenuItemName),
      {KvAboutVCL::LibraryVersion});
}

// Must agree with the index checks in ExecuteVerb and GetVerb: a count of 1 means index 0 alone.
int TKvBaseComponentEditor::GetVerbCount() { return 1; }

KV_CLASS_IMPL(TKvPropEdBinding, PropEdBindingInfo)

void TKvPropEdBinding::Edit() {
  TClassProperty::Edit();
  // The property's ordinal value is the address of its collection, so Handles is the component's
  // own object and not a copy. The cast holds only for properties of type TKvSocketHandles, the
  // type Register ties this editor to.
  auto& Handles = *reinterpret_cast<TKvSocketHandles*>(GetOrdValue());
  const auto Dialog = std::make_unique<KvDsnPropEdBindingVCL::TKvDsnPropEdBindingVCL>();
  // Only the first selected object names the dialog; when it is not a component the caption stays
  // as it was.
  if (const auto* Component = dynamic_cast<const System::Classes::TComponent*>(GetComponent(0)))
    Dialog->SetCaption(Component->Name());
  Dialog->SetDefaultPort(Handles.DefaultPort());
  // Rebuilds the collection from its own text before the dialog opens.
  SetValue(KvDsnPropEdBindingVCL::GetListValues(Handles));
  // Read back after the rebuild, so the dialog shows what the collection now holds.
  Dialog->SetList(GetValue());
  // A cancelled dialog skips the block, and the collection keeps what the rebuild above gave it.
  if (Dialog->Execute()) {
    SetValue(Dialog->GetList());
    KvDsnPropEdBindingVCL::FillHandleList(GetValue(), Handles);
  }
}

DesignIntf::TPropertyAttributes TKvPropEdBinding::GetAttributes() {
  return TClassProperty::GetAttributes() + DesignIntf::paDialog;
}

// Made from the live collection at each call; no text is stored in the editor.
String TKvPropEdBinding::GetValue() {
  return KvDsnPropEdBindingVCL::GetListValues(
      *reinterpret_cast<const TKvSocketHandles*>(GetOrdValue()));
}

void TKvPropEdBinding::SetValue(const String& AValue) {
  TClassProperty::SetValue(AValue);
  // Fetched after the base call, so the fill works on the object the property refers to by then.
  auto& Handles = *reinterpret_cast<TKvSocketHandles*>(GetOrdValue());
  // Lives to the end of the method, so the update spans the whole fill and also ends when
  // FillHandleList throws.
  System::TUpdateGuard Update(Handles);
  KvDsnPropEdBindingVCL::FillHandleList(AValue, Handles);
}

void Register() {
  // The null class and empty name set no limit: the editor serves every property of this type, on
  // whatever component has it.
  DesignIntf::RegisterPropertyEditor(TKvSocketHandles::ClassInfo(), nullptr, "",
                                     TKvPropEdBinding::ClassInfo());
  // Registered on the base class, so components derived from it get the About verb too, unless a
  // more specific editor is registered for them.
  DesignIntf::RegisterComponentEditor(KvBaseComponent::TKvBaseComponent::ClassInfo(),
                                      TKvBaseComponentEditor::ClassInfo());
}

}  // namespace KvCoreDsnRegister

namespace UnitEntries {
// Initialization and Finalization sit in an unnamed namespace; these pointers let code outside
// this file run them.
const System::Packages::TUnitEntry KvCoreDsnRegisterUnit{
    .Name = "KvCoreDsnRegister",
    .InitCount = &KvCoreDsnRegister::UnitInitCount,
    .Init = &KvCoreDsnRegister::Initialization,
    .Fini = &KvCoreDsnRegister::Finalization};
}  // namespace UnitEntries
