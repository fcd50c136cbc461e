// vcl/KvAntiFreeze.cpp: the anti-freeze's message handling over the application object and the
// calling thread's message queue.
#include "KvAntiFreeze.hpp"

#include "Vcl.Forms.hpp"
#include "Winapi.Messages.hpp"

namespace KvAntiFreeze {

namespace {
constexpr System::TTypeInfo AntiFreezeInfo{
    .Kind = System::TypInfo::tkClass,
    .Name = "TKvAntiFreeze",
    .UnitName = "KvAntiFreeze",
    .Parent = &KvAntiFreezeBase::TKvAntiFreezeBase::ClassInfo,
    .Create = [](System::TObject* AOwner) -> System::TObject* {
      return new TKvAntiFreeze(static_cast<System::Classes::TComponent*>(AOwner));
    }};
}  // namespace

KV_CLASS_IMPL(TKvAntiFreeze, AntiFreezeInfo)

TKvAntiFreeze::TKvAntiFreeze(System::Classes::TComponent* AOwner) : TKvAntiFreezeBase(AOwner) {}
TKvAntiFreeze::~TKvAntiFreeze() = default;

void TKvAntiFreeze::Process() {
  if (GiveApplicationPriority()) {
    Vcl::Forms::Application().ProcessMessages();
    return;
  }
  // Only look: HandleMessage would wait for input on an empty queue.
  Winapi::Messages::MSG Msg;
  if (Winapi::Messages::PeekMessageW(Msg, 0, 0, 0, Winapi::Messages::PM_NOREMOVE))
    Vcl::Forms::Application().HandleMessage();
}

}  // namespace KvAntiFreeze
