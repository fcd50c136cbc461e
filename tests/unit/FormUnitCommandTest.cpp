// End-to-end: kivo-ide's `new` makes a form and a unit that compile as they are, and the saves of
// `set` keep the unit beside the form in step (a handler, a rename, an emptied handler), or leave
// a unit it cannot follow as it is, saying why, with the form still saved.
#include <gtest/gtest.h>

#include "KivoIdeRun.hpp"
#include "KvCustomTCPServer.hpp"
#include "KvTCPServer.hpp"
#include "PascalDeclarations.hpp"
#include "Vcl.Forms.CustomForm.hpp"

namespace fs = std::filesystem;
using KivoIdeTests::ReadFile;
using KivoIdeTests::TRun;

namespace {

class FormUnitCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PascalDeclarations::WriteUnits(
        Ide.Dir(),
        {PascalDeclarations::DataModuleType(), Vcl::Forms::TForm::ClassInfo(),
         KvTCPServer::TKvTCPServer::ClassInfo(), KvCustomTCPServer::TypeInfoKvServerThreadEvent(),
         KvCustomTCPServer::TypeInfoKvServerThreadExceptionEvent()});
  }

  std::string Path(const std::string& AName) const { return (Ide.Dir() / AName).string(); }

  // kivo-ide on the form Server.dfm.
  TRun OnForm(std::vector<std::string> AArgs) const {
    AArgs.insert(AArgs.begin(), {"--form", Path("Server.dfm")});
    return Ide.Run(std::move(AArgs));
  }

  // The unit Server.pas compiled, and its handlers assigned to their event types.
  void ExpectCompiles(const std::vector<FormUnitKeeper::THandler>& AHandlers) const {
    Ide.Write("Check1.pas", PascalDeclarations::HandlerCheck("Server", "DataModule1", AHandlers));
    const PascalDeclarations::TCompiled Compiled =
        PascalDeclarations::Compile(Ide.Dir() / "Check1.pas");
    EXPECT_EQ(Compiled.Status, 0) << Compiled.Output << ReadFile(Ide.Dir() / "Server.pas");
  }

  // A new data module Server.dfm holding a TCP server.
  void MakeServerForm() const {
    ASSERT_EQ(Ide.Run({"new", Path("Server.dfm")}).Status, 0);
    std::string Form = ReadFile(Ide.Dir() / "Server.dfm");
    Form.insert(Form.rfind("end\r\n"), "  object KvTCPServer1: TKvTCPServer\r\n  end\r\n");
    Ide.Write("Server.dfm", Form);
  }

  KivoIdeTests::TKivoIde Ide;
};

const FormUnitKeeper::THandler Execute{"KvTCPServer1Execute",
                                       KvCustomTCPServer::TypeInfoKvServerThreadEvent()};

}  // namespace

TEST_F(FormUnitCommandTest, NewMakesAFormAndAUnitThatCompile) {
  struct TCase {
    std::vector<std::string> Args;
    const char* Made;  // what it says
    const char* Form;  // the form's first line
  } Cases[] = {
      {{"new", Path("Main.dfm")}, "(DataModule1) and its unit", "object DataModule1: TDataModule1"},
      {{"new", Path("DataModule1.dfm")}, "(DataModule2)", "object DataModule2: TDataModule2"},
      {{"--class", "TForm", "new", Path("Window.dfm")}, "(Form1)", "object Form1: TForm1"},
  };
  for (const TCase& Case : Cases) {
    const TRun Run = Ide.Run(Case.Args);
    ASSERT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_NE(Run.Out.find(Case.Made), std::string::npos) << Run.Out;
    const std::string Form = ReadFile(fs::path(Case.Args.back()));
    EXPECT_EQ(Form.substr(0, Form.find("\r\n")), Case.Form);
    const fs::path Unit = fs::path(Case.Args.back()).replace_extension(".pas");
    const PascalDeclarations::TCompiled Compiled = PascalDeclarations::Compile(Unit);
    EXPECT_EQ(Compiled.Status, 0) << Compiled.Output;
    // The new form opens as it is.
    EXPECT_EQ(Ide.Run({"--form", Case.Args.back(), "components"}).Status, 0);
  }
  // A unit or form already there: nothing is made, nothing replaced.
  Ide.Write("Taken.pas", "unit Taken;\n");
  const TRun Taken = Ide.Run({"new", Path("Taken.dfm")});
  EXPECT_EQ(Taken.Status, 2);
  EXPECT_EQ(Taken.Err, "kivo-ide: '" + Path("Taken.pas") + "' already exists; nothing was made\n");
  EXPECT_FALSE(fs::exists(Ide.Dir() / "Taken.dfm"));
  EXPECT_EQ(ReadFile(Ide.Dir() / "Taken.pas"), "unit Taken;\n");
  EXPECT_EQ(Ide.Run({"new", Path("Main.dfm")}).Status, 2);
  EXPECT_EQ(Ide.Run({"new", Path("Plain.txt")}).Status, 1);
  EXPECT_EQ(Ide.Run({"--class", "TFrame", "new", Path("Frame.dfm")}).Status, 2);
  EXPECT_EQ(Ide.Run({"new", Path("Not-A-Name.dfm")}).Status, 2);
  // Names the compiler would refuse: a reserved word, whole or as a part, a platform unit.
  for (const char* Name : {"begin", "Unit.Dotted", "My.End.Part", "System", "classes"}) {
    const TRun Refused = Ide.Run({"new", Path(std::string(Name) + ".dfm")});
    EXPECT_EQ(Refused.Status, 2) << Name;
    EXPECT_NE(Refused.Err.find("a unit is named after its file, and '" + std::string(Name) + "'"),
              std::string::npos)
        << Refused.Err;
    EXPECT_FALSE(fs::exists(Ide.Dir() / (std::string(Name) + ".pas")));
  }
}

TEST_F(FormUnitCommandTest, EachSaveKeepsTheUnitInStep) {
  MakeServerForm();
  TRun Run = OnForm({"set", "KvTCPServer1.OnExecute", "KvTCPServer1Execute"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  std::string Unit = ReadFile(Ide.Dir() / "Server.pas");
  for (const char* Part : {"  System.SysUtils, System.Classes, KvTCPServer, KvContext;\r\n",
                           "    KvTCPServer1: TKvTCPServer;\r\n    procedure "
                           "KvTCPServer1Execute(AContext: TKvContext);\r\n",
                           "\r\nprocedure TDataModule1.KvTCPServer1Execute(AContext: "
                           "TKvContext);\r\nbegin\r\n\r\nend;\r\n"})
    EXPECT_NE(Unit.find(Part), std::string::npos) << Part << "\n" << Unit;
  ExpectCompiles({Execute});

  // A rename takes its handler of the default name along, in the form and in the unit.
  ASSERT_EQ(OnForm({"set", "KvTCPServer1.Name", "Listener"}).Status, 0);
  EXPECT_NE(ReadFile(Ide.Dir() / "Server.dfm").find("OnExecute = ListenerExecute"),
            std::string::npos);
  Unit = ReadFile(Ide.Dir() / "Server.pas");
  EXPECT_EQ(Unit.find("KvTCPServer1"), std::string::npos) << Unit;
  EXPECT_NE(Unit.find("procedure TDataModule1.ListenerExecute(AContext: TKvContext);"),
            std::string::npos);
  ExpectCompiles({{"ListenerExecute", Execute.Event}});

  // An event no longer named: its empty handler goes.
  ASSERT_EQ(OnForm({"set", "Listener.OnExecute", ""}).Status, 0);
  Unit = ReadFile(Ide.Dir() / "Server.pas");
  EXPECT_EQ(Unit.find("ListenerExecute"), std::string::npos) << Unit;
  ExpectCompiles({});
}

TEST_F(FormUnitCommandTest, AUnitItCannotFollowIsLeftAsItIsAndTheFormSaved) {
  MakeServerForm();
  std::string Unit = ReadFile(Ide.Dir() / "Server.pas");
  Unit.insert(Unit.find("  private"), "  {$IFDEF DEBUG}\r\n  {$ENDIF}\r\n");
  Ide.Write("Server.pas", Unit);
  const TRun Run = OnForm({"set", "KvTCPServer1.OnExecute", "KvTCPServer1Execute"});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Err, "kivo-ide: '" + Path("Server.pas") +
                         "' was left as it is: line 10: a conditional directive {$IFDEF DEBUG} "
                         "inside the class TDataModule1\n");
  EXPECT_EQ(ReadFile(Ide.Dir() / "Server.pas"), Unit);
  EXPECT_NE(ReadFile(Ide.Dir() / "Server.dfm").find("OnExecute = KvTCPServer1Execute"),
            std::string::npos);
}

TEST_F(FormUnitCommandTest, ARenameLeavesTheClassOwnMembersAlone) {
  MakeServerForm();
  ASSERT_EQ(OnForm({"set", "KvTCPServer1.OnExecute", "KvTCPServer1Execute"}).Status, 0);
  std::string Unit = ReadFile(Ide.Dir() / "Server.pas");
  Unit.replace(Unit.find("    { Private declarations }"), 28,
               "    FCount: Integer;\r\n    procedure ListenerExecute;\r\n    procedure Bump;");
  Unit.replace(Unit.find("    { Public declarations }"), 27, "    procedure Serve(C: TKvContext);");
  Unit.insert(Unit.rfind("end."),
              "procedure TDataModule1.ListenerExecute;\r\nbegin\r\n  Inc(FCount);\r\nend;\r\n\r\n"
              "procedure TDataModule1.Bump;\r\nbegin\r\nend;\r\n\r\n"
              "procedure TDataModule1.Serve(C: TKvContext);\r\nbegin\r\nend;\r\n\r\n");
  Ide.Write("Server.pas", Unit);
  // The rename finds ListenerExecute taken by the user's method: the handler keeps its name.
  const TRun Run = OnForm({"set", "KvTCPServer1.Name", "Listener"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_NE(ReadFile(Ide.Dir() / "Server.dfm").find("OnExecute = KvTCPServer1Execute"),
            std::string::npos);
  Unit = ReadFile(Ide.Dir() / "Server.pas");
  EXPECT_NE(Unit.find("    Listener: TKvTCPServer;\r\n"), std::string::npos) << Unit;
  ExpectCompiles({Execute});

  // A name the class declares is no component's and no handler's.
  for (const std::vector<std::string>& Args :
       {std::vector<std::string>{"set", "Listener.Name", "FCount"},
        {"set", "Listener.Name", "ListenerExecute"},
        {"set", "Listener.OnExecute", "FCount"}}) {
    const TRun Refused = OnForm(Args);
    EXPECT_EQ(Refused.Status, 2) << Args[2] << Refused.Err;
    EXPECT_NE(Refused.Err.find(Args[2] + " is declared in the class TDataModule1 of"),
              std::string::npos)
        << Refused.Err;
  }
  // A method of the class is an event's handler only when it takes the event's parameters.
  const TRun Unfit = OnForm({"set", "Listener.OnExecute", "Bump"});
  EXPECT_EQ(Unfit.Status, 2);
  EXPECT_NE(Unfit.Err.find("Bump is not a TKvServerThreadEvent: its declaration in the class "
                           "TDataModule1 of"),
            std::string::npos)
      << Unfit.Err;
  ASSERT_EQ(OnForm({"set", "Listener.OnExecute", "Serve"}).Status, 0);
  ExpectCompiles({{"Serve", Execute.Event}});
}
