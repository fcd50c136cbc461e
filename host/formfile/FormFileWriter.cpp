// host/formfile/FormFileWriter.cpp: writes the tree by copying the text as read, putting the new
// text of each change in place of the old and skipping what was left out.
#include "FormFileWriter.hpp"

#include <algorithm>

namespace FormFileWriter {

using namespace FormFile;
using System::SysUtils::IntToStr;

namespace {

// The next character of UTF-8 text; a byte that starts no valid sequence (an overlong form, a
// surrogate, a code beyond U+10FFFF included) stands for itself.
std::uint32_t NextCodePoint(const String& AText, std::size_t& APos) {
  const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(AText[I]); };
  const unsigned char Lead = Byte(APos);
  const int Length = Lead < 0x80         ? 1
                     : (Lead >> 5) == 6  ? 2
                     : (Lead >> 4) == 14 ? 3
                     : (Lead >> 3) == 30 ? 4
                                         : 0;
  constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::uint32_t Code = Lead & (0x7F >> Length);
  bool Valid = Length >= 2 && APos + Length <= AText.size();
  for (int I = 1; Valid && I < Length; ++I) {
    Valid = (Byte(APos + I) & 0xC0) == 0x80;
    Code = (Code << 6) | (Byte(APos + I) & 0x3F);
  }
  Valid = Valid && Code >= Smallest[Length] && Code <= 0x10FFFF && (Code < 0xD800 || Code > 0xDFFF);
  if (!Valid) {
    ++APos;
    return Lead;
  }
  APos += Length;
  return Code;
}

String HeaderText(const TFormObject& AObject) {
  const char* Keyword = AObject.Kind == TObjectKind::Object      ? "object"
                        : AObject.Kind == TObjectKind::Inherited ? "inherited"
                                                                 : "inline";
  return String(Keyword) + " " + (AObject.Name.empty() ? String() : AObject.Name + ": ") +
         AObject.ClassName + (AObject.Order.empty() ? String() : " [" + AObject.Order + "]");
}

// An object that the file did not hold, on lines of its own after ALineBreak.
String NewObjectText(const TFormObject& AObject, const String& AIndent, const String& ALineBreak) {
  String Text = ALineBreak + AIndent + HeaderText(AObject);
  const String Inner = AIndent + "  ";
  for (const TFormProperty& P : AObject.Properties)
    if (!P.Removed)
      Text += ALineBreak + Inner + P.Name + " = " + ValueText(P.Value, Inner, ALineBreak);
  for (const TFormObject& Child : AObject.Children)
    if (!Child.Removed) Text += NewObjectText(Child, Inner, ALineBreak);
  return Text + ALineBreak + AIndent + "end";
}

// An item written anew, on lines of its own after ALineBreak, its `item` indented by AIndent and
// its properties by AInner.
String ItemText(const TFormItem& AItem, const String& AIndent, const String& AInner,
                const String& ALineBreak) {
  String Text = ALineBreak + AIndent + "item";
  if (!AItem.Order.empty()) Text += " [" + AItem.Order + "]";
  for (const TFormProperty& P : AItem.Properties)
    if (!P.Removed)
      Text += ALineBreak + AInner + P.Name + " = " + ValueText(P.Value, AInner, ALineBreak);
  return Text + ALineBreak + AIndent + "end";
}

// The blanks and line breaks between pieces of text.
bool IsLayout(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

class TWriter {
 public:
  explicit TWriter(const TFormDocument& ADocument)
      : FSource(ADocument.Source()), FLineBreak(ADocument.LineBreak) {}

  String Write(const TFormObject& ARoot) {
    FOut.reserve(FSource.size() + FSource.size() / 16);
    WriteObject(ARoot);
    CopyTo(FSource.size());
    return std::move(FOut);
  }

 private:
  void CopyTo(std::size_t AOffset) {
    if (AOffset <= FCursor) return;
    FOut.append(FSource, FCursor, AOffset - FCursor);
    FCursor = AOffset;
  }

  // Goes on copying from AOffset, with AGap first when the text written last and the text that
  // follows would otherwise run together (`'x'end` once the string is gone).
  void SkipTo(std::size_t AOffset, const String& AGap) {
    FCursor = AOffset;
    Separate(AGap);
  }

  void Separate(const String& AGap) {
    if (FCursor < FSource.size() && !IsLayout(FSource[FCursor]) && !FOut.empty() &&
        !IsLayout(FOut.back()))
      FOut += AGap;
  }

  // The blanks that start the line holding AOffset. The places asked for mostly follow the
  // text's order, so the search back for the line's start stops at the place asked for last,
  // whose line start is known: a form on one long line costs no more than one on many.
  String LineIndent(std::size_t AOffset) {
    const std::size_t Stop = AOffset >= FAskedAt ? FAskedAt : 0;
    std::size_t Start = AOffset;
    while (Start > Stop && FSource[Start - 1] != '\n' && FSource[Start - 1] != '\r') --Start;
    if (Start == Stop && Stop == FAskedAt) Start = FAskedLineStart;
    FAskedAt = AOffset;
    FAskedLineStart = Start;
    std::size_t End = Start;
    while (End < FSource.size() && (FSource[End] == ' ' || FSource[End] == '\t')) ++End;
    return FSource.substr(Start, End - Start);
  }

  // The offset just after the last text before AOffset, so that dropping from there takes the
  // line break and indentation of the dropped text with it.
  std::size_t EndOfPrevious(std::size_t AOffset) const {
    while (AOffset > 0 && IsLayout(FSource[AOffset - 1])) --AOffset;
    return AOffset;
  }

  void WriteObject(const TFormObject& AObject) {
    if (AObject.Removed) {
      CopyTo(EndOfPrevious(AObject.Pos.Offset));
      SkipTo(AObject.EndEnd, " ");
      return;
    }
    if (AObject.HeaderModified) {
      CopyTo(AObject.Pos.Offset);
      FOut += HeaderText(AObject);
      SkipTo(AObject.HeaderEnd, " ");
    }
    const String ObjectIndent = LineIndent(AObject.Pos.Offset);
    const bool Inserted = WriteProperties(AObject.Properties, AObject.HeaderEnd, ObjectIndent);
    // New objects that go right here start on a line of their own anyway.
    const bool ObjectsFollow =
        FCursor == AObject.EndStart &&
        std::any_of(AObject.Children.begin(), AObject.Children.end(),
                    [](const auto& C) { return C.Pos.Offset == NoPos && !C.Removed; });
    if (Inserted && !ObjectsFollow) Separate(FLineBreak + ObjectIndent);
    bool Copied = false;
    for (const TFormObject& Child : AObject.Children) {
      if (Child.Pos.Offset != NoPos) {
        // An object as it was read is copied with the text around it.
        if (ObjectChanged(Child)) WriteObject(Child);
        continue;
      }
      if (Child.Removed) continue;
      if (!Copied) CopyTo(EndOfPrevious(AObject.EndStart));
      Copied = true;
      FOut += NewObjectText(Child, ObjectIndent + "  ", FLineBreak);
    }
    if (Copied) Separate(FLineBreak + ObjectIndent);
  }

  // The properties of an object or an item read from the file, whose header ends at AHeaderEnd
  // and whose own line starts with AOuterIndent: left out with their line, changed values in
  // place of the old, new ones on lines of their own after the property before them in the list
  // (or the header), indented as their siblings. Returns whether new text came last.
  bool WriteProperties(const TPropertyList& AProperties, std::size_t AHeaderEnd,
                       const String& AOuterIndent) {
    const auto FirstRead = std::find_if(AProperties.begin(), AProperties.end(),
                                        [](const auto& P) { return P.Pos.Offset != NoPos; });
    // The property read from the file whose line's indentation is the one to write with, found
    // only when something is written: most properties are copied as they are.
    std::size_t IndentPlace = FirstRead == AProperties.end() ? NoPos : FirstRead->Pos.Offset;
    const auto Indent = [&] {
      return IndentPlace == NoPos ? AOuterIndent + "  " : LineIndent(IndentPlace);
    };
    std::size_t After = AHeaderEnd;
    bool Inserted = false;
    for (const TFormProperty& P : AProperties) {
      if (P.Pos.Offset == NoPos) {
        CopyTo(After);
        const String NewIndent = Indent();
        FOut += FLineBreak + NewIndent + P.Name + " = " + ValueText(P.Value, NewIndent, FLineBreak);
        Inserted = true;
        continue;
      }
      if (Inserted) Separate(FLineBreak + Indent());
      Inserted = false;
      IndentPlace = P.Pos.Offset;
      if (P.Removed) {
        CopyTo(EndOfPrevious(P.Pos.Offset));
        SkipTo(P.ValueEnd, " ");
      } else if (P.Modified) {
        CopyTo(P.ValueStart);
        FOut += ValueText(P.Value, Indent(), FLineBreak);
        SkipTo(P.ValueEnd, " ");
      } else if (PropertyChanged(P)) {
        WriteItems(P.Value.Collection(), P.Value.Pos.Offset + 1, Indent());
      }
      After = P.ValueEnd;
    }
    return Inserted;
  }

  // The indentation of the properties of AItems as the file has them (of the first read property
  // of a read item), else that of their items, AIndent, and two blanks.
  String ItemPropertyIndent(const TFormList<TFormItem>& AItems, const String& AIndent) {
    for (const TFormItem& Item : AItems)
      for (const TFormProperty& P : Item.Properties)
        if (Item.Pos.Offset != NoPos && P.Pos.Offset != NoPos) return LineIndent(P.Pos.Offset);
    return AIndent + "  ";
  }

  // The items of a collection read from the file, whose '<' ends at AStart: the same in-place
  // edits as an object's properties, removed items go with their lines, new items follow the
  // item before them in the list.
  void WriteItems(const TFormList<TFormItem>& AItems, std::size_t AStart,
                  const String& APropertyIndent) {
    const auto FirstRead = std::find_if(AItems.begin(), AItems.end(),
                                        [](const auto& I) { return I.Pos.Offset != NoPos; });
    String Indent =
        FirstRead == AItems.end() ? APropertyIndent + "  " : LineIndent(FirstRead->Pos.Offset);
    const String Inner = ItemPropertyIndent(AItems, Indent);
    std::size_t After = AStart;
    for (const TFormItem& Item : AItems) {
      if (Item.Pos.Offset == NoPos) {
        CopyTo(After);
        FOut += Item.MovedFrom == NoPos
                    ? ItemText(Item, Indent, Inner, FLineBreak)
                    : FLineBreak + Indent +
                          FSource.substr(Item.MovedFrom, Item.EndEnd - Item.MovedFrom);
        continue;
      }
      Indent = LineIndent(Item.Pos.Offset);
      if (Item.Removed) {
        CopyTo(EndOfPrevious(Item.Pos.Offset));
        FCursor = Item.EndEnd;
      } else if (WriteProperties(Item.Properties, Item.HeaderEnd, Indent)) {
        Separate(FLineBreak + Indent);
      }
      After = Item.EndEnd;
    }
  }

  const String& FSource;
  const String& FLineBreak;
  String FOut;
  std::size_t FCursor = 0;
  std::size_t FAskedAt = 0;         // the place LineIndent was asked for last
  std::size_t FAskedLineStart = 0;  // and where its line starts
};

String HexLines(const String& ADigits, const String& AIndent, const String& ALineBreak) {
  String Result = "{";
  for (std::size_t I = 0; I < ADigits.size(); I += 64)
    Result += ALineBreak + AIndent + "  " + ADigits.substr(I, 64);
  return Result + "}";
}

String CollectionText(const TFormList<TFormItem>& AItems, const String& AIndent,
                      const String& ALineBreak) {
  String Result = "<";
  for (const TFormItem& Item : AItems)
    if (!Item.Removed) Result += ItemText(Item, AIndent + "  ", AIndent + "    ", ALineBreak);
  return Result + ">";
}

}  // namespace

String QuotedString(const String& AText) {
  if (AText.empty()) return "''";
  String Result;
  bool InQuotes = false;
  for (std::size_t P = 0; P < AText.size();) {
    const std::uint32_t Code = NextCodePoint(AText, P);
    const bool Printable = Code >= ' ' && Code < 0x7F;
    if (Printable != InQuotes) Result += '\'';
    InQuotes = Printable;
    if (Printable) {
      if (Code == '\'') Result += '\'';
      Result += static_cast<char>(Code);
    } else if (Code >= 0x10000) {
      Result += "#" + IntToStr(0xD800 + ((Code - 0x10000) >> 10));
      Result += "#" + IntToStr(0xDC00 + ((Code - 0x10000) & 0x3FF));
    } else {
      Result += "#" + IntToStr(Code);
    }
  }
  if (InQuotes) Result += '\'';
  return Result;
}

String ValueText(const TFormValue& AValue, const String& AIndent, const String& ALineBreak) {
  switch (AValue.Kind) {
    case TValueKind::Integer:
      return IntToStr(AValue.Int);
    case TValueKind::Float:
    case TValueKind::Ident:
      return AValue.Text;
    case TValueKind::String:
      return QuotedString(AValue.Text);
    case TValueKind::Set: {
      String Result = "[";
      for (std::size_t I = 0; I < AValue.Elements().size(); ++I)
        Result += (I ? ", " : "") + AValue.Elements()[I];
      return Result + "]";
    }
    case TValueKind::List: {
      String Result = "(";
      for (const TFormValue& Item : AValue.Items())
        Result += ALineBreak + AIndent + "  " + ValueText(Item, AIndent + "  ", ALineBreak);
      return Result + ")";
    }
    case TValueKind::Binary:
      return HexLines(AValue.Text, AIndent, ALineBreak);
    case TValueKind::Collection:
      return CollectionText(AValue.Collection(), AIndent, ALineBreak);
  }
  return String();
}

// An unchanged form comes out as the copy of its text, by the same walk that finds the changes.
String WriteForm(const TFormDocument& ADocument) {
  return TWriter(ADocument).Write(ADocument.Root);
}

}  // namespace FormFileWriter
