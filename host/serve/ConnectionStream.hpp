// host/serve/ConnectionStream.hpp: one request of a client connection as the HTTP library reads
// and writes it: its head is read already, the rest must arrive within the request's time, and
// the server's stop ends every wait at once, whatever the client does.
#pragma once

#include <httplib.h>

#include <chrono>

#include "Connection.hpp"
#include "StopSignal.hpp"

namespace Serve {

class TConnectionStream final : public httplib::Stream {
 public:
  using TClock = TConnection::TClock;

  // Reads what AConnection's Bytes hold first, then its socket, until ADeadline.
  TConnectionStream(TConnection& AConnection, const TStopSignal& AStop,
                    std::chrono::milliseconds AWriteTime, TClock::time_point ADeadline);

  // A read ran past the request's time: the stream reads and writes nothing more.
  bool Late() const { return FLate; }
  // Tells a late client that its request took too long, if its socket takes it at once, and
  // shuts the sending side.
  void RefuseLate();
  // What was read from the connection and not taken by the request: the start of the next one.
  std::string Rest() const { return FBuffer.substr(FStart); }
  // The status of the reply written to the request; 0 before its first write.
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
  std::string FBuffer;         // read from the connection; taken up to FStart
  size_t FStart = 0;
  int FReplyStatus = 0;
};

}  // namespace Serve
