#include "test_database.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include <winshim.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

namespace dytest {
namespace {

// An unset variable and an empty one both mean that there is no cluster.
std::string cluster_dir() {
  const char* dir = std::getenv("DUOYONG_TEST_CLUSTER_DIR");
  return dir != nullptr ? dir : "";
}

// The folder of the server the suite runs on: node 1 of the cluster when there is one.
std::string server_dir() {
  if (on_cluster()) return cluster_dir() + "/node1";
  const char* dir = std::getenv("DUOYONG_TEST_SERVER_DIR");
  return dir != nullptr && *dir != '\0' ? dir : DUOYONG_DEFAULT_SERVER_DIR;
}

// A lock on the server's folder that every connect of the suite takes shared and a change of a
// global setting that new sessions copy takes exclusive (the tests of one suite run in parallel
// processes on one server).
class ConnectLock {
 public:
  explicit ConnectLock(int operation)
      : fd_(::open((server_dir() + "/connect.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (fd_ < 0 || ::flock(fd_, operation) != 0) {
      if (fd_ >= 0) ::close(fd_);
      throw std::runtime_error("cannot lock " + server_dir() + "/connect.lock");
    }
  }
  ConnectLock(const ConnectLock&) = delete;
  ConnectLock& operator=(const ConnectLock&) = delete;
  ~ConnectLock() { ::close(fd_); }

 private:
  int fd_;
};

MYSQL* connect_unlocked(const std::string& socket, const std::string& charset,
                        const std::string& database) {
  MYSQL* mysql = mysql_init(nullptr);
  mysql_optionsv(mysql, MYSQL_SET_CHARSET_NAME, charset.c_str());
  if (mysql_real_connect(mysql, nullptr, "root", nullptr,
                         database.empty() ? nullptr : database.c_str(), 0, socket.c_str(),
                         CLIENT_MULTI_STATEMENTS) == nullptr) {
    const std::string error = mysql_error(mysql);
    mysql_close(mysql);
    throw std::runtime_error("cannot connect to the test server: " + error);
  }
  return mysql;
}

MYSQL* connect_to(const std::string& socket, const std::string& charset,
                  const std::string& database) {
  const ConnectLock shared(LOCK_SH);
  return connect_unlocked(socket, charset, database);
}

void check(MYSQL* mysql, const std::string& sql) {
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) {
    throw std::runtime_error("statement failed: " + sql + ": " + mysql_error(mysql));
  }
  // Each result has to be read off, even an unwanted one, or the connection refuses the next
  // statement as out of sync.
  while (true) {
    if (MYSQL_RES* r = mysql_store_result(mysql)) mysql_free_result(r);
    if (mysql_next_result(mysql) != 0) break;
  }
}

}  // namespace

bool on_cluster() { return !cluster_dir().empty(); }

bool reduced_depth() {
#ifdef RUNNING_ON_VALGRIND
  if (RUNNING_ON_VALGRIND) return true;
#endif
  const char* depth = std::getenv("DUOYONG_TEST_DEPTH");
  return depth != nullptr && std::string(depth) == "reduced";
}

std::string server_socket() {
  // The static runs the start script once for the whole process, even with several threads
  // calling. If the lambda throws, nothing is stored and the next call tries again.
  static const std::string socket = [] {
    // The cluster is started by whoever runs the suite on it (scripts/db-cluster.sh).
    if (on_cluster()) return node_socket(1);
    const std::string dir = server_dir();
    const std::string command =
        std::string(DUOYONG_SOURCE_DIR) + "/scripts/db-server.sh start '" + dir + "' >/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot start the test server");
    return dir + "/mysqld.sock";
  }();
  return socket;
}

std::string node_socket(int node) {
  return cluster_dir() + "/node" + std::to_string(node) + "/mysqld.sock";
}

MYSQL* connect(const std::string& charset, const std::string& database) {
  return connect_to(server_socket(), charset, database);
}

MYSQL* connect_node(int node, const std::string& charset, const std::string& database) {
  return connect_to(node_socket(node), charset, database);
}

MYSQL* connect_with_packet_limit(const std::string& charset, const std::string& database,
                                 long bytes) {
  const std::string socket = server_socket();
  const ConnectLock exclusive(LOCK_EX);
  MYSQL* admin = connect_unlocked(socket, "gbk", "");
  std::unique_ptr<MYSQL, decltype(&mysql_close)> admin_owner(admin, mysql_close);
  check(admin, "set @kept = @@global.max_allowed_packet");
  check(admin, "set global max_allowed_packet=" + std::to_string(bytes));
  MYSQL* mysql = nullptr;
  try {
    mysql = connect_unlocked(socket, charset, database);
  } catch (...) {
    check(admin, "set global max_allowed_packet=@kept");
    throw;
  }
  check(admin, "set global max_allowed_packet=@kept");
  return mysql;
}

// Sends the whole file as one text, which works because connect_to turns on
// CLIENT_MULTI_STATEMENTS.
void run_sql_file(MYSQL* mysql, const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream all;
  all << in.rdbuf();
  check(mysql, all.str());
}

TestDatabase::TestDatabase(const std::string& charset, bool with_schema) {
  static std::atomic<int> counter{0};
  // The process id and a random part: a process id comes back in a long run, and a database
  // left behind by an earlier process must not be taken for this one's.
  std::random_device random;
  // For example dytest_4242_0_583921: process 4242, its first database, then the random part. The
  // counter keeps names apart within one process.
  name_ = "dytest_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" +
          std::to_string(random() % 1000000);
  {
    MYSQL* setup = connect("utf8mb4");
    check(setup, "DROP DATABASE IF EXISTS `" + name_ + "`");
    check(setup, "CREATE DATABASE `" + name_ + "` CHARACTER SET " + charset);
    if (with_schema) {
      check(setup, "USE `" + name_ + "`");
      run_sql_file(setup, std::string(DUOYONG_SOURCE_DIR) + "/hostlibs/schema/host_schema.sql");
      run_sql_file(setup, std::string(DUOYONG_SOURCE_DIR) + "/hostlibs/schema/host_messages.sql");
    }
    mysql_close(setup);
  }
  mysql_ = connect(charset, name_);
  handle_ = winshim_register_connection(mysql_);
}

TestDatabase::~TestDatabase() {
  // The handle is withdrawn before the connection behind it is closed, so winshim never holds a
  // closed one.
  winshim_unregister_connection(handle_);
  mysql_close(mysql_);
  // An exception leaving a destructor would end the whole test run, so a failed cleanup is only
  // printed.
  try {
    const std::unique_ptr<MYSQL, decltype(&mysql_close)> setup(connect("utf8mb4"), &mysql_close);
    // The server can leave the backup copy of a table's trigger file ("name.TRG-") behind
    // after many CREATE TRIGGER; the drop then removes the tables but not the folder ("Directory
    // not empty"). The private server's folder is ours: the stray copies go and the drop again.
    const std::string drop = "DROP DATABASE IF EXISTS `" + name_ + "`";
    // At most four drops, attempts 0 to 3, with a cleanup and a 100 ms pause after each of the
    // first three failures. The last failure is printed and the database stays.
    for (int attempt = 0;; ++attempt) {
      if (mysql_query(setup.get(), drop.c_str()) == 0) break;
      if (attempt == 3) {
        std::fprintf(stderr, "%s: %s\n", drop.c_str(), mysql_error(setup.get()));
        break;
      }
      std::error_code ignored;
      const std::filesystem::path folder = std::filesystem::path(server_dir()) / "data" / name_;
      // With the error code passed in, a folder that cannot be opened gives an empty loop instead
      // of an exception.
      for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".TRG-") std::filesystem::remove(entry.path(), ignored);
      }
      usleep(100000);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
}

// A failing statement marks the test as failed but lets it go on. Pass one statement at a time,
// since a single result is read off here.
void TestDatabase::exec(const std::string& sql) const {
  if (mysql_real_query(mysql_, sql.data(), sql.size()) != 0) {
    ADD_FAILURE() << "statement failed: " << sql << ": " << mysql_error(mysql_);
    return;
  }
  if (MYSQL_RES* r = mysql_store_result(mysql_)) mysql_free_result(r);
}

std::vector<std::vector<std::string>> TestDatabase::rows(const std::string& sql) const {
  std::vector<std::vector<std::string>> out;
  if (mysql_real_query(mysql_, sql.data(), sql.size()) != 0) {
    ADD_FAILURE() << "query failed: " << sql << ": " << mysql_error(mysql_);
    return out;
  }
  MYSQL_RES* r = mysql_store_result(mysql_);
  if (r == nullptr) return out;
  const unsigned n = mysql_num_fields(r);
  while (MYSQL_ROW row = mysql_fetch_row(r)) {
    unsigned long* len = mysql_fetch_lengths(r);
    std::vector<std::string> cols;
    // The length is taken from the server because a value may contain zero bytes. SQL NULL becomes
    // the text NULL, which looks the same as a column holding that word.
    for (unsigned i = 0; i < n; ++i) cols.push_back(row[i] ? std::string(row[i], len[i]) : "NULL");
    out.push_back(std::move(cols));
  }
  mysql_free_result(r);
  return out;
}

// The first column of the first row; an empty text also stands for no rows or a failed query.
std::string TestDatabase::scalar(const std::string& sql) const {
  const auto all = rows(sql);
  return all.empty() || all[0].empty() ? "" : all[0][0];
}

}  // namespace dytest
