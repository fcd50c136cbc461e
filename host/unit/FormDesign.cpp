// host/unit/FormDesign.cpp: the form's side of keeping its unit in step.
#include "FormDesign.hpp"

#include <algorithm>

#include "PascalTokens.hpp"
#include "UsesClause.hpp"

namespace FormDesign {

namespace {

using System::Classes::TComponent;
using System::TypInfo::tkMethod;

// The form and its components: each event property with its current handler's name.
struct TEventSlot {
  TComponent* Component;
  const System::TypInfo::TPropInfo* Prop;
};

std::vector<TEventSlot> EventsOf(TComponent& AComponent) {
  std::vector<TEventSlot> Slots;
  for (const System::TypInfo::TPropInfo* Prop :
       System::TypInfo::GetPropList(AComponent.ClassType()))
    if (Prop->PropType && Prop->PropType()->Kind == tkMethod && Prop->GetStr)
      Slots.push_back({&AComponent, Prop});
  return Slots;
}

std::vector<TEventSlot> FormEvents(TComponent& AForm) {
  std::vector<TEventSlot> Slots = EventsOf(AForm);
  for (int I = 0; I < AForm.ComponentCount(); ++I) {
    std::vector<TEventSlot> Own = EventsOf(*AForm.Components(I));
    Slots.insert(Slots.end(), Own.begin(), Own.end());
  }
  return Slots;
}

bool Has(const std::vector<String>& ANames, const String& AName) {
  return std::any_of(ANames.begin(), ANames.end(),
                     [&](const String& N) { return PascalTokens::SameWord(N, AName); });
}

void AddHandler(FormUnitKeeper::TFormDesign& ADesign, const String& AName,
                System::PTypeInfo AEvent) {
  for (const FormUnitKeeper::THandler& Handler : ADesign.Handlers)
    if (PascalTokens::SameWord(Handler.Name, AName)) return;
  ADesign.Handlers.push_back({AName, AEvent});
}

void AddObjects(const FormFile::TFormObject& AObject, TComponent& AForm,
                FormUnitKeeper::TFormDesign& ADesign) {
  for (const FormFile::TFormObject& Child : AObject.Children) {
    if (Child.Removed) continue;
    const String Name = Child.Name;
    if (!Name.empty()) {
      ADesign.Fields.push_back({Name, Child.ClassName});
      // An object whose class is not known here: its events keep their handlers, unwritten.
      if (!AForm.FindComponent(Name))
        for (const FormFile::TFormProperty& Prop : Child.Properties)
          if (!Prop.Removed && Prop.Value.Kind == FormFile::TValueKind::Ident &&
              Prop.Name.View().starts_with("On"))
            AddHandler(ADesign, Prop.Value.Text, nullptr);
    }
    AddObjects(Child, AForm, ADesign);
  }
}

}  // namespace

FormUnitKeeper::TFormDesign DesignOf(const FormFile::TFormObject& ARoot, TComponent& AForm,
                                     DesignIntf::IDesigner& ADesigner) {
  FormUnitKeeper::TFormDesign Design;
  Design.ClassName = ARoot.ClassName;
  AddObjects(ARoot, AForm, Design);
  for (const TEventSlot& Slot : FormEvents(AForm))
    if (const String Handler = Slot.Prop->GetStr(Slot.Component); !Handler.empty())
      AddHandler(Design, Handler, Slot.Prop->PropType());
  for (int I = 0; I < AForm.ComponentCount(); ++I) {
    const String Unit = AForm.Components(I)->ClassType()->UnitName;
    if (!Has(Design.Units, Unit)) Design.Units.push_back(Unit);
  }
  for (const String& Unit : UsesClause::RequiredUnits(ADesigner))
    if (!Has(Design.Units, Unit)) Design.Units.push_back(Unit);
  return Design;
}

std::vector<String> ComponentNames(const FormFile::TFormObject& ARoot) {
  std::vector<String> Names;
  for (const FormFile::TFormObject& Child : ARoot.Children) {
    if (Child.Removed) continue;
    if (!Child.Name.View().empty()) Names.push_back(Child.Name);
    const std::vector<String> Nested = ComponentNames(Child);
    Names.insert(Names.end(), Nested.begin(), Nested.end());
  }
  return Names;
}

std::vector<FormUnitKeeper::TRename> RenameDefaultHandlers(
    TComponent& AForm, TComponent& AComponent, const String& AOld,
    const std::function<bool(const String&)>& ATaken) {
  std::vector<FormUnitKeeper::TRename> Renames;
  const std::vector<TEventSlot> Slots = FormEvents(AForm);
  const auto Named = [&](const String& AHandler) {
    return std::any_of(Slots.begin(), Slots.end(), [&](const TEventSlot& S) {
      return PascalTokens::SameWord(S.Prop->GetStr(S.Component), AHandler);
    });
  };
  for (const TEventSlot& Own : EventsOf(AComponent)) {
    const String Event = Own.Prop->Name;
    const String Handler = Own.Prop->GetStr(&AComponent);
    const String Suffix = Event.starts_with("On") ? Event.substr(2) : Event;
    if (!PascalTokens::SameWord(Handler, AOld + Suffix)) continue;
    const String New = AComponent.Name() + Suffix;
    if (Named(New) || ATaken(New)) continue;
    for (const TEventSlot& Slot : Slots)
      if (Slot.Prop->SetStr && PascalTokens::SameWord(Slot.Prop->GetStr(Slot.Component), Handler))
        Slot.Prop->SetStr(Slot.Component, New);
    Renames.push_back({Handler, New});
  }
  return Renames;
}

}  // namespace FormDesign
