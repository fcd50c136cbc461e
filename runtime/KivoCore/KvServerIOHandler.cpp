// runtime/KivoCore/KvServerIOHandler.cpp: the server I/O handler base class.
#include "KvServerIOHandler.hpp"

#include "KvPublished.hpp"

namespace KvServerIOHandler {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Gives the server I/O handlers a common parent in the type information, itself placed under
// TKvComponent. With no creation function and no properties, it serves as the link that derived
// handlers name as their Parent, as the socket stack's handler does.
constexpr System::TTypeInfo ServerIOHandlerInfo{.Kind = tkClass,
                                                .Name = "TKvServerIOHandler",
                                                .UnitName = "KvServerIOHandler",
                                                .Parent = &KvComponent::TKvComponent::ClassInfo};

}  // namespace

KV_CLASS_IMPL(TKvServerIOHandler, ServerIOHandlerInfo)

TKvServerIOHandler::TKvServerIOHandler(System::Classes::TComponent* AOwner)
    : TKvComponent(AOwner) {}
TKvServerIOHandler::~TKvServerIOHandler() = default;

}  // namespace KvServerIOHandler
