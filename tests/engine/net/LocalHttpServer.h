#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, so web tests
// never leave the machine. One thread accepts; each connection gets its own
// thread and one response, then the connection closes.
#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ze::test {

class LocalHttpServer {
 public:
  struct Response {
    int status = 200;
    std::string body;
    std::string extraHeaders;  // "Name: value\r\n" lines
    // Bytes of the body actually sent before the connection is closed (a
    // dropped connection); the Content-Length header still announces the full body.
    size_t sendBytes = std::string::npos;
    // Sends the body in chunks of this size with a pause between them (slow server).
    size_t chunkSize = 0;
    int chunkDelayMs = 0;
  };

  LocalHttpServer() = default;
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool Start();
  void Stop();
  void Route(const std::string& path, Response response);
  std::string Url(const std::string& path) const;
  int port() const { return port_; }
  // Connections whose client went away before the whole body was sent.
  int abandonedCount() const { return abandoned_.load(); }

 private:
  void AcceptLoop();
  void Serve(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> abandoned_{0};
  std::thread acceptThread_;
  std::mutex mutex_;
  std::map<std::string, Response> routes_;
  std::vector<std::thread> workers_;
};

}  // namespace ze::test
