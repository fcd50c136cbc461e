// bench/FormFileBench.cpp: big forms, each figure beside its floor in the same binary (the file
// read and written out as it is): a form file of N library components opened, listed and closed
// as kivo-ide's components command does it; read and written back with one value changed; and
// saved after one change as kivo-ide's set command does it (read, bound, stored, written).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AtomicFile.hpp"
#include "BenchReport.hpp"
#include "BigForm.hpp"
#include "FormFileBinding.hpp"
#include "FormFileReader.hpp"
#include "FormFileWriter.hpp"
#include "KvAntiFreeze.hpp"
#include "KvTCPClient.hpp"
#include "KvTCPServer.hpp"
#include "KvUDPServer.hpp"

namespace {

constexpr long Sizes[] = {2000, 5000, 20000, 50000};

// The form files, written once per size into a folder of their own.
class TFormFiles {
 public:
  // The form of ACount components; with AOneLine, the same text with every line break a blank,
  // which the reader takes alike.
  std::string Form(long ACount, bool AOneLine = false) {
    const std::string Path =
        FFolder.Path() + "/form" + std::to_string(ACount) + (AOneLine ? "-one-line" : "") + ".dfm";
    if (std::filesystem::exists(Path)) return Path;
    std::string Text = BigForm::MakeFormText(ACount);
    if (AOneLine) std::replace(Text.begin(), Text.end(), '\n', ' ');
    WritePlain(Path, Text);
    return Path;
  }
  std::string Output() const { return FFolder.Path() + "/out.dfm"; }

  // A plain write, the same on both sides of each figure: the atomic save's sync and rename are
  // the disk's cost, not the form's.
  static void WritePlain(const std::string& APath, const std::string& AText) {
    std::FILE* File = std::fopen(APath.c_str(), "wb");
    if (!File || std::fwrite(AText.data(), 1, AText.size(), File) != AText.size()) std::abort();
    std::fclose(File);
  }

 private:
  BigForm::TFolder FFolder{"forms"};
};

TFormFiles& Files() {
  static TFormFiles Instance;
  return Instance;
}

System::TClass FindClass(const System::String& AName) {
  static const System::TClass Classes[] = {
      KvTCPServer::TKvTCPServer::ClassInfo(), KvUDPServer::TKvUDPServer::ClassInfo(),
      KvTCPClient::TKvTCPClient::ClassInfo(), KvAntiFreeze::TKvAntiFreeze::ClassInfo()};
  for (System::TClass Class : Classes)
    if (AName == Class->Name) return Class;
  return nullptr;
}

FormFile::TFormValue PortValue(long APort) {
  FormFile::TFormValue Value;
  Value.Kind = FormFile::TValueKind::Integer;
  Value.Int = APort;
  Value.Text = std::to_string(APort);
  return Value;
}

void BM_FormFloor(benchmark::State& AState) {
  const std::string Path = Files().Form(AState.range(0));
  for (auto _ : AState) {
    const std::string Text = AtomicFile::LoadFile(Path);
    TFormFiles::WritePlain(Files().Output(), Text);
  }
}

// A form file opened for design as kivo-ide opens it: read into its tree, and every component
// made, named and set from its properties under a root marked designing before the binding
// makes them; freed in turn.
struct TOpenForm {
  explicit TOpenForm(const std::string& APath)
      : Document(FormFileReader::ReadForm(AtomicFile::LoadFile(APath))),
        Binding((Root.SetDesigning(true), Document), Root, &FindClass) {}
  System::Classes::TComponent Root{nullptr};
  FormFile::TFormDocument Document;
  FormFileBinding::TFormBinding Binding;
};

// Opened, listed as `NAME: CLASS` lines and closed, as kivo-ide --form F components does.
void BM_FormComponents(benchmark::State& AState) {
  const std::string Path = Files().Form(AState.range(0));
  for (auto _ : AState) {
    const TOpenForm Form(Path);
    std::string Listing;
    for (int I = 0; I < Form.Root.ComponentCount(); ++I)
      Listing +=
          Form.Root.Components(I)->Name() + ": " + Form.Root.Components(I)->ClassName() + "\n";
    TFormFiles::WritePlain(Files().Output(), Listing);
  }
}

// The text read into its tree and written back with one server's default port changed.
void RoundTrip(benchmark::State& AState, bool AOneLine) {
  const std::string Path = Files().Form(AState.range(0), AOneLine);
  for (auto _ : AState) {
    FormFile::TFormDocument Document = FormFileReader::ReadForm(AtomicFile::LoadFile(Path));
    Document.Root.Children[0].SetProperty("DefaultPort", PortValue(8080));
    TFormFiles::WritePlain(Files().Output(), FormFileWriter::WriteForm(Document));
  }
}

void BM_FormRoundTrip(benchmark::State& AState) { RoundTrip(AState, false); }
void BM_FormRoundTripOneLine(benchmark::State& AState) { RoundTrip(AState, true); }

// Opened, one server's default port changed, stored and written back, as kivo-ide --form F set
// does.
void BM_FormSave(benchmark::State& AState) {
  const std::string Path = Files().Form(AState.range(0));
  for (auto _ : AState) {
    TOpenForm Form(Path);
    static_cast<KvTCPServer::TKvTCPServer*>(Form.Root.Components(0))->SetDefaultPort(8080);
    Form.Binding.Store();
    TFormFiles::WritePlain(Files().Output(), FormFileWriter::WriteForm(Form.Document));
  }
}

// Five runs each, a size's floor first; the report keeps the fastest of each.
const bool Registered = [] {
  for (long N : Sizes)
    for (const auto& [Name, Run] : {std::pair{"BM_FormFloor", &BM_FormFloor},
                                    {"BM_FormComponents", &BM_FormComponents},
                                    {"BM_FormRoundTrip", &BM_FormRoundTrip},
                                    {"BM_FormRoundTripOneLine", &BM_FormRoundTripOneLine},
                                    {"BM_FormSave", &BM_FormSave}})
      benchmark::RegisterBenchmark(Name, Run)
          ->Arg(N)
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(5);
  return true;
}();

// One row per size: the package's figure, the floor's, their ratio and the time per component.
std::string Table(const BenchReport::TResults& AResults, const std::string& APackage) {
  std::string Out =
      "| components | package | floor | ratio | per component |\n|---:|---:|---:|---:|---:|\n";
  for (const long Size : Sizes) {
    const std::string Arg = "/" + std::to_string(Size);
    const auto Package = AResults.find(APackage + Arg);
    const auto Floor = AResults.find("BM_FormFloor" + Arg);
    if (Package == AResults.end() || Floor == AResults.end()) continue;
    char Row[160];
    std::snprintf(Row, sizeof Row, "| %ld | %s | %s | %.2f | %.0f ns |\n", Size,
                  BenchReport::FormatTime(Package->second).c_str(),
                  BenchReport::FormatTime(Floor->second).c_str(), Package->second / Floor->second,
                  Package->second / static_cast<double>(Size));
    Out += Row;
  }
  return Out;
}

std::string WriteSection(const BenchReport::TResults& AResults) {
  return "A data module of N library components (a quarter each of TCP servers with one binding, "
         "UDP servers, TCP clients with an event handler, anti-freezes; about 120 bytes a "
         "component), beside the floor in the same binary: the file read and written out as it "
         "is. Every side writes with a plain write (the atomic save's sync and rename are the "
         "disk's, left out of all). Fastest of five runs each.\n\n"
         "Opened, listed and closed, as `kivo-ide --form F components` does it: read, every "
         "component made, named and set from its properties, the names listed, the form "
         "freed.\n\n" +
         Table(AResults, "BM_FormComponents") +
         "\nRead into the form's tree and written back with one value changed. Target: at most 6 "
         "times the floor at 20,000 components.\n\n" +
         Table(AResults, "BM_FormRoundTrip") +
         "\nThe same on the form written on one line (each line break a blank; the floor is the "
         "file of many lines, of the same size): the writer finds each line's indentation "
         "without searching back to the start of the file.\n\n" +
         Table(AResults, "BM_FormRoundTripOneLine") +
         "\nSaved after one change, as `kivo-ide --form F set` does it: read, bound, one "
         "server's port changed, the change stored into the tree, the text written.\n\n" +
         Table(AResults, "BM_FormSave");
}

const bool SectionAdded = BenchReport::AddSection({"Big forms", &WriteSection});

}  // namespace
