// Fuzz target: any bytes as a sequence of design steps on a form's text (runs of bytes replaced,
// added and dropped anywhere, line breaks among them) with undo and redo mixed in. Each step is
// recorded by what it changed, and each undo and redo gives back, byte for byte, the text that
// keeping the whole text before and after every step would.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "PropertyCommands.hpp"
#include "TextForm.hpp"
#include "UndoStack.hpp"

namespace {

// A form that is its text alone: a set of "Text" with component "AT:COUNT" replaces COUNT
// bytes at AT with the value.
class TEditedForm final : public DesignTests::TTextForm {
 public:
  TEditedForm() : TTextForm("object Module1: TDataModule\r\n  object A: TA\r\n  end\r\nend\r\n") {}
  std::vector<std::string> SetProperty(const std::vector<std::string>& AComponents,
                                       const std::string&, const std::string& AValue) override {
    const std::string& Place = AComponents.front();
    const std::size_t Colon = Place.find(':');
    Text.replace(std::stoul(Place.substr(0, Colon)), std::stoul(Place.substr(Colon + 1)), AValue);
    return {};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  TEditedForm Form;
  Design::TSelection Selection;
  Design::TUndoStack Stack(16);           // a small limit, so that forgetting is taken too
  std::vector<std::string> Done, Undone;  // the whole texts, as the reference keeps them
  for (std::size_t At = 0; At + 3 <= ASize;) {
    const std::uint8_t Op = AData[At], First = AData[At + 1], Second = AData[At + 2];
    At += 3;
    if (Op < 64) {
      std::vector<std::string>& From = Op < 32 ? Done : Undone;
      std::vector<std::string>& To = Op < 32 ? Undone : Done;
      if (From.empty()) continue;
      To.push_back(Form.Text);
      if (Op < 32)
        Stack.Undo(Form, Selection);
      else
        Stack.Redo(Form, Selection);
      if (Form.Text != From.back()) std::abort();
      From.pop_back();
      continue;
    }
    const std::size_t Place = First % (Form.Text.size() + 1);
    const std::size_t Count = std::min<std::size_t>(Second % 8, Form.Text.size() - Place);
    const std::size_t Length = std::min<std::size_t>(Op % 16, ASize - At);
    const std::string Value(reinterpret_cast<const char*>(AData + At), Length);
    At += Length;
    const std::string Before = Form.Text;
    auto Command = std::make_unique<Design::TSetPropertyCommand>(
        std::vector<std::string>{std::to_string(Place) + ":" + std::to_string(Count)}, "Text",
        Value);
    try {
      Command->Run(Form, Selection);
    } catch (const std::invalid_argument&) {  // a value holding a NUL, refused unchanged
    }
    Stack.Push(std::move(Command));
    if (Form.Text == Before) continue;
    Done.push_back(Before);
    if (Done.size() > 16) Done.erase(Done.begin());
    Undone.clear();
  }
  return 0;
}
