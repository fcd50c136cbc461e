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

bool IsModifier(const PascalTokens::TTokens& T, std::size_t I) {
  return T.Is(I, "const") || T.Is(I, "var") || T.Is(I, "out") || T.Is(I, "constref");
}

// The header's words up to its `;`, in upper case, without the method's and parameters' names.
std::vector<String> Shape(const PascalTokens::TTokens& T, std::size_t AFirst) {
  std::vector<String> Words;
  int Depth = 0;
  for (std::size_t I = AFirst; I < T.Count(); ++I) {
    if (Depth == 0 && T.IsSymbol(I, ";")) break;
    Depth += T.IsSymbol(I, "(") ? 1 : T.IsSymbol(I, ")") ? -1 : 0;
    const bool Parameter = Depth == 1 && T.IsIdent(I) && !IsModifier(T, I) &&
                           (T.IsSymbol(I - 1, "(") || T.IsSymbol(I - 1, ";") ||
                            T.IsSymbol(I - 1, ",") || IsModifier(T, I - 1));
    if (I != AFirst + 1 && !Parameter)
      Words.push_back(System::SysUtils::UpperCase(String(T.Text(I))));
  }
  return Words;
}

}  // namespace

String Declaration(const String& AHandler, System::PTypeInfo AEvent) {
  return Keyword(AEvent) + AHandler + Tail(AEvent);
}

String BodyHeader(const String& AClassName, const String& AHandler, System::PTypeInfo AEvent) {
  return Keyword(AEvent) + AClassName + "." + AHandler + Tail(AEvent);
}

bool Fits(const PascalTokens::TTokens& ATokens, std::size_t AFirst, System::PTypeInfo AEvent) {
  const String Wanted = Declaration("Handler", AEvent);
  return Shape(ATokens, AFirst) == Shape(PascalTokens::TTokens(Wanted), 0);
}

}  // namespace HandlerSignature
