// host/formfile/FormFileReader.hpp: reads a form file's text form into its tree. Every fault is raised as
// an EFormFileError naming its line and column.
#pragma once

#include "FormFile.hpp"

namespace FormFileReader {

// `object NAME: CLASS` (or `inherited`, `inline`) with its properties and nested objects, up to
// its `end`; nothing but blanks may follow.
// The text is taken over as the document's Source.
FormFile::TFormDocument ReadForm(System::String AText);

}  // namespace FormFileReader
