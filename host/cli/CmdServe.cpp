// host/cli/CmdServe.cpp: `kivo-ide serve [--port N]`: the browser designer. The design session
// over this run's form and package, handed to the browser designer's module, which kivo-ide opens
// here and nowhere else: it serves the page on 127.0.0.1 until interrupted, and the address it
// serves at, with the access token, is printed here.
#include <dlfcn.h>

#include <filesystem>
#include <sstream>

#include "AtomicFile.hpp"
#include "CheckRules.hpp"
#include "ComponentName.hpp"
#include "ComponentPalette.hpp"
#include "DesignEditors.hpp"
#include "DesignSession.hpp"
#include "FormFilePositions.hpp"
#include "FormObjects.hpp"
#include "HostCommand.hpp"
#include "HostForm.hpp"
#include "HostObjects.hpp"
#include "HostRecovery.hpp"
#include "ServeDesigner.hpp"
#include "System.Guards.hpp"
#include "System.ResourceImage.hpp"
#include "UsesClause.hpp"

namespace HostCommands {

namespace {

using HostRecovery::QuotedPath;
using nlohmann::json;
using System::String;
using System::Classes::TComponent;

// A bitmap resource's data (a header and pixel rows) as a bitmap file: the 14-byte file header
// in front, with the offset of the pixels after the header and its colour table.
std::string BitmapFile(std::span<const System::Byte> ADib) {
  if (ADib.size() < 40) return {};
  const auto Le32 = [&](size_t At) {
    return ADib[At] | ADib[At + 1] << 8 | ADib[At + 2] << 16 |
           static_cast<uint32_t>(ADib[At + 3]) << 24;
  };
  const uint32_t HeaderSize = Le32(0);
  const uint32_t BitCount = ADib[14] | ADib[15] << 8;
  uint32_t Colours = Le32(32);
  if (Colours == 0 && BitCount <= 8) Colours = 1u << BitCount;
  const uint32_t PixelsAt = 14 + HeaderSize + 4 * Colours;
  const uint32_t FileSize = 14 + static_cast<uint32_t>(ADib.size());
  std::string File = "BM";
  for (const uint32_t Field : {FileSize, 0u, PixelsAt})
    for (int Shift = 0; Shift < 32; Shift += 8) File += static_cast<char>(Field >> Shift & 0xff);
  File.append(reinterpret_cast<const char*>(ADib.data()), ADib.size());
  return File;
}

const char* PageName(ObjectInspector::TInspectorPage APage) {
  return APage == ObjectInspector::TInspectorPage::ipEvents ? "events" : "properties";
}

const char* KindName(ObjectInspector::TRowKind AKind) {
  switch (AKind) {
    case ObjectInspector::TRowKind::rkValueList:
      return "list";
    case ObjectInspector::TRowKind::rkReference:
      return "reference";
    case ObjectInspector::TRowKind::rkEvent:
      return "event";
    case ObjectInspector::TRowKind::rkObject:
      return "object";
    case ObjectInspector::TRowKind::rkText:
      break;
  }
  return "text";
}

// APath held as it is now, or none when it is empty or cannot be held.
std::optional<HostRecovery::THeldFile> HeldIfThere(const String& APath) {
  if (APath.empty()) return std::nullopt;
  try {
    return HostRecovery::Hold(APath);
  } catch (const AtomicFile::EFileError&) {
    return std::nullopt;
  }
}

class TServeSession final : public Serve::TDesignSession, public Design::TFormFiling {
 public:
  explicit TServeSession(HostSession::THostSession& AHost)
      : FHost(AHost),
        FForm(AHost),
        FOffer(AHost.FormFile() ? HostRecovery::Offered(FilePath()) : HostRecovery::TOffer()),
        FRecovery(FOffer.Newest),
        FOffered(HeldIfThere(FRecovery)) {}

  // The recovery file of an earlier run while it is offered, else empty.
  const String& OfferedRecovery() const { return FRecovery; }
  // The other recovery files of the form found at the start, newest first.
  const std::vector<String>& OtherRecoveries() const { return FOffer.Others; }
  // Why each recovery file found at the start that another user may have put there is not offered.
  const std::vector<String>& RefusedRecoveries() const { return FOffer.Refused; }
  // The recovery file this run restored or last kept its changes in, while it may still be this
  // run's to replace or remove.
  const HostRecovery::THeldFile* Restored() const { return FRestored ? &*FRestored : nullptr; }

  void Autosave() override {
    if (!FHost.FormFile() || !HasUnsavedChanges()) return;
    String Now = Text().Text();
    if (FKeptText == Now && FRestored && FRestored->StillSame()) return;
    FRestored = HostRecovery::Hold(HostRecovery::Keep(*FHost.FormFile(), Restored()).Path);
    FKeptText = std::move(Now);
  }
  // At a stop with nothing unsaved: changes this run kept on its own, which undoing them or
  // another program's save has made the file's, need their recovery file no more.
  void DropKept() {
    if (!FKeptText.empty()) RemoveRestored();
  }
  // What the offer of the recovery file must say besides, or empty.
  String RecoveryNote() {
    return FRecovery.empty() ? String() : HostRecovery::FormChangeNote(FilePath(), FRecovery);
  }

  Design::TDesignedForm& DesignedForm() override { return FForm; }
  Design::TObjectTree* ObjectTree() override { return &FObjects; }
  Design::TFormFiling& Filing() override { return *this; }

  json FormInfo() override {
    const FormFilePositions::TSize Size = FormFilePositions::FormSize(Text().Root());
    return {{"name", Form().Name()},
            {"class", FHost.FormClassName()},
            {"file", FilePath()},
            {"recovery", FRecovery},
            {"recoveryNote", RecoveryNote()},
            {"olderRecoveries", FRecovery.empty() ? std::vector<String>() : FOffer.Others},
            {"modified", HasUnsavedChanges()},
            {"width", Size.Width},
            {"height", Size.Height},
            {"look", Design::FormLook(Text().Root())}};
  }

  // Whether the form holds changes that its file does not: its text differs from what was read or
  // last saved (the demo form, which has no file, once it was changed at all), or the file was
  // removed or replaced.
  bool HasUnsavedChanges() {
    if (FHost.FormFile() && FHost.FormFile()->FileReplaced()) return true;
    if (!FHost.Designer().IsModified()) return false;
    return !FHost.FormFile() || Unsaved();
  }

  json Components() override {
    const std::vector<FormFilePositions::TPosition> Places = FForm.Places();
    // Each entry is made in place: a form of tens of thousands lists them at every change.
    json List = json::array();
    json::array_t& Entries = List.get_ref<json::array_t&>();
    Entries.reserve(Places.size());
    for (int I = 0; I < Form().ComponentCount(); ++I) {
      json::object_t& Entry = Entries.emplace_back(json::object()).get_ref<json::object_t&>();
      Entry.emplace("name", ComponentName::Address(Form(), I));
      Entry.emplace("class", Form().Components(I)->ClassName());
      Entry.emplace("left", Places[I].Left);
      Entry.emplace("top", Places[I].Top);
    }
    return List;
  }

  json Objects() override {
    Text().Store();
    return Design::FormObjects(Text().Root(), [&](std::string_view AName) {
      return Form().FindComponent(String(AName)) != nullptr;
    });
  }

  json Problems() override {
    const FormFileSession::TFormFileSession* File = FHost.FormFile();
    json List = json::array();
    for (const CheckFindings::TFinding& F : CheckRules::Check(
             CheckedForm::ReadCheckedForm(Form(), File ? &File->Binding() : nullptr), nullptr, {}))
      List.push_back({{"component", F.Component},
                      {"severity", CheckFindings::SeverityName(F.Severity)},
                      {"rule", F.Rule},
                      {"text", F.Text},
                      {"line", F.Place.Line},
                      {"column", F.Place.Column}});
    return List;
  }

  json Inspect(const std::vector<String>& AComponents) override {
    // An object of a class the package does not know shows what the file stores for it.
    for (const String& Name : AComponents)
      if (!Form().FindComponent(Name) && !System::SysUtils::SameText(Name, Form().Name())) {
        FormFile::TFormObject* Object = Text().Find(Name);
        return AComponents.size() == 1 && Object ? Design::ObjectRows(*Object) : json::array();
      }
    FHost.SelectComponents(AComponents);
    json Rows = json::array();
    for (const ObjectInspector::TInspectorRow& Row :
         AComponents.size() == 1 ? FHost.InspectedRows(Select(AComponents.front()))
                                 : FHost.Inspector().Rows())
      Rows.push_back({{"name", Row.Name},
                      {"value", Row.Value},
                      {"page", PageName(Row.Page)},
                      {"kind", KindName(Row.Kind)},
                      {"type", Row.TypeName},
                      {"isDefault", Row.IsDefault},
                      {"differs", Row.Differs},
                      {"dialog", Row.Attributes.Contains(DesignIntf::paDialog)},
                      {"readOnly", Row.Attributes.Contains(DesignIntf::paReadOnly)},
                      {"values", Row.Values}});
    return Rows;
  }

  json Uses() override { return UsesClause::RequiredUnits(FHost.Designer()); }

  json Code() override {
    const std::optional<FormUnitKeeper::TKept> Unit = FHost.PreviewUnit();
    if (!Unit) return TDesignSession::Code();
    return {{"file", FHost.UnitFile()->Path()}, {"text", Unit->Text}, {"note", Unit->Reason}};
  }

  json Palette() override {
    json Pages = json::array();
    for (const ComponentPalette::TPalettePage& Page : FForm.Palette()) {
      json Items = json::array();
      for (const ComponentPalette::TPaletteItem& Item : Page.Items)
        Items.push_back(
            {{"class", Item.ComponentClass->Name}, {"bitmap", Item.Bitmap.has_value()}});
      Pages.push_back({{"page", Page.Name}, {"components", std::move(Items)}});
    }
    return Pages;
  }

  json AboutEntries() override {
    json Entries = json::array();
    FHost.Package();
    if (const ToolsAPI::TAboutBoxServices* AboutBox = FHost.AboutBox())
      for (const ToolsAPI::TAboutBoxEntry& E : AboutBox->Entries())
        Entries.push_back(
            {{"title", E.Title}, {"description", E.Description}, {"license", E.LicenseStatus}});
    return Entries;
  }

  json Verbs(const String& AComponent) override { return FForm.Verbs(AComponent); }

  std::string Bitmap(const String& AClassName) override {
    for (const ComponentPalette::TPalettePage& Page : FForm.Palette())
      for (const ComponentPalette::TPaletteItem& Item : Page.Items)
        if (Item.Bitmap && AClassName == Item.ComponentClass->Name)
          return BitmapFile(Item.Bitmap->Data);
    return {};
  }

  std::string Picture(const String& AResourceName) override {
    if (!FResources) FResources = System::ResourceImage::ReadModuleResources(FHost.PackageFile());
    const System::ResourceImage::TResourceEntry* Entry =
        FResources->Find(System::ResourceImage::RT_BITMAP_ID, AResourceName);
    return Entry ? BitmapFile(Entry->Data) : std::string();
  }

  String Save() override {
    if (!FHost.FormFile()) return DemoNotSaved;
    try {
      if (!FHost.FormChanged()) return NothingToSave() + UnitSaid();
    } catch (const FormFileSession::EFileChanged& E) {
      RaiseConflict(E);
    }
    return Saved();
  }

  String SaveOver(const String& AConfirmed) override {
    try {
      const bool Wrote = FormFile().SaveOver(AConfirmed);
      FHost.KeepUnit();
      return Wrote ? Saved() : NothingToSave() + UnitSaid();
    } catch (const FormFileSession::EFileChanged& E) {
      RaiseConflict(E);
    }
  }

  String SaveAs(const String& AFile) override {
    std::filesystem::path Path(AFile);
    if (Path.is_relative()) Path = std::filesystem::path(FormFile().Path()).parent_path() / Path;
    const FormUnitFile::TFormUnitFile* OldUnit = FHost.UnitFile();
    const String OldUnitPath = OldUnit ? OldUnit->Path() : String();
    FormFile().SaveAs(Path.string());
    // The unit beside the old file stays that file's: from now on the form is kept in step with
    // the unit beside its new file, as when that file is opened, and with none when there is none.
    FHost.ReadUnit();
    String Said = Saved() + " It is the form's file from now on.";
    if (!OldUnitPath.empty() && !FHost.UnitFile())
      Said += " Its unit " + QuotedPath(OldUnitPath) +
              " stays the old file's: there is no unit beside the new file to keep in step.";
    return Said;
  }

  String Reload() override {
    FHost.Designer().SetSelections({});
    FormFile().Reload();
    FHost.ReadUnit();
    FHost.Designer().ClearModified();
    return "Reloaded " + FilePath() + " from disk.";
  }

  String Recover(bool ARestore) override {
    if (FRecovery.empty()) throw System::SysUtils::Exception("No recovery file is offered.");
    if (ARestore) {
      // Another user may have swapped the file in, or opened it to others, since it was offered.
      const String Why = std::filesystem::exists(std::filesystem::symlink_status(FRecovery))
                             ? HostRecovery::Distrusted(FilePath(), FRecovery)
                             : String();
      if (!Why.empty()) {
        FRecovery.clear();
        throw System::SysUtils::Exception("Not restored: " + Why +
                                          " (another may have put it there since it was "
                                          "offered); it is offered no more.");
      }
      HostRecovery::THeldFile Held = HostRecovery::Hold(FRecovery);
      try {
        FForm.RestoreForm(AtomicFile::LoadFile(FRecovery));
      } catch (const AtomicFile::EFileError&) {
        throw;
      } catch (const System::SysUtils::Exception& E) {
        throw System::SysUtils::Exception(QuotedPath(FRecovery) + ": " + E.Message());
      }
      FRestored = std::move(Held);
      FRecovery.clear();
      return "Restored the changes kept in " + FRestored->Path + "; Save writes them to " +
             FilePath() + ".";
    }
    // A file put at its name since the offer (another run's stop) is not the one the user chose
    // to remove.
    if (FOffered && std::filesystem::exists(std::filesystem::symlink_status(FRecovery)) &&
        !FOffered->StillSame())
      throw System::SysUtils::Exception(
          QuotedPath(FRecovery) +
          " changed after it was offered, so it is kept: start serve again to see it offered.");
    const String Recovery = std::exchange(FRecovery, String());
    if (HostRecovery::Remove(Recovery)) return "Removed " + Recovery + ".";
    return Recovery + " was already gone: another program removed it.";
  }

 private:
  static constexpr const char* DemoNotSaved =
      "The built-in demo form is not saved: start with --form FILE.";

  TComponent& Form() { return FHost.Form(); }
  String FilePath() { return FHost.FormFile() ? FHost.FormFile()->Path() : String(); }
  FormFileSession::TFormFileSession& FormFile() {
    if (!FHost.FormFile()) throw System::SysUtils::Exception(DemoNotSaved);
    return *FHost.FormFile();
  }
  // The mark is taken before the change is described: a change in between makes a save over
  // refused anew, never one that saves over what the person was not told of.
  [[noreturn]] void RaiseConflict(const FormFileSession::EFileChanged& E) {
    String Disk = FormFile().DiskMark();
    throw Design::ESaveConflict(E.Message(), FormFile().DiskChange(), std::move(Disk));
  }
  String NothingToSave() { return "Nothing to save: " + FilePath() + " already holds the form."; }
  // After a save: the form is no longer modified, and restored changes need their file no more,
  // unless another run has put its own changes at its name meanwhile.
  String Saved() {
    FHost.Designer().ClearModified();
    RemoveRestored();
    return "Saved " + FilePath() + "." + UnitSaid();
  }
  void RemoveRestored() {
    if (FRestored && FRestored->StillSame()) {
      try {
        HostRecovery::Remove(FRestored->Path);
      } catch (const System::SysUtils::Exception&) {
      }
    }
    FRestored.reset();
    FKeptText.clear();
  }
  // What the save said of the form's unit, after a blank: why it was left alone.
  String UnitSaid() const { return FHost.UnitNote().empty() ? String() : " " + FHost.UnitNote(); }
  FormFileSession::TFormFileSession& Text() { return FForm.Text(); }
  // Whether the form's text differs from what its file holds.
  bool Unsaved() { return Text().Unsaved(); }

  TComponent& Select(const String& AName) { return FHost.SelectComponent(AName); }

  HostSession::THostSession& FHost;
  Design::THostForm FForm;
  Design::THostObjects FObjects{FForm};
  HostRecovery::TOffer FOffer;                       // as found at the start
  String FRecovery;                                  // offered until restored or removed
  std::optional<HostRecovery::THeldFile> FOffered;   // the offered file as it was then
  std::optional<HostRecovery::THeldFile> FRestored;  // removed once its changes are saved
  String FKeptText;  // the form's text as Autosave last kept it, until saved
  std::unique_ptr<System::ResourceImage::TResourceImage> FResources;
};

// After the run: changes that were not saved are named and, for a form file, kept in a recovery
// file beside it, else in the temporary folder, which is named with why (see HostRecovery). The
// exit status: 2 when they could not be kept.
int KeepUnsavedChanges(HostSession::THostSession& ASession, TServeSession& AServe,
                       Serve::TServeOutput& AOutput) {
  if (!AServe.HasUnsavedChanges()) {
    AServe.DropKept();
    return 0;
  }
  const String Unsaved = "kivo-ide: " + ASession.Form().Name() + " had changes that were not saved";
  if (!ASession.FormFile()) {
    AOutput.Err(Unsaved + "\n");
    return 0;
  }
  std::ostringstream Said;
  int Status = 0;
  try {
    const HostRecovery::TKept Kept = HostRecovery::Keep(*ASession.FormFile(), AServe.Restored());
    if (!Kept.FreshFolder.empty())
      Said << "kivo-ide: " << Kept.FreshFolder << "; using "
           << QuotedPath(std::filesystem::path(Kept.Path).parent_path().string()) << "\n";
    if (!Kept.Refused.empty())
      Said << Unsaved << "; its folder cannot take them (" << Kept.Refused
           << "), so they are kept in " << QuotedPath(Kept.Path) << "\n";
    else
      Said << Unsaved << "; they are kept in " << QuotedPath(Kept.Path) << "\n";
  } catch (const std::exception& E) {
    Said << Unsaved << ", and they could not be kept: " << E.what() << "\n";
    Status = 2;
  }
  AOutput.Err(Said.str());
  return Status;
}

// "; older changes are kept in A, B" for the recovery files besides the one offered; else empty.
String OlderRecoveries(const std::vector<String>& AOthers) {
  String Text;
  for (const String& Path : AOthers)
    Text += (Text.empty() ? "; older changes are kept in " : ", ") + QuotedPath(Path);
  return Text;
}

int RunServe(HostSession::THostSession& ASession, const std::vector<String>&) {
  // The option parser has checked the port's digits and range.
  const String& PortText = ASession.Options().Port;
  const int Port = PortText.empty() ? 0 : std::stoi(PortText);
  ASession.Designer();
  const String ModuleFile = HostSession::ProgramDirectory() + "/kivo-serve.so";
  void* Module = dlopen(ModuleFile.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!Module)
    throw System::SysUtils::Exception("cannot load the browser designer: " + String(dlerror()));
  System::TScopeExit Unload([&] { dlclose(Module); });
  const auto RunDesigner =
      reinterpret_cast<Serve::TRunDesigner>(dlsym(Module, Serve::RunDesignerEntry));
  if (!RunDesigner)
    throw System::SysUtils::Exception(ModuleFile + " is not the browser designer's module");

  TServeSession Session(ASession);
  return RunDesigner(
      Session, Port,
      [&](const String& AAddress, Serve::TServeOutput& AOutput) {
        for (const String& Why : Session.RefusedRecoveries())
          AOutput.Err("kivo-ide: " + Why + ", so its changes are not offered\n");
        if (!Session.OfferedRecovery().empty()) {
          const String Note = Session.RecoveryNote();
          AOutput.Err("kivo-ide: " + QuotedPath(Session.OfferedRecovery()) + " holds changes to " +
                      QuotedPath(ASession.FormFile()->Path()) +
                      " that an earlier run did not save; " + (Note.empty() ? "" : Note + "; ") +
                      "the page offers to restore them" +
                      OlderRecoveries(Session.OtherRecoveries()) + "\n");
        }
        AOutput.Out("Designing " + ASession.Form().Name() + " at " + AAddress + "\n" +
                    "Open that address in a browser on this machine; Ctrl+C stops.\n");
      },
      [&](Serve::TServeOutput& AOutput) { return KeepUnsavedChanges(ASession, Session, AOutput); });
}

}  // namespace

extern const TCommand CmdServe{
    .Name = "serve",
    .Arguments = "[--port N]",
    .Summary = "the browser designer on 127.0.0.1, at the printed address",
    .MinArguments = 0,
    .MaxArguments = 0,
    .Run = &RunServe,
};

}  // namespace HostCommands
