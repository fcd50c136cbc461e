// tests/web/ServeTest.cpp: the browser designer's server without a browser: who may talk to it,
// the hand-over to the UI thread, and a dialog that holds the form for the tab that opened it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <future>
#include <new>
#include <sstream>
#include <thread>

#include "Designer.hpp"
#include "ServeGuard.hpp"
#include "ServeServer.hpp"
#include "SlowClients.hpp"

namespace {

// While it is not 0, an allocation of at least this many bytes fails, anywhere in this program,
// as it would where memory is short.
std::atomic<size_t> FailAllocationsFrom{0};

}  // namespace

void* operator new(size_t ASize) {
  const size_t From = FailAllocationsFrom.load(std::memory_order_relaxed);
  if (From != 0 && ASize >= From) throw std::bad_alloc();
  if (void* Memory = std::malloc(ASize == 0 ? 1 : ASize)) return Memory;
  throw std::bad_alloc();
}
// The compiler, which does not see that operator new is malloc here, would call this a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* AMemory) noexcept { std::free(AMemory); }
void operator delete(void* AMemory, size_t) noexcept { std::free(AMemory); }

namespace {

using nlohmann::json;

// A token is 64 characters and differs from call to call. SameToken wants the full text: a copy
// one character short, one character long or empty fails, and two empty strings do not match
// either, so an unset token lets nobody in.
TEST(ServeGuard, TokensAndNames) {
  const std::string T = Serve::NewToken();
  EXPECT_EQ(T.size(), 64u);
  EXPECT_NE(T, Serve::NewToken());
  EXPECT_TRUE(Serve::SameToken(T, T));
  EXPECT_FALSE(Serve::SameToken(T.substr(0, 63), T));
  EXPECT_FALSE(Serve::SameToken(T + "0", T));
  EXPECT_FALSE(Serve::SameToken("", T));
  EXPECT_FALSE(Serve::SameToken("", ""));

  // A host passes only as a loopback name with exactly the server's own port. A neighbouring port,
  // a missing port, a foreign name and a name that merely begins with the right text all fail, so
  // a prefix comparison would not do.
  struct {
    const char* Host;
    bool Own;
  } const Hosts[] = {{"127.0.0.1:8080", true},  {"localhost:8080", true},
                     {"127.0.0.1:8081", false}, {"127.0.0.1", false},
                     {"evil.test:8080", false}, {"127.0.0.1:8080.evil.test", false}};
  for (const auto& C : Hosts) EXPECT_EQ(Serve::IsOwnHost(C.Host, 8080), C.Own) << C.Host;
  // An empty origin passes, while a given one must match in scheme, host and port. The text "null"
  // is refused as well: browsers send it for pages whose origin is opaque, so it is not the same
  // as no origin.
  EXPECT_TRUE(Serve::IsOwnOrigin("", 8080));
  EXPECT_TRUE(Serve::IsOwnOrigin("http://127.0.0.1:8080", 8080));
  EXPECT_FALSE(Serve::IsOwnOrigin("https://127.0.0.1:8080", 8080));
  EXPECT_FALSE(Serve::IsOwnOrigin("http://evil.test:8080", 8080));
  EXPECT_FALSE(Serve::IsOwnOrigin("null", 8080));
}

TEST(ServeInput, LinesFromActions) {
  // InputLine checks an action against the controls the dialog last showed, so the snapshot holds
  // one disabled control, btnDelete, for the refusals below.
  const json Snapshot = json::parse(R"({"controls":[
    {"name":"edtPort","enabled":true,"visible":true},
    {"name":"btnDelete","enabled":false,"visible":true},
    {"name":"lbBindings","enabled":true,"visible":true}]})");
  // Typed text is put in quotes, with each quote and backslash inside escaped by a backslash. The
  // spaces at both ends survive because they stand within the quotes.
  EXPECT_EQ(
      Serve::InputLine({{"action", "type"}, {"name", "edtPort"}, {"text", " 8\"0\\ "}}, Snapshot),
      R"(type edtPort " 8\"0\\ ")");
  EXPECT_EQ(
      Serve::InputLine({{"action", "select"}, {"name", "lbBindings"}, {"index", 1}}, Snapshot),
      "select lbBindings 1");
  EXPECT_EQ(Serve::InputLine({{"action", "key"}, {"key", "Enter"}}, Snapshot), "key Enter");
  EXPECT_EQ(Serve::InputLine({{"action", "key"}, {"key", "Shift+Tab"}}, Snapshot), "key Shift+Tab");
  EXPECT_EQ(Serve::InputLine({{"action", "focus"}, {"name", "edtPort"}}, Snapshot),
            "focus edtPort");
  EXPECT_EQ(Serve::InputLine({{"action", "close"}}, Snapshot), "close");
  // In order: a disabled control, a control the snapshot lacks, a line break in text, a line break
  // in a key, an empty key, an unaccepted action and a select without its index. Each action must
  // make exactly one input line; "Tab\nclose" would otherwise reach the dialog as two, the second
  // closing it.
  const json Refused[] = {{{"action", "click"}, {"name", "btnDelete"}},
                          {{"action", "click"}, {"name", "btnMissing"}},
                          {{"action", "type"}, {"name", "edtPort"}, {"text", "8\n0"}},
                          {{"action", "key"}, {"key", "Tab\nclose"}},
                          {{"action", "key"}, {"key", ""}},
                          {{"action", "dump"}},
                          {{"action", "select"}, {"name", "lbBindings"}}};
  for (const json& A : Refused)
    EXPECT_THROW(Serve::InputLine(A, Snapshot), std::invalid_argument) << A.dump();
}

// A design session with one component whose Bindings editor opens a small dialog: a port box
// and an OK button, worked through the designer's input lines.
class TFakeSession : public Serve::TDesignSession,
                     public Design::TDesignedForm,
                     public Design::TFormFiling {
 public:
  Serve::TDesigner* Designer = nullptr;
  Design::TDesignedForm& DesignedForm() override { return *this; }
  Design::TFormFiling& Filing() override { return *this; }
  std::string Bindings = "0.0.0.0:80";

  json FormInfo() override { return {{"name", "DataModule1"}, {"modified", false}}; }
  json Components() override { return json::array({{{"name", "KvTCPServer1"}}}); }
  int ProblemsFound = 0;  // how often the check ran
  json Problems() override {
    ++ProblemsFound;
    return json::array();
  }
  json Inspect(const std::vector<std::string>&) override {
    return json::array({{{"name", "Bindings"}, {"value", Bindings}, {"dialog", true}}});
  }
  json Uses() override { return json::array(); }
  json Palette() override { return json::array(); }
  json AboutEntries() override { return json::array(); }
  // The verbs of "Big" take a megabyte to work out.
  json Verbs(const std::string& A) override {
    return json::array({A == "Big" ? std::string(1 << 20, 'v').substr(0, 5) : "About"});
  }
  std::string Bitmap(const std::string& A) override { return A == "TKvTCPServer" ? "BM" : ""; }
  std::string Picture(const std::string&) override { return ""; }
  std::string AddComponent(const std::string&, const json&) override { return "X"; }
  void MoveComponents(const std::vector<std::string>&, int, int) override {}
  void PlaceComponents(const std::vector<TPlace>&) override {}
  std::string FormText() override { return Bindings; }
  void RestoreForm(const std::string& AText) override { Bindings = AText; }
  std::string CopyText(const std::vector<std::string>&) override { return ""; }
  std::vector<std::string> Paste(const std::string&) override { return {}; }
  void DeleteComponents(const std::vector<std::string>&) override {}
  void RenameComponent(const std::string&, const std::string&) override {}
  std::vector<std::string> SetProperty(const std::vector<std::string>&, const std::string&,
                                       const std::string& T) override {
    Bindings = T;
    return {};
  }
  void NameHandler(const std::vector<std::string>&, const std::string&) override {}
  void RunVerb(const std::string&, int) override {}
  nlohmann::json EditComponent(const std::string&) override { return nlohmann::json::object(); }
  std::string Save() override { return "saved"; }
  std::string SaveOver(const std::string&) override { return "saved over"; }
  std::string SaveAs(const std::string& A) override { return "saved as " + A; }
  std::string Reload() override { return "reloaded"; }
  std::string Recover(bool) override { return "recovered"; }
  std::vector<std::string> EditProperty(const std::string&, const std::string&) override {
    std::string Port;
    for (;;) {
      const json Snapshot = {{"caption", "KvTCPServer1"},
                             {"controls",
                              {{{"name", "edtPort"}, {"text", Port}, {"enabled", true}},
                               {{"name", "btnDelete"}, {"enabled", false}},
                               {{"name", "btnOk"}, {"enabled", true}}}}};
      const std::string Line = Designer->NextInput(Snapshot.dump());
      if (Line.rfind("type edtPort ", 0) == 0) Port += Line.substr(14, Line.size() - 15);
      if (Line == "click btnOk" || Line == "key Enter") Bindings = "0.0.0.0:" + Port;
      if (Line == "click btnOk" || Line == "key Enter" || Line == "close") return {};
    }
  }
};

// The local addresses (hex, as the kernel lists them) on which something listens on APort.
std::vector<std::string> ListeningOn(int APort) {
  std::vector<std::string> Found;
  // Both tables are read, so that a listener on an IPv6 address would show up beside the IPv4 one.
  // A table that cannot be opened adds nothing.
  for (const char* Table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream In(Table);
    std::string Line;
    // The first line of each table holds the column headings.
    std::getline(In, Line);
    while (std::getline(In, Line)) {
      std::istringstream Fields(Line);
      std::string Slot, Local, Remote, State;
      Fields >> Slot >> Local >> Remote >> State;
      const size_t Colon = Local.rfind(':');
      // State 0A is a listening socket. The port after the colon is in hex: 0100007F:1F90 is port
      // 8080, and 0100007F is what gets kept.
      if (State == "0A" && std::stoi(Local.substr(Colon + 1), nullptr, 16) == APort)
        Found.push_back(Local.substr(0, Colon));
    }
  }
  return Found;
}

std::string Repeated(const std::string& AText, int ATimes) {
  std::string All;
  for (int I = 0; I < ATimes; ++I) All += AText;
  return All;
}

// Sends ARequest as it stands on a connection of its own and answers the whole reply.
std::string RawExchange(int APort, const std::string& ARequest) {
  const int S = ServeTests::ConnectLoopback(APort);
  std::string Reply;
  // MSG_NOSIGNAL turns a write to a connection the server has closed into an error; without it the
  // signal would end the whole test program. If not everything is sent, the reply stays empty and
  // the caller's status check fails.
  if (send(S, ARequest.data(), ARequest.size(), MSG_NOSIGNAL) ==
      static_cast<ssize_t>(ARequest.size())) {
    char Buffer[4096];
    // Reading goes on until the server closes the connection or an error occurs, so a request must
    // either ask for the close or be one that the server ends by itself.
    ssize_t Got;
    while ((Got = recv(S, Buffer, sizeof Buffer, 0)) > 0) Reply.append(Buffer, Got);
  }
  close(S);
  return Reply;
}

// The server on a UI thread of its own, which owns the queue (its window belongs to that thread)
// and runs the designer until the queue stops, then waits to be let go.
class ServeServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Passes the news that the queue and the designer exist from the UI thread back to SetUp.
    std::promise<void> Ready;
    UiThread = std::thread([this, &Ready] {
      Serve::TUiQueue OwnQueue;
      // The two seconds are how long a tab holding a dialog may stay silent before another tab can
      // take it over. ATabGoneQuietGivesUpItsDialog sleeps 2200 ms to get past them, so change
      // both together.
      Serve::TDesigner Designer(Session, OwnQueue, std::chrono::seconds(2));
      // Queue and Session.Designer point to objects on this thread's stack and are set before
      // Ready, so that SetUp finds them in place.
      Queue = &OwnQueue;
      Session.Designer = &Designer;
      Ready.set_value();
      Designer.Run();
      // Run has returned, but the queue must live on: the server still refers to it until
      // TearDown. Hence the wait for LetGo before this function ends and destroys both objects.
      Ran.set_value();
      LetGo.get_future().wait();
    });
    Ready.get_future().wait();
    // Port 0 lets the system choose a free port, which the tests then ask for with Port(). Queue
    // may be dereferenced here only because Ready has been waited for.
    Server = std::make_unique<Serve::TServeServer>(*Queue, Token, 0);
    Server->Start();
  }
  // The order matters. The server stops first, while its queue still exists; stopping the queue
  // makes Run return; LetGo then lets the thread destroy the queue, and only after that can the
  // join succeed. Some tests have stopped the server or the queue already, so both must bear a
  // second Stop.
  void TearDown() override {
    Server->Stop();
    Queue->Stop();
    LetGo.set_value();
    UiThread.join();
  }
  httplib::Result Call(const std::string& AMethod, const std::string& APath, const json& ABody,
                       const std::string& ATab, httplib::Headers AHeaders = {}) {
    // A new client for each call means a new connection, so tabs are told apart by the X-Kivo-Tab
    // header alone and not by their connection.
    httplib::Client C("127.0.0.1", Server->Port());
    AHeaders.emplace("X-Kivo-Token", Token);
    AHeaders.emplace("X-Kivo-Tab", ATab);
    // A GET ignores ABody, so callers pass an empty one.
    if (AMethod == "GET") return C.Get(APath, AHeaders);
    return C.Post(APath, AHeaders, ABody.dump(), "application/json");
  }
  static json Body(const httplib::Result& R) { return json::parse(R->body); }

  TFakeSession Session;
  Serve::TUiQueue* Queue = nullptr;
  std::string Token = Serve::NewToken();
  std::unique_ptr<Serve::TServeServer> Server;
  std::thread UiThread;
  // Ran lets a test wait for the designer's loop to end, and LetGo holds the UI thread back until
  // TearDown. A promise gives out its future only once, so a test may ask Ran for it a single
  // time.
  std::promise<void> Ran, LetGo;
};

TEST_F(ServeServerTest, RefusesStrangers) {
  httplib::Client C("127.0.0.1", Server->Port());
  EXPECT_EQ(C.Get("/")->status, 403);
  // The token without its first character: 63 characters that are all right must still be refused.
  EXPECT_EQ(C.Get("/?t=" + Token.substr(1))->status, 403);
  EXPECT_EQ(C.Get("/api/state")->status, 403);
  // The token is right in these two calls, so it is the foreign Host, then the foreign Origin,
  // that gets them refused.
  EXPECT_EQ(Call("GET", "/api/state", {}, "a", {{"Host", "evil.test"}})->status, 403);
  EXPECT_EQ(Call("GET", "/api/state", {}, "a", {{"Origin", "http://evil.test"}})->status, 403);
  EXPECT_EQ(Call("GET", "/api/add", {}, "a")->status, 404);  // design actions are POSTs only
  EXPECT_EQ(C.Get("/app.js")->status, 403);                  // the page's files need the token too
  EXPECT_EQ(C.Get("/app.js?t=" + Token)->status, 200);
  EXPECT_EQ(C.Get("/t/" + Token + "/api.js")->status, 200);  // a module, its token in its path
  EXPECT_EQ(C.Get("/t/" + Token.substr(1) + "/api.js")->status, 403);
  // Even with the token, the page is served at / only, not under a file name, and an encoded slash
  // does not lead out of the page's directory.
  EXPECT_EQ(C.Get("/index.html?t=" + Token)->status, 404);
  EXPECT_EQ(C.Get("/..%2fServeTest.cpp?t=" + Token)->status, 404);
  const httplib::Headers Headers{{"X-Kivo-Token", Token}};
  // From here on the token is right and the body is at fault: first its type, then its shape, an
  // array where an object is wanted.
  EXPECT_EQ(C.Post("/api/select", Headers, "name=KvTCPServer1", "text/plain")->status, 415);
  EXPECT_EQ(C.Post("/api/select", Headers, "[]", "application/json")->status, 400);
  EXPECT_EQ(C.Post("/api/select", Headers, std::string(2 << 20, ' '), "application/json")->status,
            413);  // a body past its bound is refused before it is read
  // Chunks announce no total, so the server has to count. Seventeen chunks of 65,536 bytes make
  // 1,114,112; the next call finds Sent at that figure and ends the body. The bound is sixteen
  // chunks, 1,048,576 bytes.
  size_t Sent = 0;
  const auto InChunks = C.Post(
      "/api/select", Headers,
      [&](size_t, httplib::DataSink& ASink) {
        const std::string Chunk(64 << 10, ' ');
        if (Sent < (17u << 16)) {  // a sixteenth past the bound, all of it read by the server
          ASink.write(Chunk.data(), Chunk.size());
          Sent += Chunk.size();
        } else {
          ASink.done();
        }
        return true;
      },
      "application/json");
  ASSERT_TRUE(InChunks) << httplib::to_string(InChunks.error());
  EXPECT_EQ(InChunks->status, 413);  // one sent in chunks, too
  // 800,009 bytes with the object around it, which is below the size bound, so the refusal must
  // come from the depth. A parser that recursed once per bracket could run out of stack here.
  const std::string Deep = std::string(400000, '[') + std::string(400000, ']');
  const auto Nested =
      C.Post("/api/select", Headers, R"({"name":)" + Deep + "}", "application/json");
  ASSERT_TRUE(Nested);  // the server is still there
  EXPECT_EQ(Nested->status, 400);
  EXPECT_EQ(Body(Nested)["error"], "The request body nests too deeply.");
  const auto Page = C.Get("/?t=" + Token);
  ASSERT_EQ(Page->status, 200);
  // With the token in the script's directory, a module imported by a relative name is asked for
  // under the same directory and so carries the token too.
  EXPECT_NE(Page->body.find("t/" + Token + "/app.js"), std::string::npos);
  // The page's address holds the token; this policy keeps the browser from passing that address on
  // in a Referer header.
  EXPECT_EQ(Page->get_header_value("Referrer-Policy"), "no-referrer");
  EXPECT_EQ(Server->Address().rfind("http://127.0.0.1:", 0), 0u);
  EXPECT_EQ(ListeningOn(Server->Port()), std::vector<std::string>{"0100007F"});  // loopback only
  EXPECT_EQ(C.Get("/api/bitmap?name=TKvTCPServer&t=" + Token)->get_header_value("Content-Type"),
            "image/bmp");
  EXPECT_EQ(C.Get("/api/bitmap?name=TNone&t=" + Token)->status, 404);
}

// Text that is not UTF-8 never reaches the form: the request is refused, naming the first bad
// byte; well-formed text of any script passes.
TEST_F(ServeServerTest, RefusesTextThatIsNotUtf8) {
  httplib::Client C("127.0.0.1", Server->Port());
  const httplib::Headers Headers{{"X-Kivo-Token", Token}, {"X-Kivo-Tab", "a"}};
  // These are 59 bytes, and the messages count from 1, so the value starts at byte 60. In the
  // first case h is byte 60 and the bad 0xFF is byte 61.
  const std::string Set = R"({"component":"KvTCPServer1","property":"Bindings","value":")";
  struct {
    std::string Body;
    int Status;
    std::string Error;
  } const Posts[] = {
      {Set + "h\xffst\"}", 400, "The request body is not UTF-8: byte 61 is 0xFF."},
      {Set + "\xc3(\"}", 400, "The request body is not UTF-8: byte 60 is 0xC3."},
      {Set + "\xed\xa0\x80\"}", 400, "The request body is not UTF-8: byte 60 is 0xED."},
      {Set + "h\xc3\xbcst \xe2\x82\xac\"}", 200, ""},
  };
  for (const auto& P : Posts) {
    const auto R = C.Post("/api/set", Headers, P.Body, "application/json");
    ASSERT_TRUE(R);
    EXPECT_EQ(R->status, P.Status) << P.Body;
    if (P.Status != 200) {
      EXPECT_EQ(Body(R)["error"], P.Error);
    }
  }
  // The accepted value has reached the form byte for byte.
  EXPECT_EQ(Session.Bindings, "h\xc3\xbcst \xe2\x82\xac");
  // Parameters are checked after percent-decoding: %FF counts as one byte, the third. A bad name,
  // as in the next request, cannot be quoted in the message, so that message speaks only of "a
  // parameter".
  const auto Verbs = C.Get("/api/verbs?component=Kv%FF1", Headers);
  EXPECT_EQ(Verbs->status, 400);
  EXPECT_EQ(Body(Verbs)["error"], "The parameter \"component\" is not UTF-8: byte 3 is 0xFF.");
  EXPECT_EQ(Body(C.Get("/api/state?%FE=1", Headers))["error"],
            "A parameter's name is not UTF-8: byte 1 is 0xFE.");
}

TEST_F(ServeServerTest, HeadersThatCountAreGivenOnce) {
  const std::string Own = "127.0.0.1:" + std::to_string(Server->Port());
  // The token is in the query, so the first case passes without a token header. Connection: close
  // makes the server end the connection, which RawExchange waits for.
  const std::string Start = "GET /api/state?t=" + Token + " HTTP/1.1\r\nConnection: close\r\n";
  // The good and the bad value are tried in both orders for Host and for the token, so a server
  // that simply took the first or the last one would fail a case.
  struct {
    std::string Headers;
    const char* Status;
  } const Cases[] = {
      {"Host: " + Own + "\r\n", "HTTP/1.1 200 "},
      {"Host: " + Own + "\r\nHost: evil.test\r\n", "HTTP/1.1 400 "},
      {"Host: evil.test\r\nHost: " + Own + "\r\n", "HTTP/1.1 400 "},
      {"Host: " + Own + "\r\nOrigin: http://" + Own + "\r\nOrigin: http://evil.test\r\n",
       "HTTP/1.1 400 "},
      {"Host: " + Own + "\r\nX-Kivo-Token: " + Token + "\r\nX-Kivo-Token: wrong\r\n",
       "HTTP/1.1 400 "},
      {"Host: " + Own + "\r\nX-Kivo-Token: wrong\r\nX-Kivo-Token: " + Token + "\r\n",
       "HTTP/1.1 400 "},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(RawExchange(Server->Port(), Start + C.Headers + "\r\n").rfind(C.Status, 0), 0u)
        << C.Headers;
}

// A request that cannot be read, that is refused (its body perhaps unread), or whose header text
// is refused, is answered and its connection closed: the request sent after it on the same
// connection goes unanswered, and a body left unread is never read as a request.
TEST_F(ServeServerTest, ARequestThatCannotBeReadEndsItsConnection) {
  const std::string Own = "Host: 127.0.0.1:" + std::to_string(Server->Port()) + "\r\n";
  const std::string Next =
      "GET /api/state?t=" + Token + " HTTP/1.1\r\n" + Own + "Connection: close\r\n\r\n";
  const auto Get = [&](const std::string& AHeaders) {
    return "GET /api/state?t=" + Token + " HTTP/1.1\r\n" + Own + AHeaders + "\r\n";
  };
  // A POST whose body is a whole request of its own.
  const auto Post = [&](const std::string& AHeaders, const std::string& ABody) {
    return "POST /api/select HTTP/1.1\r\n" + Own + AHeaders +
           "Content-Length: " + std::to_string(ABody.size()) + "\r\n\r\n" + ABody;
  };
  struct {
    std::string Request;
    const char* Status;
    std::string Error;  // the refusal's text, where the server wrote it
    int Replies;
  } const Cases[] = {
      {"NONSENSE\r\n\r\n", "HTTP/1.1 400 ", "", 1},
      {"GET /" + std::string(10000, 'a') + " HTTP/1.1\r\n" + Own + "\r\n", "HTTP/1.1 414 ", "", 1},
      {Get("User-Agent: caf\xe9\r\n"), "HTTP/1.1 400 ",
       "The header \"User-Agent\" is not UTF-8: byte 4 is 0xE9.", 1},
      {Get("X-Note: one\x01two\r\n"), "HTTP/1.1 400 ",
       "The header \"X-Note\" holds the control byte 0x01 at byte 4.", 1},
      {Get("X-\xff: 1\r\n"), "HTTP/1.1 400 ", "A header's name is not UTF-8: byte 3 is 0xFF.", 1},
      {Get("X-Note: caf\xc3\xa9\tau lait\r\n"), "HTTP/1.1 200 ", "", 2},
      {"GET /nothing?t=" + Token + " HTTP/1.1\r\n" + Own + "\r\n", "HTTP/1.1 404 ", "", 1},
      {Post("X-Kivo-Token: wrong\r\nContent-Type: application/json\r\n", Next), "HTTP/1.1 403 ", "",
       1},
      {Post("X-Kivo-Token: " + Token + "\r\nContent-Type: text/plain\r\n", Next), "HTTP/1.1 415 ",
       "The request body must be JSON.", 1},
      {Get("X-Big: " + std::string(100000, 'a') + "\r\n"), "HTTP/1.1 431 ", "", 1},
      {Get("X-Big: " + std::string(9000, 'a') + "\r\n"), "HTTP/1.1 431 ", "", 1},
      // A head is bounded in all, small headers too: its bytes and its lines.
      {Get(Repeated("X-Small: " + std::string(1000, 'a') + "\r\n", 70)), "HTTP/1.1 431 ",
       "The request's head is too large: at most 65536 bytes in 100 lines, each header line 8192 "
       "bytes at most.",
       1},
      {Get(Repeated("X-N: 1\r\n", 300)), "HTTP/1.1 431 ", "", 1},
      {Get(Repeated("X-N: 1\r\n", 90)), "HTTP/1.1 200 ", "", 2},
      // A blank before the colon makes another header of "Host", which its check would miss.
      {Get("Host : evil.test\r\n"), "HTTP/1.1 400 ",
       "The header name \"Host \" holds a blank at byte 5, which a header's name may not hold.", 1},
      {Get("X-Kivo-Tab: " + std::string(65, 'a') + "\r\n"), "HTTP/1.1 400 ",
       "The request's tab name is longer than 64 bytes.", 1},
      {"POST /api/select HTTP/1.1\r\n" + Own + "X-Kivo-Token: " + Token + "\r\n\r\n{}",
       "HTTP/1.1 411 ", "The request gives no Content-Length.", 1},
      {"POST /api/select HTTP/1.1\r\n" + Own + "X-Kivo-Token: " + Token +
           "\r\nContent-Length: -1\r\n\r\n{}",
       "HTTP/1.1 400 ", "The request's Content-Length is not a number of bytes.", 1},
      {"POST /api/select HTTP/1.1\r\n" + Own + "X-Kivo-Token: " + Token +
           "\r\nContent-Type: application/json\r\nContent-Length: 1000000000000\r\n\r\n",
       "HTTP/1.1 413 ", "The request body is too long.", 1},
      {"POST /api/select HTTP/1.1\r\n" + Own + "X-Kivo-Token: " + Token +
           "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
           "zz\r\n{}\r\n0\r\n\r\n",
       "HTTP/1.1 400 ", "The request body cannot be read: its chunks are malformed.", 1},
      {Get("Content-Length: " + std::to_string(Next.size()) + "\r\n") + Next, "HTTP/1.1 400 ",
       "Only a POST request carries a body.", 1},
      {Post("X-Kivo-Token: " + Token + "\r\nContent-Type: application/json\r\n" +
                "Content-Length: 2\r\n",
            "{}" + Next),
       "HTTP/1.1 400 ", "The request gives its body's length more than once.", 1},
      {Post("X-Kivo-Token: " + Token +
                "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n",
            "2\r\n{}\r\n0\r\n\r\n" + Next),
       "HTTP/1.1 400 ", "The request gives its body's length more than once.", 1},
      // A body in a coding that gives no end is refused at once, not waited for to time out.
      {"POST /api/select HTTP/1.1\r\n" + Own + "X-Kivo-Token: " + Token +
           "\r\nContent-Type: application/json\r\nTransfer-Encoding: gzip\r\n\r\n",
       "HTTP/1.1 411 ",
       "The request's body is sent as \"gzip\", which this server does not read: give its "
       "Content-Length, or send it in chunks.",
       1},
      // After an interim 100 Continue the refusal that follows still ends the connection.
      {Post("X-Kivo-Token: " + Token + "\r\nContent-Type: application/json\r\n" +
                "Expect: 100-continue\r\n",
            "{}" + Next),
       "HTTP/1.1 100 ", "", 2},
      {Post("X-Kivo-Token: " + Token + "\r\nContent-Type: application/json\r\n",
            R"({"name":"KvTCPServer1"})"),
       "HTTP/1.1 200 ", "", 2},
  };
  for (const auto& C : Cases) {
    const std::string Reply = RawExchange(Server->Port(), C.Request + Next);
    EXPECT_EQ(Reply.rfind(C.Status, 0), 0u) << C.Request.substr(0, 80);
    if (!C.Error.empty()) {
      EXPECT_NE(Reply.find(json{{"error", C.Error}}.dump()), std::string::npos) << Reply;
    }
    size_t Replies = 0;
    for (size_t At = Reply.find("HTTP/1.1 "); At != std::string::npos;
         At = Reply.find("HTTP/1.1 ", At + 1)) {
      ++Replies;
      // A reply that ends its connection says so once, and offers no keeping it alive.
      const std::string Head = Reply.substr(At, Reply.find("\r\n\r\n", At) - At);
      if (Head.find("Connection: close\r\n") == std::string::npos) continue;
      EXPECT_EQ(Head.find("Keep-Alive:"), std::string::npos) << Head;
      EXPECT_EQ(Head.find("Connection:"), Head.rfind("Connection:")) << Head;
    }
    EXPECT_EQ(Replies, C.Replies) << C.Request.substr(0, 80);
    if (C.Replies == 1) {
      EXPECT_NE(Reply.find("Connection: close\r\n"), std::string::npos) << Reply;
    }
  }
}

TEST_F(ServeServerTest, NoOtherSocketSharesItsPort) {
  const int Other = socket(AF_INET, SOCK_STREAM, 0);
  const int Yes = 1;
  setsockopt(Other, SOL_SOCKET, SO_REUSEADDR, &Yes, sizeof Yes);
  // On Linux two sockets can share a port this way only if both set the option. This one does, so
  // the failing bind shows that the server's socket does not.
  setsockopt(Other, SOL_SOCKET, SO_REUSEPORT, &Yes, sizeof Yes);
  const sockaddr_in A = ServeTests::LoopbackAddress(Server->Port());
  const bool Bound = bind(Other, reinterpret_cast<const sockaddr*>(&A), sizeof A) == 0;
  // Kept before close, which may change errno.
  const int Error = errno;
  close(Other);
  EXPECT_FALSE(Bound);
  EXPECT_EQ(Error, EADDRINUSE);
  // The constructor itself must throw, without Start being called, and its message must name the
  // address and the reason.
  try {
    Serve::TServeServer Second(*Queue, Token, Server->Port());
    ADD_FAILURE() << "a second server listens on the port";
  } catch (const std::runtime_error& E) {
    EXPECT_EQ(std::string(E.what()),
              "cannot listen on 127.0.0.1:" + std::to_string(Server->Port()) +
                  ": the port is taken by another program");
  }
}

// Clients that trickle a header line a second, more than there are threads to answer requests,
// hold no request up: one sent meanwhile is answered while every one of them still trickles, and
// each of them is cut, told why, before it is done.
TEST_F(ServeServerTest, SlowClientsAreCutAndHoldNoRequestUp) {
  constexpr int Count = 200;
  ServeTests::TSlowClients Slow(Server->Port(), Count, 10, std::chrono::seconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  httplib::Client Patient("127.0.0.1", Server->Port());
  Patient.set_read_timeout(std::chrono::seconds(2));
  const auto R = Patient.Get("/api/state", {{"X-Kivo-Token", Token}, {"X-Kivo-Tab", "a"}});
  EXPECT_EQ(Slow.Open(), Count);
  ASSERT_TRUE(R) << httplib::to_string(R.error());
  EXPECT_EQ(R->status, 200);
  Slow.Join();
  EXPECT_EQ(Slow.Cut(), Count);
  EXPECT_EQ(Slow.ToldLate(), Count);
}

// Stopping ends every connection at once, long before the clients would end or be cut as late.
TEST_F(ServeServerTest, StopEndsSlowClientsAtOnce) {
  ServeTests::TSlowClients Slow(Server->Port(), 40, 20, std::chrono::milliseconds(250));
  // Gives the clients time to connect and send a few pieces before the server stops.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  Server->Stop();
  Slow.Join();
  EXPECT_EQ(Slow.Cut(), 40);
  // All are cut but none is told it was late, which tells the end by Stop from the end by lost
  // patience in the test above.
  EXPECT_EQ(Slow.ToldLate(), 0);
}

TEST_F(ServeServerTest, TheCheckRunsAgainOnlyWhenTheFormChanged) {
  for (int Poll = 0; Poll < 3; ++Poll) ASSERT_EQ(Call("GET", "/api/state", {}, "a")->status, 200);
  EXPECT_EQ(Call("GET", "/api/state", {}, "b")->status, 200);
  EXPECT_EQ(Call("POST", "/api/select", {{"name", "KvTCPServer1"}}, "a")->status, 200);
  EXPECT_EQ(Session.ProblemsFound, 1);  // polls of either tab and a selection change nothing
  EXPECT_EQ(
      Call("POST", "/api/set",
           {{"component", "KvTCPServer1"}, {"property", "Bindings"}, {"value", "0.0.0.0:81"}}, "a")
          ->status,
      200);
  EXPECT_EQ(Call("GET", "/api/state", {}, "b")->status, 200);
  EXPECT_EQ(Session.ProblemsFound, 2);
}

// A browser offers every encoding it knows; the state goes out as it is, not compressed at the
// cost of seconds on a large form.
TEST_F(ServeServerTest, RepliesGoOutUncompressedWhateverTheBrowserAccepts) {
  for (const char* Accepted : {"br", "gzip, deflate, br, zstd"}) {
    SCOPED_TRACE(Accepted);
    const auto R = Call("GET", "/api/state", {}, "a", {{"Accept-Encoding", Accepted}});
    ASSERT_EQ(R->status, 200);
    EXPECT_EQ(R->get_header_value("Content-Encoding"), "");
    EXPECT_TRUE(Body(R).contains("components"));
  }
}

// The page asks for no ranges: a request for a thousand of a file gets the file once, whole,
// where each range would have repeated it.
TEST_F(ServeServerTest, RangesAreAnsweredWithTheWholeFileOnce) {
  httplib::Client C("127.0.0.1", Server->Port());
  C.set_keep_alive(true);
  const auto Whole = C.Get("/app.js?t=" + Token);
  ASSERT_EQ(Whole->status, 200);
  for (const int Count : {1, 1000}) {
    std::string Ranges = "bytes=0-99";
    for (int I = 1; I < Count; ++I) Ranges += ",0-99";
    const auto R = C.Get("/app.js?t=" + Token, {{"Range", Ranges}});
    ASSERT_TRUE(R);
    EXPECT_EQ(R->status, 200) << Count;
    EXPECT_EQ(R->body, Whole->body) << Count;
    EXPECT_EQ(R->get_header_value("Keep-Alive").rfind("timeout=2,", 0), 0u);  // as it waits
  }
}

// A socket connected to 127.0.0.1:APort from the loopback address 127.0.0.AHost.
int ConnectFrom(int AHost, int APort) {
  const int S = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in From = ServeTests::LoopbackAddress(0);
  From.sin_addr.s_addr = htonl(INADDR_LOOPBACK + AHost - 1);
  bind(S, reinterpret_cast<const sockaddr*>(&From), sizeof From);
  const sockaddr_in To = ServeTests::LoopbackAddress(APort);
  connect(S, reinterpret_cast<const sockaddr*>(&To), sizeof To);
  return S;
}

// Connections that send nothing are bounded, from one address and in all: past either bound the
// one waiting longest is closed, told why, and the page's request is answered all the same.
TEST_F(ServeServerTest, WaitingConnectionsAreBoundedFromOneAddressAndInAll) {
  struct {
    int Peers, FromEach, Closed;
  } const Cases[] = {{1, 300, 300 + 1 - 256}, {3, 200, 600 + 1 - 512}};  // the page's besides
  for (const auto& C : Cases) {
    std::vector<int> Waiting;
    for (int I = 0; I < C.Peers * C.FromEach; ++I)
      Waiting.push_back(ConnectFrom(1 + I % C.Peers, Server->Port()));
    EXPECT_EQ(Call("GET", "/api/state", {}, "a")->status, 200);
    int Closed = 0;
    for (size_t I = 0; I < Waiting.size(); ++I) {
      char Reply[16] = "";
      const bool Told = recv(Waiting[I], Reply, sizeof Reply - 1, MSG_DONTWAIT) > 0 &&
                        std::string(Reply).rfind("HTTP/1.1 503 ", 0) == 0;
      // The first to come are the ones closed.
      EXPECT_EQ(Told, I < static_cast<size_t>(C.Closed)) << I;
      Closed += Told;
      close(Waiting[I]);
    }
    EXPECT_EQ(Closed, C.Closed);
  }
}

// A request that finds no memory is refused, saying so, and the server goes on serving.
TEST_F(ServeServerTest, ARequestThatFindsNoMemoryIsRefusedAndTheServerGoesOn) {
  const std::string Big = R"({"name":")" + std::string(700 << 10, 'a') + R"("})";
  httplib::Client C("127.0.0.1", Server->Port());
  const httplib::Headers Headers{{"X-Kivo-Token", Token}, {"X-Kivo-Tab", "a"}};
  // On a server thread (the body, read, needs more) and on the designer's (the verbs do).
  FailAllocationsFrom = 800 << 10;
  const httplib::Result Refused[] = {C.Post("/api/select", Headers, Big, "application/json"),
                                     C.Get("/api/verbs?component=Big", Headers)};
  FailAllocationsFrom = 0;
  for (const httplib::Result& R : Refused) {
    ASSERT_TRUE(R) << httplib::to_string(R.error());
    EXPECT_EQ(R->status, 503);
    EXPECT_EQ(Body(R)["error"],
              "The designer has no memory for this request now; it goes on serving.");
  }
  EXPECT_EQ(Call("GET", "/api/state", {}, "a")->status, 200);
}

// What the server keeps for each tab (its selection) is kept for so many tabs only: names made up
// for tabs do not grow it, and a tab heard from longest ago is forgotten first.
TEST_F(ServeServerTest, TabsAreKeptBoundedTheLongestUnheardForgottenFirst) {
  ASSERT_EQ(Call("POST", "/api/select", {{"name", "KvTCPServer1"}}, "first")->status, 200);
  ASSERT_EQ(Call("POST", "/api/select", {{"name", "KvTCPServer1"}}, "kept")->status, 200);
  for (int Tab = 0; Tab < 70; ++Tab) {
    ASSERT_EQ(Call("GET", "/api/state", {}, "made-up-" + std::to_string(Tab))->status, 200);
    if (Tab % 10 == 0) {
      ASSERT_EQ(Call("GET", "/api/state", {}, "kept")->status, 200);
    }
  }
  EXPECT_EQ(Body(Call("GET", "/api/state", {}, "kept"))["selected"], "KvTCPServer1");
  EXPECT_EQ(Body(Call("GET", "/api/state", {}, "first"))["selected"], "");
}

TEST_F(ServeServerTest, DialogHoldsTheFormForItsTab) {
  EXPECT_EQ(Call("POST", "/api/select", {{"name", "Nope"}}, "a")->status, 400);
  ASSERT_EQ(Call("POST", "/api/select", {{"name", "KvTCPServer1"}}, "a")->status, 200);
  // Input is refused with 409 while no dialog is open.
  EXPECT_EQ(Call("POST", "/api/input", {{"action", "close"}}, "a")->status, 409);

  // The reply comes while EditProperty still waits for its next line; the caption in it is from
  // the snapshot the dialog handed over.
  auto R =
      Call("POST", "/api/edit", {{"component", "KvTCPServer1"}, {"property", "Bindings"}}, "a");
  ASSERT_EQ(R->status, 200);
  EXPECT_EQ(Body(R)["dialog"]["caption"], "KvTCPServer1");
  EXPECT_TRUE(Body(R)["dialogHere"]);

  // The other tab sees the dialog, cannot design and cannot work the dialog.
  R = Call("GET", "/api/state", {}, "b");
  EXPECT_FALSE(Body(R)["dialog"].is_null());
  EXPECT_FALSE(Body(R)["dialogHere"]);
  // Refused because of the tab, so the empty value does not reach Bindings and the dialog goes on
  // undisturbed.
  R = Call("POST", "/api/set",
           {{"component", "KvTCPServer1"}, {"property", "Bindings"}, {"value", ""}}, "b");
  EXPECT_EQ(R->status, 409);
  EXPECT_NE(Body(R)["error"].get<std::string>().find("another tab"), std::string::npos);
  EXPECT_EQ(Call("POST", "/api/input", {{"action", "key"}, {"key", "Enter"}}, "b")->status, 409);
  // The tab is the right one here but the button is disabled, hence 400 and not 409.
  EXPECT_EQ(Call("POST", "/api/input", {{"action", "click"}, {"name", "btnDelete"}}, "a")->status,
            400);

  R = Call("POST", "/api/input", {{"action", "type"}, {"name", "edtPort"}, {"text", "21"}}, "a");
  EXPECT_EQ(Body(R)["dialog"]["controls"][0]["text"], "21");
  R = Call("POST", "/api/input", {{"action", "key"}, {"key", "Enter"}}, "a");
  EXPECT_TRUE(Body(R)["dialog"].is_null());
  EXPECT_EQ(Body(R)["inspector"][0]["value"], "0.0.0.0:21");
  // Each tab has its own selection: b inspects the form until it selects the server itself.
  EXPECT_EQ(Body(Call("GET", "/api/state", {}, "b"))["selected"], "");
  EXPECT_EQ(
      Body(Call("POST", "/api/select", {{"name", "KvTCPServer1"}}, "b"))["inspector"][0]["value"],
      "0.0.0.0:21");
  EXPECT_EQ(Body(Call("GET", "/api/state", {}, "a"))["selected"], "KvTCPServer1");
  // With the dialog gone the form is free again, and the tab that was refused may save. The body
  // is an explicit empty object because a default json would be sent as null.
  EXPECT_EQ(Body(Call("POST", "/api/save", json::object(), "b"))["message"], "saved");
}

TEST_F(ServeServerTest, ATabGoneQuietGivesUpItsDialog) {
  ASSERT_EQ(
      Call("POST", "/api/edit", {{"component", "KvTCPServer1"}, {"property", "Bindings"}}, "a")
          ->status,
      200);
  // Tab b's poll comes too early to take the dialog. Tab a sends nothing from here until b has
  // taken over.
  EXPECT_FALSE(Body(Call("GET", "/api/state", {}, "b"))["dialogHere"]);
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  // A plain poll is enough to hand the dialog over, once the two seconds are up.
  EXPECT_TRUE(Body(Call("GET", "/api/state", {}, "b"))["dialogHere"]);
  ASSERT_EQ(
      Call("POST", "/api/input", {{"action", "type"}, {"name", "edtPort"}, {"text", "7"}}, "b")
          ->status,
      200);
  // Tab b works the dialog now; tab a, back again, is the other tab.
  EXPECT_EQ(Call("POST", "/api/input", {{"action", "key"}, {"key", "Enter"}}, "a")->status, 409);
  EXPECT_TRUE(Body(Call("POST", "/api/input", {{"action", "key"}, {"key", "Enter"}}, "b"))["dialog"]
                  .is_null());
  // The dialog went on as it was under its new tab: it was not started again, and the port typed
  // by b is what it stored.
  EXPECT_EQ(Session.Bindings, "0.0.0.0:7");
}

TEST_F(ServeServerTest, StoppingClosesAWaitingDialog) {
  ASSERT_EQ(
      Call("POST", "/api/edit", {{"component", "KvTCPServer1"}, {"property", "Bindings"}}, "a")
          ->status,
      200);
  // Stops the queue while EditProperty sits in NextInput. Run can return only if that wait ends,
  // so a dialog that stayed open would leave the test hanging on the next line.
  Queue->Stop();
  Ran.get_future().wait();
  // The dialog ended without storing anything. Reading Bindings is free of a race, as Run has
  // returned by now.
  EXPECT_EQ(Session.Bindings, "0.0.0.0:80");
  // The server still listens, but nothing works its requests any more, so it answers 503 instead
  // of waiting. The queue it asks still exists because the UI thread is held back until TearDown.
  EXPECT_EQ(Call("GET", "/api/state", {}, "a")->status, 503);
}

}  // namespace
