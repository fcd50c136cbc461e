// host/formfile/FormFileClipboard.cpp: copying objects out of a form's text and pasting them in.
#include "FormFileClipboard.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "FormIdentifiers.hpp"
#include "FormFilePositions.hpp"
#include "FormFileReader.hpp"
#include "FormFileWriter.hpp"

namespace FormFileClipboard {

using namespace FormFile;
using System::SysUtils::IntToStr;
using System::SysUtils::SameText;
using System::SysUtils::UpperCase;

EClipboardError::~EClipboardError() = default;

const String Refused = "The clipboard was refused: ";

String UnknownClassRefusal(const TPastedObject& AObject) {
  const String What = AObject.WrittenName.empty() ? "an object" : AObject.WrittenName;
  return Refused + "line " + IntToStr(AObject.Line) + " of its text is " + What + ", of class " +
         AObject.ClassName + ", which the package does not know; nothing was pasted.";
}

namespace {

const TFormObject* FindObject(const TFormObject& AObject, const String& AName) {
  for (const TFormObject& Child : AObject.Children) {
    if (SameText(Child.Name, AName)) return &Child;
    if (const TFormObject* Found = FindObject(Child, AName)) return Found;
  }
  return nullptr;
}

// The lines from ABegin to AEnd of AText, each with AIndent taken off its front where it has it.
String Dedented(const String& AText, std::size_t ABegin, std::size_t AEnd, const String& AIndent,
                const String& ALineBreak) {
  String Out;
  std::size_t At = ABegin;
  while (At < AEnd) {
    std::size_t Stop = AText.find_first_of("\r\n", At);
    if (Stop == String::npos || Stop > AEnd) Stop = AEnd;
    String Line = AText.substr(At, Stop - At);
    if (Line.starts_with(AIndent)) Line.erase(0, AIndent.size());
    Out += Line + ALineBreak;
    At = Stop;
    if (At < AEnd && AText[At] == '\r') ++At;
    if (At < AEnd && AText[At] == '\n') ++At;
  }
  return Out;
}

// The names a paste must miss, any case, with the first number of each stem that may be free:
// names are only ever taken, so a stem's search starts where its last one ended, and naming
// thousands of copies takes no longer than reading the form.
class TTakenNames {
 public:
  bool Has(const String& AName) const { return FNames.contains(UpperCase(AName)); }
  void Take(const String& AName) { FNames.insert(UpperCase(AName)); }
  // AStem followed by the first number that gives a name not taken, the stem cut where the name
  // would be longer than an identifier may be.
  String Numbered(const String& AStem) {
    int& N = FNextNumber[UpperCase(AStem)];
    String Name;
    do {
      const String Number = IntToStr(++N);
      Name = AStem.substr(0, FormIdentifiers::MaxIdentifierLength - Number.size()) + Number;
    } while (Has(Name));
    return Name;
  }

 private:
  std::unordered_set<String> FNames;
  std::unordered_map<String, int> FNextNumber;
};

void CollectNames(const TFormObject& AObject, TTakenNames& ANames) {
  for (const TFormObject& Child : AObject.Children) {
    if (!Child.Name.empty()) ANames.Take(Child.Name);
    CollectNames(Child, ANames);
  }
}

String UniqueName(const TFormObject& AObject, TTakenNames& ATaken) {
  if (!AObject.Name.empty() && !ATaken.Has(AObject.Name)) return AObject.Name;
  String Stem = AObject.Name;
  while (!Stem.empty() && Stem.back() >= '0' && Stem.back() <= '9') Stem.pop_back();
  if (Stem.empty()) {
    const std::string_view Class = AObject.ClassName;
    Stem = Class.substr(Class.starts_with('T') ? 1 : 0);
  }
  return ATaken.Numbered(Stem);
}

// The places where the root's components stand, to find a free one for a pasted object.
struct TPlaceHash {
  std::size_t operator()(FormFilePositions::TPosition APlace) const {
    return std::hash<std::uint64_t>{}(std::uint64_t{static_cast<std::uint32_t>(APlace.Left)} << 32 |
                                      static_cast<std::uint32_t>(APlace.Top));
  }
};
using TPlaces = std::unordered_set<FormFilePositions::TPosition, TPlaceHash>;

TPlaces PlacesOf(const TFormObject& ARoot) {
  TPlaces Places;
  for (const TFormObject& C : ARoot.Children)
    if (const std::optional<FormFilePositions::TPosition> At = FormFilePositions::PositionOf(C))
      Places.insert(*At);
  return Places;
}

// The clipboard's position of a pasted object; one out of the integer range refuses the paste.
std::optional<FormFilePositions::TPosition> PastedPosition(const TFormObject& AObject) {
  try {
    return FormFilePositions::PositionOf(AObject);
  } catch (const EFormFileError& E) {
    throw EClipboardError(Refused + "line " + IntToStr(E.Line() - 1) +
                          " of its text: " + E.Detail() + "; nothing was pasted.");
  }
}

// A pasted object's coordinate moved by AOffset, which must stay an Integer.
int Moved(int ACoordinate, int AOffset, const TPastedObject& APasted) {
  const Int64 To = Int64{ACoordinate} + AOffset;
  if (To > std::numeric_limits<int>::max() || To < std::numeric_limits<int>::min())
    throw EClipboardError(
        Refused + "line " + IntToStr(APasted.Line) + " of its text places " +
        (APasted.WrittenName.empty() ? String("an object") : APasted.WrittenName) + " at " +
        IntToStr(ACoordinate) +
        ", which a paste would move past the integer range; nothing was pasted.");
  return static_cast<int>(To);
}

// A pasted object and those in it are the form's own: one copied from an inherited form's text
// comes as `object`, since no ancestor of this form holds it (a frame's `inline` stays).
void MakeOwn(TFormObject& AObject) {
  if (AObject.Kind == TObjectKind::Inherited) AObject.Kind = TObjectKind::Object;
  for (TFormObject& Child : AObject.Children) MakeOwn(Child);
}

// Gives AObject and every object inside it a name none of ATaken has, taking each name given,
// and adds each to APasted, in text order.
void NameAndCollect(TFormObject& AObject, TTakenNames& ATaken,
                    std::vector<TPastedObject>& APasted) {
  const String Written = AObject.Name;
  AObject.Name = UniqueName(AObject, ATaken);
  ATaken.Take(AObject.Name);
  APasted.push_back({AObject.Name, Written, AObject.ClassName, AObject.Pos.Line - 1});
  for (TFormObject& Child : AObject.Children) NameAndCollect(Child, ATaken, APasted);
}

// The pasted objects' references to one another go to the copies: a property of AObject, of an
// object in it or of a collection item that names a pasted object as the clipboard's text
// wrote it (any case) names it as pasted. ARenamed holds the written names in capitals.
void PointAtCopies(TFormObject& AObject, const std::unordered_map<String, String>& ARenamed) {
  const auto Repoint = [&](TPropertyList& AProperties, const auto& ASelf) -> void {
    for (TFormProperty& Property : AProperties) {
      TFormValue& Value = Property.Value;
      if (Value.Kind == TValueKind::Collection) {
        for (TFormItem& Item : Value.EditCollection()) ASelf(Item.Properties, ASelf);
        continue;
      }
      if (Value.Kind != TValueKind::Ident) continue;
      const auto Copy = ARenamed.find(UpperCase(String(Value.Text.View())));
      if (Copy == ARenamed.end()) continue;
      Value.Text = Copy->second;
      Property.Modified = true;
    }
  };
  Repoint(AObject.Properties, Repoint);
  for (TFormObject& Child : AObject.Children) PointAtCopies(Child, ARenamed);
}

// The clipboard's objects, read as the children of a root of their own. A whole form file of the
// form's class gives its components, its own lines left out. They are copies of their own, since
// the clipboard's document goes when this returns. Text copied from a file that starts with a
// byte-order mark reads as the file does.
TFormList<TFormObject> ReadClipboard(std::string_view AClipboard, const String& ARootClass) {
  if (AClipboard.starts_with(ByteOrderMark)) AClipboard.remove_prefix(ByteOrderMark.size());
  const String Wrapped = "object TClipboard\n" + String(AClipboard) + "\nend\n";
  TFormDocument Clip;
  try {
    Clip = FormFileReader::ReadForm(Wrapped, FormFileReader::TNames::MayRepeat);
  } catch (const EFormFileError& E) {
    throw EClipboardError(Refused + "it holds no form text: line " + IntToStr(E.Line() - 1) +
                          " of its text: " + E.Detail() + ".");
  }
  if (!Clip.Root.Properties.empty() || Clip.Root.Children.empty())
    throw EClipboardError(Refused +
                          "it holds no form text: no component (object NAME: CLASS ... end).");
  const TFormList<TFormObject>& Objects = Clip.Root.Children;
  if (Objects.size() == 1 && SameText(Objects.front().ClassName, ARootClass)) {
    const TFormList<TFormObject>& Components = Objects.front().Children;
    if (Components.empty())
      throw EClipboardError(Refused + "it holds no component, only a form without any.");
    return Components;
  }
  return Objects;
}

}  // namespace

String CopyText(const String& AFormText, const std::vector<String>& ANames) {
  const TFormDocument Form = FormFileReader::ReadForm(AFormText);
  String Text;
  for (const String& Name : ANames) {
    const TFormObject* Object = FindObject(Form.Root, Name);
    if (!Object) throw EClipboardError("The form has no component \"" + Name + "\".");
    std::size_t LineStart = AFormText.find_last_of("\r\n", Object->Pos.Offset);
    LineStart = LineStart == String::npos ? 0 : LineStart + 1;
    Text += Dedented(AFormText, LineStart, Object->EndEnd,
                     AFormText.substr(LineStart, Object->Pos.Offset - LineStart), Form.LineBreak);
  }
  return Text;
}

TPasted PasteText(const String& AFormText, const String& AClipboard, int AOffset) {
  TFormDocument Form = FormFileReader::ReadForm(AFormText);
  TFormList<TFormObject> Objects = ReadClipboard(AClipboard, Form.Root.ClassName);
  TTakenNames Names;
  Names.Take(Form.Root.Name);
  CollectNames(Form.Root, Names);
  TPlaces Places = PlacesOf(Form.Root);
  TPasted Pasted;
  for (TFormObject& Object : Objects) {
    const std::size_t Index = Pasted.Objects.size();
    NameAndCollect(Object, Names, Pasted.Objects);
    MakeOwn(Object);
    Pasted.Names.push_back(Object.Name);
    if (std::optional<FormFilePositions::TPosition> Place = PastedPosition(Object)) {
      do {
        Place->Left = Moved(Place->Left, AOffset, Pasted.Objects[Index]);
        Place->Top = Moved(Place->Top, AOffset, Pasted.Objects[Index]);
      } while (AOffset > 0 && Places.contains(*Place));
      FormFilePositions::SetPosition(Object, *Place);
      Places.insert(*Place);
    }
    Object.Pos.Offset = NoPos;  // written anew, in the form's own layout
    Form.Root.Children.push_back(std::move(Object));
  }
  std::unordered_map<String, String> Renamed;
  for (const TPastedObject& Object : Pasted.Objects)
    if (!Object.WrittenName.empty() && Object.WrittenName != Object.Name)
      Renamed.emplace(UpperCase(Object.WrittenName), Object.Name);
  if (!Renamed.empty())
    for (std::size_t I = Form.Root.Children.size() - Objects.size(); I < Form.Root.Children.size();
         ++I)
      PointAtCopies(Form.Root.Children[I], Renamed);
  Pasted.FormText = FormFileWriter::WriteForm(Form);
  return Pasted;
}

}  // namespace FormFileClipboard
