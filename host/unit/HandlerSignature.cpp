// host/unit/HandlerSignature.cpp: writes a method's header from an event type's information.
#include "HandlerSignature.hpp"

namespace HandlerSignature {

namespace {

using System::TypInfo::TParamModifier;

String Modifier(TParamModifier AModifier) {
  switch (AModifier) {
    case TParamModifier::Var:
      return "var ";
    case TParamModifier::Const:
      return "const ";
    case TParamModifier::Out:
      return "out ";
    case TParamModifier::None:
      break;
  }
  return String();
}

// The header after the method's name: "(A: TX; var B: string): Boolean;".
String Tail(System::PTypeInfo AEvent) {
  String Text;
  for (int I = 0; I < AEvent->ParamCount; ++I) {
    const System::TypInfo::TParamInfo& Param = AEvent->Params[I];
    Text += (I ? "; " : "(") + Modifier(Param.Modifier) + Param.Name;
    if (Param.ParamType) Text += String(": ") + Param.ParamType()->Name;
  }
  if (AEvent->ParamCount) Text += ")";
  if (AEvent->Result) Text += String(": ") + AEvent->Result()->Name;
  return Text + ";";
}

String Keyword(System::PTypeInfo AEvent) { return AEvent->Result ? "function " : "procedure "; }

}  // namespace

String Declaration(const String& AHandler, System::PTypeInfo AEvent) {
  return Keyword(AEvent) + AHandler + Tail(AEvent);
}

String BodyHeader(const String& AClassName, const String& AHandler, System::PTypeInfo AEvent) {
  return Keyword(AEvent) + AClassName + "." + AHandler + Tail(AEvent);
}

}  // namespace HandlerSignature
