// host/formfile/FormFileReader.hpp: reads a form file's text form into its tree. Every fault is
// raised as an EFormFileError naming its line and column.
#pragma once

#include <string_view>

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

// Checks a form file's text while it is being read from its file, a block at a time (as
// AtomicFile::TLoadCheck): ARead is the text so far and ANew where its last block starts. Text in
// UTF-16 is refused at its first block, and a NUL byte, which a text form never holds, where it
// is, so that a file of NUL bytes is refused as soon as it is seen rather than once read whole.
void CheckBlock(std::string_view ARead, std::size_t ANew);

}  // namespace FormFileReader
