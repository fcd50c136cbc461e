// host/formfile/FormFileWriter.cpp: writes the tree by copying the text as read, putting the new
// text of each change in place of the old and skipping what was left out.
#include "FormFileWriter.hpp"

#include <algorithm>

namespace FormFileWriter {

using namespace FormFile;
using System::SysUtils::IntToStr;
using System::SysUtils::SameText;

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

// How new lines are laid out: the file's line break, and what one level of nesting adds to
// their indentation.
struct TLayout {
  const String& LineBreak;
  const String& Step;
};

String LaidOut(const TFormValue& AValue, const String& AIndent, const TLayout& ALayout);

const char* KeywordText(TObjectKind AKind) {
  return AKind == TObjectKind::Object      ? "object"
         : AKind == TObjectKind::Inherited ? "inherited"
                                           : "inline";
}

String HeaderText(const TFormObject& AObject) {
  return String(KeywordText(AObject.Kind)) + " " +
         (AObject.Name.empty() ? String() : AObject.Name + ": ") + AObject.ClassName +
         (AObject.Order.empty() ? String() : " [" + AObject.Order + "]");
}

// An object that the file did not hold, on lines of its own after the line break.
String NewObjectText(const TFormObject& AObject, const String& AIndent, const TLayout& ALayout) {
  String Text = ALayout.LineBreak + AIndent + HeaderText(AObject);
  const String Inner = AIndent + ALayout.Step;
  for (const TFormProperty& P : AObject.Properties)
    if (!P.Removed)
      Text += ALayout.LineBreak + Inner + P.Name + " = " + LaidOut(P.Value, Inner, ALayout);
  for (const TFormObject& Child : AObject.Children)
    if (!Child.Removed) Text += NewObjectText(Child, Inner, ALayout);
  return Text + ALayout.LineBreak + AIndent + "end";
}

// An item written anew, on lines of its own after the line break, its `item` indented by AIndent
// and its properties by AInner.
String ItemText(const TFormItem& AItem, const String& AIndent, const String& AInner,
                const TLayout& ALayout) {
  String Text = ALayout.LineBreak + AIndent + "item";
  if (!AItem.Order.empty()) Text += " [" + AItem.Order + "]";
  for (const TFormProperty& P : AItem.Properties)
    if (!P.Removed)
      Text += ALayout.LineBreak + AInner + P.Name + " = " + LaidOut(P.Value, AInner, ALayout);
  return Text + ALayout.LineBreak + AIndent + "end";
}

// Where the pieces of a header read from the file lie in its text: each from its start to its
// end, the name's empty (at the class name) when it has none, the order's empty when none.
struct THeaderPieces {
  std::size_t KeywordEnd, NameStart, NameEnd, ClassStart, ClassEnd, OrderStart, OrderEnd;
};

// The blanks and line breaks between pieces of text.
bool IsLayout(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f'; }
bool IsBlank(char C) { return C == ' ' || C == '\t'; }

class TWriter {
 public:
  explicit TWriter(const TFormDocument& ADocument)
      : FSource(ADocument.Source()),
        FLineBreak(ADocument.LineBreak),
        FLayout{ADocument.LineBreak, ADocument.IndentStep} {}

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

  // The offset of the line break (or the next text) after the blanks that follow AOffset on its
  // line: new lines go there, so that the line before them keeps the blanks it ends in.
  std::size_t LineEnd(std::size_t AOffset) const {
    while (AOffset < FSource.size() && IsBlank(FSource[AOffset])) ++AOffset;
    return AOffset;
  }

  // The line end after the last text before AOffset, so that dropping from there up to the
  // LineEnd after the dropped text takes the line break and indentation of the dropped text,
  // and its trailing blanks, with it, and leaves every line around it as it was.
  std::size_t EndOfPrevious(std::size_t AOffset) const {
    while (AOffset > 0 && IsLayout(FSource[AOffset - 1])) --AOffset;
    return LineEnd(AOffset);
  }

  // Leaves out the text from the line end before AStart up to the line end after AEnd, with
  // AGap between the texts around it where they would run together.
  void Drop(std::size_t AStart, std::size_t AEnd, const String& AGap) {
    CopyTo(EndOfPrevious(AStart));
    SkipTo(std::max(LineEnd(AEnd), FCursor), AGap);
  }

  // Puts AText in place of the source's text from AStart to AEnd.
  void Replace(std::size_t AStart, std::size_t AEnd, const String& AText) {
    CopyTo(AStart);
    FOut += AText;
    FCursor = AEnd;
  }

  std::size_t SkipLayout(std::size_t AOffset, std::size_t AEnd) const {
    while (AOffset < AEnd && IsLayout(FSource[AOffset])) ++AOffset;
    return AOffset;
  }
  std::size_t TrimLayout(std::size_t AStart, std::size_t AEnd) const {
    while (AEnd > AStart && IsLayout(FSource[AEnd - 1])) --AEnd;
    return AEnd;
  }

  // The header holds no comments: its ':' ends the name and its '[' starts the order.
  THeaderPieces HeaderPieces(const TFormObject& AObject) const {
    const std::string_view Header = std::string_view(FSource).substr(0, AObject.HeaderEnd);
    THeaderPieces At{};
    At.KeywordEnd = AObject.Pos.Offset;
    while (At.KeywordEnd < AObject.NamePos.Offset && !IsLayout(FSource[At.KeywordEnd]))
      ++At.KeywordEnd;
    At.NameStart = At.NameEnd = At.ClassStart = AObject.NamePos.Offset;
    if (const std::size_t Colon = Header.find(':', AObject.NamePos.Offset); Colon != String::npos) {
      At.NameEnd = TrimLayout(At.NameStart, Colon);
      At.ClassStart = SkipLayout(Colon + 1, AObject.HeaderEnd);
    }
    const std::size_t Bracket = Header.find('[', At.ClassStart);
    At.ClassEnd = TrimLayout(At.ClassStart, std::min(Bracket, AObject.HeaderEnd));
    At.OrderStart = At.OrderEnd = At.ClassEnd;
    if (Bracket != String::npos) {
      At.OrderStart = SkipLayout(Bracket + 1, AObject.HeaderEnd);
      At.OrderEnd = TrimLayout(At.OrderStart, AObject.HeaderEnd - 1);
    }
    return At;
  }

  std::string_view Piece(std::size_t AStart, std::size_t AEnd) const {
    return std::string_view(FSource).substr(AStart, AEnd - AStart);
  }

  // A header read from the file keeps its layout and the letter case of its keyword: only the
  // pieces that changed are written anew, a renamed object's name alone.
  void WriteHeader(const TFormObject& AObject) {
    const THeaderPieces At = HeaderPieces(AObject);
    if (!SameText(Piece(AObject.Pos.Offset, At.KeywordEnd), KeywordText(AObject.Kind)))
      Replace(AObject.Pos.Offset, At.KeywordEnd, KeywordText(AObject.Kind));
    const std::string_view Name = Piece(At.NameStart, At.NameEnd);
    if (Name.empty() && !AObject.Name.empty())
      Replace(At.ClassStart, At.ClassStart, AObject.Name + ": ");
    else if (!Name.empty() && AObject.Name.empty())
      Replace(At.NameStart, At.ClassStart, "");
    else if (Name != AObject.Name.View())
      Replace(At.NameStart, At.NameEnd, AObject.Name);
    if (Piece(At.ClassStart, At.ClassEnd) != AObject.ClassName.View())
      Replace(At.ClassStart, At.ClassEnd, AObject.ClassName);
    const std::string_view Order = Piece(At.OrderStart, At.OrderEnd);
    if (Order.empty() && !AObject.Order.empty())
      Replace(At.ClassEnd, At.ClassEnd, " [" + AObject.Order + "]");
    else if (!Order.empty() && AObject.Order.empty())
      Replace(At.ClassEnd, AObject.HeaderEnd, "");
    else if (Order != AObject.Order.View())
      Replace(At.OrderStart, At.OrderEnd, AObject.Order);
    CopyTo(AObject.HeaderEnd);
  }

  void WriteObject(const TFormObject& AObject) {
    if (AObject.Removed) {
      Drop(AObject.Pos.Offset, AObject.EndEnd, " ");
      return;
    }
    if (AObject.HeaderModified) WriteHeader(AObject);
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
      FOut += NewObjectText(Child, ObjectIndent + FLayout.Step, FLayout);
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
      return IndentPlace == NoPos ? AOuterIndent + FLayout.Step : LineIndent(IndentPlace);
    };
    std::size_t After = AHeaderEnd;
    bool Inserted = false;
    for (const TFormProperty& P : AProperties) {
      if (P.Pos.Offset == NoPos) {
        CopyTo(LineEnd(After));
        const String NewIndent = Indent();
        FOut += FLineBreak + NewIndent + P.Name + " = " + LaidOut(P.Value, NewIndent, FLayout);
        Inserted = true;
        continue;
      }
      if (Inserted) Separate(FLineBreak + Indent());
      Inserted = false;
      IndentPlace = P.Pos.Offset;
      if (P.Removed) {
        Drop(P.Pos.Offset, P.ValueEnd, " ");
      } else if (P.Modified) {
        CopyTo(P.ValueStart);
        FOut += LaidOut(P.Value, Indent(), FLayout);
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
    return AIndent + FLayout.Step;
  }

  // The items of a collection read from the file, whose '<' ends at AStart: the same in-place
  // edits as an object's properties, removed items go with their lines, new items follow the
  // item before them in the list.
  void WriteItems(const TFormList<TFormItem>& AItems, std::size_t AStart,
                  const String& APropertyIndent) {
    const auto FirstRead = std::find_if(AItems.begin(), AItems.end(),
                                        [](const auto& I) { return I.Pos.Offset != NoPos; });
    String Indent = FirstRead == AItems.end() ? APropertyIndent + FLayout.Step
                                              : LineIndent(FirstRead->Pos.Offset);
    const String Inner = ItemPropertyIndent(AItems, Indent);
    std::size_t After = AStart;
    for (const TFormItem& Item : AItems) {
      if (Item.Pos.Offset == NoPos) {
        CopyTo(LineEnd(After));
        FOut += Item.MovedFrom == NoPos
                    ? ItemText(Item, Indent, Inner, FLayout)
                    : FLineBreak + Indent +
                          FSource.substr(Item.MovedFrom, Item.EndEnd - Item.MovedFrom);
        continue;
      }
      Indent = LineIndent(Item.Pos.Offset);
      if (Item.Removed) {
        Drop(Item.Pos.Offset, Item.EndEnd, "");
      } else if (WriteProperties(Item.Properties, Item.HeaderEnd, Indent)) {
        Separate(FLineBreak + Indent);
      }
      After = Item.EndEnd;
    }
  }

  const String& FSource;
  const String& FLineBreak;
  const TLayout FLayout;
  String FOut;
  std::size_t FCursor = 0;
  std::size_t FAskedAt = 0;         // the place LineIndent was asked for last
  std::size_t FAskedLineStart = 0;  // and where its line starts
};

String HexLines(const String& ADigits, const String& AIndent, const TLayout& ALayout) {
  String Result = "{";
  for (std::size_t I = 0; I < ADigits.size(); I += 64)
    Result += ALayout.LineBreak + AIndent + ALayout.Step + ADigits.substr(I, 64);
  return Result + "}";
}

String CollectionText(const TFormList<TFormItem>& AItems, const String& AIndent,
                      const TLayout& ALayout) {
  String Result = "<";
  const String ItemIndent = AIndent + ALayout.Step;
  for (const TFormItem& Item : AItems)
    if (!Item.Removed) Result += ItemText(Item, ItemIndent, ItemIndent + ALayout.Step, ALayout);
  return Result + ">";
}

String LaidOut(const TFormValue& AValue, const String& AIndent, const TLayout& ALayout) {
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
      const String Inner = AIndent + ALayout.Step;
      for (const TFormValue& Item : AValue.Items())
        Result += ALayout.LineBreak + Inner + LaidOut(Item, Inner, ALayout);
      return Result + ")";
    }
    case TValueKind::Binary:
      return HexLines(AValue.Text, AIndent, ALayout);
    case TValueKind::Collection:
      return CollectionText(AValue.Collection(), AIndent, ALayout);
  }
  return String();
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
  static const String TwoBlanks = "  ";
  return LaidOut(AValue, AIndent, {ALineBreak, TwoBlanks});
}

// An unchanged form comes out as the copy of its text, by the same walk that finds the changes.
String WriteForm(const TFormDocument& ADocument) {
  return TWriter(ADocument).Write(ADocument.Root);
}

}  // namespace FormFileWriter
