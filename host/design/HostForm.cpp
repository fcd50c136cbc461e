// host/design/HostForm.cpp: the host session's form changed as the design commands ask.
#include "HostForm.hpp"

#include <limits>
#include <unordered_set>

#include "CheckedForm.hpp"
#include "DesignEditors.hpp"
#include "FormFileClipboard.hpp"
#include "FormFilePositions.hpp"

namespace Design {

using System::Classes::TComponent;

std::string THostForm::AddComponent(const std::string& AClassName, const nlohmann::json& AAt) {
  System::TClass Class = nullptr;
  Text().Store();
  for (const ComponentPalette::TPalettePage& Page : Palette())
    for (const ComponentPalette::TPaletteItem& Item : Page.Items)
      if (AClassName == Item.ComponentClass->Name) Class = Item.ComponentClass;
  if (!Class) throw System::SysUtils::Exception("the palette has no component " + AClassName);
  TComponent* Component = System::Classes::CreateComponent(Class, &Form());
  Component->SetDesigning(true);
  const std::string Stem = AClassName.substr(AClassName.starts_with("T") ? 1 : 0);
  const std::unordered_map<std::string, std::string> Held = HeldNames();
  for (int N = 1;; ++N)
    if (const std::string Name = Stem + std::to_string(N);
        !Form().FindComponent(Name) && !Held.contains(System::SysUtils::UpperCase(Name)) &&
        FHost.UnitMember(Name) == FormUnitFile::TMemberKind::None) {
      Component->SetName(Stem + std::to_string(N));
      break;
    }
  const std::vector<FormFilePositions::TPosition> Laid = Places();
  // A new component is the form's last; its place is the user's, where it was dropped or else
  // the first free one.
  FormFilePositions::TPosition At = Laid.back();
  if (AAt.is_object()) At = FormFilePositions::Snapped({AAt.value("left", 0), AAt.value("top", 0)});
  if (FormFile::TFormObject* Object = ObjectsNow()[Component])
    FormFilePositions::SetPosition(*Object, At);
  FHost.Designer().Modified();
  return Component->Name();
}

namespace {

// A place moved by an offset: one past the integer range is refused, where it would wrap round.
int MovedBy(int AAt, int AOffset) {
  const long long At = static_cast<long long>(AAt) + AOffset;
  if (At > std::numeric_limits<int>::max())
    throw System::SysUtils::Exception("a move by " + std::to_string(AOffset) +
                                      " takes a place past the integer range");
  return static_cast<int>(std::max<long long>(At, std::numeric_limits<int>::min()));
}

}  // namespace

void THostForm::MoveComponents(const std::vector<std::string>& AComponents, int ADx, int ADy) {
  SetPlaces(AComponents, [&](std::size_t, FormFilePositions::TPosition ANow) {
    return FormFilePositions::TPosition{MovedBy(ANow.Left, ADx), MovedBy(ANow.Top, ADy)};
  });
}

void THostForm::PlaceComponents(const std::vector<TPlace>& APlaces) {
  std::vector<std::string> Names;
  for (const TPlace& Place : APlaces) Names.push_back(Place.Name);
  SetPlaces(Names, [&](std::size_t AIndex, FormFilePositions::TPosition) {
    return FormFilePositions::TPosition{APlaces[AIndex].Left, APlaces[AIndex].Top};
  });
}

void THostForm::SetPlaces(
    const std::vector<std::string>& ANames,
    const std::function<FormFilePositions::TPosition(std::size_t, FormFilePositions::TPosition)>&
        AAt) {
  const std::vector<FormFilePositions::TPosition> Laid = Places();
  std::unordered_map<const TComponent*, FormFile::TFormObject*> Objects = ObjectsNow();
  std::unordered_map<const TComponent*, int> Index;
  for (int I = 0; I < Form().ComponentCount(); ++I) Index.emplace(Form().Components(I), I);
  std::unordered_set<const TComponent*> Seen;
  std::vector<std::pair<FormFile::TFormObject*, FormFilePositions::TPosition>> Moved;
  for (std::size_t I = 0; I < ANames.size(); ++I) {
    const TComponent& Component = Select(ANames[I]);
    if (&Component == &Form())
      throw System::SysUtils::Exception("the form itself has no place on the form");
    FormFile::TFormObject* Object = Objects[&Component];
    if (!Object || !Seen.insert(&Component).second) continue;
    const FormFilePositions::TPosition At = AAt(I, Laid[Index.at(&Component)]);
    Moved.emplace_back(Object,
                       FormFilePositions::TPosition{std::max(At.Left, 0), std::max(At.Top, 0)});
  }
  for (const auto& [Object, At] : Moved) FormFilePositions::SetPosition(*Object, At);
  Text().TreeChanged();
  FHost.Designer().Modified();
}

void THostForm::DeleteComponents(const std::vector<std::string>& AComponents) {
  FHost.DeleteComponents(AComponents);
}

void THostForm::RenameComponent(const std::string& AComponent, const std::string& ANewName) {
  SetProperty({AComponent}, "Name", ANewName);
}

std::vector<std::string> THostForm::SetProperty(const std::vector<std::string>& AComponents,
                                                const std::string& AProperty,
                                                const std::string& AText) {
  if (IsFormSide(AComponents, AProperty)) {
    int Side = 0;
    if (!System::SysUtils::TryStrToInt(AText, Side) || Side < 16 || Side > 10000)
      throw System::SysUtils::Exception("the form's " + AProperty +
                                        " is a number of pixels from 16 to 10000");
    Text().Store();
    FormFilePositions::SetFormSide(Text().Root(), AProperty, Side);
    FHost.Designer().Modified();
    return {};
  }
  const bool Renames = AComponents.size() == 1 && System::SysUtils::SameText(AProperty, "Name");
  const bool RenamesForm = Renames && &Select(AComponents.front()) == &Form();
  const std::string FormName = Form().Name();
  if (Renames && !RenamesForm) {
    Text().Store();
    const std::unordered_map<std::string, std::string> Held = HeldNames();
    if (const auto It = Held.find(System::SysUtils::UpperCase(AText)); It != Held.end())
      throw System::SysUtils::Exception(
          AText + " is the name that " + It->second +
          " holds for a component the form lacks: a component of that name would take that " +
          "reference when the form is read again, so " + AComponents.front() + " keeps its name");
  }
  std::vector<std::string> Lines;
  for (const SocketBindings::TDroppedBinding& Dropped :
       FHost.SetProperty(AComponents, AProperty, AText))
    Lines.push_back(SocketBindings::Describe(Dropped));
  if (Renames) FPlaces.Renamed(AComponents.front(), AText);
  if (RenamesForm && Form().Name() != FormName) {
    Text().Store();
    if (Text().RenameQualified(FormName, Form().Name())) Text().TreeChanged();
  }
  return Lines;
}

void THostForm::NameHandler(const std::vector<std::string>& AComponents,
                            const std::string& AEvent) {
  FHost.SelectComponents(AComponents);
  const ObjectInspector::TObjectInspector Inspector = FHost.Inspector();
  if (Inspector.EditorFor(AEvent)->GetPropType()->Kind != System::TypInfo::tkMethod)
    throw DesignIntf::EPropertyError(AEvent + " is not an event");
  FHost.EditProperty(AEvent);
}

std::vector<std::string> THostForm::EditProperty(const std::string& AComponent,
                                                 const std::string& AProperty) {
  FHost.SelectDialogProperty(AComponent, AProperty);
  std::vector<std::string> Lines;
  for (const SocketBindings::TDroppedBinding& Dropped : FHost.EditProperty(AProperty))
    Lines.push_back(SocketBindings::Describe(Dropped));
  return Lines;
}

nlohmann::json THostForm::Verbs(const std::string& AComponent) {
  const auto Editor = DesignEditors::GetComponentEditor(&Select(AComponent), &FHost.Designer());
  nlohmann::json List = nlohmann::json::array();
  for (int I = 0; I < Editor->GetVerbCount(); ++I) List.push_back(Editor->GetVerb(I));
  return List;
}

void THostForm::RunVerb(const std::string& AComponent, int AIndex) {
  FHost.VerbEditor(AComponent, AIndex)->ExecuteVerb(AIndex);
}

nlohmann::json THostForm::EditComponent(const std::string& AComponent) {
  TComponent& Component = Select(AComponent);
  const auto Editor = DesignEditors::GetComponentEditor(&Component, &FHost.Designer());
  const System::TypInfo::TPropInfo* Event =
      dynamic_cast<DesignEditors::TDefaultEditor*>(Editor.get())
          ? DesignEditors::DefaultEvent(Component.ClassType())
          : nullptr;
  const bool Named = Event && Event->GetStr && !Event->GetStr(&Component).empty();
  Editor->Edit();
  if (!Event || !Event->GetStr) return nlohmann::json::object();
  return {{"event", Event->Name}, {"handler", Event->GetStr(&Component)}, {"made", !Named}};
}

void THostForm::RestoreForm(const std::string& AText) {
  FHost.Designer().SetSelections({});
  Text().Restore(AText);
  if (Text().Unsaved())
    FHost.Designer().Modified();
  else
    FHost.Designer().ClearModified();
}

std::string THostForm::CopyText(const std::vector<std::string>& ANames) {
  return FormFileClipboard::CopyText(FormText(), ANames);
}

std::vector<std::string> THostForm::Paste(const std::string& AText) {
  FormFileClipboard::TPasted Pasted =
      FormFileClipboard::PasteText(FormText(), AText, 2 * FormFilePositions::GridStep);
  const std::string Before = FormText();
  RestoreForm(Pasted.FormText);
  for (const FormFileClipboard::TPastedObject& Object : Pasted.Objects) {
    // An object of a class the package does not know is kept in the form's tree as its text.
    if (Form().FindComponent(Object.Name) || Text().Find(Object.Name)) continue;
    RestoreForm(Before);
    throw FormFileClipboard::EClipboardError(FormFileClipboard::UnknownClassRefusal(Object));
  }
  return Pasted.Names;
}

void THostForm::TreeChanged() {
  Text().TreeChanged();
  FHost.Designer().Modified();
}

std::vector<FormFilePositions::TPosition> THostForm::Places() {
  Text().Store();
  return FPlaces.Lay(Form(), Text());
}

const std::vector<ComponentPalette::TPalettePage>& THostForm::Palette() {
  if (!FPalette) {
    FHost.Package();
    FPalette = ComponentPalette::ReadPalette(FHost.PackageFile());
  }
  return *FPalette;
}

std::unordered_map<const TComponent*, FormFile::TFormObject*> THostForm::ObjectsNow() {
  std::unordered_map<const TComponent*, FormFile::TFormObject*> Objects;
  for (const auto& [Component, Object] : Text().Binding().Objects())
    Objects.emplace(Component, const_cast<FormFile::TFormObject*>(Object));
  return Objects;
}

std::unordered_map<std::string, std::string> THostForm::HeldNames() {
  std::unordered_map<std::string, std::string> Held;
  const FormFileSession::TFormFileSession& File = Text();
  for (const CheckedForm::TCheckedComponent& C :
       CheckedForm::ReadCheckedForm(Form(), &File.Binding()).Components)
    for (const CheckedForm::TCheckedReference& R : C.References) {
      std::string Name = R.Target;
      // Module2.Log1 names a component of another module; Module1.Log1, on Module1, its own.
      if (const std::size_t Dot = Name.find('.'); Dot != std::string::npos) {
        if (!System::SysUtils::SameText(Name.substr(0, Dot), Form().Name())) continue;
        Name.erase(0, Dot + 1);
      }
      Held.emplace(System::SysUtils::UpperCase(Name), C.Name + "." + R.Property);
    }
  return Held;
}

bool THostForm::IsFormSide(const std::vector<std::string>& AComponents,
                           const std::string& AProperty) {
  return AComponents.size() == 1 && (AProperty == "Width" || AProperty == "Height") &&
         &Select(AComponents.front()) == &Form();
}

}  // namespace Design
