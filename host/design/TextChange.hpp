// host/design/TextChange.hpp: what a design step changed in the form's text, as the runs of lines
// it replaced (where they stand, what they held before and after) and nothing of the rest: a
// step of one component costs what that component's lines cost, however large the form.
// Applied backwards to the text after the step it gives the text before, byte for byte, and
// forwards the other way.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Design {

class TTextChange {
 public:
  TTextChange() = default;
  // The change that takes ABefore to AAfter.
  static TTextChange Between(const std::string& ABefore, const std::string& AAfter);

  // The text before the change, from the text after it; and the text after, from the one before.
  std::string Backward(const std::string& AAfter) const;
  std::string Forward(const std::string& ABefore) const;

  bool Empty() const { return FRuns.empty(); }
  std::size_t Size() const;  // in bytes

 private:
  struct TRun {
    std::size_t At;  // in the text before
    std::string Before;
    std::string After;
  };
  std::vector<TRun> FRuns;  // in the order of the text, none overlapping
};

}  // namespace Design
