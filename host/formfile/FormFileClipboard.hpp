// host/formfile/FormFileClipboard.hpp: the designer's clipboard, which carries components as form
// text: the `object ... end` text a form file holds, so that copied components read as form text
// in an editor and form text copied from a file pastes as components.
#pragma once

#include <vector>

#include "FormFile.hpp"

namespace FormFileClipboard {

using System::String;

// Form text that is not a list of objects: the message says what is wrong with it.
class EClipboardError : public System::SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EClipboardError() override;
};

// The objects of the components of those names, in that order, as AFormText holds them, each
// one's lines moved left so that it starts in the first column; each line ends in the form's
// line break. A name the form lacks raises EClipboardError.
String CopyText(const String& AFormText, const std::vector<String>& ANames);

// What a paste refusal begins with.
extern const String Refused;

struct TPastedObject {
  String Name;         // as pasted, made unique
  String WrittenName;  // as the clipboard's text gives it (empty when it gives none)
  String ClassName;
  int Line;  // where its text starts in the clipboard's text, from 1
};

// The refusal of a paste holding AObject, whose class the package does not know: it names the
// object as the clipboard's text does.
String UnknownClassRefusal(const TPastedObject& AObject);

struct TPasted {
  String FormText;                     // the form with the pasted objects at the end of its root
  std::vector<String> Names;           // the pasted components' names, in the clipboard's order
  std::vector<TPastedObject> Objects;  // those and every object inside them, in text order
};

// Adds the objects of AClipboard to the form of AFormText (of a whole form file of the form's
// class, its components). A name the form already holds, the form's own included, is made
// unique as the IDE does (the name's stem and the first free number: KvTCPServer2), and a
// position (Left, Top) moves by AOffset both ways, further while another object stands there,
// so that the copies do not hide what they were copied from.
TPasted PasteText(const String& AFormText, const String& AClipboard, int AOffset);

}  // namespace FormFileClipboard
