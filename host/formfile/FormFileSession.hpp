// host/formfile/FormFileSession.hpp: a form file opened for design: read from its file into
// components, and saved back atomically when, and only when, its text changed. The designer may
// also replace the whole form by another text of it (a step undone, components pasted).
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>

#include "AtomicFile.hpp"
#include "FormFileBinding.hpp"

namespace FormFileSession {

using System::String;

// Raised by a save that finds the file changed on disk since it was read or last saved (or
// removed); the file is left as it is.
class EFileChanged : public System::SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EFileChanged() override;
};

// A fault in a form file's text as its session raises it: the message names the file, and the
// fault itself, with its line and column, is at hand for a caller that shows the place its own way.
class EFormFileFault final : public System::SysUtils::Exception {
 public:
  EFormFileFault(const String& APath, const FormFile::EFormFileError& AFault);
  ~EFormFileFault() override;
  const FormFile::EFormFileError& Fault() const { return FFault; }

 private:
  FormFile::EFormFileError FFault;
};

class TFormFileSession {
 public:
  // Reads APath and makes its components under ARoot. A missing file raises
  // System::SysUtils::Exception naming the file, a fault in it EFormFileFault. A form opened
  // for reading is never stored, saved or restored: what asks for its text raises.
  TFormFileSession(const String& APath, System::Classes::TComponent& ARoot,
                   const FormFileBinding::TClassFinder& AFindClass,
                   FormFileBinding::TOpening AOpening = FormFileBinding::TOpening::ForDesign);
  // A form of no file (the built-in demo form): the root's own name and class, and the
  // components made on the root afterwards, stored as added ones. It is never saved.
  TFormFileSession(System::Classes::TComponent& ARoot,
                   const FormFileBinding::TClassFinder& AFindClass);
  ~TFormFileSession();

  const String& Path() const { return FPath; }
  // The form's class as the file names it (TForm1, TDataModule1), whatever class holds it here.
  String FormClassName() const { return FDocument.Root.ClassName; }
  // The form's tree and where each component stands in it, as of the last store.
  const FormFileBinding::TFormBinding& Binding() const { return *FBinding; }
  // Puts the components' changes into the form without writing the file. The form knows its
  // components by their address: store once a component is freed, before another is made.
  void Store();
  // Whether the components are steady, changed by nothing but this session's own Restore (and
  // the saves, which change no component): while they are, the first Store and Text work the
  // form out and those after them reuse it. Either way, what was worked out before is
  // worked out anew.
  void Steady(bool ASteady);
  // The tree was changed through Root or the binding's objects (a design position): its text is
  // written anew.
  void TreeChanged() { FText.reset(); }
  // Puts the components' changed properties into the form and writes the file when its text
  // differs from what it held; returns whether it wrote. A file that another program changed,
  // removed or replaced (by another file or a link) since it was read (or last saved) is left as
  // it is and the save raises EFileChanged, even when the form's text is unchanged.
  bool Save();
  // Whether the file at the form's path is no longer the one read or last saved: removed, or
  // another file or a link put in its place. Its text is not read.
  bool FileReplaced() const;
  // What became of the file on disk since it was read or last saved, in a few words for a person
  // who is to decide whether to save over it; empty when it holds what it held.
  String DiskChange() const;
  // The file as it is on disk now, as a short mark (its identity, size, modification time and a
  // hash of its text; "removed" when it is gone): two marks differ when the file changed in
  // between.
  String DiskMark() const;
  // Saves as Save does, over what the file holds now, or where it was removed, provided that it is
  // still as AConfirmed (a DiskMark taken for the confirmation) says; a file that changed again
  // is left as it is and the save raises EFileChanged.
  bool SaveOver(const String& AConfirmed);
  // Writes the form to APath, which must not exist yet and must name a file, and designs that
  // file from now on.
  void SaveAs(const String& APath);
  // Makes the form anew from the file as it is on disk now, dropping the form's changes.
  void Reload();
  // Writes the form's text, changes and all, to a new file at APath with the permissions AMode
  // (as AtomicFile::CreateFile takes them), and goes on designing this one. False, writing
  // nothing, when APath exists: no file is replaced.
  bool WriteCopy(const String& APath, mode_t AMode = 0644);
  // The form's text as a save would write it now, and whether it differs from what the file holds.
  String Text();
  bool Unsaved() { return Text() != FSavedText; }
  // What the file holds: the text read, then the text last saved.
  const String& SavedText() const {
    return FOpening == FormFileBinding::TOpening::ForReading ? FDocument.Source() : FSavedText;
  }
  // Frees the root's components and makes the form anew from AText, which must name the same
  // root class. A fault in AText raises System::SysUtils::Exception and leaves the form as it was.
  void Restore(const String& AText);
  // The form's root object and the object of a component by name (ignoring case), as of the
  // last store: for what the components do not publish, such as their design positions.
  FormFile::TFormObject& Root() { return FDocument.Root; }
  // References of the tree qualified with the form's old name (DataModule1.Log1) take its new
  // one, so that they name the form's own components when it is read again. Returns whether
  // any did; the text is written anew at the next TreeChanged.
  bool RenameQualified(const String& AOld, const String& ANew);
  FormFile::TFormObject* Find(const String& AName);

 private:
  void Bind(const String& AText);
  void Bind(FormFile::TFormDocument ADocument);

  String FPath;
  System::Classes::TComponent& FRoot;
  FormFileBinding::TClassFinder FFindClass;
  FormFileBinding::TOpening FOpening = FormFileBinding::TOpening::ForDesign;
  AtomicFile::TFileIdentity FIdentity;  // the file read, then the file last saved
  String FSavedText;  // what the file holds: the text read, then the text last saved
  FormFile::TFormDocument FDocument;
  std::unique_ptr<FormFileBinding::TFormBinding> FBinding;
  bool FSteady = false;
  bool FStored = false;         // the tree holds the components as they are
  std::optional<String> FText;  // the text of that tree, while the components are steady
};

}  // namespace FormFileSession
