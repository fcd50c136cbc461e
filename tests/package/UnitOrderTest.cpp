// The package's unit table as the loader reads it: each unit starts after the units it uses, the
// About entry's unit after the IDE's tools interface, and the component units of the runtime
// core package only as the palette's unit reaches them, after the About entry's unit.
#include <gtest/gtest.h>

#include <algorithm>

#include "DesignPackages.hpp"

using System::String;

namespace {

TEST(PackageUnitTable, EachUnitStartsAfterTheUnitsItUses) {
  const DesignPackages::TDesignInterfaceHold IdeHold;
  const auto Package = DesignPackages::TDesignPackage::Load("./dclKivoCore230.bpl");
  const auto& Table = Package->InfoTable();
  std::vector<String> Order;
  for (int I = 0; I < Table.UnitCount; ++I) Order.emplace_back(Table.Units[I]->Name);
  const auto At = [&](const String& AUnit) {
    const auto It = std::find(Order.begin(), Order.end(), AUnit);
    EXPECT_NE(It, Order.end()) << AUnit << " is not in the unit table";
    return It - Order.begin();
  };
  const struct {
    const char* Unit;
    std::vector<const char*> Uses;
  } Cases[] = {
      {"KvDsnCoreResourceStrings", {"System", "SysInit"}},
      {"KvDsnPropEdBindingVCL",
       {"KvDsnCoreResourceStrings", "KvStack", "KvSocketHandle", "Vcl.Forms", "Vcl.StdCtrls",
        "Vcl.ExtCtrls", "Vcl.ActnList"}},
      {"KvAboutVCL",
       {"KvDsnCoreResourceStrings", "KvGlobal", "Winapi.ShellAPI", "Vcl.Forms", "Vcl.ExtCtrls"}},
      {"KvCoreDsnRegister",
       {"ToolsAPI", "DesignIntf", "DesignEditors", "KvBaseComponent", "KvSocketHandle",
        "KvDsnPropEdBindingVCL", "KvAboutVCL"}},
      {"KvAntiFreeze", {"KvAntiFreezeBase", "Vcl.Forms", "Winapi.Messages"}},
      {"KvRegisterCore",
       {"DesignIntf", "DesignEditors", "System.Rtti", "KvAntiFreeze", "KvTCPClient", "KvTraceRoute",
        "KvIPMCastServer", "KvServerIOHandlerStack", "KvLogStream", "KvThreadComponent"}},
  };
  for (const auto& Case : Cases)
    for (const char* Used : Case.Uses)
      EXPECT_LT(At(Used), At(Case.Unit)) << Case.Unit << " uses " << Used;
  // The component units that only the palette's unit uses start after the About entry's unit.
  for (const char* Component : {"KvTCPClient", "KvUDPServer", "KvLogFile", "KvThreadComponent"})
    EXPECT_GT(At(Component), At("KvCoreDsnRegister")) << Component;
  EXPECT_EQ(Order.front(), "System");
  EXPECT_EQ(Order.back(), "dclKivoCore");
  Package->Unload();
}

}  // namespace
