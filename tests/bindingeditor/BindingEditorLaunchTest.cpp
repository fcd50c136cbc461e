// The bindings property editor's dialog button: the Binding Editor opened on a server's bindings
// and the result written back, driven through the input script.
#include "BindingEditorFixture.hpp"
#include "FormDesigner.hpp"
#include "KvCoreDsnRegister.hpp"
#include "KvTCPServer.hpp"

using namespace BindingEditorFixture;

namespace {

// The editor, counting the calls that Edit makes through its virtual operations.
class TCountingEditor : public KvCoreDsnRegister::TKvPropEdBinding {
 public:
  // Counts and then passes the call on, so the editor behaves as it would without the counter.
  String GetValue() override {
    ++GetValues;
    return TKvPropEdBinding::GetValue();
  }
  // The text is recorded before the inherited call, so the list shows what was asked for, even
  // where the collection ends up holding less.
  void SetValue(const String& AValue) override {
    SetValues.push_back(AValue);
    TKvPropEdBinding::SetValue(AValue);
  }
  int GetValues = 0;
  std::vector<String> SetValues;
};

class BindingEditorLaunch : public BindingEditor {
 protected:
  // Root owns the server and frees it, so the Server pointer is never deleted here.
  BindingEditorLaunch() {
    Server = new KvTCPServer::TKvTCPServer(&Root);
    Server->SetName("KvTCPServer1");
    Editor.SetPropEntry(&Designer, {Server},
                        System::TypInfo::GetPropInfo(Server->ClassType(), "Bindings"));
  }
  // Clicks the property's dialog button; the script stands for the person; dumps are kept.
  void Edit(const String& AScript) {
    // The scope exits run in reverse order, also when Edit throws: first the dumps are read while
    // Output is still alive, then the application lets go of the input source before Script is
    // destroyed.
    std::ostringstream Output;
    Vcl::TInputScript Script(AScript, Output);
    Vcl::Forms::Application().SetInputSource(&Script);
    System::TScopeExit Restore([] { Vcl::Forms::Application().SetInputSource(nullptr); });
    System::TScopeExit ReadDumps([&] {
      std::istringstream Lines(Output.str());
      Dumps.clear();
      for (String Line; std::getline(Lines, Line);) Dumps.push_back(json::parse(Line));
    });
    Editor.Edit();
  }
  String Bindings() const { return KvDsnPropEdBindingVCL::GetListValues(*Server->Bindings()); }
  // Sets the address directly instead of through FillHandleList, which would drop a host name such
  // as localhost before the test could start with it.
  void AddBinding(const char* AIP, System::Word APort) {
    KvSocketHandle::TKvSocketHandle* Handle = Server->Bindings()->Add();
    Handle->SetIP(AIP);
    Handle->SetPort(APort);
  }

  // Members are destroyed in reverse order, so the editor, which was given pointers to the
  // designer and the server, goes first and Root, which owns the server, goes last.
  System::Classes::TComponent Root{nullptr};
  KvTCPServer::TKvTCPServer* Server;
  FormDesigner::TFormDesigner Designer{&Root};
  TCountingEditor Editor;
};

}  // namespace

TEST_F(BindingEditorLaunch, DialogShowsTheComponentsNameAndNewBindingsGetTheDefaultPort) {
  KvDsnPropEdBindingVCL::FillHandleList("0.0.0.0:80", *Server->Bindings());
  Server->SetDefaultPort(8021);
  Edit("dump\nclick btnNew\nkey Enter\n");
  EXPECT_EQ(Dumps.at(0)["caption"], "KvTCPServer1");
  EXPECT_EQ(Bindings(), "0.0.0.0:80,0.0.0.0:8021");
  // Edit writes twice: the current value when the dialog opens and the result after OK. The new
  // binding takes 8021 from the server's DefaultPort.
  EXPECT_EQ(Editor.SetValues, (std::vector<String>{"0.0.0.0:80", "0.0.0.0:80,0.0.0.0:8021"}));
  EXPECT_GE(Editor.GetValues, 2);
  EXPECT_TRUE(Designer.IsModified());
}

TEST_F(BindingEditorLaunch, CancelKeepsTheValidBindingsAsTheyWereWhenTheDialogOpened) {
  AddBinding("localhost", 80);  // dropped when the dialog opens, whatever happens next
  AddBinding("10.0.0.1", 81);
  AddBinding("::1", 82);
  Server->Bindings()->Items(2)->SetIPVersion(KvSocketHandle::Kv_IPv6);
  Edit("select lbBindings 0\npaste edtPort 9\nclick btnNew\nkey Escape\n");
  EXPECT_EQ(Bindings(), "10.0.0.1:81,[::1]:82");
  EXPECT_EQ(Editor.SetValues, (std::vector<String>{"localhost:80,10.0.0.1:81,[::1]:82"}));
}

TEST_F(BindingEditorLaunch, OkDropsAHostNameTypedInTheDialogAndKeepsTheOrder) {
  KvDsnPropEdBindingVCL::FillHandleList("0.0.0.0:80,[::]:80,127.0.0.1:21", *Server->Bindings());
  Edit(
      "select lbBindings 0\nclear edtIPAddress\ntype edtIPAddress my-host\n"
      "select lbBindings 2\npick rdoBindingType 1\nkey Enter\n");
  EXPECT_EQ(Bindings(), "[::]:80,[::]:21");
}

TEST_F(BindingEditorLaunch, DialogIsFreedWhenTheScriptFails) {
  KvDsnPropEdBindingVCL::FillHandleList("0.0.0.0:80", *Server->Bindings());
  EXPECT_THROW(Edit("click btnMissing\n"), Vcl::EInputScriptError);
  // Here the script itself is valid but ends while the dialog still waits, which raises a
  // different exception from the unknown control above. The binding added by btnNew is lost with
  // the dialog.
  EXPECT_THROW(Edit("click btnNew\n"), Vcl::Forms::EInputEnded);
  EXPECT_EQ(Vcl::Forms::Application().ActiveForm(), nullptr);
  EXPECT_EQ(Root.ComponentCount(), 1);  // the dialog had no owner; the sanitizer checks the rest
  EXPECT_EQ(Bindings(), "0.0.0.0:80");
}

// localhost would vanish with the write made on opening. That it survives, with SetValues empty,
// shows that the dialog is built before anything is written.
TEST_F(BindingEditorLaunch, DialogThatCannotBeBuiltLeavesTheCollectionAlone) {
  AddBinding("localhost", 80);
  FakeStack.FailAddresses = true;
  EXPECT_THROW(Edit("key Enter\n"), System::SysUtils::Exception);
  EXPECT_EQ(Bindings(), "localhost:80");
  EXPECT_TRUE(Editor.SetValues.empty());
}
