// kivo-ide edit end to end: the Binding Editor opened from the inspector on the demo form and
// driven by a script file, the value printed afterwards, and script faults reported with exit
// status 2.
#include <gtest/gtest.h>

#include <algorithm>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TRun;

// Where kivo-ide reads the script from: the file that --script names, or standard input, as it
// does without --script and with "--script -".
enum class TScriptFrom { File, StandardInput, Dash };

class KivoIdeEdit : public ::testing::Test {
 protected:
  // Runs kivo-ide edit PROPERTY with the script; standard input is the script when it is read
  // from there, and empty otherwise.
  TRun Edit(const std::string& AProperty, const std::string& AScript,
            TScriptFrom AFrom = TScriptFrom::File) const {
    switch (AFrom) {
      case TScriptFrom::File:
        return Ide.Run({"edit", AProperty}, AScript);
      case TScriptFrom::StandardInput:
        return Ide.RunWithInput({"edit", AProperty}, AScript);
      case TScriptFrom::Dash:
        return Ide.RunWithInput({"--script", "-", "edit", AProperty}, AScript);
    }
    return {};
  }

  KivoIdeTests::TKivoIde Ide;
};

}  // namespace

TEST_F(KivoIdeEdit, ScriptDrivesTheDialogAndTheValueIsPrintedAfterwards) {
  const TRun Run = Edit("KvTCPServer1.Bindings",
                        "# add a binding on the default port, make it IPv6 and port 8080\n"
                        "click btnNew\npick rdoBindingType 1\nclear edtPort\ntype edtPort 8080\n"
                        "dump\nkey Enter\n");
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  const std::size_t ValueLine = Run.Out.rfind('\n', Run.Out.size() - 2);
  EXPECT_EQ(Run.Out.substr(ValueLine + 1), "0.0.0.0:80,[::]:80,[::]:8080\n");
  EXPECT_EQ(Run.Out.rfind("{\"class\":\"TKvDsnPropEdBindingVCL\",\"name\":\"\",\"caption\":"
                          "\"KvTCPServer1\"",
                          0),
            0u);
}

TEST_F(KivoIdeEdit, ScriptComesFromStandardInputWithoutAFileOrWithADash) {
  for (const TScriptFrom From : {TScriptFrom::StandardInput, TScriptFrom::Dash}) {
    const TRun Run = Edit("KvTCPServer1.Bindings", "click btnNew\nkey Enter\n", From);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(Run.Out, "0.0.0.0:80,[::]:80,0.0.0.0:80\n");
  }
}

TEST_F(KivoIdeEdit, CancelPrintsTheValueUnchanged) {
  const TRun Run = Edit("KvTCPServer1.Bindings", "click btnNew\nclose\n");
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "0.0.0.0:80,[::]:80\n");
}

TEST_F(KivoIdeEdit, ScriptFaultsEndWithStatus2AndOneClearLine) {
  const struct {
    const char* Script;
    const char* Message;
    const char* Property = "KvTCPServer1.Bindings";
  } Cases[] = {
      {"key Enter\n", "KvTCPServer1.DefaultPort has no dialog", "KvTCPServer1.DefaultPort"},
      {"click btnNew\n\nclick btnMissing\n",
       "script line 3: the form \"KvTCPServer1\" has no control \"btnMissing\""},
      {"click btnDelete\n", "script line 1: \"btnDelete\" is disabled"},
      {"click btnNew\n",
       "the input script ended while the form \"KvTCPServer1\" (TKvDsnPropEdBindingVCL) still "
       "waits for input"},
  };
  for (const auto& Case : Cases) {
    const TRun Run = Edit(Case.Property, Case.Script);
    EXPECT_EQ(Run.Status, 2) << Case.Script;
    EXPECT_NE(Run.Err.find(Case.Message), std::string::npos) << Run.Err;
    EXPECT_EQ(std::count(Run.Err.begin(), Run.Err.end(), '\n'), 1) << Run.Err;
  }
}

TEST_F(KivoIdeEdit, TheKeyboardAloneAddsABinding) {
  const TRun Run = Edit("KvTCPServer1.Bindings",
                        "key Alt+N\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\n"
                        "dump\nkey 8\nkey 0\nkey 8\nkey 1\n"
                        "key Alt+6\ndump\nkey Enter\n");
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  std::istringstream Lines(Run.Out);
  std::string TabbedTo, Switched, Value;
  std::getline(Lines, TabbedTo);
  std::getline(Lines, Switched);
  std::getline(Lines, Value);
  EXPECT_NE(TabbedTo.find(R"("activeControl":"edtPort")"), std::string::npos) << TabbedTo;
  EXPECT_NE(Switched.find(R"("activeControl":"rdoBindingType")"), std::string::npos);
  EXPECT_NE(Switched.find(R"("items":["0.0.0.0:80","[::]:80","[::]:8081"])"), std::string::npos)
      << Switched;
  EXPECT_EQ(Value, "0.0.0.0:80,[::]:80,[::]:8081");
}
