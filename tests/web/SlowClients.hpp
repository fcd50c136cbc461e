// tests/web/SlowClients.hpp: clients that send their request one header line at a time, as a slow
// or hostile client does, on a thread of their own, noting when the server cuts each of them;
// and the plain loopback connection they make.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace ServeTests {

inline sockaddr_in LoopbackAddress(int APort) {
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_port = htons(static_cast<uint16_t>(APort));
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return A;
}

// A socket connected to 127.0.0.1:APort (unconnected when the server refuses it).
inline int ConnectLoopback(int APort) {
  const int S = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in A = LoopbackAddress(APort);
  connect(S, reinterpret_cast<const sockaddr*>(&A), sizeof A);
  return S;
}

class TSlowClients {
 public:
  // Connects ACount clients to 127.0.0.1:APort, each sending its request line at once, and
  // starts them: each sends one header line every AInterval, ALines in all, unless the server
  // closes its connection first.
  TSlowClients(int APort, int ACount, int ALines, std::chrono::milliseconds AInterval) {
    FOpen = ACount;
    for (int I = 0; I < ACount; ++I) {
      FClients.push_back({ConnectLoopback(APort), false, ""});
      Say(FClients.back(), "GET / HTTP/1.1\r\n");
    }
    FThread = std::thread([this, ALines, AInterval] { Trickle(ALines, AInterval); });
  }
  ~TSlowClients() {
    Join();
    for (const TClient& C : FClients) close(C.Socket);
  }

  // Clients whose connection is still open.
  int Open() const { return FOpen; }
  // Waits until every client has sent all its lines or been cut.
  void Join() {
    if (FThread.joinable()) FThread.join();
  }
  // After Join: how many were cut, and how many of those were told their request came too late.
  int Cut() const {
    int N = 0;
    for (const TClient& C : FClients) N += C.Cut;
    return N;
  }
  int ToldLate() const {
    int N = 0;
    for (const TClient& C : FClients) N += C.Reply.rfind("HTTP/1.1 408 ", 0) == 0;
    return N;
  }

 private:
  struct TClient {
    int Socket;
    bool Cut;
    std::string Reply;
  };

  // Sends a line, then takes what the server said; false once the connection is closed.
  static bool Send(TClient& AClient, const std::string& ALine) {
    if (send(AClient.Socket, ALine.data(), ALine.size(), MSG_NOSIGNAL) < 0) return false;
    char Buffer[512];
    for (;;) {
      const ssize_t Got = recv(AClient.Socket, Buffer, sizeof Buffer, MSG_DONTWAIT);
      if (Got > 0) AClient.Reply.append(Buffer, static_cast<size_t>(Got));
      if (Got == 0 || (Got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return false;
      if (Got < 0) return true;
    }
  }

  // Sends a line unless the client was cut, and notes when it is.
  void Say(TClient& AClient, const std::string& ALine) {
    if (AClient.Cut || Send(AClient, ALine)) return;
    AClient.Cut = true;
    --FOpen;
  }

  void Trickle(int ALines, std::chrono::milliseconds AInterval) {
    for (int Line = 1; Line <= ALines && FOpen > 0; ++Line) {
      std::this_thread::sleep_for(AInterval);
      for (TClient& C : FClients) Say(C, "X-Line-" + std::to_string(Line) + ": slow\r\n");
    }
  }

  std::vector<TClient> FClients;
  std::atomic<int> FOpen{0};
  std::thread FThread;
};

}  // namespace ServeTests
