// host/unit/FormUnitFile.hpp: the Pascal unit beside a form file (FILE.pas beside FILE.dfm), read
// when the form opens and kept in step at each save of the form: written atomically, never over
// a unit that changed on disk since it was read, and left alone, with the reason, when the
// keeper cannot follow it.
#pragma once

#include <memory>
#include <vector>

#include "FormUnitKeeper.hpp"

namespace FormUnitFile {

using System::String;

enum class TMemberKind { None, Field, Method, Unfit };  // a property counts as a field

class TFormUnitFile {
 public:
  // The unit beside the form file AFormPath, read now, with the form's component names as they
  // stand; null when there is no such file.
  static std::unique_ptr<TFormUnitFile> Beside(const String& AFormPath,
                                               std::vector<String> AComponentNames);

  const String& Path() const { return FPath; }
  // What the file holds: the text read, then the text last kept.
  const String& Text() const { return FText; }

  // Renames made in the form since the unit was last kept, for the keeper to follow.
  void ComponentRenamed(const String& AOld, const String& ANew);
  void HandlerRenamed(const String& AOld, const String& ANew);

  // What the unit's class AClassName declares by the name AName, in any section; None for a unit
  // the reader cannot follow. With AEvent, a method whose parameters or result are not the
  // event type's is Unfit.
  TMemberKind MemberOf(const String& AClassName, const String& AName,
                       System::PTypeInfo AEvent = nullptr) const;

  // Brings the unit in step with ADesign (its deletes and renames are this file's) and writes it
  // when that changed it. Returns why the unit was left alone, or empty.
  String Keep(FormUnitKeeper::TFormDesign ADesign);
  // The unit as the next save would keep it, written nowhere.
  FormUnitKeeper::TKept Preview(FormUnitKeeper::TFormDesign ADesign) const;

 private:
  // ADesign with the deletes and renames made since the unit was last kept.
  FormUnitKeeper::TFormDesign Completed(FormUnitKeeper::TFormDesign ADesign) const;

  TFormUnitFile(String APath, String AText, std::vector<String> AComponentNames);

  String FPath;
  String FText;
  std::vector<String> FComponentNames;  // as of the last keep
  std::vector<FormUnitKeeper::TRename> FComponentRenames;
  std::vector<FormUnitKeeper::TRename> FHandlerRenames;
};

// FILE.pas for FILE.dfm; empty for a form file of another name.
String UnitPathOf(const String& AFormPath);

}  // namespace FormUnitFile
