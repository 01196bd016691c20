#include "db/write_transaction.h"

#include <utility>

#include "host/korlan.h"
#include "platform/mysql_client.h"
#include "platform/platform.h"

namespace db {
namespace {

// The server's id of the session the connection runs now; 0 for an unknown handle.
unsigned long session_of(int32_t connection) {
  const platform::MysqlClient* client = platform::mysql_client();
  if (connection == 0 || client == nullptr) return 0;
  auto* mysql = static_cast<MYSQL*>(platform::connection(connection));
  return mysql != nullptr ? client->thread_id(mysql) : 0;
}

// Errors that say the session ended, not that the server refused: the client library's "gone
// away" and "lost", and the server's word that it killed the connection.
bool is_loss(unsigned int error) { return error == 2006 || error == 2013 || error == 1927; }

}  // namespace

WriteTransaction::WriteTransaction(int32_t connection, std::string name, ErrorText error_text)
    : connection_(connection),
      transaction_(connection, std::move(name)),
      want_error_(error_text),
      session_(session_of(connection)) {}

bool WriteTransaction::same_session() const { return session_of(connection_) == session_; }

void WriteTransaction::fail() {
  failed_ = true;
  if (want_error_ == ErrorText::read) error_text_ = host::外部接口_取mysql错误(connection_);
}

bool WriteTransaction::execute(std::string_view statement) {
  if (failed_) return false;
  const bool done = db::execute(connection_, statement);
  if (!same_session()) {
    // A success here ran on the new session, in autocommit: it stays whatever happens next.
    ran_elsewhere_ = done;
    fail();
    return false;
  }
  if (!done) fail();
  return done;
}

QueryResult WriteTransaction::query(std::string_view statement) {
  if (failed_) return {};
  QueryResult result = db::query(connection_, statement);
  // A read whose result set could not be stored failed too: a lock wait that timed out reports
  // itself after the result set began.
  if (!same_session() || result.outcome != Outcome::stored) {
    fail();
    return {};
  }
  return result;
}

Ending WriteTransaction::finish() {
  if (failed_) return abandon();
  const bool accepted = transaction_.commit();
  if (!accepted) fail();  // the commit's own error text, for callers that show it
  // A commit that reached only a new session committed nothing of ours, and one whose session
  // ended under it may or may not have been taken: the module cannot tell. A commit the server
  // refused is undone.
  if (!same_session() || is_loss(client_error_number(connection_))) return Ending::unknown;
  return accepted ? Ending::committed : Ending::undone;
}

Ending WriteTransaction::abandon() {
  transaction_.rollback();
  return ran_elsewhere_ ? Ending::unknown : Ending::undone;
}

}  // namespace db
