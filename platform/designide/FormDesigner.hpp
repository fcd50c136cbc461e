// platform/designide/FormDesigner.hpp: the IDE's designer of one form: the root component it
// designs, the selection, and whether the form has changed since it was opened or saved.
#pragma once

#include "DesignIntf.hpp"

namespace FormDesigner {

class KV_EXPORT TFormDesigner : public DesignIntf::IDesigner {
 public:
  explicit TFormDesigner(System::Classes::TComponent* ARoot);
  ~TFormDesigner() override;
  System::Classes::TComponent* GetRoot() const override { return FRoot; }
  const DesignIntf::TDesignerSelection& GetSelections() const override { return FSelection; }
  void SetSelections(const DesignIntf::TDesignerSelection& ASelection) override;
  void Modified() override { FModified = true; }
  System::String GetRootClassName() const override;
  // The form's class as its file names it (TForm1, say), where the root stands in for it.
  void SetRootClassName(const System::String& AClassName) { FRootClassName = AClassName; }

  bool IsModified() const { return FModified; }
  void ClearModified() { FModified = false; }
  // Selects the root's component of that name (ignoring case), or the root itself by its name;
  // raises EPropertyError naming the form when it has none.
  System::Classes::TComponent* SelectComponent(const System::String& AName);

 private:
  System::Classes::TComponent* FRoot;
  DesignIntf::TDesignerSelection FSelection;
  bool FModified = false;
  System::String FRootClassName;
};

}  // namespace FormDesigner
