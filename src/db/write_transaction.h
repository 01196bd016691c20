// The one way the module writes: a host transaction whose statements stop at the first failure,
// and which counts a lost connection as a failure, never as a success.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "db/query.h"
#include "db/statement_log.h"

namespace db {

// How a write transaction ended, as far as the module can know.
enum class Ending {
  committed,  // every statement succeeded in the transaction's own session, and it was committed
  undone,     // it was rolled back, or its session ended before its commit: none of it stays
  unknown,    // the connection was lost where the server's outcome cannot be known: a statement
              // the client library sent again on a new session ran outside the transaction, or
              // the commit went out when the session was gone
};

// Whether the host's text of a failed statement's error is read (the moment it fails, since the
// rollback's own statement would clear it). Only callers that show it ask: the read is a host
// call of its own.
enum class ErrorText { not_read, read };

class WriteTransaction {
 public:
  // Begins the host transaction named by the tables it writes and takes note of the server's
  // session it runs in.
  WriteTransaction(int32_t connection, std::string name,
                   ErrorText error_text = ErrorText::not_read);
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  // Rolls back unless ended.
  ~WriteTransaction() = default;

  // Runs a statement in the transaction. False when it fails, when the session changed under it,
  // and, without sending anything, once an earlier statement of the transaction failed.
  bool execute(std::string_view statement);
  // A read inside the transaction (a locking read of the rows it is about to write), by the same
  // rules: a read that fails or yields no stored result set fails the transaction, and after a
  // failure nothing is sent.
  QueryResult query(std::string_view statement);

  // Nothing has failed so far and the session is the one the transaction began in.
  bool ok() const { return !failed_; }
  // The host's error text of the failed statement or of the commit the server refused (with
  // ErrorText::read), else empty.
  const std::string& error_text() const { return error_text_; }

  // Commits when nothing failed, else rolls back; how the transaction ended.
  Ending finish();
  // Gives up: rolls back whatever ran (for a caller that found a reason of its own).
  Ending abandon();

 private:
  // After each statement: whether the connection still runs the session the transaction began
  // in; the client library replays a statement on a new session after a reconnect.
  bool same_session() const;
  void fail();

  int32_t connection_;
  HostTransaction transaction_;
  ErrorText want_error_;
  unsigned long session_ = 0;
  bool failed_ = false;
  bool ran_elsewhere_ = false;  // a statement succeeded on a session other than the transaction's
  std::string error_text_;
};

}  // namespace db
