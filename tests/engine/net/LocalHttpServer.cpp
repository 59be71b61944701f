/*
 * Answers HTTP requests from a table of prepared responses, using blocking sockets on loopback.
 * Start binds and launches AcceptLoop, which hands each connection to Serve on a new thread; Serve
 * reads the headers, looks up the path and writes the response. One mutex guards both the routes
 * and the worker list, and an atomic flag tells the accept loop and the body senders to end.
 */
#include "engine/net/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace ze::test {
namespace {

// send may take just part of the data, so the loop advances until nothing is left. MSG_NOSIGNAL
// makes a closed peer an error return; without it SIGPIPE could end the test process.
bool SendAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

LocalHttpServer::~LocalHttpServer() { Stop(); }

bool LocalHttpServer::Start() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listenFd_ < 0) return false;
  int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname below reads back which one, for Url to
  // use.
  addr.sin_port = 0;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 16) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    return false;
  }
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  return true;
}

void LocalHttpServer::Stop() {
  if (listenFd_ < 0) return;
  stopping_.store(true);
  // The accept thread is joined before the workers are collected, so none can be added after the
  // swap. Its poll times out every 20 ms, so it notices the flag soon.
  if (acceptThread_.joinable()) acceptThread_.join();
  ::close(listenFd_);
  listenFd_ = -1;
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    // The threads are moved out so that the joins run without the lock. Serve takes the same lock
    // to find its route, and joining while holding it could deadlock.
    workers.swap(workers_);
  }
  for (auto& t : workers) t.join();
}

void LocalHttpServer::Route(const std::string& path, Response response) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(response);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::AcceptLoop() {
  while (!stopping_.load()) {
    pollfd p{listenFd_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    workers_.emplace_back([this, fd] { Serve(fd); });
  }
}

void LocalHttpServer::Serve(int fd) {
  std::string request;
  char buf[4096];
  // Reading ends at the blank line after the headers, at 64 KiB, after two silent seconds or when
  // the client closes.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) break;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, static_cast<size_t>(n));
  }
  std::string path;
  size_t sp1 = request.find(' ');
  size_t sp2 = sp1 == std::string::npos ? sp1 : request.find(' ', sp1 + 1);
  if (sp2 != std::string::npos) path = request.substr(sp1 + 1, sp2 - sp1 - 1);

  Response r;
  {
    std::lock_guard lock(mutex_);
    auto it = routes_.find(path);
    if (it != routes_.end()) r = it->second;
    else r = Response{404, "not found", {}, std::string::npos, 0, 0};
  }
  std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + ReasonPhrase(r.status) +
                     "\r\nContent-Length: " + std::to_string(r.body.size()) +
                     "\r\nConnection: close\r\n" + r.extraHeaders + "\r\n";
  bool sent = SendAll(fd, head.data(), head.size());
  // npos is the largest size_t, so by default min picks the whole body.
  size_t toSend = std::min(r.sendBytes, r.body.size());
  size_t chunk = r.chunkSize ? r.chunkSize : std::max<size_t>(toSend, 1);
  for (size_t off = 0; sent && off < toSend && !stopping_.load(); off += chunk) {
    if (r.chunkDelayMs > 0 && off > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(r.chunkDelayMs));
    sent = SendAll(fd, r.body.data() + off, std::min(chunk, toSend - off));
  }
  // A response cut short on purpose is not counted, nor is one ended by Stop, which leaves sent
  // true.
  if (!sent && r.sendBytes == std::string::npos) abandoned_.fetch_add(1);
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
}

}  // namespace ze::test
