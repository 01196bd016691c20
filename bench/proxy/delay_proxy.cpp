// A TCP proxy in front of the private server's unix socket that delays every byte by a fixed time
// in each direction, so that a benchmark meets the round trips of a LAN or a WAN. It counts
// request/response turns: client data that follows server data (or opens the connection).
//
//   delay_proxy SOCKET PORT_FILE DELAY_MS...
//
// Listens on 127.0.0.1 on one free port per delay (half of it each way, so DELAY_MS is the
// round-trip time) and on a control port, and writes "control PORT" and "DELAY_MS PORT" lines
// to PORT_FILE once they all listen. A connection to the control port receives one line
// "PORT TURNS" per delay port and is closed. Runs until it is killed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A socket descriptor with one owner.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

struct Listener {
  int delay_ms = 0;
  int port = 0;
  std::unique_ptr<Fd> socket;
  std::atomic<long> turns{0};
};

// One direction of a connection: what was read, held until its time has come.
class Pipe {
 public:
  struct Chunk {
    Clock::time_point due;
    std::string bytes;  // empty: the sender closed its side
  };

  void push(Chunk chunk) {
    {
      const std::lock_guard lock(mutex_);
      chunks_.push_back(std::move(chunk));
    }
    ready_.notify_one();
  }
  Chunk pop() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return !chunks_.empty(); });
    Chunk chunk = std::move(chunks_.front());
    chunks_.pop_front();
    return chunk;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Chunk> chunks_;
};

struct Connection {
  Connection(int client_fd, int server_fd) : client(client_fd), server(server_fd) {}
  Fd client, server;
  Pipe up, down;                         // client to server, server to client
  std::atomic<bool> server_spoke{true};  // the greeting comes first; a client reply is a turn
};

bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void read_side(std::shared_ptr<Connection> c, bool from_client, Clock::duration delay,
               std::atomic<long>& turns) {
  const int fd = from_client ? c->client.get() : c->server.get();
  Pipe& pipe = from_client ? c->up : c->down;
  std::string buffer(64 * 1024, '\0');
  while (true) {
    const ssize_t n = recv(fd, buffer.data(), buffer.size(), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (from_client && c->server_spoke.exchange(false)) ++turns;
    if (!from_client) c->server_spoke = true;
    pipe.push({Clock::now() + delay, buffer.substr(0, static_cast<std::size_t>(n))});
  }
  pipe.push({Clock::now() + delay, {}});
}

void write_side(std::shared_ptr<Connection> c, bool to_server) {
  const int fd = to_server ? c->server.get() : c->client.get();
  Pipe& pipe = to_server ? c->up : c->down;
  while (true) {
    Pipe::Chunk chunk = pipe.pop();
    std::this_thread::sleep_until(chunk.due);
    if (chunk.bytes.empty() || !write_all(fd, chunk.bytes)) break;
  }
  shutdown(fd, SHUT_WR);
}

int connect_upstream(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

void serve(Listener& l, const std::string& upstream) {
  const auto delay = std::chrono::microseconds(l.delay_ms * 500);  // half the round trip
  while (true) {
    const int accepted = accept(l.socket->get(), nullptr, nullptr);
    if (accepted < 0) continue;
    const int one = 1;
    setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    const int server = connect_upstream(upstream);
    if (server < 0) {
      close(accepted);  // the client sees its connection closed
      continue;
    }
    auto c = std::make_shared<Connection>(accepted, server);
    std::thread(read_side, c, true, delay, std::ref(l.turns)).detach();
    std::thread(read_side, c, false, delay, std::ref(l.turns)).detach();
    std::thread(write_side, c, true).detach();
    std::thread(write_side, c, false).detach();
  }
}

std::unique_ptr<Fd> listen_on_free_port(int& port) {
  auto fd = std::make_unique<Fd>(socket(AF_INET, SOCK_STREAM, 0));
  const int one = 1;
  setsockopt(fd->get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(fd->get(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(fd->get(), 16) != 0 ||
      getsockname(fd->get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    std::perror("delay_proxy: listen");
    std::exit(1);
  }
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: delay_proxy SOCKET PORT_FILE DELAY_MS...\n");
    return 2;
  }
  std::signal(SIGPIPE, SIG_IGN);
  const std::string upstream = argv[1];
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 3; i < argc; ++i) {
    auto l = std::make_unique<Listener>();
    l->delay_ms = std::atoi(argv[i]);
    l->socket = listen_on_free_port(l->port);
    listeners.push_back(std::move(l));
  }
  int control_port = 0;
  const std::unique_ptr<Fd> control = listen_on_free_port(control_port);
  {
    const std::string temporary = std::string(argv[2]) + ".new";
    std::ofstream out(temporary);
    out << "control " << control_port << "\n";
    for (const auto& l : listeners) out << l->delay_ms << " " << l->port << "\n";
    out.close();
    std::rename(temporary.c_str(), argv[2]);  // readers never see half a file
  }
  for (auto& l : listeners) std::thread(serve, std::ref(*l), upstream).detach();
  while (true) {
    const Fd asking(accept(control->get(), nullptr, nullptr));
    if (asking.get() < 0) continue;
    std::string answer;
    for (const auto& l : listeners) {
      answer += std::to_string(l->port) + " " + std::to_string(l->turns.load()) + "\n";
    }
    write_all(asking.get(), answer);
  }
}
