// The test host's own connection to the test database: through the client library that it
// loads at run time (as a host that brings its libmariadb.dll), over TCP, with the settings of
// the environment (DUOYONG_DB_HOST, DUOYONG_DB_PORT, DUOYONG_DB_USER, DUOYONG_DB_PASSWORD,
// DUOYONG_DB_NAME). The module receives the connection's MYSQL pointer as its handle.
#pragma once

#include <mysql.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wt {

class Database {
 public:
  // Loads the client library from its path and connects with the GBK character set.
  explicit Database(const std::string& client_library);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  int32_t handle() const { return static_cast<int32_t>(reinterpret_cast<intptr_t>(mysql_)); }

  // Runs a statement; throws when it fails.
  void exec(const std::string& sql) const;
  // The rows of a query, each column as text (NULL as "NULL").
  std::vector<std::vector<std::string>> rows(const std::string& sql) const;
  // The first column of each row.
  std::vector<std::string> column(const std::string& sql) const;
  std::string scalar(const std::string& sql) const;

 private:
  struct Client;
  HMODULE library_ = nullptr;
  const Client* client_ = nullptr;
  MYSQL* mysql_ = nullptr;
};

// Quoting for the test host's own statements: a value between single quotes, a name between
// back-ticks.
std::string q(const std::string& value);
std::string qn(const std::string& name);

}  // namespace wt
