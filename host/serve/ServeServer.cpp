// host/serve/ServeServer.cpp: request checks, the page's files and the API routes.
#include "ServeServer.hpp"

#include <httplib.h>
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>

#include "HttpServer.hpp"
#include "ServeGuard.hpp"
#include "System.Utf8.hpp"
#include "WebFiles.hpp"

namespace Serve {
namespace {

constexpr const char* TokenHeader = "X-Kivo-Token";
constexpr const char* TabHeader = "X-Kivo-Tab";
constexpr size_t MostTabName = 64;

void Refuse(httplib::Response& ARes, int AStatus, const std::string& AMessage) {
  const TReply R = ErrorReply(AStatus, AMessage);
  ARes.status = R.Status;
  ARes.set_content(R.Body, R.ContentType);
}

void Send(httplib::Response& ARes, const TReply& AReply) {
  ARes.status = AReply.Status;
  ARes.set_content(AReply.Body, AReply.ContentType);
}

// The token a request carries: in its header, its `t` parameter, or as the step after /t/ that
// starts its path, where the page's modules are fetched so that their relative imports carry it.
std::string Given(const httplib::Request& AReq) {
  if (AReq.has_header(TokenHeader)) return AReq.get_header_value(TokenHeader);
  static const std::string Prefix = "/t/";
  if (AReq.path.rfind(Prefix, 0) == 0) {
    const size_t End = AReq.path.find('/', Prefix.size());
    if (End != std::string::npos) return AReq.path.substr(Prefix.size(), End - Prefix.size());
  }
  return AReq.get_param_value("t");
}

// The most a request body may hold; the page's requests are a few hundred bytes.
constexpr size_t MaxBodySize = 1 << 20;

// How reading a request body went.
enum class TBodyRead { Whole, TooLong, Unreadable };

// Reads the body, at most MaxBodySize bytes. The server's own bound holds only for a body that
// gives its length, not for one sent in chunks; a chunk whose size is no number is unreadable.
TBodyRead ReadBody(const httplib::ContentReader& AReader, std::string& ABody) {
  bool Fits = true;
  const bool Read = AReader([&](const char* AData, size_t ALength) {
    Fits = ABody.size() + ALength <= MaxBodySize;
    if (Fits) ABody.append(AData, ALength);
    return Fits;
  });
  if (!Fits) return TBodyRead::TooLong;
  return Read ? TBodyRead::Whole : TBodyRead::Unreadable;
}

// The page's requests are objects of texts and numbers. A body nested deeper is refused as it is
// read: copying a value recurses as deep as the value nests, which could exhaust a thread's stack.
constexpr int MaxBodyDepth = 8;

// The request body as a JSON object, or a discarded value when it is not one or nests too deep.
nlohmann::json ParseBody(const std::string& ABody, bool& ATooDeep) {
  ATooDeep = false;
  return nlohmann::json::parse(
      ABody,
      [&](int ADepth, nlohmann::json::parse_event_t, nlohmann::json&) {
        ATooDeep = ATooDeep || ADepth > MaxBodyDepth;
        return !ATooDeep;
      },
      false);
}

// Why a parameter of the request's address is refused: its name or value is not UTF-8. Empty
// when every one is.
std::string ParameterNotUtf8(const httplib::Request& AReq) {
  for (const auto& [Key, Value] : AReq.params) {
    std::string Error = System::Utf8::Utf8Error(Key, "A parameter's name");
    if (Error.empty()) Error = System::Utf8::Utf8Error(Value, "The parameter \"" + Key + "\"");
    if (!Error.empty()) return Error + ".";
  }
  return {};
}

// A byte as "0xNN".
std::string HexByte(unsigned char AByte) {
  char Hex[8];
  std::snprintf(Hex, sizeof Hex, "0x%02X", AByte);
  return Hex;
}

// Why AText is refused as header text: it is not UTF-8, or holds a control byte (a tab passes
// where ATabs says so). Empty when it passes.
std::string HeaderTextError(std::string_view AText, const std::string& AWhat, bool ATabs) {
  if (std::string Error = System::Utf8::Utf8Error(AText, AWhat); !Error.empty()) return Error;
  for (size_t At = 0; At < AText.size(); ++At) {
    const unsigned char Byte = static_cast<unsigned char>(AText[At]);
    if ((Byte >= 0x20 && Byte != 0x7f) || (ATabs && Byte == '\t')) continue;
    return AWhat + " holds the control byte " + HexByte(Byte) + " at byte " +
           std::to_string(At + 1);
  }
  return {};
}

// Why AName is refused as a header's name, which is a run of letters, digits and the marks
// below: a blank before its colon ("Host :") makes another name of it, which a check of the
// header would miss. Empty when it passes.
std::string HeaderNameError(std::string_view AName) {
  static constexpr std::string_view Marks = "!#$%&'*+-.^_`|~";
  if (AName.empty()) return "A header has no name before its colon";
  for (size_t At = 0; At < AName.size(); ++At) {
    const unsigned char Byte = static_cast<unsigned char>(AName[At]);
    if (std::isalnum(Byte) || Marks.find(AName[At]) != std::string_view::npos) continue;
    return "The header name \"" + std::string(AName) + "\" holds " +
           (Byte == ' ' || Byte == '\t' ? std::string("a blank") : HexByte(Byte)) + " at byte " +
           std::to_string(At + 1) + ", which a header's name may not hold";
  }
  return {};
}

// Why a header of the request is refused: its name or value is not text, or the name is not one.
// Empty when every one passes.
std::string HeaderNotText(const httplib::Request& AReq) {
  for (const auto& [Name, Value] : AReq.headers) {
    std::string Error = HeaderTextError(Name, "A header's name", false);
    if (Error.empty()) Error = HeaderNameError(Name);
    if (Error.empty()) Error = HeaderTextError(Value, "The header \"" + Name + "\"", true);
    if (!Error.empty()) return Error + ".";
  }
  return {};
}

// A body's length is told once and one way, and only a POST has a body: two lengths, a length
// beside chunks, or a body that no handler reads would let the bytes after one request's end be
// taken for a request of their own. A POST must say how long its body is, in decimal digits (or
// send it in chunks): one that does not is refused at once, where waiting for a body of no known
// end would only time out.
std::optional<TReply> BodyLengthRefusal(const httplib::Request& AReq) {
  const bool Coded = AReq.has_header("Transfer-Encoding");
  if (AReq.get_header_value_count("Content-Length") > 1 ||
      (Coded && AReq.has_header("Content-Length")))
    return ErrorReply(400, "The request gives its body's length more than once.");
  if (AReq.method != "POST") {
    if (Coded ||
        (AReq.has_header("Content-Length") && AReq.get_header_value("Content-Length") != "0"))
      return ErrorReply(400, "Only a POST request carries a body.");
    return std::nullopt;
  }
  // A body in chunks says where it ends; one in any other coding (gzip, say) would be read to
  // the connection's close, which the client waits for in vain.
  if (Coded) {
    const std::string Coding = AReq.get_header_value("Transfer-Encoding");
    if (Coding.size() == 7 && strncasecmp(Coding.c_str(), "chunked", 7) == 0) return std::nullopt;
    return ErrorReply(411, "The request's body is sent as \"" + Coding +
                               "\", which this server does not read: give its Content-Length, or "
                               "send it in chunks.");
  }
  if (!AReq.has_header("Content-Length"))
    return ErrorReply(411, "The request gives no Content-Length.");
  const std::string Length = AReq.get_header_value("Content-Length");
  if (Length.empty() || Length.find_first_not_of("0123456789") != std::string::npos)
    return ErrorReply(400, "The request's Content-Length is not a number of bytes.");
  // Refused before a byte of it is waited for.
  if (Length.size() > 9 || std::stoul(Length) > MaxBodySize)
    return ErrorReply(413, "The request body is too long.");
  return std::nullopt;
}

// The page's own address with its token put where the page refers to its files.
std::string IndexPage(std::string_view ATemplate, const std::string& AToken) {
  std::string Page(ATemplate);
  static const std::string Mark = "{{TOKEN}}";
  for (size_t At = Page.find(Mark); At != std::string::npos; At = Page.find(Mark, At))
    Page.replace(At, Mark.size(), AToken);
  return Page;
}

}  // namespace

TServeServer::TServeServer(TUiQueue& AQueue, std::string AToken, int APort)
    : FQueue(AQueue), FToken(std::move(AToken)), FServer(std::make_unique<THttpServer>(FToken)) {
  FServer->set_payload_max_length(MaxBodySize);
  Route();
  FPort = FServer->Bind(APort);
}

TServeServer::~TServeServer() { Stop(); }

std::string TServeServer::Address() const {
  return "http://127.0.0.1:" + std::to_string(FPort) + "/?t=" + FToken;
}

void TServeServer::Start() {
  std::packaged_task<void()> Listen([this] {
    // The library's listener ends where it finds no memory for a connection it took: it listens
    // again, until the server stops.
    for (;;) try {
        FServer->listen_after_bind();
        return;
      } catch (const std::bad_alloc&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
  });
  FListened = Listen.get_future();
  FListener = std::thread(std::move(Listen));
}

void TServeServer::Stop() {
  FServer->StopConnections();
  if (!FListener.joinable()) return;
  // The library's stop does nothing before its listener runs, so it is asked until it has ended.
  do FServer->stop();
  while (FListened.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
  FListener.join();
  FServer->JoinConnections();
}

void TServeServer::Route() {
  FServer->set_pre_routing_handler([this](const httplib::Request& Req, httplib::Response& Res) {
    Res.set_header("Cache-Control", "no-store");
    Res.set_header("Referrer-Policy", "no-referrer");
    Res.set_header("X-Content-Type-Options", "nosniff");
    Res.set_header("X-Frame-Options", "DENY");
    Res.set_header("Content-Security-Policy",
                   "default-src 'self'; img-src 'self'; style-src 'self'; script-src 'self'; "
                   "connect-src 'self'; frame-ancestors 'none'");
    if (const std::string Error = HeaderNotText(Req); !Error.empty()) {
      Refuse(Res, 400, Error);
      return httplib::Server::HandlerResponse::Handled;
    }
    // A tab's name is one the page makes (a UUID): a longer one is no tab's.
    if (Req.get_header_value(TabHeader).size() > MostTabName) {
      Refuse(Res, 400,
             std::string("The request's tab name is longer than ") + std::to_string(MostTabName) +
                 " bytes.");
      return httplib::Server::HandlerResponse::Handled;
    }
    // A header given twice could pass one check and serve another reader: each is given once.
    for (const char* Once : {"Host", "Origin", TokenHeader})
      if (Req.get_header_value_count(Once) > 1) {
        Refuse(Res, 400, std::string("The request gives its ") + Once + " header twice.");
        return httplib::Server::HandlerResponse::Handled;
      }
    if (const std::optional<TReply> Refusal = BodyLengthRefusal(Req)) {
      Send(Res, *Refusal);
      return httplib::Server::HandlerResponse::Handled;
    }
    if (!IsOwnHost(Req.get_header_value("Host"), FPort)) {
      Refuse(Res, 403, "This server answers only to 127.0.0.1 and localhost.");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (!IsOwnOrigin(Req.get_header_value("Origin"), FPort)) {
      Refuse(Res, 403, "Requests from another origin are refused.");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (const std::string Token = Given(Req); !SameToken(Token, FToken)) {
      // Another token is a tab of a server that stopped, perhaps with another in its place; a
      // page asked for (a reload) is told so as a page, not as the page's own error reply.
      const std::string Message =
          Token.empty() ? "The request lacks the designer's token: open the address kivo-ide "
                          "printed."
                        : "The designer that served this page has stopped: open the address "
                          "that kivo-ide serve prints when it starts again.";
      Refuse(Res, 403, Message);
      if (Req.path.rfind("/api/", 0) != 0)
        Res.set_content(Message + "\n", "text/plain; charset=utf-8");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (const std::string Error = ParameterNotUtf8(Req); !Error.empty()) {
      Refuse(Res, 400, Error);
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  FServer->Get("/", [this](const httplib::Request&, httplib::Response& Res) {
    const TWebFile* Index = FindWebFile("/index.html");
    Res.set_content(IndexPage(Index->Bytes, FToken), std::string(Index->Type));
  });
  FServer->Get(R"(/(?:t/[0-9a-f]+/)?(\w+\.(js|css|svg)))",
               [](const httplib::Request& Req, httplib::Response& Res) {
                 const TWebFile* File = FindWebFile("/" + Req.matches[1].str());
                 if (File == nullptr) return Refuse(Res, 404, "No such file.");
                 Res.set_content(std::string(File->Bytes), std::string(File->Type));
               });

  // Images are fetched by the page's <img> elements, which can carry the token only in the URL.
  FServer->Get(
      R"(/api/(bitmap|picture))", [this](const httplib::Request& Req, httplib::Response& Res) {
        Send(Res,
             FQueue.Post(std::make_shared<TUiRequest>(
                 Req.matches[1].str(), "", nlohmann::json{{"name", Req.get_param_value("name")}})));
      });
  FServer->Get(R"(/api/(state|palette|about|verbs|code))",
               [this](const httplib::Request& Req, httplib::Response& Res) {
                 nlohmann::json Args = nlohmann::json::object();
                 for (const auto& [Key, Value] : Req.params)
                   if (Key != "t") Args[Key] = Value;
                 Send(Res, FQueue.Post(std::make_shared<TUiRequest>(
                               Req.matches[1].str(), Req.get_header_value(TabHeader), Args)));
               });
  FServer->Post(R"(/api/(\w+))", [this](const httplib::Request& Req, httplib::Response& Res,
                                        const httplib::ContentReader& Reader) {
    if (Req.get_header_value("Content-Type").rfind("application/json", 0) != 0)
      return Refuse(Res, 415, "The request body must be JSON.");
    std::string Body;
    switch (ReadBody(Reader, Body)) {
      case TBodyRead::TooLong:
        return Refuse(Res, 413, "The request body is too long.");
      case TBodyRead::Unreadable:
        return Refuse(Res, 400, "The request body cannot be read: its chunks are malformed.");
      case TBodyRead::Whole:
        break;
    }
    if (const std::string Error = System::Utf8::Utf8Error(Body, "The request body"); !Error.empty())
      return Refuse(Res, 400, Error + ".");
    bool TooDeep = false;
    nlohmann::json Args = ParseBody(Body, TooDeep);
    if (TooDeep) return Refuse(Res, 400, "The request body nests too deeply.");
    if (!Args.is_object()) return Refuse(Res, 400, "The request body is not a JSON object.");
    Send(Res, FQueue.Post(std::make_shared<TUiRequest>(
                  Req.matches[1].str(), Req.get_header_value(TabHeader), std::move(Args))));
  });
}

}  // namespace Serve
