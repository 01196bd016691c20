// Reference base-services library: traces and statement logs go to the journal; transactions
// nest on one connection. The outermost begin, commit and rollback are real; inner ones are
// savepoints, so an inner rollback undoes only the inner work and an outer one undoes all.
#include <map>
#include <string>

#include "export_names.h"
#include "host_support.h"

namespace {

std::map<int32_t, int> g_depth;  // open transactions per connection handle

// A failed statement is journalled as transaction_error with its SQL and the server's message; the
// callers get no result.
void run(int32_t handle, const std::string& sql) {
  if (MYSQL* mysql = hostlib::connection(handle)) {
    if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) {
      hostlib::record("transaction_error", {std::to_string(handle), sql, mysql_error(mysql)});
    }
  }
}

// The number is the depth outside the savepoint: begin passes it before counting up, commit and
// rollback after counting down, so both sides build the same name.
std::string savepoint(int depth) { return "dy_savepoint_" + std::to_string(depth); }

}  // namespace

// GCC and Clang accept an assembler name on a declaration but not on a definition, so the exported
// symbols are attached here first.
HOST_EXPORT(1) void HOST_STDCALL host_trace(const char*, const char*, const char*) HOST_SYMBOL(1);
HOST_EXPORT(2)
void HOST_STDCALL host_log(int32_t, const char*, const char*, const char*, const char*)
    HOST_SYMBOL(2);
HOST_EXPORT(3) void HOST_STDCALL host_begin(int32_t, const char*) HOST_SYMBOL(3);
HOST_EXPORT(4) void HOST_STDCALL host_rollback(int32_t, const char*) HOST_SYMBOL(4);
HOST_EXPORT(5) void HOST_STDCALL host_commit(int32_t, const char*) HOST_SYMBOL(5);

void HOST_STDCALL host_trace(const char* location, const char* who, const char* version) {
  hostlib::record("trace", {hostlib::text(location), hostlib::text(who), hostlib::text(version)});
}

void HOST_STDCALL host_log(int32_t handle, const char* employee, const char* module,
                           const char* code, const char* text) {
  hostlib::record("log", {std::to_string(handle), hostlib::text(employee), hostlib::text(module),
                          hostlib::text(code), hostlib::text(text)});
}

void HOST_STDCALL host_begin(int32_t handle, const char* name) {
  int& depth = g_depth[handle];
  hostlib::record("begin", {std::to_string(handle), hostlib::text(name), std::to_string(depth)});
  // Three nested begins send start transaction, savepoint dy_savepoint_1 and savepoint
  // dy_savepoint_2.
  run(handle, depth == 0 ? "start transaction" : "savepoint " + savepoint(depth));
  ++depth;
}

void HOST_STDCALL host_commit(int32_t handle, const char* name) {
  int& depth = g_depth[handle];
  hostlib::record("commit", {std::to_string(handle), hostlib::text(name), std::to_string(depth)});
  // A commit with nothing open is journalled but sends no statement, and the depth stays at 0
  // instead of going negative.
  if (depth == 0) return;
  --depth;
  // From depth 2 this releases dy_savepoint_1; the inner work stays pending until the outermost
  // commit.
  run(handle, depth == 0 ? "commit" : "release savepoint " + savepoint(depth));
}

void HOST_STDCALL host_rollback(int32_t handle, const char* name) {
  int& depth = g_depth[handle];
  hostlib::record("rollback", {std::to_string(handle), hostlib::text(name), std::to_string(depth)});
  if (depth == 0) return;
  --depth;
  if (depth == 0) {
    run(handle, "rollback");
  } else {
    // Rolling back to a savepoint leaves it defined, so it is released afterwards; released first,
    // it would be gone as a target.
    run(handle, "rollback to savepoint " + savepoint(depth));
    run(handle, "release savepoint " + savepoint(depth));
  }
}
