// Fuzz target: any bytes as a form file. Reading either fails with a placed fault or gives a tree
// that writes back to the same bytes; writing every property anew gives a text that reads back
// to the same values; and so does a tree edited the way the binding edits it (properties and
// objects left out, added, objects renamed).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FormFileReader.hpp"
#include "FormFileWriter.hpp"

namespace {

using namespace FormFile;

// Quoted text keeps its bytes, while a rewritten string holds characters: compare only valid
// UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF).
bool IsUtf8(const System::String& AText) {
  for (std::size_t I = 0; I < AText.size();) {
    const auto Lead = static_cast<unsigned char>(AText[I]);
    const std::size_t Length = Lead < 0x80         ? 1
                               : (Lead >> 5) == 6  ? 2
                               : (Lead >> 4) == 14 ? 3
                               : (Lead >> 3) == 30 ? 4
                                                   : 0;
    if (Length == 0 || I + Length > AText.size()) return false;
    std::uint32_t Code = Lead & (0x7F >> Length);
    for (std::size_t K = 1; K < Length; ++K) {
      const auto Next = static_cast<unsigned char>(AText[I + K]);
      if ((Next & 0xC0) != 0x80) return false;
      Code = (Code << 6) | (Next & 0x3F);
    }
    constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (Code < Smallest[Length] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
      return false;
    I += Length;
  }
  return true;
}

void MarkModified(TFormObject& AObject) {
  for (TFormProperty& P : AObject.Properties) P.Modified = true;
  for (TFormObject& Child : AObject.Children) MarkModified(Child);
}

void ExpectSame(const TFormObject& A, const TFormObject& B) {
  if (A.Name != B.Name || A.ClassName != B.ClassName ||
      A.Properties.size() != B.Properties.size() || A.Children.size() != B.Children.size())
    std::abort();
  for (std::size_t I = 0; I < A.Properties.size(); ++I) {
    const TFormProperty& P = A.Properties[I];
    const TFormProperty& Q = B.Properties[I];
    if (P.Name != Q.Name || FormFileWriter::ValueText(P.Value, "", "\n") !=
                                FormFileWriter::ValueText(Q.Value, "", "\n"))
      std::abort();
  }
  for (std::size_t I = 0; I < A.Children.size(); ++I) ExpectSame(A.Children[I], B.Children[I]);
}

// Leaves out every second property and every third object, renames each remaining object, and
// adds a property and an object to it.
void Edit(TFormObject& AObject, int& ACounter) {
  for (TFormProperty& P : AObject.Properties) P.Removed = ++ACounter % 2 == 0;
  for (TFormObject& Child : AObject.Children) {
    if (++ACounter % 3 == 0)
      Child.Removed = true;
    else
      Edit(Child, ACounter);
  }
  const System::String Tag = System::SysUtils::IntToStr(++ACounter);
  TFormValue Value;
  Value.Kind = TValueKind::Integer;
  Value.Int = ACounter;
  AObject.SetProperty("Added" + Tag, Value);
  TFormObject Child;
  Child.Name = "New" + Tag;
  Child.ClassName = "TNew";
  Child.SetProperty("Inner", Value);
  AObject.Children.push_back(std::move(Child));
  AObject.Name = "Renamed" + Tag;
  AObject.HeaderModified = true;
}

// AEdited without what it leaves out is what ARead holds.
void ExpectEdited(const TFormObject& AEdited, const TFormObject& ARead) {
  TFormObject Kept = AEdited;
  std::erase_if(Kept.Properties, [](const TFormProperty& P) { return P.Removed; });
  std::erase_if(Kept.Children, [](const TFormObject& C) { return C.Removed; });
  if (Kept.Name != ARead.Name || Kept.Children.size() != ARead.Children.size()) std::abort();
  Kept.Children.clear();
  TFormObject Read = ARead;
  Read.Children.clear();
  ExpectSame(Kept, Read);
  std::size_t I = 0;
  for (const TFormObject& Child : AEdited.Children)
    if (!Child.Removed) ExpectEdited(Child, ARead.Children[I++]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  const System::String Text(reinterpret_cast<const char*>(AData), ASize);
  TFormDocument Document;
  try {
    Document = FormFileReader::ReadForm(Text);
  } catch (const EFormFileError& E) {
    if (E.Line() < 1 || E.Column() < 1) std::abort();
    return 0;
  }
  if (FormFileWriter::WriteForm(Document) != Text) std::abort();
  if (!IsUtf8(Text)) return 0;
  TFormDocument Edited = Document;
  MarkModified(Document.Root);
  const TFormDocument Again = FormFileReader::ReadForm(FormFileWriter::WriteForm(Document));
  ExpectSame(Document.Root, Again.Root);
  int Counter = 0;
  Edit(Edited.Root, Counter);
  ExpectEdited(Edited.Root, FormFileReader::ReadForm(FormFileWriter::WriteForm(Edited)).Root);
  return 0;
}
