// host/serve/ConnectionStream.hpp: one client connection of the designer's server as the HTTP
// library reads and writes it: a request must arrive whole within its time, and the server's stop
// ends every wait at once, whatever the client does.
#pragma once

#include <httplib.h>

#include <chrono>

#include "StopSignal.hpp"

namespace Serve {

class TConnectionStream final : public httplib::Stream {
 public:
  using TClock = std::chrono::steady_clock;

  TConnectionStream(int ASocket, const TStopSignal& AStop, std::chrono::milliseconds AWriteTime);

  // Waits up to AIdle for the next request (or the client's close) to begin; false when the
  // client stayed quiet or the server stops.
  bool AwaitRequest(std::chrono::milliseconds AIdle);
  // The request that begins now must arrive whole, body included, within ATime.
  void BeginRequest(std::chrono::milliseconds ATime);
  // A read ran past the request's time: the stream reads and writes nothing more.
  bool Late() const { return FLate; }
  // Tells a late client that its request took too long, if its socket takes it at once, and
  // ends the connection as EndAfterReply does.
  void RefuseLate(std::chrono::milliseconds ALinger);
  // Sends nothing more and gives the client up to ALinger to read the reply before the
  // connection is closed.
  void EndAfterReply(std::chrono::milliseconds ALinger);
  // The status of the reply written to the request begun last; 0 before its first write. A
  // refusal (400) of a request whose head ran past the longest header line the server reads is
  // sent as 431 instead, which says why.
  int ReplyStatus() const { return FReplyStatus; }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* APtr, size_t ASize) override;
  ssize_t write(const char* APtr, size_t ASize) override;
  void get_remote_ip_and_port(std::string& AIp, int& APort) const override;
  void get_local_ip_and_port(std::string& AIp, int& APort) const override;
  socket_t socket() const override { return FSocket; }

 private:
  enum class TWait { Ready, TimedOut, Stopped };
  TWait WaitFor(short AEvents, TClock::time_point AUntil) const;

  int FSocket;
  const TStopSignal& FStop;
  std::chrono::milliseconds FWriteTime;
  TClock::time_point FDeadline;
  mutable bool FLate = false;  // is_readable, a const wait, also finds the request late
  char FBuffer[4096];
  size_t FStart = 0, FEnd = 0;  // the buffered bytes not yet read
  int FReplyStatus = 0;
  size_t FHeadBytes = 0;       // read of the request's head so far
  int FHeadEndMatched = 0;     // of the blank line's "\r\n\r\n" that ends the head
  bool FSwallowReply = false;  // the library's own reply is dropped for the one sent instead

  void CountHead(const char* AData, size_t ACount);
  bool HeadTooLong() const;
};

}  // namespace Serve
