// host/formfile/FormFileWriter.hpp: writes a form file's tree back as text. What was not changed comes out
// exactly as it was read; changed and added properties, renamed and added objects are written in
// the platform's layout, and what was left out goes with its line.
#pragma once

#include "FormFile.hpp"

namespace FormFileWriter {

// The form's text: the text as read when nothing changed.
System::String WriteForm(const FormFile::TFormDocument& ADocument);

// A value as the text form writes it; AIndent is the indentation of its property's line, used for
// the lines of lists, binary data and collections.
System::String ValueText(const FormFile::TFormValue& AValue, const System::String& AIndent,
                         const System::String& ALineBreak);

// A text as a string of the text form: printable ASCII quoted ('' for a quote), every other
// character as its character code (#233).
System::String QuotedString(const System::String& AText);

}  // namespace FormFileWriter
