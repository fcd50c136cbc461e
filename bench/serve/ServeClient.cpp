// bench/serve/ServeClient.cpp: a plain HTTP/1.1 client over one socket, so that what is timed is
// the server's work and the bytes it sends, not a client library's.
#include "ServeClient.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <stdexcept>

namespace ServeClient {

namespace {

bool SendAll(int ASocket, const std::string& AData) {
  for (std::size_t Sent = 0; Sent < AData.size();) {
    const ssize_t Count = send(ASocket, AData.data() + Sent, AData.size() - Sent, MSG_NOSIGNAL);
    if (Count <= 0) return false;
    Sent += static_cast<std::size_t>(Count);
  }
  return true;
}

// The value of a header in a reply's head, ignoring the name's case; empty when it has none.
std::string HeaderValue(const std::string& AHead, const char* AName) {
  const std::size_t Length = std::strlen(AName);
  for (std::size_t At = AHead.find("\r\n"); At != std::string::npos;
       At = AHead.find("\r\n", At + 2)) {
    const std::size_t Start = At + 2;
    if (strncasecmp(AHead.c_str() + Start, AName, Length) == 0 && AHead[Start + Length] == ':') {
      const std::size_t Value = AHead.find_first_not_of(' ', Start + Length + 1);
      return AHead.substr(Value, AHead.find("\r\n", Value) - Value);
    }
  }
  return {};
}

}  // namespace

TServer::TServer(const std::string& AKivoIde, const std::string& AForm) {
  std::vector<std::string> Argv{AKivoIde};
  if (!AForm.empty()) Argv.insert(Argv.end(), {"--form", AForm});
  Argv.push_back("serve");
  FProcess = std::make_unique<ChildProcess::TChild>(Argv);
  static const std::regex Address(R"(http://127\.0\.0\.1:(\d+)/\?t=([0-9a-f]{64}))");
  for (std::string Line; !(Line = FProcess->ReadLine()).empty();) {
    std::smatch Found;
    if (!std::regex_search(Line, Found, Address)) continue;
    FPort = std::stoi(Found[1]);
    FToken = Found[2];
    break;
  }
  if (!FPort) throw std::runtime_error("kivo-ide serve printed no address");
  Reconnect();
}

TServer::~TServer() {
  if (FSocket >= 0) close(FSocket);
}

void TServer::Reconnect() {
  if (FSocket >= 0) close(FSocket);
  FClosed = false;
  FSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in To{};
  To.sin_family = AF_INET;
  To.sin_port = htons(static_cast<uint16_t>(FPort));
  To.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (FSocket < 0 || connect(FSocket, reinterpret_cast<sockaddr*>(&To), sizeof To) != 0)
    throw std::runtime_error("cannot connect to kivo-ide serve");
}

TReply TServer::Send(const std::string& AMethod, const std::string& APath,
                     const std::string& ABody) {
  std::string Request = AMethod + " " + APath +
                        " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(FPort) +
                        "\r\nX-Kivo-Token: " + FToken + "\r\nX-Kivo-Tab: bench\r\n";
  if (AMethod == "POST")
    Request += "Content-Type: application/json\r\nContent-Length: " + std::to_string(ABody.size()) +
               "\r\n";
  Request += "\r\n" + ABody;
  // A connection the server closed (it keeps one for a few requests) is opened anew, as a
  // browser does, before the request is timed; so is one it dropped while idle, found closed
  // before any byte of the reply came.
  if (FClosed) Reconnect();
  TReply Reply;
  if (!Exchange(Request, Reply)) {
    Reconnect();
    if (!Exchange(Request, Reply)) throw std::runtime_error("the server closed the connection");
  }
  return Reply;
}

bool TServer::Exchange(const std::string& ARequest, TReply& AReply) {
  const auto Start = std::chrono::steady_clock::now();
  if (!SendAll(FSocket, ARequest)) return false;
  std::string Got;
  std::size_t HeadEnd = std::string::npos;
  std::size_t Length = 0;
  char Buffer[65536];
  for (;;) {
    if (HeadEnd != std::string::npos && Got.size() >= HeadEnd + 4 + Length) break;
    const ssize_t Count = recv(FSocket, Buffer, sizeof Buffer, 0);
    if (Count <= 0 && Got.empty()) return false;
    if (Count <= 0) throw std::runtime_error("the server closed the connection amid a reply");
    Got.append(Buffer, static_cast<std::size_t>(Count));
    if (HeadEnd == std::string::npos && (HeadEnd = Got.find("\r\n\r\n")) != std::string::npos) {
      const std::string Head = Got.substr(0, HeadEnd);
      const std::string Size = HeaderValue(Head, "Content-Length");
      if (Size.empty()) throw std::runtime_error("a reply without Content-Length");
      Length = std::stoul(Size);
      AReply.Status = std::stoi(Head.substr(Head.find(' ') + 1, 3));
      FClosed = HeaderValue(Head, "Connection") == "close";
    }
  }
  AReply.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  AReply.Body = Got.substr(HeadEnd + 4, Length);
  return true;
}

TReply TServer::Get(const std::string& ARoute) {
  TReply Reply = Send("GET", "/api/" + ARoute, {});
  if (Reply.Status == 200) NoteVersions(Reply.Body);
  return Reply;
}

TReply TServer::Act(const std::string& ARoute, nlohmann::json ABody) {
  ABody.update(FSeen);
  TReply Reply = Send("POST", "/api/" + ARoute, ABody.dump());
  if (Reply.Status != 200)
    throw std::runtime_error(ARoute + " was refused (" + std::to_string(Reply.Status) +
                             "): " + Reply.Body.substr(0, 200));
  NoteVersions(Reply.Body);
  return Reply;
}

void TServer::NoteVersions(const std::string& ABody) {
  const nlohmann::json State = nlohmann::json::parse(ABody, nullptr, false);
  if (!State.is_object()) return;
  for (const char* Part : {"components", "problems"}) {
    const auto Version = State.find(std::string(Part) + "Version");
    if (Version != State.end()) FSeen[std::string(Part) + "Seen"] = *Version;
  }
}

}  // namespace ServeClient
