// runtime/KivoCore/KvServerIOHandlerStack.cpp: the socket stack's server I/O handler.
#include "KvServerIOHandlerStack.hpp"

#include "KvPublished.hpp"

namespace KvServerIOHandlerStack {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Makes the socket stack's handler creatable through type information. The creation function is
// all it adds to its parent's description; the class has no published properties of its own, so
// Props and PropCount keep their defaults.
constexpr System::TTypeInfo ServerIOHandlerStackInfo{
    .Kind = tkClass,
    .Name = "TKvServerIOHandlerStack",
    .UnitName = "KvServerIOHandlerStack",
    .Parent = &KvServerIOHandler::TKvServerIOHandler::ClassInfo,
    .Create = &NewComponent<TKvServerIOHandlerStack>};

}  // namespace

KV_CLASS_IMPL(TKvServerIOHandlerStack, ServerIOHandlerStackInfo)

TKvServerIOHandlerStack::TKvServerIOHandlerStack(System::Classes::TComponent* AOwner)
    : TKvServerIOHandler(AOwner) {}
TKvServerIOHandlerStack::~TKvServerIOHandlerStack() = default;

}  // namespace KvServerIOHandlerStack
