// platform/designide/DesignEditors.hpp: the editor classes that packages derive from (property,
// component and selection editors) and the IDE's standard property editors for plain types.
#pragma once

#include <functional>
#include <memory>

#include "DesignIntf.hpp"

namespace DesignEditors {

using DesignIntf::IDesigner;
using DesignIntf::TDesignerSelection;
using DesignIntf::TPropertyAttributes;
using System::Int64;
using System::String;
using System::Classes::TComponent;
using System::Classes::TPersistent;

using TGetStrProc = std::function<void(const String&)>;

// Edits one published property of the selected components. The IDE creates an editor from its
// class's factory (owner null), binds it with SetPropEntry, calls it, and frees it.
class KV_EXPORT TPropertyEditor : public System::TObject {
  KV_CLASS(TPropertyEditor)
 public:
  TPropertyEditor();
  ~TPropertyEditor() override;
  void SetPropEntry(IDesigner* ADesigner, const TDesignerSelection& ASelection,
                    const System::TypInfo::TPropInfo* AProp);

  // The virtual operations in the order of their slots.
  virtual void Edit();  // the dialog of the property; the base has none and does nothing
  virtual TPropertyAttributes GetAttributes();
  virtual String GetValue();  // the base knows no value: "(unknown)"
  // Takes a text typed into the inspector. The base keeps the text (LastValueText) and marks
  // the form as changed.
  virtual void SetValue(const String& AValue);
  // The values the inspector's drop-down offers, each through AProc; the base offers none.
  virtual void GetValues(TGetStrProc AProc);

  String GetName() const;
  int PropCount() const { return static_cast<int>(FSelection.size()); }
  TPersistent* GetComponent(int AIndex) const;
  IDesigner* Designer() const { return FDesigner; }
  System::PTypeInfo GetPropType() const;
  const System::TypInfo::TPropInfo* GetPropInfo() const { return FProp; }

  // Values of the first selected component; setters set every selected component and mark the
  // form as changed.
  Int64 GetOrdValue() const;
  void SetOrdValue(Int64 AValue);
  String GetStrValue() const;
  void SetStrValue(const String& AValue);
  void Modified();
  // The text last given to the base's SetValue, by the inspector or by the editor itself (a
  // dialog passing on what it edited); empty when none was.
  const String& LastValueText() const { return FLastValueText; }

 private:
  IDesigner* FDesigner = nullptr;
  String FLastValueText;
  TDesignerSelection FSelection;
  const System::TypInfo::TPropInfo* FProp = nullptr;
};

// Integer properties: decimal text in the platform's integer syntax, within the type's range.
class KV_EXPORT TIntegerProperty : public TPropertyEditor {
  KV_CLASS(TIntegerProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  String GetValue() override;
  void SetValue(const String& AValue) override;
};

class KV_EXPORT TStringProperty : public TPropertyEditor {
  KV_CLASS(TStringProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  String GetValue() override;
  void SetValue(const String& AValue) override;
};

// A component's Name: a text that names one component, so it edits only one at a time.
class KV_EXPORT TComponentNameProperty : public TStringProperty {
  KV_CLASS(TComponentNameProperty)
 public:
  TPropertyAttributes GetAttributes() override;
};

// Enumerations and Booleans: the value's name; the drop-down offers every name of the type.
class KV_EXPORT TEnumProperty : public TPropertyEditor {
  KV_CLASS(TEnumProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  String GetValue() override;
  void SetValue(const String& AValue) override;
  void GetValues(TGetStrProc AProc) override;
};

// Sets: the names of the members, "[a,b]".
class KV_EXPORT TSetProperty : public TPropertyEditor {
  KV_CLASS(TSetProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  String GetValue() override;
  void SetValue(const String& AValue) override;
};

// Object properties: shown as "(TypeName)". Typing stays allowed, so that an editor derived from
// this one can take the object's content as text.
class KV_EXPORT TClassProperty : public TPropertyEditor {
  KV_CLASS(TClassProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  String GetValue() override;
};

// References to another component of the form: shown by the component's name (or the name of
// one that the form lacks, as the form file has it); empty for none. The drop-down offers the
// form's components of the property's class, the selected ones left out.
class KV_EXPORT TComponentProperty : public TPropertyEditor {
  KV_CLASS(TComponentProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  String GetValue() override;
  // Takes a component of the form by name, or none for an empty text; raises EPropertyError
  // for a name the form lacks or a component of another class.
  void SetValue(const String& AValue) override;
  void GetValues(TGetStrProc AProc) override;
};

// Events: the name of the handler that the form's source declares; empty for none.
class KV_EXPORT TMethodProperty : public TPropertyEditor {
  KV_CLASS(TMethodProperty)
 public:
  // A double click: an event without a handler gets the default handler's name.
  void Edit() override;
  TPropertyAttributes GetAttributes() override;
  String GetValue() override;
  void SetValue(const String& AValue) override;
  // The handlers already on the form for events of the same type, each once.
  void GetValues(TGetStrProc AProc) override;
};

// The name the IDE gives a new handler of an event: the component's name and the event's name
// without its "On" (KvTCPServer1 and OnExecute give KvTCPServer1Execute).
KV_EXPORT String DefaultHandlerName(const TComponent& AComponent, const String& AEventName);

// The editor of a component in the form designer: its context-menu verbs and its double click.
// The IDE creates it from its class's factory (owner null) and binds it with SetComponent.
class KV_EXPORT TComponentEditor : public System::TObject {
  KV_CLASS(TComponentEditor)
 public:
  TComponentEditor();
  ~TComponentEditor() override;
  void SetComponent(TComponent* AComponent, IDesigner* ADesigner);

  virtual void Edit();  // the base does nothing
  virtual void ExecuteVerb(int AIndex);
  virtual String GetVerb(int AIndex);
  virtual int GetVerbCount();

  TComponent* Component() const { return FComponent; }
  IDesigner* Designer() const { return FDesigner; }

 private:
  TComponent* FComponent = nullptr;
  IDesigner* FDesigner = nullptr;
};

// The event a double click on a component of that class gives a handler: OnCreate, OnChange,
// OnClick, else the first in the order the object inspector lists events (by name); null for a
// class without events.
KV_EXPORT const System::TypInfo::TPropInfo* DefaultEvent(System::TClass AClass);

// The editor of components without one of their own: a double click gives the component's
// default event a handler, named after the component and the event, when it has none yet.
class KV_EXPORT TDefaultEditor : public TComponentEditor {
  KV_CLASS(TDefaultEditor)
 public:
  void Edit() override;
};

// Serves the form designer for the selected components of a class, e.g. with the units that a
// form using them must name. Created from its class's factory (owner null), bound with
// SetDesigner.
class KV_EXPORT TSelectionEditor : public System::TObject {
  KV_CLASS(TSelectionEditor)
 public:
  TSelectionEditor();
  ~TSelectionEditor() override;
  void SetDesigner(IDesigner* ADesigner) { FDesigner = ADesigner; }
  IDesigner* Designer() const { return FDesigner; }
  virtual void RequiresUnits(TGetStrProc AProc);  // the base names none

 private:
  IDesigner* FDesigner = nullptr;
};

// The property as one component of a selection publishes it: classes that do not descend from
// one another each declare a property of a name with accessors of their own.
KV_EXPORT const System::TypInfo::TPropInfo& PropertyOf(const TPersistent& AComponent,
                                                       const System::TypInfo::TPropInfo& AProp);

// The editor for a property as the IDE picks it: the most specific registration for the
// property's type, the first selected component's class and the property's name; else the
// standard editor of the type's kind.
KV_EXPORT std::unique_ptr<TPropertyEditor> GetPropertyEditor(
    IDesigner* ADesigner, const TDesignerSelection& ASelection,
    const System::TypInfo::TPropInfo* AProp);
// The component editor registered for the component's class, else a TDefaultEditor.
KV_EXPORT std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* AComponent,
                                                               IDesigner* ADesigner);
// A selection editor of the given class, bound to the designer.
KV_EXPORT std::unique_ptr<TSelectionEditor> CreateSelectionEditor(System::TClass AEditorClass,
                                                                  IDesigner* ADesigner);

}  // namespace DesignEditors
