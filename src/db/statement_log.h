// The statement log and the transaction bracket shared by every write of the module.
#pragma once

#include <cstdint>
#include <string>

#include "db/query.h"

namespace db {

inline constexpr const char* kModuleNumber = "043";

// Announces a statement before it runs: log code "00007", text table + "|" + statement.
void log_statement(int32_t connection, const std::string& employee, const std::string& table,
                   const std::string& statement);

// A logged read: the statement announced as log_statement does, then run by db::query.
QueryResult logged_query(int32_t connection, const std::string& employee, const std::string& table,
                         const std::string& statement);

// A host transaction named by the tables it writes. Begins on construction; rolls back on
// destruction unless committed or rolled back explicitly. The module never sends transaction
// statements itself: begin, commit and rollback are the host's.
class HostTransaction {
 public:
  HostTransaction(int32_t connection, std::string name);
  HostTransaction(const HostTransaction&) = delete;
  HostTransaction& operator=(const HostTransaction&) = delete;
  ~HostTransaction();

  // True when the host's commit left no error on the connection. A commit can fail on the
  // server (a cluster aborts a transaction that a write on another node beat to it); the
  // transaction is then over and undone, and the caller reports it as a failed write.
  [[nodiscard]] bool commit();
  void rollback();

 private:
  int32_t connection_;
  std::string name_;
  bool open_ = true;
};

}  // namespace db
