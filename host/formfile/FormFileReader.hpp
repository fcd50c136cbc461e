// host/formfile/FormFileReader.hpp: reads a form file's text form into its tree. Every fault is raised as
// an EFormFileError naming its line and column.
#pragma once

#include "FormFile.hpp"

namespace FormFileReader {

// What a text's object names must be besides identifiers: a form's are unique, ignoring letter
// case, in the form (the form's own included) and in each frame it holds; a clipboard's may
// repeat, since a paste makes them unique.
enum class TNames { Unique, MayRepeat };

// `object NAME: CLASS` (or `inherited`, `inline`) with its properties and nested objects, up to
// its `end`; nothing but blanks may follow.
// The text is taken over as the document's Source.
FormFile::TFormDocument ReadForm(System::String AText, TNames ANames = TNames::Unique);

}  // namespace FormFileReader
