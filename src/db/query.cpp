#include "db/query.h"

#include <charconv>

#include "platform/mysql_client.h"
#include "platform/platform.h"

namespace db {
namespace {

struct Target {
  MYSQL* mysql = nullptr;
  const platform::MysqlClient* client = nullptr;
  explicit operator bool() const { return mysql != nullptr && client != nullptr; }
};

Target target(int32_t connection) {
  if (connection == 0) return {};
  return {static_cast<MYSQL*>(platform::connection(connection)), platform::mysql_client()};
}

constexpr char kInvalidName[] = "名称含有连接字符集中无效的字节，语句未发送";
constexpr char kOversized[] = "语句超过服务器允许的长度（max_allowed_packet），未发送";

// The connection whose last statement was refused before sending (a voided db::Sql comes as
// an empty text, a list too long for the packet limit is never built): its error text is ours,
// not the client library's stale one. Read by the caller right after its failed statement, on
// the thread that ran it; each thread keeps its own, so no other thread's refusal is shown.
struct Refusal {
  MYSQL* on = nullptr;
  const char* why = "";
};

Refusal& last_refusal() {
  thread_local Refusal refusal;
  return refusal;
}

void refuse(MYSQL* mysql, const char* why) { last_refusal() = {mysql, why}; }

bool run(const Target& t, std::string_view statement) {
  if (statement.empty()) {
    refuse(t.mysql, kInvalidName);
    return false;
  }
  if (last_refusal().on == t.mysql) last_refusal() = {};
  return t.client->real_query(t.mysql, statement.data(),
                              static_cast<unsigned long>(statement.size())) == 0;
}

}  // namespace

QueryResult query(int32_t connection, std::string_view statement) {
  QueryResult result;
  const Target t = target(connection);
  if (!t || !run(t, statement)) return result;
  MYSQL_RES* stored = t.client->store_result(t.mysql);
  // The library returns null both for a statement that yields no result set and for a result it
  // could not store; both become no_result.
  if (stored == nullptr) {
    result.outcome = Outcome::no_result;
    return result;
  }
  result.outcome = Outcome::stored;
  result.rows = ResultSet(stored);
  return result;
}

bool execute(int32_t connection, std::string_view statement) {
  const Target t = target(connection);
  if (!t || !run(t, statement)) return false;
  // A statement that unexpectedly returns rows must not leave them pending on the connection.
  if (t.client->field_count(t.mysql) > 0) ResultSet(t.client->store_result(t.mysql));
  return true;
}

void refuse_oversized(int32_t connection) {
  const Target t = target(connection);
  if (!t) return;
  refuse(t.mysql, kOversized);
}

SessionKey session_key(int32_t connection) {
  const Target t = target(connection);
  if (!t) return {};
  return {t.mysql, t.client->thread_id != nullptr ? t.client->thread_id(t.mysql) : 0};
}

std::string client_error(int32_t connection) {
  const Target t = target(connection);
  if (!t) return {};
  if (const Refusal& refused = last_refusal(); refused.on == t.mysql) return refused.why;
  const char* text = t.client->error(t.mysql);
  return text != nullptr ? text : "";
}

unsigned int client_error_number(int32_t connection) {
  const Target t = target(connection);
  return t ? t.client->error_number(t.mysql) : 0;
}

ServerVersion server_version(int32_t connection) {
  const Target t = target(connection);
  if (!t || t.client->server_info == nullptr) return {};
  const char* info = t.client->server_info(t.mysql);
  if (info == nullptr) return {};
  std::string_view text(info);
  ServerVersion v;
  v.mariadb = text.find("MariaDB") != std::string_view::npos;
  // The prefix is six characters long; left in place, it would be parsed as version 5.5.
  if (v.mariadb && text.starts_with("5.5.5-")) text.remove_prefix(6);
  // Reads the digits at the front and removes them, so the next check sees the character that
  // follows.
  const auto number = [&text](int& to) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), to);
    if (error != std::errc()) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
  };
  // Returns a fresh value, not v, so a half-read version leaves no fields filled in.
  if (!number(v.major) || !text.starts_with('.')) return {};
  text.remove_prefix(1);
  if (!number(v.minor)) return {};
  v.known = true;
  return v;
}

std::optional<unsigned int> warning_count(int32_t connection) {
  const Target t = target(connection);
  // nullopt keeps "cannot tell" apart from a real count of 0.
  if (!t || t.client->warning_count == nullptr) return std::nullopt;
  return t.client->warning_count(t.mysql);
}

std::string 子程序_取服务器时间(int32_t connection) {
  QueryResult r = query(connection, "select now()");
  return r.has_rows() ? r.rows.text(0) : std::string();
}

bool 子程序_有记录(int32_t connection, std::string_view statement) {
  QueryResult r = query(connection, statement);
  // A failure counts as found, so an error cannot make a value look free; a no_result outcome
  // gives false.
  return r.outcome == Outcome::failed || r.has_rows();
}

}  // namespace db
