// End-to-end: check on the files and folders named after it, beside --form, and its findings as
// JSON and as a SARIF 2.1.0 log: the log valid by the schema shipped beside this test, and both
// documents read back as a consumer would give the text format's lines. Also the file URIs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "CheckReport.hpp"
#include "KivoIdeRun.hpp"

using KivoIdeTests::TRun;
using nlohmann::json;
using std::string;

namespace {

namespace fs = std::filesystem;

string Form(const string& AServerLines) {
  return "object Module1: TDataModule\n  object Server1: TKvTCPServer\n" + AServerLines +
         "    OnExecute = Server1Execute\n  end\nend\n";
}

// A form with one warning at 4:7 and one with an error at 3:5.
const string Warned =
    Form("    Bindings = <\n      item\n        IP = '0.0.0.0'\n        Port = 80\n      end>\n");
const string Dangling = Form("    IOHandler = Missing1\n");

class CheckReportTest : public ::testing::Test {
 protected:
  // forms/ holds, in byte order of names, A.dfm, a/ (c.dfm, notes.txt, a link back to forms/),
  // b.DFM and readme.txt.
  void SetUp() override {
    fs::create_directories(Ide.Dir() / "forms" / "a");
    Ide.Write("forms/b.DFM", Dangling);
    Ide.Write("forms/A.dfm", Warned);
    Ide.Write("forms/a/c.dfm", Dangling);
    Ide.Write("forms/a/notes.txt", "not a form");
    Ide.Write("forms/readme.txt", "not a form");
    fs::create_directory_symlink("..", Ide.Dir() / "forms" / "a" / "up");
  }
  string Path(const string& AName) const { return (Ide.Dir() / AName).string(); }
  KivoIdeTests::TKivoIde Ide;
};

const string WarnedLine =
    ":4:7: warning: 0.0.0.0:80 on Server1: a port under 1024 needs privileges to bind "
    "[privileged-port]";
const string DanglingLine =
    ":3:5: error: Server1.IOHandler names Missing1, which the form lacks [dangling-reference]";

// The text format's finding lines, as a consumer of the JSON report makes them.
string LinesOfJson(const json& AReport) {
  string Lines;
  for (const json& Form : AReport["forms"])
    for (const json& F : Form["findings"])
      Lines += Form["file"].get<string>() + ":" + std::to_string(F["line"].get<int>()) + ":" +
               std::to_string(F["column"].get<int>()) + ": " + F["severity"].get<string>() + ": " +
               F["message"].get<string>() + " [" + F["rule"].get<string>() + "]\n";
  return Lines;
}

// The same of a SARIF log, each result's level checked against its rule's default level.
string LinesOfSarif(const json& ALog) {
  const json& Run = ALog["runs"][0];
  string Lines;
  for (const json& R : Run["results"]) {
    const json& Rule = Run["tool"]["driver"]["rules"][R["ruleIndex"].get<std::size_t>()];
    EXPECT_EQ(Rule["id"], R["ruleId"]);
    EXPECT_EQ(Rule["defaultConfiguration"]["level"], R["level"]);
    const json& Location = R["locations"][0]["physicalLocation"];
    const string Uri = Location["artifactLocation"]["uri"];
    EXPECT_EQ(Uri.rfind("file:///", 0), 0u) << "a file outside the working folder";
    Lines += Uri.substr(7) + ":" + std::to_string(Location["region"]["startLine"].get<int>()) +
             ":" + std::to_string(Location["region"]["startColumn"].get<int>()) + ": " +
             R["level"].get<string>() + ": " + R["message"]["text"].get<string>() + " [" +
             R["ruleId"].get<string>() + "]\n";
  }
  return Lines;
}

}  // namespace

TEST_F(CheckReportTest, FoldersAreWalkedInAStableOrderBesideFilesAndForms) {
  const TRun Folder = Ide.Run({"check", Path("forms")});
  EXPECT_EQ(Folder.Out, Path("forms/A.dfm") + WarnedLine + "\n" + Path("forms/a/c.dfm") +
                            DanglingLine + "\n" + Path("forms/b.DFM") + DanglingLine + "\n" +
                            "2 errors, 1 warning in 3 forms\n");
  EXPECT_EQ(Folder.Err, "");
  EXPECT_EQ(Folder.Status, 1);

  // --form first, then the arguments in their order; a file named is read whatever its name.
  Ide.Write("extra.form", Warned);
  const TRun Mixed = Ide.Run({"--form", Path("extra.form"), "check", Path("forms/b.DFM"),
                              "--ignore", "dangling-reference", Path("forms/a")});
  EXPECT_EQ(Mixed.Out, Path("extra.form") + WarnedLine + "\n0 errors, 1 warning in 3 forms\n");
  EXPECT_EQ(Mixed.Status, 0);

  // A form named again, by another path or in a folder named, is checked once, where first named.
  const TRun Again = Ide.Run({"--form", Path("forms/A.dfm"), "check", Path("forms/a/../A.dfm"),
                              Path("forms"), Path("forms/b.DFM")});
  EXPECT_EQ(Again.Out, Folder.Out);
  EXPECT_EQ(Again.Status, 1);

  // A folder without a form is said on standard error, and breaks no rule.
  fs::create_directory(Ide.Dir() / "empty");
  const TRun Empty = Ide.Run({"check", Path("empty"), Path("forms/A.dfm")});
  EXPECT_EQ(Empty.Err, "kivo-ide: no form file (*.dfm) in the folder '" + Path("empty") + "'\n");
  EXPECT_EQ(Empty.Out, Path("forms/A.dfm") + WarnedLine + "\n0 errors, 1 warning in 1 form\n");
  EXPECT_EQ(Empty.Status, 0);

  // A file that is missing is a finding of its own, and the others are checked on.
  const TRun Missing = Ide.Run({"check", Path("gone.dfm"), Path("forms/A.dfm")});
  EXPECT_EQ(Missing.Out.substr(0, Missing.Out.find('\n')),
            Path("gone.dfm") + ":1:1: error: cannot open '" + Path("gone.dfm") +
                "': No such file or directory [unreadable-form]");
  EXPECT_EQ(Missing.Status, 2);
}

// A walk passes over no form file: one that is not a regular file gets the finding it gets when
// named, and a folder too deep for the system's paths is an error naming it.
TEST_F(CheckReportTest, AWalkSaysEveryFormFileItCannotCheck) {
  fs::create_directory(Ide.Dir() / "odd");
  ASSERT_EQ(mkfifo(Path("odd/fifo.dfm").c_str(), 0600), 0);
  fs::create_symlink("fifo.dfm", Ide.Dir() / "odd/link.dfm");
  fs::create_symlink("gone.dfm", Ide.Dir() / "odd/dangling.dfm");
  string Named;
  for (const char* Name : {"odd/dangling.dfm", "odd/fifo.dfm", "odd/link.dfm"}) {
    const TRun One = Ide.Run({"check", Path(Name)});
    EXPECT_EQ(One.Status, 2) << Name;
    Named += One.Out.substr(0, One.Out.find('\n') + 1);
  }
  const TRun Walked = Ide.Run({"check", Path("odd")});
  EXPECT_EQ(Walked.Out, Named + "3 errors, 0 warnings in 3 forms\n");
  EXPECT_EQ(Walked.Status, 2);

  // Folders made one below the other by their descriptors, past the longest path the system takes.
  int Folder = open(Ide.Dir().c_str(), O_DIRECTORY | O_RDONLY);
  const string Long(200, 'd');
  ASSERT_EQ(mkdirat(Folder, "deep", 0700), 0);
  for (int I = 0; I < 25 && Folder >= 0; ++I) {
    const int Next = openat(Folder, I == 0 ? "deep" : Long.c_str(), O_DIRECTORY | O_RDONLY);
    close(Folder);
    Folder = Next;
    ASSERT_EQ(mkdirat(Folder, Long.c_str(), 0700), 0);
  }
  const int Form = openat(Folder, "far.dfm", O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(Form, 0);
  ASSERT_EQ(write(Form, Warned.data(), Warned.size()), static_cast<ssize_t>(Warned.size()));
  close(Form);
  close(Folder);
  const TRun Far = Ide.Run({"check", Path("deep")});
  EXPECT_EQ(Far.Status, 2) << Far.Out << Far.Err;
  EXPECT_NE(Far.Out.find(":1:1: error: cannot read the entry: File name too long "
                         "[unreadable-form]\n1 error, 0 warnings in 1 form\n"),
            string::npos)
      << Far.Out;
  EXPECT_EQ(Far.Out.rfind(Path("deep/") + Long + "/", 0), 0u) << Far.Out;
  // rm takes a tree apart by descriptors, which the scratch folder's removal by paths cannot.
  EXPECT_EQ(std::system(("rm -rf '" + Path("deep") + "'").c_str()), 0);
}

// Whether Debian's validator finds the document at ADocument valid by the SARIF 2.1.0 schema that
// lies beside this test, as a code-scanning service checks it.
bool ValidSarif(const fs::path& ADocument) {
  const fs::path Schema = fs::path(KV_TEST_SOURCE_DIR) / "sarif-schema-2.1.0.json";
  // Each fault on a line of its own on standard error, and the exit status 1 when there is one.
  const string Validate =
      "/usr/bin/python3 -c '\n"
      "import json, sys, jsonschema\n"
      "log, schema = (json.load(open(f)) for f in sys.argv[1:])\n"
      "faults = [e.message for e in jsonschema.Draft4Validator(schema)"
      ".iter_errors(log)]\n"
      "[print(fault, file=sys.stderr) for fault in faults]\n"
      "sys.exit(1 if faults else 0)' '" +
      ADocument.string() + "' '" + Schema.string() + "'";
  return std::system(Validate.c_str()) == 0;
}

TEST_F(CheckReportTest, JsonAndSarifReadBackAsTheTextLines) {
  const TRun Text = Ide.Run({"check", Path("forms")});
  const string TextLines = Text.Out.substr(0, Text.Out.rfind("2 errors"));
  const auto Formatted = [&](const string& AFormat) {
    const TRun Run = Ide.Run({"check", Path("forms"), "--format", AFormat});
    EXPECT_EQ(Run.Status, 1) << AFormat;
    EXPECT_EQ(Run.Err, "") << AFormat;
    return Run.Out;
  };

  const json Report = json::parse(Formatted("json"));
  EXPECT_EQ(LinesOfJson(Report), TextLines);
  EXPECT_EQ(Report["errors"], 2);
  EXPECT_EQ(Report["warnings"], 1);
  EXPECT_EQ(Report["forms"].size(), 3u);

  const string Sarif = Formatted("sarif");
  const json Log = json::parse(Sarif);
  EXPECT_EQ(LinesOfSarif(Log), TextLines);
  EXPECT_EQ(Log["version"], "2.1.0");
  const json& Driver = Log["runs"][0]["tool"]["driver"];
  EXPECT_EQ(Driver["name"], "kivo-ide");
  EXPECT_FALSE(Driver["version"].get<string>().empty());
  for (const json& Rule : Driver["rules"])
    EXPECT_FALSE(Rule["shortDescription"]["text"].get<string>().empty()) << Rule["id"];
  EXPECT_TRUE(ValidSarif(Ide.Write("log.sarif", Sarif)));
  // The validator does refuse a log that is none.
  EXPECT_FALSE(ValidSarif(Ide.Write("broken.sarif", R"({"version": "2.1.0", "runs": [{}]})")));
}

TEST(CheckReport, AFileIsNamedByItsUriRelativeToTheWorkingFolderWhereItLiesUnderIt) {
  struct TCase {
    const char* File;
    const char* Uri;
    bool Relative;
  };
  const TCase Cases[] = {
      {"forms/a.dfm", "forms/a.dfm", true},
      {"./forms//a.dfm", "forms/a.dfm", true},
      {"/work/p/forms/a b#1%.dfm", "forms/a%20b%231%25.dfm", true},
      {"/elsewhere/a.dfm", "file:///elsewhere/a.dfm", false},
      {"../a.dfm", "file:///work/a.dfm", false},
      {"forms/\xC3\xA9.dfm", "forms/%C3%A9.dfm", true},
  };
  for (const TCase& C : Cases) {
    bool Relative = !C.Relative;
    EXPECT_EQ(CheckReport::FileUri(C.File, "/work/p", &Relative), C.Uri) << C.File;
    EXPECT_EQ(Relative, C.Relative) << C.File;
  }
}
