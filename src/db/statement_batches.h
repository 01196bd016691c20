// Statements that carry a list of values (a derived table of numbers, an IN list), split into as
// few statements as the server's max_allowed_packet allows. Every statement the module builds
// from a list of any length goes through here, so none is ever larger than the session takes:
// the server would answer one with an error and drop the session.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "db/query.h"
#include "db/sql.h"

namespace db {

// Runs a query on the caller's behalf: on the connection, or inside a write transaction.
using Runner = std::function<QueryResult(std::string_view statement)>;
// db::query on the connection.
Runner runner_of(int32_t connection);

// A statement up to this size is sent without asking the server for its limit: every server the
// module works with takes it (max_allowed_packet may be set as low as 16 kB; the packet holds a
// command byte beside the statement).
inline constexpr std::size_t kUnaskedStatementSize = 15 * 1024;

// The largest statement the connection's session takes. The server is asked (through run, as
// "select @@max_allowed_packet") only for a statement larger than kUnaskedStatementSize, and then
// once per session: the session's value cannot change while it lasts. When it cannot be read,
// kUnaskedStatementSize.
std::size_t statement_limit(int32_t connection, std::size_t wanted, const Runner& run);

// What a batched send came to.
enum class Batched {
  sent,       // every value went in a statement that succeeded
  failed,     // a statement failed (send said so); the values after it were not sent
  too_large,  // a statement of a single value exceeds the limit: not sent, nor those after it
};

// Builds the statement for values[first, end) (in one piece, the value parts through
// value_table or value_list below).
using BuildFn = std::function<void(Sql& sql, std::size_t first, std::size_t end)>;
// Sends a built statement; false when it failed.
using SendFn =
    std::function<bool(const std::string& statement, std::size_t first, std::size_t end)>;

// Sends values in runs, in order, each run as large as fits in one statement. A run's size is
// first estimated from the values' literals and `per_value` (the fixed text around each value);
// the statement built is then measured, and a run whose statement is too large is halved, so no
// statement is sent that exceeds statement_limit. too_large also leaves the connection's error
// text (client_error) saying that the statement was not sent. An empty list sends nothing.
Batched send_in_batches(int32_t connection, const std::vector<std::string>& values,
                        std::size_t per_value, const BuildFn& build, const SendFn& send,
                        const Runner& run);

// What value_table adds per value beside its literal, for per_value.
inline constexpr std::size_t kValueTableRow = 32;
// A derived table of values[first, end): "(select 0 as `k`,'v' as `n` union all select 1,'w'
// ...)", k the position from first. Without a name after it; the caller adds " as p".
void value_table(Sql& sql, const std::vector<std::string>& values, std::size_t first,
                 std::size_t end);

// What value_list adds per value beside its literal, for per_value.
inline constexpr std::size_t kValueListItem = 1;
// The values[first, end) as an IN list's inside: "'v','w'".
void value_list(Sql& sql, const std::vector<std::string>& values, std::size_t first,
                std::size_t end);

}  // namespace db
