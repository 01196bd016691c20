// A fresh database per test on the private server, with the host schema loaded, reached through
// a connection registered with winshim as a host would register it.
#pragma once

#include <mysql.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dytest {

// The private server's socket; starts the server when it is not running yet.
std::string server_socket();

// A new client connection on the private server with the given character set.
MYSQL* connect(const std::string& charset, const std::string& database = "");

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

// Runs a UTF-8 SQL file (statements separated by ";" at line ends) on a connection.
void run_sql_file(MYSQL* mysql, const std::string& path);

}  // namespace dytest
