// platform/vcl/Vcl.Graphics.TextMetrics.hpp: how much room a text takes in a font: character
// widths and line heights from the platform's own metrics tables, and the lines of a wrapped text.
#pragma once

#include <vector>

#include "Vcl.Graphics.Font.hpp"

namespace Vcl::Graphics {

// The pixel height of one line of text in the font (ascent plus descent).
KV_EXPORT int TextHeight(const TFont& AFont);
// The pixel width of a text drawn on one line, control characters ignored.
KV_EXPORT int TextWidth(const TFont& AFont, const String& AText);

struct TTextExtent {
  int Width;
  int Height;
  constexpr bool operator==(const TTextExtent&) const = default;
};

// The lines a text is drawn as: broken at CR LF, CR and LF and, when AWrapWidth is above 0, at
// blanks wherever the next word would pass AWrapWidth (a word wider than that stays whole on a
// line of its own). With AShowAccelChar, "&" marks the next character as an accelerator and is
// not drawn ("&&" draws one "&").
KV_EXPORT std::vector<String> TextLines(const TFont& AFont, const String& AText, int AWrapWidth,
                                        bool AShowAccelChar);
// The room those lines take: the widest line, and one line height per line. An empty text takes
// the room of one blank, as a label measures it.
KV_EXPORT TTextExtent TextExtent(const TFont& AFont, const String& AText, int AWrapWidth,
                                 bool AShowAccelChar);

}  // namespace Vcl::Graphics
