// Fuzz target: any bytes as the Pascal unit of a form. Keeping it in step never fails but with a
// reason, leaving the text as it was, and what it kept can be kept again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FormUnitKeeper.hpp"
#include "System.Classes.hpp"

namespace {

using namespace FormUnitKeeper;

TFormDesign Design() {
  TFormDesign Design;
  Design.ClassName = "TDataModule1";
  Design.Fields = {{"KvTCPServer1", "TKvTCPServer"}, {"Log1", "TKvLogFile"}};
  Design.Deleted = {"Old1", "Old2"};
  Design.Handlers = {{"KvTCPServer1Execute", System::Classes::TypeInfoNotifyEvent()},
                     {"Log1Unknown", nullptr}};
  Design.Units = {"KvTCPServer", "KvLogFile", "System.Classes"};
  Design.ComponentRenames = {{"Server", "KvTCPServer1"}};
  Design.HandlerRenames = {{"ServerExecute", "KvTCPServer1Execute"}};
  return Design;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  static const TFormDesign Wanted = Design();
  const System::String Text(reinterpret_cast<const char*>(AData), ASize);
  const TKept Kept = KeepUnit(Text, Wanted);
  if (!Kept.Reason.empty()) {
    if (Kept.Text != Text) std::abort();
    return 0;
  }
  const TKept Again = KeepUnit(Kept.Text, Wanted);
  if (!Again.Reason.empty() && Again.Text != Kept.Text) std::abort();
  return 0;
}
