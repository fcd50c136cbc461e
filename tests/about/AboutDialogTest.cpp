// tests/about/AboutDialogTest.cpp: the About dialog as a person sees and works it: its snapshot,
// Enter and Escape, the link, the names given to ShowAboutBox, a missing picture; and the About
// verb of the component editor.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "KvAboutVCL.hpp"
#include "KvCoreDsnRegister.hpp"
#include "KvDsnCoreResourceStrings.hpp"
#include "ResWriter.hpp"
#include "SysInit.hpp"
#include "Vcl.Graphics.TextMetrics.hpp"
#include "Vcl.InputScript.hpp"
#include "Winapi.ShellAPI.hpp"

namespace {

using KvAboutVCL::TfrmAbout;
using System::String;
using namespace Vcl;

// The input script, and the window handle of the form it first worked (to see it freed later).
class TWatchedScript : public Forms::TInputSource {
 public:
  // Output is declared before FScript, so the stream exists when the script is built on it and is
  // destroyed after it. Swapping the two members would break that.
  explicit TWatchedScript(const String& AScript) : FScript(AScript, Output) {}
  // Notes the handle before passing the call on, because the next input may close the form. Once
  // Seen is set it is kept, so later forms do not replace it.
  bool PostNextInput() override {
    if (!Seen && Forms::Application().ActiveForm())
      Seen = Forms::Application().ActiveForm()->Handle();
    return FScript.PostNextInput();
  }
  String Description() const override { return FScript.Description(); }
  std::ostringstream Output;
  // Stays 0 if no form was active at any request for input, which lets a test prove that no dialog
  // appeared.
  Winapi::Messages::HWND Seen = 0;

 private:
  TInputScript FScript;
};

// Runs ARun with the script as the person's input.
template <class F>
std::unique_ptr<TWatchedScript> RunScripted(const String& AScript, F ARun) {
  auto Script = std::make_unique<TWatchedScript>(AScript);
  Forms::Application().SetInputSource(Script.get());
  // Declared after Script, so if ARun throws, the application lets go of the source before the
  // script is destroyed. On a normal return the script has moved to the result and the source is
  // cleared all the same.
  System::TScopeExit Restore([] { Forms::Application().SetInputSource(nullptr); });
  ARun();
  return Script;
}

// The snapshot object of one control, from its name to the end of the object.
String ControlOf(const String& ASnapshot, const String& AName) {
  // The closing quote is part of the search, so lblName does not find lblName2. An unknown name
  // gives an empty string, in which the callers' searches then fail.
  const std::size_t Start = ASnapshot.find("{\"name\":\"" + AName + "\"");
  if (Start == String::npos) return String();
  // Counts braces so that the nested font object does not end the search early: the depth goes 1,
  // 2, back to 1, and reaches 0 at the control's own closing brace.
  int Depth = 0;
  for (std::size_t I = Start; I < ASnapshot.size(); ++I) {
    if (ASnapshot[I] == '{') ++Depth;
    if (ASnapshot[I] == '}' && --Depth == 0) return ASnapshot.substr(Start, I + 1 - Start);
  }
  return String();
}

// Builds the four keys as one run, so a match also proves their order and that they stand
// together. The final comma stops a height of 25 from matching 250.
String Geometry(int ALeft, int ATop, int AWidth, int AHeight) {
  return "\"left\":" + std::to_string(ALeft) + ",\"top\":" + std::to_string(ATop) +
         ",\"width\":" + std::to_string(AWidth) + ",\"height\":" + std::to_string(AHeight) + ",";
}

// Counts the lines AText takes when wrapped to AWidth in Arial at height -12, the form's own font.
// The expected label height can then follow the text and the font metrics instead of being a fixed
// number.
int Lines(const String& AText, int AWidth) {
  Graphics::TFont Font;
  Font.SetName("Arial");
  Font.SetHeight(-12);
  return static_cast<int>(Graphics::TextLines(Font, AText, AWidth, true).size());
}

TEST(AboutDialog, SnapshotShowsThePictureNamesVersionFontsAndColours) {
  const auto Script = RunScripted("dump\nkey Enter\n", [] { TfrmAbout::ShowDlg(); });
  const String Dump = Script->Output.str();
  // The prefix fixes both sizes: a client area of 554 by 336 inside a window of 560 by 365, so the
  // frame takes 6 pixels across and 29 down.
  EXPECT_EQ(Dump.rfind("{\"class\":\"TfrmAbout\",\"name\":\"formAbout\",\"caption\":\"About\","
                       "\"clientWidth\":554,\"clientHeight\":336,\"width\":560,\"height\":365,"
                       "\"color\":\"$002674A2\",\"font\":{\"name\":\"Arial\",\"height\":-12,"
                       "\"color\":\"$00FFFBCA\",\"style\":[]},\"controls\":[{\"name\":\"imLogo\"",
                       0),
            0u)
      << Dump;
  // Parenting order: the picture first, the two last-parented controls last.
  std::vector<std::size_t> Order;
  // Collects where each control's object starts in the dump; rising positions mean the controls
  // were written in this order.
  for (const char* Name : {"imLogo", "lblName", "lblName2", "lblVersion", "lblBuiltFor",
                           "lblLicense", "lblCopyRight", "lblPleaseVisitUs", "lblURL", "bbtnOk"})
    Order.push_back(Dump.find("{\"name\":\"" + String(Name) + "\""));
  EXPECT_TRUE(std::is_sorted(Order.begin(), Order.end())) << Dump;
  // A control that is not found gives npos, the largest value, which would still count as sorted
  // at the end of the list. This check closes that gap.
  EXPECT_EQ(Order.back() == String::npos, false);

  const String Logo = ControlOf(Dump, "imLogo");
  EXPECT_NE(Logo.find(Geometry(0, 0, 554, 336)), String::npos) << Logo;
  EXPECT_NE(Logo.find("\"picture\":\"KIVO_ABOUT_BACKGROUND\",\"align\":\"alClient\","
                      "\"stretch\":true"),
            String::npos)
      << Logo;

  // The expected width of the title is measured in the label's own font, because it depends on the
  // metrics of the font in use.
  Graphics::TFont Title;
  Title.SetName("Arial Black");
  Title.SetHeight(-72);
  const String Name = ControlOf(Dump, "lblName");
  EXPECT_NE(Name.find(Geometry(51, 28, Graphics::TextWidth(Title, "KIVO"), 101) +
                      "\"visible\":true,\"enabled\":true,\"caption\":\"KIVO\",\"color\":"),
            String::npos)
      << Name;
  EXPECT_NE(Name.find("\"font\":{\"name\":\"Arial Black\",\"height\":-72,\"color\":\"clWhite\","
                      "\"style\":[]}"),
            String::npos);
  const String Name2 = ControlOf(Dump, "lblName2");
  EXPECT_NE(Name2.find("\"top\":110,"), String::npos);
  EXPECT_NE(Name2.find("\"height\":35,"), String::npos) << Name2;
  EXPECT_NE(Name2.find("\"caption\":\"Orvalis\""), String::npos);

  // The licence names on two lines, as the snapshot writes the line break.
  String Licences = System::LoadResString(&KvDsnCoreResourceStrings::RSAAboutBoxLicences);
  // Must be an ASSERT: with no line break, the replace below would be given npos and throw.
  ASSERT_NE(Licences.find("\r\n"), String::npos);
  // The snapshot writes the two control characters as four visible ones, so the expected text is
  // changed to match. Only the first break is rewritten, so a text with a second one would not
  // match.
  Licences.replace(Licences.find("\r\n"), 2, "\\r\\n");
  // The three labels share left 300 and width 200, so their right-aligned texts all end at 500.
  // Only top, height, caption and font differ, and those form the table.
  for (const auto& [Label, Top, Height, Caption, Font] :
       std::vector<std::tuple<String, int, int, String, String>>{
           {"lblVersion", 170, 17, "Version 10.6.2.0",
            "{\"name\":\"Arial\",\"height\":-15,\"color\":\"$00FFFBCA\",\"style\":[\"fsBold\"]}"},
           {"lblBuiltFor", 188, 17, "Kivo.Sockets (VCL)",
            "{\"name\":\"Arial\",\"height\":-14,\"color\":\"$00FFFBCA\",\"style\":[]}"},
           {"lblLicense", 227, 45, Licences,
            "{\"name\":\"Arial\",\"height\":-14,\"color\":\"$00FFFBCA\",\"style\":[]}"}}) {
    const String Object = ControlOf(Dump, Label);
    EXPECT_NE(Object.find(Geometry(300, Top, 200, Height)), String::npos) << Object;
    EXPECT_NE(Object.find("\"caption\":\"" + Caption + "\""), String::npos) << Object;
    EXPECT_NE(Object.find("\"font\":" + Font), String::npos) << Object;
    EXPECT_NE(Object.find("\"anchors\":[\"akTop\",\"akRight\"],\"alignment\":\"taRightJustify\""),
              String::npos)
        << Object;
  }

  const String Copyright = ControlOf(Dump, "lblCopyRight");
  const int CopyrightLines =
      Lines(System::LoadResString(&KvDsnCoreResourceStrings::RSAAboutBoxCopyright), 138);
  EXPECT_GE(CopyrightLines, 3);
  // The label grows by 14 pixels a line: three lines give a height of 42, four give 56.
  EXPECT_NE(Copyright.find(Geometry(58, 171, 138, 14 * CopyrightLines)), String::npos) << Copyright;
  EXPECT_NE(ControlOf(Dump, "lblPleaseVisitUs")
                .find("\"caption\":\"For the latest updates and information please visit:\""),
            String::npos);
  const String Url = ControlOf(Dump, "lblURL");
  EXPECT_NE(Url.find("\"top\":292,"), String::npos);
  EXPECT_NE(Url.find("\"caption\":\"https://"), String::npos) << Url;
  EXPECT_NE(Url.find("\"color\":\"$00FFFBCA\",\"style\":[]"), String::npos) << Url;
  const String LeftTop = "[\"akLeft\",\"akTop\"]";
  // The button's entry runs on past its anchors into the next key, so the same search also proves
  // that it comes first in the tab order.
  for (const auto& [Control, Anchors] : std::vector<std::pair<String, String>>{
           {"lblName", LeftTop},
           {"lblName2", LeftTop},
           {"lblCopyRight", LeftTop},
           {"lblPleaseVisitUs", LeftTop},
           {"lblURL", LeftTop},
           {"bbtnOk", "[\"akLeft\",\"akTop\",\"akRight\"],\"tabOrder\":0"}})
    EXPECT_NE(ControlOf(Dump, Control).find("\"anchors\":" + Anchors), String::npos) << Control;
  EXPECT_NE(ControlOf(Dump, "bbtnOk").find(Geometry(475, 302, 75, 25)), String::npos);
  EXPECT_NE(ControlOf(Dump, "bbtnOk").find("\"caption\":\"OK\""), String::npos);
  // Default makes Enter press the button and cancel makes Escape press it. Modal result 1 is mrOk,
  // so both keys end the dialog with OK.
  EXPECT_NE(ControlOf(Dump, "bbtnOk").find("\"default\":true,\"cancel\":true,\"modalResult\":1"),
            String::npos)
      << ControlOf(Dump, "bbtnOk");
  EXPECT_FALSE(Winapi::Messages::IsWindow(Script->Seen));  // freed when the run ended
}

TEST(AboutDialog, EnterEscapeAndOkEndItWithOkTheCloseBoxWithCancel) {
  const struct {
    const char* Script;
    Controls::TModalResult Result;
  } Cases[] = {{"key Enter", Controls::mrOk},
               {"key Escape", Controls::mrOk},
               {"click bbtnOk", Controls::mrOk},
               {"close", Controls::mrCancel}};
  for (const auto& Case : Cases) {
    // A new dialog for each case, so no result or state carries over from the one before.
    TfrmAbout Dlg;
    // Starts at mrNone, which no case expects, so a run that never sets a result cannot pass.
    Controls::TModalResult Result = Controls::mrNone;
    RunScripted(Case.Script, [&] { Result = Dlg.ShowModal(); });
    EXPECT_EQ(Result, Case.Result) << Case.Script;
  }
}

TEST(AboutDialog, CannotBeResized) {
  TfrmAbout Dlg;
  EXPECT_EQ(Dlg.BorderStyle(), Forms::TFormBorderStyle::bsDialog);
  EXPECT_EQ(Dlg.BorderIcons(), Forms::TBorderIcons{Forms::TBorderIcon::biSystemMenu});
  // The minimum size equals the current size, which is what holds the form when SetBounds asks for
  // 300 by 200 below: it stays at 560 by 365.
  EXPECT_EQ(Dlg.Constraints().MinWidth(), Dlg.Width());
  EXPECT_EQ(Dlg.Constraints().MinHeight(), Dlg.Height());
  EXPECT_EQ(Dlg.Width(), 560);
  EXPECT_EQ(Dlg.Height(), 365);
  Dlg.SetBounds(0, 0, 300, 200);
  EXPECT_EQ(Dlg.Width(), 560);
  EXPECT_EQ(Dlg.Height(), 365);
}

TEST(AboutDialog, LabelsPaintOverThePictureInTheirOwnFontsAndOnlyTheLinkShowsAHand) {
  TfrmAbout Dlg;
  for (const char* Name : {"lblName", "lblName2", "lblVersion", "lblBuiltFor", "lblLicense",
                           "lblCopyRight", "lblPleaseVisitUs", "lblURL"}) {
    SCOPED_TRACE(Name);
    // The cast gives null both for a missing component and for one that is not a label; the ASSERT
    // then leaves the test before the pointer is used.
    const auto* Label = dynamic_cast<const StdCtrls::TLabel*>(Dlg.FindComponent(Name));
    ASSERT_NE(Label, nullptr);
    // A label that is not transparent would paint its own background over the picture.
    EXPECT_TRUE(Label->Transparent());
    EXPECT_FALSE(Label->ParentFont());
    EXPECT_EQ(Label->Cursor(),
              String(Name) == "lblURL" ? Controls::crHandPoint : Controls::crDefault);
  }
}

// One recorded call to the shell. Optional arguments are kept only as present or null, since that
// is all the test asks about them; the file name is copied into a String, so it can be read after
// the call has returned.
struct TShellCall {
  Winapi::Messages::HWND Wnd;
  bool HasOperation;
  String File;
  bool HasParameters, HasDirectory;
  int ShowCmd;
};
// Global because the hook is a plain function pointer and cannot carry a reference to a test's own
// list. A test that uses it has to clear it first.
std::vector<TShellCall> ShellCalls;

System::NativeInt RecordShellCall(Winapi::Messages::HWND AWnd, const char* AOperation,
                                  const char* AFile, const char* AParameters,
                                  const char* ADirectory, int AShowCmd) {
  ShellCalls.push_back({AWnd, AOperation != nullptr, AFile, AParameters != nullptr,
                        ADirectory != nullptr, AShowCmd});
  return 2;  // the shell could not open it: the link turns purple all the same
}

TEST(AboutDialog, ClickingTheLinkTwiceOpensTheAddressTwiceAndItStaysPurple) {
  ShellCalls.clear();
  Winapi::ShellAPI::SetShellExecuteHook(&RecordShellCall);
  // Removes the hook however the test ends, including when the ASSERT below returns early, so
  // later tests do not reach the recorder.
  System::TScopeExit Unhook([] { Winapi::ShellAPI::SetShellExecuteHook(nullptr); });
  // A dump after each click shows the colour twice: that the first click turns the link purple,
  // and that the second leaves it so.
  const auto Script = RunScripted("click lblURL\ndump\nclick lblURL\ndump\nkey Escape\n",
                                  [] { TfrmAbout::ShowDlg(); });
  const String Url = System::LoadResString(&KvDsnCoreResourceStrings::RSAAboutBoxKivoWebsite);
  ASSERT_EQ(ShellCalls.size(), 2u);
  for (const TShellCall& Call : ShellCalls) {
    // The shell must be given the dialog's own handle as the parent window. The check against 0
    // below is needed because two zeros would also be equal.
    EXPECT_EQ(Call.Wnd, Script->Seen);
    EXPECT_NE(Call.Wnd, 0u);
    EXPECT_FALSE(Call.HasOperation);
    EXPECT_EQ(Call.File, Url);
    EXPECT_FALSE(Call.HasParameters);
    EXPECT_FALSE(Call.HasDirectory);
    EXPECT_EQ(Call.ShowCmd, Winapi::ShellAPI::SW_HIDE);
  }
  std::istringstream Dumps(Script->Output.str());
  String Line;
  int Count = 0;
  // A dump takes one line, so reading by lines separates the snapshots. The count afterwards
  // matters because with no dumps the loop would check nothing.
  while (std::getline(Dumps, Line)) {
    ++Count;
    EXPECT_NE(ControlOf(Line, "lblURL").find("\"color\":\"clPurple\""), String::npos);
  }
  EXPECT_EQ(Count, 2);
}

TEST(AboutDialog, ShowAboutBoxWithEmptyNamesAndVersion) {
  const auto Script = RunScripted("dump\nkey Enter\n", [] { TfrmAbout::ShowAboutBox("", "", ""); });
  const String Dump = Script->Output.str();
  EXPECT_NE(ControlOf(Dump, "lblName").find("\"caption\":\"\""), String::npos);
  EXPECT_NE(ControlOf(Dump, "lblName2").find("\"caption\":\"\""), String::npos);
  // Only the version number drops out: the fixed word and the space after it remain.
  EXPECT_NE(ControlOf(Dump, "lblVersion").find("\"caption\":\"Version \""), String::npos)
      << ControlOf(Dump, "lblVersion");
}

TEST(AboutDialog, AFailedModalRunStillFreesTheDialog) {
  TWatchedScript Script("dump\n");  // runs out while the dialog waits
  // Set up by hand rather than through RunScripted, because the exception would destroy the script
  // there, and Seen is needed after the throw.
  Forms::Application().SetInputSource(&Script);
  System::TScopeExit Restore([] { Forms::Application().SetInputSource(nullptr); });
  EXPECT_THROW(TfrmAbout::ShowDlg(), Forms::EInputEnded);
  EXPECT_NE(Script.Seen, 0u);
  // The handle noted during the run no longer names a window, so the form was destroyed while the
  // exception passed through ShowDlg.
  EXPECT_FALSE(Winapi::Messages::IsWindow(Script.Seen));
}

TEST(AboutDialog, AMissingBackgroundRaisesAndShowsNothing) {
  // A module with the package's string tables and no pictures.
  using namespace System::ResourceImage;
  const auto Package = ReadModuleResources(System::Modules::ModuleFileName(SysInit::HInstance));
  std::vector<kvrc::TEntry> Strings;
  for (const TResourceEntry& E : Package->Entries())
    if (E.Type.Matches(RT_STRING_ID))
      Strings.emplace_back(E.Type, E.Name, E.LanguageId, kvrc::Bytes(E.Data.begin(), E.Data.end()));
  const kvrc::Bytes Image = kvrc::WriteResourceImage(Strings);
  // An invented handle that serves only as the key for this module. It must differ from the handle
  // of any other module registered at the same time.
  const auto Module = reinterpret_cast<System::HINSTANCE>(0x5A5B0000);
  System::Modules::RegisterModule(Module, Image.data(), Image.data() + Image.size());
  const System::HINSTANCE Saved = SysInit::HInstance;
  // From here the package looks up its resources in the reduced module. Restore puts the old
  // handle back before it unregisters this one, and Image, declared earlier, outlives the
  // registration.
  SysInit::HInstance = Module;
  System::TScopeExit Restore([Saved, Module] {
    SysInit::HInstance = Saved;
    System::Modules::UnregisterModule(Module);
  });
  // Shows that texts still load from the swapped module, so the exception expected below comes
  // from the picture and not from a missing string.
  ASSERT_EQ(System::LoadResString(&KvDsnCoreResourceStrings::RSAAboutFormCaption), "About");

  // The exception is caught inside the lambda, so RunScripted returns normally and hands back the
  // script for the checks that follow.
  const auto Script = RunScripted("dump\nkey Enter\n", [] {
    EXPECT_THROW(TfrmAbout::ShowDlg(), System::SysUtils::EResNotFound);
  });
  // The dump command never ran and no form was seen, so the failure came before the dialog asked
  // for input.
  EXPECT_EQ(Script->Output.str(), "");
  EXPECT_EQ(Script->Seen, 0u);
}

TEST(AboutVerb, OneVerbThatShowsTheDialog) {
  KvCoreDsnRegister::TKvBaseComponentEditor Editor;
  EXPECT_EQ(Editor.GetVerbCount(), 1);
  EXPECT_EQ(Editor.GetVerb(0), "About &Orvalis (Kivo) 10.6.2.0...");
  // An index outside the range, above or below, gives an empty caption and does not raise.
  EXPECT_EQ(Editor.GetVerb(1), "");
  EXPECT_EQ(Editor.GetVerb(-1), "");
  // Other verbs show nothing: an empty script would fail a dialog that waited for it.
  RunScripted("", [&] {
    Editor.ExecuteVerb(1);
    Editor.ExecuteVerb(-1);
  });
  const auto Script = RunScripted("dump\nkey Escape\n", [&] { Editor.ExecuteVerb(0); });
  EXPECT_EQ(Script->Output.str().rfind("{\"class\":\"TfrmAbout\",\"name\":\"formAbout\"", 0), 0u);
}

}  // namespace
