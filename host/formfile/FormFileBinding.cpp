// host/formfile/FormFileBinding.cpp: sets components' published properties from form-file values,
// reads them back as values, and stores the differences in the tree.
#include "FormFileBinding.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "FormFilePositions.hpp"
#include "FormFileWriter.hpp"
#include "System.Guards.hpp"

namespace FormFileBinding {

using namespace FormFile;
using namespace System::TypInfo;
using System::Int64;
using System::PTypeInfo;
using System::TObject;
using System::Classes::TCollection;
using System::Classes::TCollectionItem;
using System::Classes::TStrings;
using System::SysUtils::IntToStr;
using System::SysUtils::SameText;

namespace {

constexpr int MaxSubObjectDepth = 8;

// A property naming another component, set once every component of the form exists.
struct TReference {
  TObject* Instance;
  const TPropInfo* Prop;
  String Path;
  TFormValue Value;
};

std::vector<String> SplitPath(const String& APath) {
  std::vector<String> Parts;
  std::size_t Start = 0;
  for (std::size_t Dot; (Dot = APath.find('.', Start)) != String::npos; Start = Dot + 1)
    Parts.push_back(APath.substr(Start, Dot - Start));
  Parts.push_back(APath.substr(Start));
  return Parts;
}

bool IsComponentType(const TPropInfo& AProp) {
  const PTypeInfo Type = AProp.PropType ? AProp.PropType() : nullptr;
  return Type && Type->InheritsFrom(TComponent::ClassInfo());
}

TTypeKind KindOf(const TPropInfo& AProp) {
  return AProp.PropType ? AProp.PropType()->Kind : tkUnknown;
}

bool IsStringKind(TTypeKind AKind) {
  return AKind == tkString || AKind == tkLString || AKind == tkWString || AKind == tkUString;
}

struct TRange {
  Int64 Min;
  Int64 Max;
};

TRange RangeOf(PTypeInfo AType) {
  if (AType == System::TypeInfoWord()) return {0, 65535};
  if (AType == System::TypeInfoCardinal()) return {0, std::numeric_limits<System::Cardinal>::max()};
  if (AType->Kind == tkInt64)
    return {std::numeric_limits<Int64>::min(), std::numeric_limits<Int64>::max()};
  return {std::numeric_limits<System::Integer>::min(), std::numeric_limits<System::Integer>::max()};
}

String ComponentReference(const TComponent& AComponent, const TComponent& ARoot) {
  if (&AComponent == &ARoot || AComponent.Owner() == &ARoot || !AComponent.Owner())
    return AComponent.Name();
  return AComponent.Owner()->Name() + "." + AComponent.Name();
}

TFormValue IntegerValue(Int64 AValue) {
  TFormValue Value;
  Value.Kind = TValueKind::Integer;
  Value.Int = AValue;
  Value.Text = IntToStr(AValue);
  return Value;
}

TFormValue TextValue(TValueKind AKind, const String& AText) {
  TFormValue Value;
  Value.Kind = AKind;
  Value.Text = AText;
  return Value;
}

// Sets properties from values, the way the platform's reader does.
class TPropertyReader {
 public:
  explicit TPropertyReader(std::vector<TReference>& AReferences) : FReferences(AReferences) {}

  // Sets the property that AProperty's dotted name leads to; a name that no class on the way
  // publishes is left alone.
  void Apply(TObject& AInstance, const TFormProperty& AProperty, const String& AOwnerPath) {
    const std::vector<String> Parts = SplitPath(AProperty.Name);
    TObject* Target = &AInstance;
    for (std::size_t I = 0; I + 1 < Parts.size(); ++I) {
      const TPropInfo* Prop = GetPropInfo(Target->ClassType(), Parts[I]);
      if (!Prop || KindOf(*Prop) != tkClass || IsComponentType(*Prop)) return;
      Target = GetObjectProp(*Target, *Prop);
      if (!Target) return;
    }
    const String Path = AOwnerPath + "." + AProperty.Name;
    if (auto* Lines = dynamic_cast<TStrings*>(Target); Lines && SameText(Parts.back(), "Strings")) {
      SetLines(*Lines, AProperty.Value, Path);
      return;
    }
    const TPropInfo* Prop = GetPropInfo(Target->ClassType(), Parts.back());
    if (!Prop) return;
    try {
      SetValue(*Target, *Prop, AProperty.Value, Path);
    } catch (const EFormFileError&) {
      throw;
    } catch (const System::SysUtils::Exception& E) {
      Fail(AProperty.Value, Path, E.Message());
    }
  }

 private:
  [[noreturn]] static void Fail(const TFormValue& AValue, const String& APath,
                                const String& ADetail) {
    throw EFormFileError(AValue.Pos.Line, AValue.Pos.Column,
                         "invalid value for " + APath + ": " + ADetail);
  }

  static void Expect(const TFormValue& AValue, TValueKind AKind, const String& APath,
                     const char* AWhat) {
    if (AValue.Kind != AKind) Fail(AValue, APath, String("expected ") + AWhat);
  }

  void SetValue(TObject& AInstance, const TPropInfo& AProp, const TFormValue& AValue,
                const String& APath) {
    const TTypeKind Kind = KindOf(AProp);
    if (Kind == tkClass) {
      SetObject(AInstance, AProp, AValue, APath);
      return;
    }
    const bool Ordinal = Kind == tkInteger || Kind == tkInt64 || Kind == tkEnumeration ||
                         Kind == tkSet || Kind == tkChar || Kind == tkWChar;
    if ((Ordinal && !AProp.SetOrd) || (!Ordinal && !AProp.SetStr))
      Fail(AValue, APath, "the property is read-only");
    if (Kind == tkInteger || Kind == tkInt64) {
      Expect(AValue, TValueKind::Integer, APath, "an integer");
      const TRange Range = RangeOf(AProp.PropType());
      if (AValue.Int < Range.Min || AValue.Int > Range.Max)
        Fail(AValue, APath, AValue.Text + " is out of range");
      AProp.SetOrd(&AInstance, AValue.Int);
    } else if (Kind == tkEnumeration) {
      Expect(AValue, TValueKind::Ident, APath, "an identifier");
      const int Ordinal = GetEnumValue(AProp.PropType(), AValue.Text);
      if (Ordinal < 0) Fail(AValue, APath, "unknown value " + AValue.Text);
      AProp.SetOrd(&AInstance, Ordinal);
    } else if (Kind == tkSet) {
      Expect(AValue, TValueKind::Set, APath, "a set");
      Int64 Mask = 0;
      for (const TFormText& Element : AValue.Elements()) {
        const int Ordinal = GetEnumValue(AProp.PropType(), Element);
        if (Ordinal < 0 || Ordinal >= 64) Fail(AValue, APath, "unknown set element " + Element);
        Mask |= Int64{1} << Ordinal;
      }
      AProp.SetOrd(&AInstance, Mask);
    } else if (Kind == tkChar || Kind == tkWChar) {
      SetChar(AInstance, AProp, AValue, APath);
    } else if (IsStringKind(Kind)) {
      Expect(AValue, TValueKind::String, APath, "a string");
      AProp.SetStr(&AInstance, AValue.Text);
    } else if (Kind == tkMethod) {
      Expect(AValue, TValueKind::Ident, APath, "the name of an event handler");
      AProp.SetStr(&AInstance, AValue.Text);
    }
  }

  // A character: a string of one character, or its code.
  static void SetChar(TObject& AInstance, const TPropInfo& AProp, const TFormValue& AValue,
                      const String& APath) {
    Int64 Code = AValue.Int;
    if (AValue.Kind == TValueKind::String) {
      const String Quoted = FormFileWriter::QuotedString(AValue.Text);
      if (Quoted.size() == 3 && Quoted.front() == '\'')
        Code = static_cast<unsigned char>(Quoted[1]);
      else if (Quoted.front() == '#' && Quoted.find('#', 1) == String::npos)
        Code = std::stoll(Quoted.substr(1));
      else
        Fail(AValue, APath, "expected one character");
    } else if (AValue.Kind != TValueKind::Integer) {
      Fail(AValue, APath, "expected a character");
    }
    if (Code < 0 || Code > (KindOf(AProp) == tkChar ? 255 : 65535))
      Fail(AValue, APath, "character code out of range");
    AProp.SetOrd(&AInstance, Code);
  }

  void SetObject(TObject& AInstance, const TPropInfo& AProp, const TFormValue& AValue,
                 const String& APath) {
    if (IsComponentType(AProp)) {
      Expect(AValue, TValueKind::Ident, APath, "the name of a component");
      if (!AProp.SetOrd) Fail(AValue, APath, "the property is read-only");
      FReferences.push_back({&AInstance, &AProp, APath, AValue});
      return;
    }
    auto* Collection = dynamic_cast<TCollection*>(GetObjectProp(AInstance, AProp));
    if (!Collection) Fail(AValue, APath, "the property is set through its own properties");
    Expect(AValue, TValueKind::Collection, APath, "a collection");
    System::TUpdateGuard<TCollection> Update(*Collection);
    Collection->Clear();
    for (std::size_t I = 0; I < AValue.Collection().size(); ++I) {
      TCollectionItem* Item = Collection->Add();
      for (const TFormProperty& P : AValue.Collection()[I].Properties)
        Apply(*Item, P, APath + "[" + IntToStr(static_cast<Int64>(I)) + "]");
    }
  }

  static void SetLines(TStrings& ALines, const TFormValue& AValue, const String& APath) {
    Expect(AValue, TValueKind::List, APath, "a list of strings");
    System::TUpdateGuard<TStrings> Update(ALines);
    ALines.Clear();
    for (const TFormValue& Line : AValue.Items()) {
      Expect(Line, TValueKind::String, APath, "a string");
      ALines.Add(Line.Text);
    }
  }

  std::vector<TReference>& FReferences;
};

String ValueKey(const TFormValue& AValue) { return FormFileWriter::ValueText(AValue, "", "\n"); }

const TFormValue* FindValue(const TPropertyTexts& AList, const String& APath) {
  for (const TFormProperty& P : AList)
    if (SameText(P.Name, APath)) return &P.Value;
  return nullptr;
}

TFormProperty PropertyText(const String& APath, TFormValue AValue) {
  TFormProperty Property;
  Property.Name = APath;
  Property.Value = std::move(AValue);
  return Property;
}

// Reads properties back as the values that the platform's writer stores.
class TPropertyWriter {
 public:
  explicit TPropertyWriter(const TComponent& ARoot) : FRoot(ARoot) {}

  // Every stored property of AInstance under APrefix: a value that differs from its declared
  // default. An item of a collection also stores each value that differs from a new item's
  // (AFresh), since a reader starts every item as a new one: a new binding starts with its
  // server's default port, so a port of 0 is stored although 0 is the declared default.
  // AEveryProperty stores every value, defaults included.
  void Collect(const TObject& AInstance, const String& APrefix, TPropertyTexts& AOut, int ADepth,
               bool AEveryProperty, const TPropertyTexts* AFresh = nullptr) const {
    for (const TPropInfo* Prop : GetPropList(AInstance.ClassType())) {
      if (APrefix.empty() && SameText(Prop->Name, "Name") &&
          dynamic_cast<const TComponent*>(&AInstance))
        continue;
      const String Path = APrefix + Prop->Name;
      if (KindOf(*Prop) == tkClass && !IsComponentType(*Prop)) {
        CollectObject(GetObjectProp(AInstance, *Prop), Path, AOut, ADepth);
      } else if (auto Value = StoredValue(AInstance, *Prop, AEveryProperty)) {
        AOut.push_back(PropertyText(Path, std::move(*Value)));
      } else if (AFresh) {
        auto Any = StoredValue(AInstance, *Prop, true);
        const TFormValue* Fresh = FindValue(*AFresh, Path);
        if (Any && (!Fresh || ValueKey(*Fresh) != ValueKey(*Any)))
          AOut.push_back(PropertyText(Path, std::move(*Any)));
      }
    }
  }

 private:
  void CollectObject(TObject* AObject, const String& APath, TPropertyTexts& AOut,
                     int ADepth) const {
    if (!AObject || ADepth >= MaxSubObjectDepth) return;
    if (auto* Collection = dynamic_cast<TCollection*>(AObject)) {
      TFormValue Value;
      Value.Kind = TValueKind::Collection;
      const TPropertyTexts Fresh =
          Collection->Count() > 0 ? NewItemValues(*Collection, ADepth) : TPropertyTexts();
      for (int I = 0; I < Collection->Count(); ++I) {
        Value.EditCollection().emplace_back();
        Collect(*Collection->Items(I), String(), Value.EditCollection().back().Properties,
                ADepth + 1, false, &Fresh);
      }
      AOut.push_back(PropertyText(APath, std::move(Value)));
    } else if (const auto* Lines = dynamic_cast<const TStrings*>(AObject)) {
      if (Lines->Count() == 0) return;
      TFormValue Value;
      Value.Kind = TValueKind::List;
      for (int I = 0; I < Lines->Count(); ++I)
        Value.EditItems().push_back(TextValue(TValueKind::String, Lines->Get(I)));
      AOut.push_back(PropertyText(APath + ".Strings", std::move(Value)));
    } else {
      Collect(*AObject, APath + ".", AOut, ADepth + 1, false);
    }
  }

  // Every value of a new item of ACollection, made as a reader makes each item and freed again.
  TPropertyTexts NewItemValues(TCollection& ACollection, int ADepth) const {
    TPropertyTexts Values;
    System::TUpdateGuard<TCollection> Update(ACollection);
    TCollectionItem* Item = ACollection.Add();
    System::TScopeExit Free([&] { delete Item; });
    Collect(*Item, String(), Values, ADepth + 1, true);
    return Values;
  }

  std::optional<TFormValue> StoredValue(const TObject& AInstance, const TPropInfo& AProp,
                                        bool AEveryProperty) const {
    const TTypeKind Kind = KindOf(AProp);
    const bool Ordinal = Kind == tkInteger || Kind == tkInt64 || Kind == tkEnumeration ||
                         Kind == tkSet || Kind == tkChar || Kind == tkWChar;
    if (Ordinal) {
      if (!AProp.GetOrd || !AProp.SetOrd) return std::nullopt;
      const Int64 Ord = AProp.GetOrd(&AInstance);
      if (!AEveryProperty && AProp.HasDefault && Ord == AProp.Default) return std::nullopt;
      if (Kind == tkEnumeration)
        return TextValue(TValueKind::Ident, GetEnumName(AProp.PropType(), static_cast<int>(Ord)));
      if (Kind == tkSet) return SetValue(AProp.PropType(), Ord);
      return IntegerValue(Ord);
    }
    if (Kind == tkClass) return ReferenceValue(AInstance, AProp);
    if (!AProp.GetStr || !AProp.SetStr || !(IsStringKind(Kind) || Kind == tkMethod))
      return std::nullopt;
    const String Text = AProp.GetStr(&AInstance);
    if (Text.empty() && (!AEveryProperty || Kind == tkMethod)) return std::nullopt;
    return TextValue(Kind == tkMethod ? TValueKind::Ident : TValueKind::String, Text);
  }

  // A reference names its component, or the component that the form lacks.
  std::optional<TFormValue> ReferenceValue(const TObject& AInstance, const TPropInfo& AProp) const {
    if (!AProp.SetOrd) return std::nullopt;
    if (const auto* Target = static_cast<const TComponent*>(GetObjectProp(AInstance, AProp)))
      return TextValue(TValueKind::Ident, ComponentReference(*Target, FRoot));
    const String Missing = AProp.GetStr ? AProp.GetStr(&AInstance) : String();
    if (Missing.empty()) return std::nullopt;
    return TextValue(TValueKind::Ident, Missing);
  }

  static TFormValue SetValue(PTypeInfo ASetType, Int64 AMask) {
    TFormValue Value;
    Value.Kind = TValueKind::Set;
    for (int I = 0; I < 64; ++I)
      if (AMask & (Int64{1} << I)) Value.EditElements().push_back(GetEnumName(ASetType, I));
    return Value;
  }

  const TComponent& FRoot;
};

// Where the platform's writer puts a property of AClass among the others: the published
// properties in their order, then the events in theirs, then the design position (Left, Top)
// that the form designer stores; a sub-object's properties at the sub-object's place. Null for a
// property that the class does not publish.
std::optional<std::vector<int>> WritingOrder(System::TClass AClass, const String& APath) {
  std::vector<int> Key{0};
  bool Event = false;
  for (const String& Part : SplitPath(APath)) {
    if (!AClass || AClass->Kind != tkClass) break;
    const std::vector<const TPropInfo*> Props = GetPropList(AClass);
    const auto It = std::find_if(Props.begin(), Props.end(),
                                 [&](const TPropInfo* P) { return SameText(P->Name, Part); });
    if (It == Props.end()) {
      if (Key.size() > 1) break;
      if (SameText(APath, "Left") || SameText(APath, "Top"))
        return std::vector<int>{2, SameText(APath, "Left") ? 0 : 1};
      return std::nullopt;
    }
    Key.push_back(static_cast<int>(It - Props.begin()));
    Event = KindOf(**It) == tkMethod;
    AClass = KindOf(**It) == tkClass ? (*It)->PropType() : nullptr;
  }
  Key[0] = Event ? 1 : 0;
  return Key;
}

// The place in AProperties for a new property APath of AClass: after the last one that the
// platform writes before it, else before the first one it writes after it; else after all.
std::size_t PlaceFor(const TPropertyTexts& AProperties, System::TClass AClass,
                     const String& APath) {
  const auto Key = WritingOrder(AClass, APath);
  if (!Key) return NoPos;
  std::size_t After = NoPos;
  std::size_t Before = NoPos;
  for (std::size_t I = 0; I < AProperties.size(); ++I) {
    if (AProperties[I].Removed) continue;
    const auto Other = WritingOrder(AClass, AProperties[I].Name);
    if (!Other) continue;
    if (*Other < *Key)
      After = I + 1;
    else if (Before == NoPos)
      Before = I;
  }
  return After != NoPos ? After : Before;
}

// The collection that APath leads to from AInstance, or null.
TCollection* CollectionAt(const TObject& AInstance, const String& APath) {
  const TObject* Target = &AInstance;
  for (const String& Part : SplitPath(APath)) {
    const TPropInfo* Prop = GetPropInfo(Target->ClassType(), Part);
    if (!Prop || KindOf(*Prop) != tkClass || IsComponentType(*Prop)) return nullptr;
    Target = GetObjectProp(*Target, *Prop);
    if (!Target) return nullptr;
  }
  return dynamic_cast<TCollection*>(const_cast<TObject*>(Target));
}

String ItemKey(const TFormItem& AItem) {
  String Key;
  for (const TFormProperty& P : AItem.Properties) Key += P.Name + "=" + ValueKey(P.Value) + ";";
  return Key;
}

bool StoreProperties(TPropertyTexts& AInFile, const TObject& AInstance, const TPropertyTexts& AOld,
                     const TPropertyTexts& ANow);

// Which of the items now (given as the old item each has the values of, or NoPos) keep their
// place: the longest run, in the order of the items now, of old items in their old order.
std::vector<bool> KeptInPlace(const std::vector<std::size_t>& ASameAs) {
  std::vector<std::size_t> Tails;  // Tails[L]: the item ending the best run of length L + 1
  std::vector<std::size_t> Before(ASameAs.size(), NoPos);
  for (std::size_t J = 0; J < ASameAs.size(); ++J) {
    if (ASameAs[J] == NoPos) continue;
    const auto At = std::lower_bound(Tails.begin(), Tails.end(), ASameAs[J],
                                     [&](std::size_t T, std::size_t V) { return ASameAs[T] < V; });
    if (At != Tails.begin()) Before[J] = *(At - 1);
    if (At == Tails.end())
      Tails.push_back(J);
    else
      *At = J;
  }
  std::vector<bool> Kept(ASameAs.size(), false);
  for (std::size_t J = Tails.empty() ? NoPos : Tails.back(); J != NoPos; J = Before[J])
    Kept[J] = true;
  return Kept;
}

// An item written at another place than the file had it, with the values it has: its text as
// read where none of them changed, else written anew.
TFormItem MovedItem(TFormItem AItem) {
  const bool AsRead =
      AItem.Pos.Offset != NoPos &&
      std::none_of(AItem.Properties.begin(), AItem.Properties.end(), PropertyChanged);
  AItem.MovedFrom = AsRead ? AItem.Pos.Offset : NoPos;
  AItem.Pos.Offset = NoPos;
  return AItem;
}

// Puts the items of a collection into AInFile, the items of the form that hold the collection
// as it was (AOld). An item is known by its values: an item whose values are an old item's stays
// as the file has it, and where the order changed, the fewest such items move, each whole; each
// other item takes the place of an old one that went, between those that stay (or, where none is
// there, moves it), keeping what the package does not know and its order value and getting its
// changed values; the old items left over go, and the rest are written as new ones. Returns false
// when AInFile does not hold AOld's items.
bool MergeItems(TFormList<TFormItem>& AInFile, const TFormList<TFormItem>& AOld,
                const TFormList<TFormItem>& ANow, const TCollection& ALive) {
  std::vector<std::size_t> Live;
  for (std::size_t I = 0; I < AInFile.size(); ++I)
    if (!AInFile[I].Removed) Live.push_back(I);
  const std::size_t N = AOld.size();
  const std::size_t M = ANow.size();
  if (Live.size() != N || ALive.Count() != static_cast<int>(M)) return false;

  std::unordered_map<String, std::vector<std::size_t>> ByValues;  // old items, last first
  for (std::size_t I = N; I-- > 0;) ByValues[ItemKey(AOld[I])].push_back(I);
  std::vector<std::size_t> SameAs(M, NoPos);
  std::vector<bool> Taken(N, false);
  for (std::size_t J = 0; J < M; ++J) {
    auto Found = ByValues.find(ItemKey(ANow[J]));
    if (Found == ByValues.end() || Found->second.empty()) continue;
    SameAs[J] = Found->second.back();
    Found->second.pop_back();
    Taken[SameAs[J]] = true;
  }
  const std::vector<bool> Kept = KeptInPlace(SameAs);
  std::vector<std::size_t> NextKept(M + 1, N);  // the old place of the next item that stays
  for (std::size_t J = M; J-- > 0;) NextKept[J] = Kept[J] ? SameAs[J] : NextKept[J + 1];

  const TFormList<TFormItem> Read = AInFile;
  TFormList<TFormItem> Result;
  std::size_t Next = 0;   // the next entry of AInFile not yet in Result
  std::size_t Floor = 0;  // old items before it are behind the last that stayed
  std::size_t Free = 0;   // the first old item that may take a changed one in its place
  std::size_t Spare = 0;  // the first old item that may take a changed one elsewhere
  const auto Through = [&](std::size_t AOldItem) {  // the entries up to AOldItem's, the others gone
    for (std::size_t K = Floor; K < AOldItem; ++K) AInFile[Live[K]].Removed = true;
    const std::size_t Upto = AOldItem < N ? Live[AOldItem] + 1 : AInFile.size();
    while (Next < Upto) Result.push_back(std::move(AInFile[Next++]));
    Floor = AOldItem + 1;
  };
  for (std::size_t J = 0; J < M; ++J) {
    if (Kept[J]) {
      Through(SameAs[J]);
      continue;
    }
    if (SameAs[J] != NoPos) {
      Result.push_back(MovedItem(Read[Live[SameAs[J]]]));
      continue;
    }
    Free = std::max(Free, Floor);
    while (Free < NextKept[J] && Taken[Free]) ++Free;
    if (Free < NextKept[J]) {
      Taken[Free] = true;
      StoreProperties(AInFile[Live[Free]].Properties, *ALive.Items(static_cast<int>(J)),
                      AOld[Free].Properties, ANow[J].Properties);
      Through(Free);
      continue;
    }
    while (Spare < N && Taken[Spare]) ++Spare;
    if (Spare < N) {
      Taken[Spare] = true;
      TFormItem Item = Read[Live[Spare]];
      StoreProperties(Item.Properties, *ALive.Items(static_cast<int>(J)), AOld[Spare].Properties,
                      ANow[J].Properties);
      Result.push_back(MovedItem(std::move(Item)));
    } else {
      Result.push_back(ANow[J]);
    }
  }
  Through(N);
  AInFile = std::move(Result);
  std::erase_if(AInFile, [](const TFormItem& I) { return I.Removed && I.Pos.Offset == NoPos; });
  return true;
}

// Puts into AInFile (the properties of AInstance's object or item in the form) each value of
// ANow that differs from AOld, at its place, and leaves out each one that went. Returns whether
// anything changed.
bool StoreProperties(TPropertyTexts& AInFile, const TObject& AInstance, const TPropertyTexts& AOld,
                     const TPropertyTexts& ANow) {
  bool Changed = false;
  for (const TFormProperty& P : ANow) {
    const TFormValue* Old = FindValue(AOld, P.Name);
    if (Old && ValueKey(*Old) == ValueKey(P.Value)) continue;
    Changed = true;
    TFormProperty* Existing = FindProperty(AInFile, P.Name);
    const TCollection* Live = Old && Existing && Old->Kind == TValueKind::Collection &&
                                      Existing->Value.Kind == TValueKind::Collection
                                  ? CollectionAt(AInstance, P.Name)
                                  : nullptr;
    if (!Live || !MergeItems(Existing->Value.EditCollection(), Old->Collection(),
                             P.Value.Collection(), *Live))
      SetProperty(AInFile, P.Name, P.Value, PlaceFor(AInFile, AInstance.ClassType(), P.Name));
  }
  for (const TFormProperty& P : AOld) {
    if (FindValue(ANow, P.Name)) continue;
    RemoveProperty(AInFile, P.Name);
    Changed = true;
  }
  return Changed;
}

// The component that AParts name one owner after the other, starting from AOwner.
TComponent* FindOwned(TComponent& AOwner, std::vector<String>::const_iterator APart,
                      std::vector<String>::const_iterator AEnd) {
  TComponent* Found = &AOwner;
  for (; Found && APart != AEnd; ++APart) Found = Found->FindComponent(*APart);
  return Found;
}

// The component a reference names: the root by its name, a component the root owns by its own
// or qualified with the root's name (Module1.Log1, any letter case).
TComponent* FindReferenced(TComponent& ARoot, const String& AName) {
  if (SameText(AName, ARoot.Name())) return &ARoot;
  const std::vector<String> Parts = SplitPath(AName);
  if (Parts.size() > 1 && SameText(Parts.front(), ARoot.Name()))
    if (TComponent* Found = FindOwned(ARoot, Parts.begin() + 1, Parts.end())) return Found;
  return FindOwned(ARoot, Parts.begin(), Parts.end());
}

using TObjectPath = std::vector<std::size_t>;

// The object that APath leads to from ARoot, one child index a step.
TFormObject& ObjectAt(TFormObject& ARoot, const TObjectPath& APath) {
  TFormObject* Object = &ARoot;
  for (const std::size_t Index : APath) Object = &Object->Children[Index];
  return *Object;
}

// The components ARoot owns, known by address alone: a freed component is never read.
std::unordered_set<const TComponent*> OwnedBy(const TComponent& ARoot) {
  std::unordered_set<const TComponent*> Owned;
  Owned.reserve(static_cast<std::size_t>(ARoot.ComponentCount()));
  for (int I = 0; I < ARoot.ComponentCount(); ++I) Owned.insert(ARoot.Components(I));
  return Owned;
}

// Creates, owned by ARoot, a component for each object under AObject whose class is known, and
// sets its properties; the objects of unknown classes are passed over, their children are not.
void BindChildren(TFormObject& AObject, const TObjectPath& APath, TComponent& ARoot,
                  const TClassFinder& AFindClass, TPropertyReader& AReader,
                  std::vector<std::pair<TObjectPath, TComponent*>>& ABound) {
  for (std::size_t I = 0; I < AObject.Children.size(); ++I) {
    TFormObject& Child = AObject.Children[I];
    TObjectPath Path = APath;
    Path.push_back(I);
    const System::TClass Class = AFindClass(Child.ClassName);
    if (Class && Class->InheritsFrom(TComponent::ClassInfo()) && Class->Create) {
      TComponent* Component = System::Classes::CreateComponent(Class, &ARoot);
      try {
        Component->SetName(Child.Name);
      } catch (const System::SysUtils::Exception& E) {
        throw EFormFileError(Child.NamePos.Line, Child.NamePos.Column, E.Message());
      }
      for (const TFormProperty& P : Child.Properties) AReader.Apply(*Component, P, Child.Name);
      FormFilePositions::PositionOf(Child);  // a place that cannot be one is refused as read
      ABound.emplace_back(Path, Component);
    }
    BindChildren(Child, Path, ARoot, AFindClass, AReader, ABound);
  }
}

// Points a reference at the component it names, once every component of the form exists. A
// name the form lacks is kept by the reference, where it can hold one, and so by the tree.
void SetReference(TComponent& ARoot, const TReference& R) {
  if (SameText(R.Value.Text, "nil")) {
    R.Prop->SetOrd(R.Instance, 0);
  } else if (TComponent* Target = FindReferenced(ARoot, R.Value.Text)) {
    if (!Target->ClassType()->InheritsFrom(R.Prop->PropType()))
      throw EFormFileError(
          R.Value.Pos.Line, R.Value.Pos.Column,
          "invalid value for " + R.Path + ": " + R.Value.Text + " is a " + Target->ClassName());
    // The component may refuse the target (an intercept chained back to itself): the fault is
    // named at the value, as any other value that does not fit.
    try {
      R.Prop->SetOrd(R.Instance, reinterpret_cast<System::NativeInt>(Target));
    } catch (const System::SysUtils::Exception& E) {
      throw EFormFileError(R.Value.Pos.Line, R.Value.Pos.Column,
                           "invalid value for " + R.Path + ": " + E.Message());
    }
  } else if (R.Prop->SetStr) {
    R.Prop->SetStr(R.Instance, R.Value.Text);
  }
}

}  // namespace

TFormBinding::TFormBinding(TFormDocument& ADocument, TComponent& ARoot,
                           const TClassFinder& AFindClass, TOpening AOpening)
    : FDocument(ADocument), FRoot(ARoot), FOpening(AOpening) {
  std::vector<TReference> References;
  TPropertyReader Reader(References);
  TFormObject& Root = ADocument.Root;
  try {
    if (!Root.Name.empty()) FRoot.SetName(Root.Name);
  } catch (const System::SysUtils::Exception& E) {
    throw EFormFileError(Root.NamePos.Line, Root.NamePos.Column, E.Message());
  }
  for (const TFormProperty& P : Root.Properties) Reader.Apply(FRoot, P, Root.Name);
  FormFilePositions::FormSize(Root);
  std::vector<std::pair<TObjectPath, TComponent*>> Bound{{{}, &FRoot}};
  BindChildren(Root, {}, FRoot, AFindClass, Reader, Bound);
  for (const TReference& R : References) SetReference(FRoot, R);
  const TPropertyWriter Writer(FRoot);
  FBound.reserve(Bound.size());
  for (auto& [Path, Component] : Bound) {
    FBound.push_back({std::move(Path), Component, {}});
    if (FOpening == TOpening::ForDesign)
      Writer.Collect(*Component, String(), FBound.back().Stored, 0, false);
  }
}

bool TFormBinding::Store() {
  if (FOpening == TOpening::ForReading)
    throw std::logic_error("a form opened for reading records no values to store changes by");
  bool Changed = false;
  const TPropertyWriter Writer(FRoot);
  // A component the designer deleted leaves out its object, and one that another of a new class
  // took the place of is the other's now.
  const std::unordered_set<const TComponent*> Owned = OwnedBy(FRoot);
  const auto Gone = [&](const TBound& B) {
    TFormObject& Object = ObjectAt(FDocument.Root, B.Path);
    if (B.Component == &FRoot ||
        (Owned.contains(B.Component) && B.Component->ClassName() == Object.ClassName))
      return false;
    Object.Removed = true;
    Changed = true;
    return true;
  };
  FBound.erase(std::remove_if(FBound.begin(), FBound.end(), Gone), FBound.end());
  for (TBound& B : FBound) {
    TFormObject& Object = ObjectAt(FDocument.Root, B.Path);
    if (B.Component->Name() != Object.Name) {
      Object.Name = B.Component->Name();
      Object.HeaderModified = true;
      Changed = true;
    }
    TPropertyTexts Now;
    Writer.Collect(*B.Component, String(), Now, 0, false);
    Changed = StoreProperties(Object.Properties, *B.Component, B.Stored, Now) || Changed;
    B.Stored = std::move(Now);
  }
  // A component the designer added gets an object of its own at the end of the form.
  std::unordered_set<const TComponent*> Bound;
  Bound.reserve(FBound.size());
  for (const TBound& B : FBound) Bound.insert(B.Component);
  for (int I = 0; I < FRoot.ComponentCount(); ++I) {
    TComponent* Component = FRoot.Components(I);
    if (Bound.contains(Component)) continue;
    TFormObject Added;
    Added.Name = Component->Name();
    Added.ClassName = Component->ClassName();
    TPropertyTexts Stored;
    Writer.Collect(*Component, String(), Stored, 0, false);
    for (const TFormProperty& P : Stored)
      SetProperty(Added.Properties, P.Name, P.Value,
                  PlaceFor(Added.Properties, Component->ClassType(), P.Name));
    FDocument.Root.Children.push_back(std::move(Added));
    FBound.push_back({{FDocument.Root.Children.size() - 1}, Component, std::move(Stored)});
    Changed = true;
  }
  return Changed;
}

std::vector<TComponent*> TFormBinding::Components() const {
  std::vector<TComponent*> Result;
  for (const TBound& B : FBound) Result.push_back(B.Component);
  return Result;
}

std::unordered_map<const TComponent*, const TFormObject*> TFormBinding::Objects() const {
  std::unordered_map<const TComponent*, const TFormObject*> Result;
  Result.reserve(FBound.size());
  for (const TBound& B : FBound) Result.emplace(B.Component, &ObjectAt(FDocument.Root, B.Path));
  return Result;
}

}  // namespace FormFileBinding
