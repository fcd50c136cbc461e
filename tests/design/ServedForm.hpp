// A form file designed by a `kivo-ide --form FILE serve` in a scratch folder of the test's, driven
// as the page drives it: design actions posted, the form's text taken by saving it, the server's
// resident size.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>

#include "KivoIdeRun.hpp"

namespace DesignTests {

using nlohmann::json;

class TServedForm {
 public:
  // The form file AName in the folder AFolder of the test's, which no other server shares.
  TServedForm(const KivoIdeTests::TKivoIde& AIde, const std::string& AFolder,
              const std::string& AName, const std::string& AText)
      : FIde(AIde), FFolder(AIde.Dir() / AFolder) {
    std::filesystem::create_directories(FFolder);
    FFile = FIde.Write(AFolder + "/" + AName, AText);
    FPid = FIde.Start({"--form", FFile.string(), "serve"}, "/dev/null", {}, FFolder / "out",
                      FFolder / "err");
    const std::regex Address(R"(http://127\.0\.0\.1:(\d+)/\?t=([0-9a-f]{64}))");
    for (int Wait = 0; Wait < 300 && FPort == 0; ++Wait) {
      std::smatch Found;
      const std::string Out = KivoIdeTests::ReadFile(FFolder / "out");
      if (std::regex_search(Out, Found, Address)) {
        FPort = std::stoi(Found[1]);
        FToken = Found[2];
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
    EXPECT_NE(FPort, 0) << KivoIdeTests::ReadFile(FFolder / "err");
  }
  ~TServedForm() {
    if (FPid == 0) return;
    kill(FPid, SIGTERM);
    FIde.Wait(FPid);
  }
  TServedForm(const TServedForm&) = delete;
  TServedForm& operator=(const TServedForm&) = delete;

  // A design action as the page posts it; the reply's status and its JSON.
  std::pair<int, json> Post(const std::string& ARoute, const json& ABody) {
    const httplib::Headers Headers{{"X-Kivo-Token", FToken}, {"X-Kivo-Tab", "t"}};
    httplib::Client Client("127.0.0.1", FPort);
    const auto R = Client.Post("/api/" + ARoute, Headers, ABody.dump(), "application/json");
    if (!R) return {-1, json()};
    return {R->status, json::parse(R->body, nullptr, false)};
  }
  // The form's text as a save writes it.
  std::string Text() {
    const auto [Status, Reply] = Post("save", json::object());
    EXPECT_EQ(Status, 200) << Reply.dump();
    return KivoIdeTests::ReadFile(FFile);
  }
  // The form file's text made the form's, as it is on disk.
  void Read(const std::string& AText) {
    std::ofstream(FFile, std::ios::binary) << AText;
    const auto [Status, Reply] = Post("reload", json::object());
    ASSERT_EQ(Status, 200) << Reply.dump();
  }
  // The server's resident size, in bytes.
  std::size_t Resident() const {
    std::istringstream Status(KivoIdeTests::ReadFile("/proc/" + std::to_string(FPid) + "/status"));
    for (std::string Line; std::getline(Status, Line);)
      if (Line.rfind("VmRSS:", 0) == 0) return std::stoull(Line.substr(6)) * 1024;
    return 0;
  }
  const std::filesystem::path& File() const { return FFile; }

 private:
  const KivoIdeTests::TKivoIde& FIde;
  std::filesystem::path FFolder;
  std::filesystem::path FFile;
  pid_t FPid = 0;
  int FPort = 0;
  std::string FToken;
};

// A form of ACount components of the package's classes, each at its own place.
inline std::string GeneratedForm(int ACount) {
  static const char* const Classes[] = {"TKvTCPServer", "TKvUDPServer", "TKvTCPClient",
                                        "TKvServerIOHandlerStack", "TKvAntiFreeze"};
  std::string Text = "object Module1: TDataModule\n";
  for (int I = 0; I < ACount; ++I) {
    const std::string Class = Classes[I % 5];
    Text += "  object " + Class.substr(1) + std::to_string(I / 5 + 1) + ": " + Class + "\n";
    if (I % 5 == 0 && I >= 5)
      Text += "    IOHandler = KvServerIOHandlerStack" + std::to_string(I / 5) + "\n";
    Text += "    Left = " + std::to_string(8 + 72 * (I % 10)) +
            "\n    Top = " + std::to_string(8 + 64 * (I / 10)) + "\n  end\n";
  }
  return Text + "end\n";
}

}  // namespace DesignTests
