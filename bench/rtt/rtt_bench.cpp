// Every operation whose cost is its round trips, through the delay proxy (bench/proxy) at each of
// its round-trip times: the module's time and round trips per call, next to the same operation
// sent raw in the first design's statements ("old") and in the fewest statements ("limit").
//
//   bench_rtt [--quick] [--only=TEXT]
//
// The operations are registered by the *_cases.cpp files beside this one (rtt_cases.h).
//
// DUOYONG_BENCH_PROXY names the proxy's port file. --quick leaves out, at the longest round-trip
// time, every side that took over a hundred round trips at a shorter one (the first design's
// 10,000-category load takes over a minute at 20 ms); those figures come from a full run. Prints a
// table, then one "figure NAME VALUE" line per ratio and one "skipped NAME" line per ratio left
// out. --only measures only the operations whose name holds TEXT (their data is made all the same).
#include <arpa/inet.h>
#include <mysql.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>
#include <winshim.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "recorders.h"
#include "rtt_cases.h"

namespace {

// Seconds on the monotonic clock (<chrono> does not build with the GBK execution character set).
double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
// The proxy's ports, and its turn counters read through its control port.
class Proxy {
 public:
  Proxy() {
    const char* file = std::getenv("DUOYONG_BENCH_PROXY");
    if (file == nullptr) throw std::runtime_error("DUOYONG_BENCH_PROXY is not set");
    std::ifstream in(file);
    std::string key;
    int port = 0;
    while (in >> key >> port) {
      if (key == "control") {
        control_ = port;
      } else {
        ports_[std::stoi(key)] = port;
      }
    }
    if (control_ == 0 || ports_.empty())
      throw std::runtime_error(std::string("no ports in ") + file);
  }
  const std::map<int, int>& ports() const { return ports_; }

  long turns(int port) const {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(control_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      char buffer[512];
      ssize_t n;
      while ((n = read(fd, buffer, sizeof buffer)) > 0) answer.append(buffer, buffer + n);
    }
    close(fd);
    const std::string key = std::to_string(port) + " ";
    for (std::size_t at = 0; at < answer.size();) {
      const std::size_t end = answer.find('\n', at);
      const std::string line = answer.substr(at, end - at);
      if (line.starts_with(key)) return std::stol(line.substr(key.size()));
      at = end == std::string::npos ? answer.size() : end + 1;
    }
    throw std::runtime_error("the proxy does not count port " + std::to_string(port));
  }

 private:
  int control_ = 0;
  std::map<int, int> ports_;  // round-trip time in ms -> port
};

// A gbk connection to the benchmark database through one port of the proxy, registered as a
// host registers its connection.
class Link {
 public:
  Link(int port, const std::string& database) : port_(port), mysql_(mysql_init(nullptr)) {
    mysql_optionsv(mysql_, MYSQL_SET_CHARSET_NAME, "gbk");
    if (mysql_real_connect(mysql_, "127.0.0.1", "root", nullptr, database.c_str(),
                           static_cast<unsigned>(port), nullptr, 0) == nullptr) {
      throw std::runtime_error(std::string("cannot connect through the proxy: ") +
                               mysql_error(mysql_));
    }
    handle_ = winshim_register_connection(mysql_);
  }
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  ~Link() {
    winshim_unregister_connection(handle_);
    mysql_close(mysql_);
  }
  int port() const { return port_; }
  MYSQL* mysql() const { return mysql_; }
  int32_t handle() const { return handle_; }

 private:
  int port_;
  MYSQL* mysql_;
  int32_t handle_ = 0;
};

struct Figure {
  double seconds = 0;
  long trips = 0;
  bool measured = false;
};

// Seconds per call (the median of up to 5 calls within about 2 s) and round trips of one call.
Figure measure(const Proxy& proxy, const Link& link, const std::function<void()>& call) {
  std::vector<double> times;
  const long before = proxy.turns(link.port());
  Figure f;
  const double started = now();
  do {
    const double t = now();
    call();
    times.push_back(now() - t);
    if (times.size() == 1) f.trips = proxy.turns(link.port()) - before;
  } while (times.size() < 5 && now() - started < 2.0);
  std::sort(times.begin(), times.end());
  f.seconds = times[times.size() / 2];
  f.measured = true;
  dytest::clear_journal();
  return f;
}

// A number for the table, "-" when it was not measured.
std::string cell(bool measured, double value, int precision) {
  if (!measured) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", precision, value);
  return text;
}

}  // namespace

namespace rttbench {
namespace {

std::vector<Registered>& registrations() {
  static std::vector<Registered> all;
  return all;
}

}  // namespace

Registration::Registration(const char* name, CasesFn cases) {
  registrations().push_back({name, cases});
}

std::vector<Registered> registered() {
  std::vector<Registered> all = registrations();
  std::sort(all.begin(), all.end(),
            [](const Registered& a, const Registered& b) { return a.name < b.name; });
  return all;
}

}  // namespace rttbench

int main(int argc, char** argv) {
  bool quick = false;
  std::string only;  // --only=TEXT: the operations whose name holds TEXT
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) quick = true;
    if (std::strncmp(argv[i], "--only=", 7) == 0) only = argv[i] + 7;
  }
  try {
    const Proxy proxy;
    catbench::Fixture& f = catbench::Fixture::get();
    const dytest::Module module;
    rttbench::Context context(f, module);
    std::vector<rttbench::Operation> ops;
    for (const rttbench::Registered& cases : rttbench::registered()) {
      for (rttbench::Operation& op : cases.cases(context)) {
        if (op.name.find(only) != std::string::npos) ops.push_back(std::move(op));
      }
    }

    std::vector<std::string> figures, skipped;
    std::map<std::string, long> trips;  // by operation and side, from the shorter delays
    std::printf("%-28s %4s %9s %6s %9s %6s %9s %6s %12s %10s\n", "operation", "rtt", "module s",
                "trips", "old s", "trips", "limit s", "trips", "module/limit", "old/module");
    const int longest = proxy.ports().rbegin()->first;
    for (const auto& [rtt, port] : proxy.ports()) {
      // One connection per database at each delay, each operation prepared on it once.
      std::map<std::string, std::unique_ptr<Link>> links;
      for (const rttbench::Operation& op : ops) {
        const std::string database = op.database.empty() ? f.database() : op.database;
        std::unique_ptr<Link>& held = links[database];
        if (!held) held = std::make_unique<Link>(port, database);
        const Link& link = *held;
        const rttbench::Connection connection{link.mysql(), link.handle()};
        // The first call on a session also reads what the module keeps per session (the
        // server's packet limit, a table's indexes): a call before the measured ones.
        if (op.prepare) {
          op.prepare(connection);
        } else if (op.module) {
          op.module(connection);
        }
        const std::string name = "rtt." + op.name + "/" + std::to_string(rtt) + "ms";
        // In a quick run, a side that took over a hundred round trips at a shorter delay is
        // left out at the longest one.
        auto side = [&](const std::string& which, const rttbench::Call& call) {
          if (!call) return Figure{};
          long& known = trips[op.name + "/" + which];
          if (quick && rtt == longest && known > 100) return Figure{};
          const Figure figure = measure(proxy, link, [&] { call(connection); });
          known = figure.trips;
          return figure;
        };
        const Figure mod = side("module", op.module);
        const Figure limit = side("limit", op.limit);
        const Figure old = side("old", op.old);
        const bool mod_limit = mod.measured && limit.measured;
        const bool old_mod = old.measured && mod.measured;
        (mod_limit ? figures : skipped)
            .push_back(name + ".module_limit" +
                       (mod_limit ? " " + cell(true, mod.seconds / limit.seconds, 3) : ""));
        if (op.old) {
          (old_mod ? figures : skipped)
              .push_back(name + ".old_module" +
                         (old_mod ? " " + cell(true, old.seconds / mod.seconds, 1) : ""));
        }
        std::printf("%-28s %4d %9s %6s %9s %6s %9s %6s %12s %10s\n", op.name.c_str(), rtt,
                    cell(mod.measured, mod.seconds, 4).c_str(),
                    cell(mod.measured, static_cast<double>(mod.trips), 0).c_str(),
                    cell(old.measured, old.seconds, 4).c_str(),
                    cell(old.measured, static_cast<double>(old.trips), 0).c_str(),
                    cell(limit.measured, limit.seconds, 4).c_str(),
                    cell(limit.measured, static_cast<double>(limit.trips), 0).c_str(),
                    cell(mod_limit, mod.seconds / limit.seconds, 2).c_str(),
                    cell(old_mod, old.seconds / mod.seconds, 1).c_str());
        std::fflush(stdout);
      }
    }
    context.finish();
    for (const std::string& line : figures) std::printf("figure %s\n", line.c_str());
    for (const std::string& line : skipped) std::printf("skipped %s\n", line.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_rtt: %s\n", e.what());
    return 1;
  }
  return 0;
}
