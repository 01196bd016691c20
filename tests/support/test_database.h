// A fresh database per test on the private server, with the host schema loaded, reached through
// a connection registered with winshim as a host would register it.
#pragma once

#include <mysql.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dytest {

// True when the suite runs on the test cluster (DUOYONG_TEST_CLUSTER_DIR names the folder of
// scripts/db-cluster.sh, which must be running); every test database then lives on node 1.
bool on_cluster();

// The private server's socket (node 1's on the cluster); starts the private server when it is
// not running yet.
std::string server_socket();

// The socket of node 1, 2 or 3 of the test cluster.
std::string node_socket(int node);

// A new client connection on the private server with the given character set.
MYSQL* connect(const std::string& charset, const std::string& database = "");
// The same on another node of the test cluster.
MYSQL* connect_node(int node, const std::string& charset, const std::string& database = "");
// A new connection whose session has the given max_allowed_packet (a session takes the global
// value when it connects, and cannot change it): the global value is lowered for this connect
// alone, while no other connect of the suite's programs runs, so no other test gets it.
MYSQL* connect_with_packet_limit(const std::string& charset, const std::string& database,
                                 long bytes);

class TestDatabase {
 public:
  // Creates the database with the given default character set and loads the host schema.
  explicit TestDatabase(const std::string& charset = "gbk", bool with_schema = true);
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;
  ~TestDatabase();

  int32_t handle() const { return handle_; }
  MYSQL* mysql() const { return mysql_; }
  const std::string& name() const { return name_; }

  // Runs a statement on the test connection; fails the test when it fails.
  void exec(const std::string& sql) const;
  // The rows of a query, each column as text (NULL as "NULL").
  std::vector<std::vector<std::string>> rows(const std::string& sql) const;
  // The first column of the first row, "" when none.
  std::string scalar(const std::string& sql) const;

 private:
  std::string name_;
  MYSQL* mysql_ = nullptr;
  int32_t handle_ = 0;
};

// True when the suite runs its deep cases (those taking minutes at full depth) at the depth they
// take under valgrind: under valgrind itself, and where DUOYONG_TEST_DEPTH=reduced (the suites of
// scripts/test.sh beside the plain one, which runs them at full depth).
bool reduced_depth();

// Runs a UTF-8 SQL file (statements separated by ";" at line ends) on a connection.
void run_sql_file(MYSQL* mysql, const std::string& path);

}  // namespace dytest
