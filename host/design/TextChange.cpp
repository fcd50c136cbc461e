// host/design/TextChange.cpp: the runs of lines two texts differ in, and the texts made again
// from one another.
#include "TextChange.hpp"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Design {
namespace {

// AText's lines from AFrom to ATo, each with its line break.
std::vector<std::string_view> Lines(const std::string& AText, std::size_t AFrom, std::size_t ATo) {
  std::vector<std::string_view> Lines;
  for (std::size_t At = AFrom; At < ATo;) {
    const std::size_t Break = AText.find('\n', At);
    const std::size_t End = Break == std::string::npos || Break >= ATo ? ATo : Break + 1;
    Lines.emplace_back(AText.data() + At, End - At);
    At = End;
  }
  return Lines;
}

// A change is applied only to the text it was made on: a run that does not find its text at its
// place is a fault of the caller, never a text made up.
void Expect(const std::string& AText, std::size_t AAt, const std::string& ARun) {
  if (AAt > AText.size() || AText.compare(AAt, ARun.size(), ARun) != 0)
    throw std::logic_error("the form's text is not the one this design step was made on");
}

}  // namespace

TTextChange TTextChange::Between(const std::string& ABefore, const std::string& AAfter) {
  TTextChange Change;
  if (ABefore == AAfter) return Change;
  // The lines both texts start and end with are no part of the change.
  const std::size_t Shorter = std::min(ABefore.size(), AAfter.size());
  std::size_t Head =
      std::mismatch(ABefore.begin(), ABefore.begin() + Shorter, AAfter.begin()).first -
      ABefore.begin();
  Head = Head == 0 ? 0 : ABefore.rfind('\n', Head - 1) + 1;  // npos + 1 is 0
  std::size_t Tail = 0;
  while (Tail < Shorter - Head &&
         ABefore[ABefore.size() - 1 - Tail] == AAfter[AAfter.size() - 1 - Tail])
    ++Tail;
  // Back to a line's start, so that the runs between are of whole lines (the text's start is
  // one).
  while (Tail > 0 && Tail < ABefore.size() && ABefore[ABefore.size() - Tail - 1] != '\n') --Tail;
  const std::vector<std::string_view> Old = Lines(ABefore, Head, ABefore.size() - Tail);
  const std::vector<std::string_view> New = Lines(AAfter, Head, AAfter.size() - Tail);
  // A walk through both: equal lines are kept; where they differ, a line of the side with more
  // left is taken as dropped (or added), or one of each as replaced when both have as many
  // left. Whatever the walk matches, the runs it gives make one text from the other.
  std::size_t I = 0, J = 0, At = Head;
  TRun* Open = nullptr;  // the run that the last line went into, while the next may join it
  while (I < Old.size() || J < New.size()) {
    if (I < Old.size() && J < New.size() && Old[I] == New[J]) {
      At += Old[I].size();
      ++I, ++J;
      Open = nullptr;
      continue;
    }
    if (!Open) Open = &Change.FRuns.emplace_back(TRun{At, {}, {}});
    const std::size_t OldLeft = Old.size() - I, NewLeft = New.size() - J;
    if (OldLeft >= NewLeft && I < Old.size()) {
      Open->Before += Old[I];
      At += Old[I].size();
      ++I;
    }
    if (NewLeft >= OldLeft && J < New.size()) Open->After += New[J++];
  }
  return Change;
}

std::string TTextChange::Forward(const std::string& ABefore) const {
  std::string Text;
  Text.reserve(ABefore.size() + Size());
  std::size_t From = 0;
  for (const TRun& Run : FRuns) {
    Expect(ABefore, Run.At, Run.Before);
    Text.append(ABefore, From, Run.At - From);
    Text += Run.After;
    From = Run.At + Run.Before.size();
  }
  Text.append(ABefore, From);
  return Text;
}

std::string TTextChange::Backward(const std::string& AAfter) const {
  std::string Text;
  Text.reserve(AAfter.size() + Size());
  std::size_t From = 0;
  std::ptrdiff_t Shift = 0;  // where the text after stands against the text before
  for (const TRun& Run : FRuns) {
    const std::size_t At = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(Run.At) + Shift);
    Expect(AAfter, At, Run.After);
    Text.append(AAfter, From, At - From);
    Text += Run.Before;
    From = At + Run.After.size();
    Shift += static_cast<std::ptrdiff_t>(Run.After.size()) -
             static_cast<std::ptrdiff_t>(Run.Before.size());
  }
  Text.append(AAfter, From);
  return Text;
}

std::size_t TTextChange::Size() const {
  std::size_t Bytes = 0;
  for (const TRun& Run : FRuns) Bytes += sizeof(TRun) + Run.Before.size() + Run.After.size();
  return Bytes;
}

}  // namespace Design
