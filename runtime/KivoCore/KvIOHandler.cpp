// runtime/KivoCore/KvIOHandler.cpp: the I/O handler base class and its published properties.
#include "KvIOHandler.hpp"

#include "KvPublished.hpp"

namespace KvIOHandler {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Describes the I/O handler base class by type info: the names of an enumeration, five properties
// and the parent class. Each property entry ties a getter and setter to a name, a type and a
// default. The records are private to this file, so other code gets at them through
// TypeInfoKvMaxLineAction and the class's ClassInfo. The names stand in enum order: maException is
// 0, maSplit is 1.
constexpr const char* MaxLineActionNames[] = {"maException", "maSplit"};
constexpr System::TTypeInfo MaxLineActionInfo{.Kind = tkEnumeration,
                                              .Name = "TKvMaxLineAction",
                                              .UnitName = "KvIOHandler",
                                              .Names = MaxLineActionNames,
                                              .NameCount = 2};

// The defaults repeat the initial field values in the header, such as 16384 for MaxLineLength.
// Change both together, or the table reports a default that a new object doesn't have.
constexpr TPropInfo IOHandlerProps[] = {
    OrdProp<TKvIOHandler, &TKvIOHandler::MaxLineAction, &TKvIOHandler::SetMaxLineAction>(
        "MaxLineAction", &TypeInfoKvMaxLineAction, maException),
    OrdProp<TKvIOHandler, &TKvIOHandler::MaxLineLength, &TKvIOHandler::SetMaxLineLength>(
        "MaxLineLength", &System::TypeInfoInteger, 16384),
    OrdProp<TKvIOHandler, &TKvIOHandler::ReadTimeout, &TKvIOHandler::SetReadTimeout>(
        "ReadTimeout", &System::TypeInfoInteger, -1),
    OrdProp<TKvIOHandler, &TKvIOHandler::RecvBufferSize, &TKvIOHandler::SetRecvBufferSize>(
        "RecvBufferSize", &System::TypeInfoInteger, 32768),
    OrdProp<TKvIOHandler, &TKvIOHandler::SendBufferSize, &TKvIOHandler::SetSendBufferSize>(
        "SendBufferSize", &System::TypeInfoInteger, 32768),
};
// Create is left out, unlike in the stack and stream handlers, so this record offers no way to
// make the base class itself.
constexpr System::TTypeInfo IOHandlerInfo{.Kind = tkClass,
                                          .Name = "TKvIOHandler",
                                          .UnitName = "KvIOHandler",
                                          .Parent = &KvComponent::TKvComponent::ClassInfo,
                                          .Props = IOHandlerProps,
                                          .PropCount = 5};

}  // namespace

System::PTypeInfo TypeInfoKvMaxLineAction() { return &MaxLineActionInfo; }

KV_CLASS_IMPL(TKvIOHandler, IOHandlerInfo)

TKvIOHandler::TKvIOHandler(System::Classes::TComponent* AOwner) : TKvComponent(AOwner) {}
TKvIOHandler::~TKvIOHandler() = default;

}  // namespace KvIOHandler
