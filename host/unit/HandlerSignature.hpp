// host/unit/HandlerSignature.hpp: an event handler's declaration and its body's header as the
// event's type declares them: parameters with their modifiers and types, and a function's result.
#pragma once

#include "PascalTokens.hpp"
#include "System.TypInfo.hpp"

namespace HandlerSignature {

using System::String;

// "procedure KvTCPServer1Execute(AContext: TKvContext);" for a handler of that name.
String Declaration(const String& AHandler, System::PTypeInfo AEvent);
// "procedure TDataModule1.KvTCPServer1Execute(AContext: TKvContext);".
String BodyHeader(const String& AClassName, const String& AHandler, System::PTypeInfo AEvent);
// Whether the method declared from code token AFirst (its `procedure` or `function`) takes the
// parameters, with their modifiers and types, and gives the result of AEvent; the parameters'
// names may differ.
bool Fits(const PascalTokens::TTokens& ATokens, std::size_t AFirst, System::PTypeInfo AEvent);

}  // namespace HandlerSignature
