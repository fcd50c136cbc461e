// The form's unit kept in step, as a table of units before and after, compared byte for byte;
// every unit kept is then compiled by Free Pascal against declaration units written from the
// type information, so that a wrong parameter list or a missing unit fails.
#include <gtest/gtest.h>

#include <fstream>

#include "FormUnitKeeper.hpp"
#include "KvCustomTCPServer.hpp"
#include "KvTCPClient.hpp"
#include "KvTCPServer.hpp"
#include "PascalDeclarations.hpp"
#include "ScratchFolder.hpp"

using namespace FormUnitKeeper;
using System::String;
using namespace System::TypInfo;

namespace {

// An event type with every way of passing a parameter, an untyped one and a result.
constexpr System::TTypeInfo CountInfo{
    .Kind = tkInteger, .Name = "TKvCount", .UnitName = "Fixture.Queries"};
System::PTypeInfo CountType() { return &CountInfo; }
constexpr TParamInfo QueryParams[] = {
    {.Name = "Sender", .ParamType = &System::TObject::ClassInfo},
    {.Name = "AKey", .ParamType = &System::TypeInfoString, .Modifier = TParamModifier::Const},
    {.Name = "ACount", .ParamType = &CountType, .Modifier = TParamModifier::Out},
    {.Name = "AText", .ParamType = &System::TypeInfoString, .Modifier = TParamModifier::Var},
    {.Name = "AData", .ParamType = nullptr, .Modifier = TParamModifier::Var},
};
constexpr System::TTypeInfo QueryEventInfo{.Kind = tkMethod,
                                           .Name = "TKvQueryEvent",
                                           .UnitName = "Fixture.Queries",
                                           .Params = QueryParams,
                                           .ParamCount = 5,
                                           .Result = &System::TypeInfoBoolean};

// AText with its first AOld replaced by ANew; the text must hold AOld.
String Replaced(String AText, const String& AOld, const String& ANew) {
  const std::size_t At = AText.find(AOld);
  if (At == String::npos) throw std::logic_error("no " + AOld + " in the fixture");
  return AText.replace(At, AOld.size(), ANew);
}

const System::PTypeInfo Execute = KvCustomTCPServer::TypeInfoKvServerThreadEvent();
const System::PTypeInfo Failed = KvCustomTCPServer::TypeInfoKvServerThreadExceptionEvent();
const System::PTypeInfo Notify = System::Classes::TypeInfoNotifyEvent();

// The unit of a new data module, and the same with a server and its OnExecute handler.
const String Fresh =
    "unit Unit1;\n"
    "\n"
    "interface\n"
    "\n"
    "uses\n"
    "  System.SysUtils, System.Classes;\n"
    "\n"
    "type\n"
    "  TDataModule1 = class(TDataModule)\n"
    "  private\n"
    "    { Private declarations }\n"
    "  public\n"
    "    { Public declarations }\n"
    "  end;\n"
    "\n"
    "var\n"
    "  DataModule1: TDataModule1;\n"
    "\n"
    "implementation\n"
    "\n"
    "{$R *.dfm}\n"
    "\n"
    "end.\n";

const String WithHandler =
    "unit Unit1;\n"
    "\n"
    "interface\n"
    "\n"
    "uses\n"
    "  System.SysUtils, System.Classes, KvTCPServer, KvContext;\n"
    "\n"
    "type\n"
    "  TDataModule1 = class(TDataModule)\n"
    "    KvTCPServer1: TKvTCPServer;\n"
    "    procedure KvTCPServer1Execute(AContext: TKvContext);\n"
    "  private\n"
    "    { Private declarations }\n"
    "  public\n"
    "    { Public declarations }\n"
    "  end;\n"
    "\n"
    "var\n"
    "  DataModule1: TDataModule1;\n"
    "\n"
    "implementation\n"
    "\n"
    "{$R *.dfm}\n"
    "\n"
    "procedure TDataModule1.KvTCPServer1Execute(AContext: TKvContext);\n"
    "begin\n"
    "\n"
    "end;\n"
    "\n"
    "end.\n";

// With the server's field: the handler's declaration, body and unit taken out.
const String WithServer = Replaced(
    Replaced(
        Replaced(WithHandler, "    procedure KvTCPServer1Execute(AContext: TKvContext);\n", ""),
        "procedure TDataModule1.KvTCPServer1Execute(AContext: TKvContext);\nbegin\n\nend;\n\n", ""),
    ", KvContext;", ";");

TFormDesign Design(std::vector<TField> AFields, std::vector<THandler> AHandlers,
                   std::vector<String> AUnits) {
  TFormDesign Design;
  Design.ClassName = "TDataModule1";
  Design.Fields = std::move(AFields);
  Design.Handlers = std::move(AHandlers);
  Design.Units = std::move(AUnits);
  return Design;
}

const TField Server{"KvTCPServer1", "TKvTCPServer"};

struct TCase {
  const char* Name;
  String Before;
  TFormDesign Design;
  String After;        // the unit kept in step
  const char* Reason;  // or why it is left alone
};

// AText with its line ends AEol.
String LineEnds(const String& AText, const String& AEol) {
  String Text;
  for (char C : AText) Text += C == '\n' ? AEol : String(1, C);
  return Text;
}

std::vector<TCase> Cases() {
  std::vector<TCase> Table;
  Table.push_back({"a component", Fresh, Design({Server}, {}, {"KvTCPServer"}), WithServer, ""});
  Table.push_back(
      {"a handler", WithServer,
       Design({Server}, {{"KvTCPServer1Execute", Execute}}, {"KvTCPServer", "KvContext"}),
       WithHandler, ""});
  Table.push_back(
      {"a second handler of another event type", WithHandler,
       Design({Server}, {{"KvTCPServer1Execute", Execute}, {"KvTCPServer1Exception", Failed}},
              {"KvTCPServer", "KvContext", "System.SysUtils"}),
       Replaced(Replaced(WithHandler, "AContext: TKvContext);\n  private",
                         "AContext: TKvContext);\n    procedure KvTCPServer1Exception(AContext: "
                         "TKvContext; AException: Exception);\n  private"),
                "begin\n\nend;\n\nend.",
                "begin\n\nend;\n\nprocedure TDataModule1.KvTCPServer1Exception(AContext: "
                "TKvContext; AException: Exception);\nbegin\n\nend;\n\nend."),
       ""});
  {
    TFormDesign Renamed = Design({{"Listener", "TKvTCPServer"}}, {{"ListenerExecute", Execute}},
                                 {"KvTCPServer", "KvContext"});
    Renamed.ComponentRenames = {{"KvTCPServer1", "Listener"}};
    Renamed.HandlerRenames = {{"KvTCPServer1Execute", "ListenerExecute"}};
    String After = WithHandler;
    for (int I = 0; I < 3; ++I) After = Replaced(After, "KvTCPServer1", "Listener");
    Table.push_back({"a rename, its default handler with it", WithHandler, Renamed, After, ""});
  }
  {
    TFormDesign Deleted = Design({}, {}, {});
    Deleted.Deleted = {"KvTCPServer1"};
    Table.push_back({"a delete: the field and the empty handler go", WithHandler, Deleted,
                     Replaced(Fresh, "System.Classes;", "System.Classes, KvTCPServer, KvContext;"),
                     ""});
  }
  {
    const String Written = Replaced(WithHandler, "begin\n\nend;", "begin\n  AContext.Free;\nend;");
    Table.push_back({"an emptied handler with code in it stays", Written, Design({Server}, {}, {}),
                     Written, ""});
    Table.push_back({"an emptied handler goes", WithHandler, Design({Server}, {}, {}),
                     Replaced(WithServer, "KvTCPServer;", "KvTCPServer, KvContext;"), ""});
  }
  Table.push_back(
      {"every way of passing a parameter, and a result", Fresh,
       Design({}, {{"DataModule1Query", &QueryEventInfo}}, {"Fixture.Queries"}),
       Replaced(Replaced(Replaced(Fresh, "System.Classes;", "System.Classes, Fixture.Queries;"),
                         "  private",
                         "    function DataModule1Query(Sender: TObject; const AKey: string; out "
                         "ACount: TKvCount; var AText: string; var AData): Boolean;\n  private"),
                "{$R *.dfm}\n",
                "{$R *.dfm}\n\nfunction TDataModule1.DataModule1Query(Sender: TObject; const AKey: "
                "string; out ACount: TKvCount; var AText: string; var AData): Boolean;\nbegin\n\n"
                "end;\n"),
       ""});
  {
    // Comments and directives where a person may put them; the new lines go where they belong
    // and every other byte stays.
    const String Odd =
        "unit Unit1; { a data module }\n"
        "\n"
        "{$MODE OBJFPC}{$H+}\n"
        "interface\n"
        "\n"
        "uses System.SysUtils, // the runtime\n"
        "     System.Classes (* the components *);\n"
        "\n"
        "type\n"
        "  { the form }\n"
        "  TDataModule1 = class(TDataModule) // designed\n"
        "    KvTCPServer1 { the server } : TKvTCPServer; // listens\n"
        "    {$WARNINGS OFF}\n"
        "    procedure KvTCPServer1Execute(AContext: TKvContext); { runs }\n"
        "  private\n"
        "    FCount: Integer; // procedure Fake;\n"
        "    procedure Helper;\n"
        "  end;\n"
        "\n"
        "var\n"
        "  DataModule1: TDataModule1;\n"
        "\n"
        "implementation\n"
        "\n"
        "{$R *.dfm} // the form\n"
        "\n"
        "procedure TDataModule1.Helper;\n"
        "  procedure Inner; begin if FCount > 0 then begin end; end;\n"
        "begin\n"
        "  case FCount of 0: Inner; end; // 'end;' in a comment\n"
        "end;\n"
        "\n"
        "procedure TDataModule1.KvTCPServer1Execute(AContext: TKvContext);\n"
        "begin\n"
        "  { nothing yet }\n"
        "end;\n"
        "\n"
        "end.\n";
    Table.push_back(
        {"comments and directives in odd places", Odd,
         Design({Server, {"KvTCPClient1", "TKvTCPClient"}},
                {{"KvTCPServer1Execute", Execute}, {"KvTCPClient1Connected", Notify}},
                {"KvTCPServer", "KvTCPClient", "KvContext"}),
         Replaced(
             Replaced(
                 Replaced(
                     Odd, "System.Classes (* the components *);",
                     "System.Classes,\n     KvTCPServer,\n     KvTCPClient,\n     KvContext (* the "
                     "components *);"),
                 "// listens\n", "// listens\n    KvTCPClient1: TKvTCPClient;\n"),
             "  private\n    FCount",
             "    procedure KvTCPClient1Connected(Sender: TObject);\n  private\n    FCount"),
         ""});
    Table.back().After = Replaced(Table.back().After, "  { nothing yet }\nend;\n",
                                  "  { nothing yet }\nend;\n\nprocedure TDataModule1."
                                  "KvTCPClient1Connected(Sender: TObject);\nbegin\n\nend;\n");
  }
  Table.push_back(
      {"CR LF line ends", LineEnds(Fresh, "\r\n"),
       Design({Server}, {{"KvTCPServer1Execute", Execute}}, {"KvTCPServer", "KvContext"}),
       LineEnds(WithHandler, "\r\n"), ""});
  Table.push_back(
      {"CR line ends", LineEnds(Fresh, "\r"),
       Design({Server}, {{"KvTCPServer1Execute", Execute}}, {"KvTCPServer", "KvContext"}),
       LineEnds(WithHandler, "\r"), ""});
  Table.push_back({"text after the end", Fresh + "Notes: it's {$IFDEF X} done\n",
                   Design({Server}, {}, {"KvTCPServer"}),
                   WithServer + "Notes: it's {$IFDEF X} done\n", ""});
  {
    const String OneALine = Replaced(Fresh, "  System.SysUtils, System.Classes;",
                                     "  System.SysUtils,\n  System.Classes;");
    Table.push_back(
        {"a uses clause of one unit a line", OneALine, Design({Server}, {}, {"KvTCPServer"}),
         Replaced(Replaced(OneALine, "System.Classes;", "System.Classes,\n  KvTCPServer;"),
                  "  private", "    KvTCPServer1: TKvTCPServer;\n  private"),
         ""});
    const String Narrow = Replaced(Fresh, "  System.SysUtils, System.Classes;",
                                   "  System.SysUtils,\n  System.Classes, System.Types;");
    Table.push_back({"a uses clause filled to its width", Narrow,
                     Design({}, {}, {"KvTCPServer", "Kv"}),
                     Replaced(Narrow, "System.Types;", "System.Types,\n  KvTCPServer, Kv;"), ""});
  }
  Table.push_back({"a byte-order mark", "\xEF\xBB\xBF" + Fresh,
                   Design({Server}, {}, {"KvTCPServer"}), "\xEF\xBB\xBF" + WithServer, ""});
  Table.push_back({"no such class", Replaced(Fresh, "TDataModule1 = class", "TOther = class"),
                   Design({Server}, {}, {}), "", "its interface declares no class TDataModule1"});
  Table.push_back(
      {"a conditional directive inside the class",
       Replaced(Fresh, "  private\n", "  {$IFDEF DEBUG}\n  private\n  {$ENDIF}\n"),
       Design({Server}, {}, {}), "",
       "line 10: a conditional directive {$IFDEF DEBUG} inside the class TDataModule1"});
  Table.push_back({"a comment that does not end", Replaced(Fresh, "{ Private", "(* Private"),
                   Design({Server}, {}, {}), "", "line 11: a comment that does not end"});
  Table.push_back({"no resource directive", Replaced(Fresh, "{$R *.dfm}\n", ""),
                   Design({Server}, {}, {}), "",
                   "its implementation holds no {$R *.dfm} before its end"});
  return Table;
}

}  // namespace

TEST(FormUnitKeeper, EachUnitBeforeAndAfterByteForByte) {
  for (const TCase& Case : Cases()) {
    const TKept Kept = KeepUnit(Case.Before, Case.Design);
    EXPECT_EQ(Kept.Reason, Case.Reason) << Case.Name;
    EXPECT_EQ(Kept.Text, *Case.Reason ? Case.Before : Case.After) << Case.Name;
  }
}

TEST(FormUnitKeeper, AUnitInStepIsLeftAsItIs) {
  for (const TCase& Case : Cases()) {
    if (*Case.Reason) continue;
    const TKept Again = KeepUnit(Case.After, Case.Design);
    EXPECT_EQ(Again.Reason, "") << Case.Name;
    EXPECT_EQ(Again.Text, Case.After) << Case.Name;
  }
}

TEST(FormUnitKeeper, EachKeptUnitCompiles) {
  TestSupport::TScratchFolder Scratch("kvunit");
  PascalDeclarations::WriteUnits(
      Scratch.Dir(),
      {PascalDeclarations::DataModuleType(), KvTCPServer::TKvTCPServer::ClassInfo(),
       KvTCPClient::TKvTCPClient::ClassInfo(), Execute, Failed, Notify, &QueryEventInfo});
  std::ofstream(Scratch.Dir() / "Unit1.dfm") << "object DataModule1: TDataModule1\nend\n";
  // A unit that the tests above do not use, for the one-a-line case's name.
  std::ofstream(Scratch.Dir() / "System.Types.pas")
      << "unit System.Types;\ninterface\nimplementation\nend.\n";
  std::ofstream(Scratch.Dir() / "Kv.pas") << "unit Kv;\ninterface\nimplementation\nend.\n";
  for (const TCase& Case : Cases()) {
    if (*Case.Reason) continue;
    std::ofstream(Scratch.Dir() / "Unit1.pas", std::ios::binary | std::ios::trunc)
        << KeepUnit(Case.Before, Case.Design).Text;
    // Each handler assigned to a variable of its event's type, as the form's reading does.
    std::ofstream(Scratch.Dir() / "Check1.pas", std::ios::binary | std::ios::trunc)
        << PascalDeclarations::HandlerCheck("Unit1", "DataModule1", Case.Design.Handlers);
    const PascalDeclarations::TCompiled Compiled =
        PascalDeclarations::Compile(Scratch.Dir() / "Check1.pas");
    EXPECT_EQ(Compiled.Status, 0) << Case.Name << "\n" << Compiled.Output;
  }
}
