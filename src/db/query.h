// Running statements on a host connection. The module never opens, closes or configures a
// connection; a handle the platform does not know fails like a failed statement.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "db/result_set.h"

namespace db {

enum class Outcome {
  failed,     // the statement did not run
  no_result,  // it ran but no result set could be stored
  stored,     // rows holds the stored result set (possibly without rows)
};

struct QueryResult {
  Outcome outcome = Outcome::failed;
  ResultSet rows;

  // A result set with at least one row: what "found" means wherever only presence matters.
  bool has_rows() const { return outcome == Outcome::stored && !rows.empty(); }
};

// Runs a query and stores its result set on the client side. An empty statement (a voided
// db::Sql) is never sent and fails.
QueryResult query(int32_t connection, std::string_view statement);

// Runs a statement whose result, if any, is not needed (INSERT, UPDATE, DELETE); true on success.
bool execute(int32_t connection, std::string_view statement);

// The client library's text of the connection's last error; empty for an unknown handle.
std::string client_error(int32_t connection);

// Marks the connection's last statement as one refused for its size, never sent: client_error
// then says so.
void refuse_oversized(int32_t connection);

// The session a connection runs now: the client's connection and the server's id of the
// session, which a reconnect by the client library changes. What is read once per session is
// kept under it. Null for an unknown handle.
struct SessionKey {
  const void* mysql = nullptr;
  unsigned long thread = 0;
  bool operator==(const SessionKey&) const = default;
  explicit operator bool() const { return mysql != nullptr; }
};
SessionKey session_key(int32_t connection);

// The number of the connection's last error (0: the last statement succeeded, or the handle is
// unknown).
unsigned int client_error_number(int32_t connection);

// The server's version as the client library learnt it at connect (no round trip). known is
// false where the library cannot tell it; a MariaDB server behind the "5.5.5-" prefix of old
// clients reads as the MariaDB version it is.
struct ServerVersion {
  bool known = false;
  bool mariadb = false;
  int major = 0, minor = 0;
};
ServerVersion server_version(int32_t connection);

// The warnings of the connection's last statement; nullopt where the library cannot tell.
std::optional<unsigned int> warning_count(int32_t connection);

// "select now()" as text; empty when it fails.
std::string 子程序_取服务器时间(int32_t connection);

// True when the statement fails or yields at least one row (a failure counts as taken).
bool 子程序_有记录(int32_t connection, std::string_view statement);

}  // namespace db
