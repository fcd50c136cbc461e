// bench/BigForm.cpp: the big forms the benchmarks open.
#include "BigForm.hpp"

#include <cstdlib>
#include <filesystem>

namespace BigForm {

TFolder::TFolder(const std::string& AName) {
  std::string Template = "/tmp/kivo-bench-" + AName + "-XXXXXX";
  if (!mkdtemp(Template.data())) std::abort();
  FPath = Template;
}

TFolder::~TFolder() {
  std::error_code Ignored;
  std::filesystem::remove_all(FPath, Ignored);
}

std::string ComponentName(long AIndex) {
  static const char* const Kinds[] = {"KvTCPServer", "KvUDPServer", "KvTCPClient", "KvAntiFreeze"};
  return Kinds[AIndex % 4] + std::to_string(AIndex);
}

std::string MakeFormText(long ACount) {
  std::string Text = "object DataModule1: TDataModule\n  OldCreateOrder = False\n";
  for (long I = 0; I < ACount; ++I) {
    const std::string N = std::to_string(I);
    const std::string Position =
        "    Left = " + std::to_string(I % 500) + "\n    Top = " + std::to_string(I % 300) + "\n";
    switch (I % 4) {
      case 0:
        Text += "  object KvTCPServer" + N +
                ": TKvTCPServer\n    Bindings = <\n      item\n        IP = '0.0.0.0'\n"
                "        Port = " +
                std::to_string(I % 65536) + "\n      end>\n    DefaultPort = 80\n" +
                "    OnExecute = KvTCPServer" + N + "Execute\n" + Position + "  end\n";
        break;
      case 1:
        Text += "  object KvUDPServer" + N + ": TKvUDPServer\n" + Position + "  end\n";
        break;
      case 2:
        Text += "  object KvTCPClient" + N + ": TKvTCPClient\n    OnConnected = KvTCPClient" + N +
                "Connected\n" + Position + "  end\n";
        break;
      default:
        Text += "  object KvAntiFreeze" + N + ": TKvAntiFreeze\n" + Position + "  end\n";
    }
  }
  return Text + "end\n";
}

std::string MakeBindingFormText(long ACount) {
  std::string Text = "object DataModule1: TDataModule\n  object KvTCPServer1: TKvTCPServer\n";
  if (ACount > 0) Text += "    Bindings = <";
  for (long I = 0; I < ACount; ++I)
    Text += "\n      item\n        IP = '10." + std::to_string(I >> 16 & 255) + "." +
            std::to_string(I >> 8 & 255) + "." + std::to_string(I & 255) +
            "'\n        Port = " + std::to_string(I % 65536) + "\n      end";
  if (ACount > 0) Text += ">\n";
  return Text + "    DefaultPort = 80\n  end\nend\n";
}

}  // namespace BigForm
