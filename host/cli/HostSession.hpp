// host/cli/HostSession.hpp: one run of kivo-ide: the IDE's services, the loaded package, the form
// being designed and its inspector, set up as a command first needs them and torn down in order.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "DesignCommand.hpp"
#include "DesignPackages.hpp"
#include "FormDesigner.hpp"
#include "FormFileSession.hpp"
#include "FormUnitFile.hpp"
#include "HostOptions.hpp"
#include "ObjectInspector.hpp"
#include "SocketBindings.hpp"
#include "ToolsAPI.hpp"

namespace HostSession {

using System::String;

class THostSession {
 public:
  THostSession(HostOptions::THostOptions AOptions, std::ostream& AOut, std::ostream& AErr);
  THostSession(const THostSession&) = delete;
  THostSession& operator=(const THostSession&) = delete;
  // Closes the form, unloads the package, releases the IDE's services.
  ~THostSession();

  const HostOptions::THostOptions& Options() const { return FOptions; }
  std::ostream& Out() { return FOut; }
  std::ostream& Err() { return FErr; }

  // The package file: --package, else dclKivoCore230.bpl beside the program.
  const String& PackageFile() const { return FPackageFile; }
  // The package information read from the file without loading it; raises naming the file
  // when its resources are damaged, a string table block included.
  System::PackageInfo::TPackageInfo ReadPackageInfo() const;
  // The loaded package, loaded at first use (after setting the preferred language). A translated
  // module that was refused is reported on the error stream; the package keeps its own texts.
  DesignPackages::TDesignPackage& Package();
  // Closes the form and unloads the package.
  void UnloadPackage();

  // The IDE About box's service; null when the IDE runs without it (--no-about-service).
  ToolsAPI::TAboutBoxServices* AboutBox() const { return FAboutBox; }

  // The form is only read by this run: it is opened without a record of its values as read, and
  // cannot be saved. Before the designer's first use.
  void OpenForReading() { FOpening = FormFileBinding::TOpening::ForReading; }
  // The designer of the form, opened at first use (the package loaded first): the form file of
  // --form, read into a data module with the components of the classes the IDE knows, else the
  // built-in demo form.
  FormDesigner::TFormDesigner& Designer();
  System::Classes::TComponent& Form() { return *Designer().GetRoot(); }
  // The form's class as its file names it; the demo form's own class.
  String FormClassName();
  void CloseForm();
  // The form file opened for --form (the designer opened first); null for the built-in demo form.
  FormFileSession::TFormFileSession* FormFile() {
    Designer();
    return FOptions.FormFile.empty() ? nullptr : FFormFile.get();
  }
  // The form's text: the form file's session, or for the demo form one of no file, never saved.
  FormFileSession::TFormFileSession& FormText() {
    Designer();
    return *FFormFile;
  }
  // Selects the form's component of that name, or at that place (`#N`, for one without a name);
  // raises naming the form when it has none.
  System::Classes::TComponent& SelectComponent(const String& AName);
  // How the form's component is named to a script: its name, or its place (#N) without one.
  String Address(const System::Classes::TComponent& AComponent);
  // Selects the form's components of those names, in that order, for the inspector.
  void SelectComponents(const std::vector<String>& ANames);
  ObjectInspector::TObjectInspector Inspector() {
    return ObjectInspector::TObjectInspector(Designer());
  }
  // The inspector's rows of AComponent, once selected, with the form's design size (Height, Width)
  // among its properties by name where it is the form, as the page's inspector shows them.
  std::vector<ObjectInspector::TInspectorRow> InspectedRows(
      const System::Classes::TComponent& AComponent);
  // The value of AProperty among InspectedRows; raises as the inspector does for one it lacks.
  String InspectedValue(const System::Classes::TComponent& AComponent, const String& AProperty);
  // The component editor of the form's component of that name, which it selects, once it is
  // known to have verb AIndex; an index it does not have raises naming the component's verbs.
  std::unique_ptr<DesignEditors::TComponentEditor> VerbEditor(const String& AComponent, int AIndex);
  // Types AText into a property of the components, as a person types into the inspector with
  // them selected (the form is marked modified, not saved). A new Name keeps the rule of
  // ComponentName::CheckNewName. The result names what the property's editor dropped of the
  // text: for a socket-bindings property, each entry that is not an IP address and a port.
  std::vector<SocketBindings::TDroppedBinding> SetProperty(const std::vector<String>& AComponents,
                                                           const String& AProperty,
                                                           const String& AText);
  // Selects the component for the dialog of its property; a property without a dialog is refused,
  // naming COMPONENT.PROPERTY.
  void SelectDialogProperty(const String& AComponent, const String& AProperty);
  // Opens the dialog of a property of the selected component (the inspector's Edit; the dialog
  // runs until it is closed). The result names what the property's editor dropped: for a
  // socket-bindings property, the entries of the collection's own text as the dialog opened and
  // of the list the dialog gave back that are not an IP address and a port.
  std::vector<SocketBindings::TDroppedBinding> EditProperty(const String& AProperty);
  // Names on the error stream each binding entry that a design command's property editor dropped.
  void NameDropped(const Design::TOutcome& AOutcome);
  // Frees the form's components of those names (as the form stands before any goes) in one
  // pass, as the designer's Delete does; a name the form lacks, or the form itself, is refused
  // with none deleted. The form file's tree drops their objects once the deletes end, before
  // another component can be made where one was.
  void DeleteComponents(const std::vector<String>& ANames);
  // Called after a command changed the form through an editor: saves the form file when its
  // text changed (atomically), then keeps the unit beside it in step; the built-in demo form is
  // never saved. Returns whether it wrote the form.
  bool FormChanged();
  // Keeps the unit beside the form file in step with the form, as a save does. Returns why the
  // unit was left alone, said on the error stream too, or empty (also when there is no unit).
  String KeepUnit();
  // The unit beside the form file as the next save would keep it (its text as it is, and why,
  // when it would be left alone); null when the form has no unit.
  std::optional<FormUnitKeeper::TKept> PreviewUnit();
  // What the last save said of the unit: why it was left alone, or empty.
  const String& UnitNote() const { return FUnitNote; }
  // Reads anew the unit beside the form file (after the form was read anew).
  void ReadUnit();
  // What the form's class declares by the name AName in the unit beside the form file (a method
  // that does not fit AEvent, when given, is Unfit); None when the form has no unit.
  FormUnitFile::TMemberKind UnitMember(const String& AName, System::PTypeInfo AEvent = nullptr);
  // The unit beside the form file; null when it has none.
  FormUnitFile::TFormUnitFile* UnitFile() {
    Designer();
    return FUnitFile.get();
  }

 private:
  // AStem and the first number that makes a name the unit's class and the form leave free.
  String FreeHandlerName(const String& AStem);
  // Why AName, declared in the unit's class, cannot be AWhat's name.
  String UnitNameFault(const String& AName, const char* AWhat);
  // A component renamed from AOldName renames its handlers of default names; the unit follows.
  void ComponentRenamed(System::Classes::TComponent& AComponent, const String& AOldName);

  HostOptions::THostOptions FOptions;
  std::ostream& FOut;
  std::ostream& FErr;
  String FPackageFile;
  DesignPackages::TDesignInterfaceHold FDesignInterfaceHold;
  ToolsAPI::TAboutBoxServices* FAboutBox = nullptr;
  ToolsAPI::TIDEServices* FServices = nullptr;
  std::unique_ptr<DesignPackages::TDesignPackage> FPackage;
  std::unique_ptr<System::Classes::TComponent> FForm;
  std::unique_ptr<FormFileSession::TFormFileSession> FFormFile;  // of no file for the demo form
  std::unique_ptr<FormDesigner::TFormDesigner> FDesigner;
  std::unique_ptr<FormUnitFile::TFormUnitFile> FUnitFile;  // null when the form has no unit
  String FUnitNote;
  FormFileBinding::TOpening FOpening = FormFileBinding::TOpening::ForDesign;
};

// A form file opened for design: its root, a new data module in design mode, and the session
// over the file's text, which refers to the root and so is declared after it, to end first.
struct TOpenedForm {
  std::unique_ptr<System::Classes::TComponent> Root;
  std::unique_ptr<FormFileSession::TFormFileSession> File;
};
// Reads AFile into a new designing data module, its components made from the registered classes;
// raises as the form file's reader does.
TOpenedForm OpenFormFile(const String& AFile,
                         FormFileBinding::TOpening AOpening = FormFileBinding::TOpening::ForDesign);

// The folder of kivo-ide's own file, where the package and the browser designer's module are
// looked for by default.
String ProgramDirectory();

// Flushes what a command printed; raises naming the reason when it could not be written (a full
// disk, a closed pipe), so that the run ends as an error, not as a success with nothing shown.
void FlushOutput(std::ostream& AOut);

// "COMPONENT.PROPERTY" split at its first dot; raises EUsageError for another shape.
struct TPropertyPath {
  String Component;
  String Property;
};
TPropertyPath ParsePropertyPath(const String& AText);

}  // namespace HostSession
