// host/formfile/FormFileSession.hpp: a form file opened for design: read from its file into components,
// and saved back atomically when, and only when, its text changed.
#pragma once

#include <memory>

#include "FormFileBinding.hpp"

namespace FormFileSession {

using System::String;

class TFormFileSession {
 public:
  // Reads APath and makes its components under ARoot. A missing file or a fault in it raises
  // System::SysUtils::Exception naming the file (and the line and column of the fault).
  TFormFileSession(const String& APath, System::Classes::TComponent& ARoot,
                   const FormFileBinding::TClassFinder& AFindClass);
  ~TFormFileSession();

  const String& Path() const { return FPath; }
  // The form's class as the file names it (TForm1, TDataModule1), whatever class holds it here.
  const String& FormClassName() const { return FDocument.Root.ClassName; }
  // The form's tree and where each component stands in it, as of the last store.
  const FormFileBinding::TFormBinding& Binding() const { return *FBinding; }
  // Puts the components' changes into the form without writing the file. The form knows its
  // components by their address: store once a component is freed, before another is made.
  void Store();
  // Puts the components' changed properties into the form and writes the file when its text
  // differs from what it held; returns whether it wrote. A file that another program changed
  // since it was read (or last saved) is left as it is and the save raises.
  bool Save();

 private:
  String FPath;
  String FSavedText;  // what the file holds: the text read, then the text last saved
  FormFile::TFormDocument FDocument;
  std::unique_ptr<FormFileBinding::TFormBinding> FBinding;
};

}  // namespace FormFileSession
