// The design commands as the command line runs them (`set`): a rename that a dangling
// reference would follow is refused, and a rename of the form takes the references qualified
// with its name along, so that every file written reads again as it was meant.
#include <gtest/gtest.h>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::ReadFile;

TEST(DesignCommandLine, ARenameToTheNameADanglingReferenceHoldsIsRefused) {
  KivoIdeTests::TKivoIde Ide;
  const std::string Form =
      "object Module1: TDataModule\n"
      "  object KvTCPServer1: TKvTCPServer\n"
      "    IOHandler = KvUDPServer1\n"
      "  end\n"
      "  object KvUDPServer2: TKvUDPServer\n"
      "  end\n"
      "end\n";
  const auto File = Ide.Write("Module1.dfm", Form);
  const KivoIdeTests::TRun Run =
      Ide.Run({"--form", File.string(), "set", "KvUDPServer2.Name", "kvudpserver1"});
  EXPECT_NE(Run.Status, 0);
  EXPECT_NE(Run.Err.find("KvTCPServer1.IOHandler holds for a component the form lacks"),
            std::string::npos)
      << Run.Err;
  EXPECT_EQ(ReadFile(File), Form);
}

TEST(DesignCommandLine, ARenameOfTheFormTakesTheReferencesQualifiedWithItsName) {
  KivoIdeTests::TKivoIde Ide;
  // The form's name and a reference qualified with it; one qualified with another module's.
  const auto Form = [](const std::string& AName) {
    return "object " + AName + ": TDataModule\n" +
           "  object KvTCPServer1: TKvTCPServer\n"
           "    IOHandler = " +
           AName + ".KvServerIOHandlerStack1\n" +
           "  end\n"
           "  object KvTCPServer2: TKvTCPServer\n"
           "    IOHandler = Module9.KvServerIOHandlerStack1\n"
           "  end\n"
           "  object KvServerIOHandlerStack1: TKvServerIOHandlerStack\n"
           "  end\n"
           "end\n";
  };
  const auto File = Ide.Write("DataModule1.dfm", Form("DataModule1"));
  const KivoIdeTests::TRun Run =
      Ide.Run({"--form", File.string(), "set", "DataModule1.Name", "Module2"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(ReadFile(File), Form("Module2"));
  const KivoIdeTests::TRun Check =
      Ide.Run({"--form", File.string(), "get", "KvTCPServer1.IOHandler"});
  EXPECT_EQ(Check.Out, "KvServerIOHandlerStack1\n") << Check.Err;
}

}  // namespace
