// tests/unit/tools/WriteDeclarations.cpp: writes into a folder the declaration units of the host's
// form classes, the library's servers and clients, and their event types, for a browser test to
// compile a form's unit against: kvunit-declarations FOLDER.
#include <iostream>

#include "KvTCPClient.hpp"
#include "KvTCPServer.hpp"
#include "KvUDPServer.hpp"
#include "PascalDeclarations.hpp"
#include "Vcl.Forms.CustomForm.hpp"

int main(int AArgc, char** AArgv) {
  if (AArgc != 2) {
    std::cerr << "usage: kvunit-declarations FOLDER\n";
    return 1;
  }
  std::vector<System::PTypeInfo> Types{PascalDeclarations::DataModuleType(),
                                       Vcl::Forms::TForm::ClassInfo()};
  for (System::TClass Class :
       {KvTCPServer::TKvTCPServer::ClassInfo(), KvUDPServer::TKvUDPServer::ClassInfo(),
        KvTCPClient::TKvTCPClient::ClassInfo()}) {
    Types.push_back(Class);
    for (const System::TypInfo::TPropInfo* Prop : System::TypInfo::GetPropList(Class))
      if (Prop->PropType && Prop->PropType()->Kind == System::TypInfo::tkMethod)
        Types.push_back(Prop->PropType());
  }
  PascalDeclarations::WriteUnits(AArgv[1], Types);
  return 0;
}
