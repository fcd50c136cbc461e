// host/unit/FormUnitReader.hpp: the reader of a form's Pascal unit: where its uses clauses, the
// form's class with its first section, the resource directive and the class's method bodies
// stand, as token places, so that a keeper can change them and nothing else.
#pragma once

#include <string_view>
#include <vector>

#include "PascalTokens.hpp"

namespace FormUnitReader {

using System::String;

// A unit that the reader cannot follow, with the reason in a few words and its line.
class EUnitNotFollowed : public System::SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EUnitNotFollowed() override;
};

struct TUsesClause {
  bool Present = false;
  std::size_t Keyword = 0;              // the code token `uses`
  std::size_t Semicolon = 0;            // the `;` that ends it
  std::vector<String> Names;            // each unit's name as written (dotted names whole)
  std::vector<std::size_t> ItemFirsts;  // the first code token of each item
  std::vector<std::size_t> ItemEnds;    // the last code token of each item
};

// A field or a method declared in the class.
struct TMember {
  String Name;
  std::size_t NameToken;  // the code token of its name
  std::size_t First;      // the first code token of its declaration
  std::size_t Last;       // its last code token (the `;` of the declaration or its directives)
  int Names = 1;          // for a field: how many names its declaration has (A, B: TX)
};

// A method body of the form's class in the implementation.
struct TBody {
  String Method;
  std::size_t NameToken;  // the method's name after the class's name and the dot
  std::size_t First;      // `procedure` (or `class` before it)
  std::size_t Last;       // the `;` after its `end`
  bool Empty;             // nothing but blanks between the header, `begin` and `end`
};

struct TFormUnit {
  TUsesClause InterfaceUses;
  TUsesClause ImplementationUses;
  std::size_t Interface = 0;          // the code token `interface`
  std::size_t ClassFirst = 0;         // the class's name in its declaration
  std::size_t SectionBegin = 0;       // the first code token of the class's first section
  std::size_t SectionEnd = 0;         // the code token that ends it: a visibility word or `end`
  std::size_t ClassEnd = 0;           // the class's `end`
  std::vector<TMember> Fields;        // of the first section, in their order
  std::vector<TMember> Methods;       // of the first section, in their order
  std::vector<TMember> OtherMethods;  // the methods that the class's other sections declare
  std::vector<String> OtherFields;    // their fields and properties
  std::size_t Implementation = 0;     // the code token `implementation`
  std::size_t ResourceDirective = 0;  // offset of {$R *.dfm}
  std::size_t BodiesEnd = 0;          // offset where the routines end: `initialization`, `end.`
  std::vector<TBody> Bodies;          // of the form's class, in their order
};

// Reads the unit as the source of the form class AClassName; raises EUnitNotFollowed naming
// what it could not follow, and where.
TFormUnit ReadFormUnit(const PascalTokens::TTokens& ATokens, std::string_view AClassName);

}  // namespace FormUnitReader
