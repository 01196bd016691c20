#include "db/statement_log.h"

#include <utility>

#include "db/query.h"
#include "host/brisem.h"

namespace db {

void log_statement(int32_t connection, const std::string& employee, const std::string& table,
                   const std::string& statement) {
  host::外部接口_日志报告(connection, employee, kModuleNumber, "00007", table + "|" + statement);
}

QueryResult logged_query(int32_t connection, const std::string& employee, const std::string& table,
                         const std::string& statement) {
  log_statement(connection, employee, table, statement);
  return query(connection, statement);
}

HostTransaction::HostTransaction(int32_t connection, std::string name)
    : connection_(connection), name_(std::move(name)) {
  host::外部接口_开始事务(connection_, name_);
}

HostTransaction::~HostTransaction() { rollback(); }

bool HostTransaction::commit() {
  if (!open_) return false;
  // Cleared before the host call, so even a failed commit is not followed by a rollback from the
  // destructor.
  open_ = false;
  host::外部接口_保存事务(connection_, name_);
  return client_error_number(connection_) == 0;
}

void HostTransaction::rollback() {
  if (!open_) return;
  open_ = false;
  host::外部接口_回滚事务(connection_, name_);
}

}  // namespace db
