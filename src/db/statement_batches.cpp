#include "db/statement_batches.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "db/quoting.h"
#include "state/module_state.h"

namespace db {
namespace {

// Room left in the packet beside the statement: the command byte, with a margin.
constexpr std::size_t kPacketMargin = 64;
// Sessions whose limit is kept; the oldest goes first (a host has a few connections at most).
constexpr std::size_t kKeptSessions = 16;

struct KnownLimit {
  SessionKey session;
  std::size_t limit;
};
// The limits asked, kept in the module state from one call to the next.
struct KnownLimits {
  std::vector<KnownLimit> list;
};

std::size_t asked_limit(int32_t connection, const Runner& run) {
  std::vector<KnownLimit>& limits = module_state::状态().保留<KnownLimits>().list;
  const SessionKey session = session_key(connection);
  for (const KnownLimit& known : limits) {
    if (known.session == session) return known.limit;
  }
  QueryResult packet = run("select @@max_allowed_packet");
  if (!packet.has_rows()) return kUnaskedStatementSize;  // asked again next time
  const std::string text = packet.rows.text(0);
  unsigned long long bytes = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
  std::size_t limit = kUnaskedStatementSize;
  if (error == std::errc() && end == text.data() + text.size() && bytes > kPacketMargin) {
    // The server's own limit, whether above or below the size sent unasked.
    limit =
        static_cast<std::size_t>(std::min<unsigned long long>(bytes, 1ull << 30)) - kPacketMargin;
  }
  if (session) {
    if (limits.size() == kKeptSessions) limits.erase(limits.begin());
    limits.push_back({session, limit});
  }
  return limit;
}

}  // namespace

Runner runner_of(int32_t connection) {
  return [connection](std::string_view statement) { return query(connection, statement); };
}

std::size_t statement_limit(int32_t connection, std::size_t wanted, const Runner& run) {
  if (wanted <= kUnaskedStatementSize) return kUnaskedStatementSize;
  return asked_limit(connection, run);
}

Batched send_in_batches(int32_t connection, const std::vector<std::string>& values,
                        std::size_t per_value, const BuildFn& build, const SendFn& send,
                        const Runner& run) {
  const Quoting quoting = quoting_of(connection);
  std::size_t fixed = 0;  // the statement's text beside its values, measured on the first run
  {
    Sql empty(quoting);
    build(empty, 0, 0);
    fixed = empty.str().size();
  }
  const auto estimate = [&](std::size_t i) {
    return per_value + value_literal(values[i], quoting).size();
  };
  for (std::size_t first = 0; first < values.size();) {
    // As many values as the estimate says fit; the limit is asked for only once a run grows
    // past the size every server takes.
    std::size_t size = fixed, end = first;
    std::size_t limit = kUnaskedStatementSize;
    while (end < values.size()) {
      const std::size_t more = estimate(end);
      if (size + more > limit) {
        limit = statement_limit(connection, size + more, run);
        if (end > first && size + more > limit) break;
      }
      size += more;
      ++end;
    }
    while (true) {
      Sql sql(quoting);
      build(sql, first, end);
      const std::size_t built = sql.str().size();
      if (built <= statement_limit(connection, built, run)) {
        if (!send(sql.str(), first, end)) return Batched::failed;
        break;
      }
      if (end == first + 1) {
        refuse_oversized(connection);
        return Batched::too_large;
      }
      end = first + (end - first) / 2;
    }
    first = end;
  }
  return Batched::sent;
}

void value_table(Sql& sql, const std::vector<std::string>& values, std::size_t first,
                 std::size_t end) {
  if (first == end) {
    // The empty run measured for the fixed text: the shape of one row without its value.
    sql.lit("(select 0 as `k`,'' as `n`)");
    return;
  }
  sql.lit("(select 0 as `k`,'").q(values[first]).lit("' as `n`");
  for (std::size_t i = first + 1; i < end; ++i) {
    sql.lit(" union all select ").num(static_cast<int64_t>(i - first)).lit(",'").q(values[i]);
    sql.lit("'");
  }
  sql.lit(")");
}

void value_list(Sql& sql, const std::vector<std::string>& values, std::size_t first,
                std::size_t end) {
  if (first == end) {
    sql.lit("''");
    return;
  }
  sql.lit("'").q(values[first]).lit("'");
  for (std::size_t i = first + 1; i < end; ++i) sql.lit(",'").q(values[i]).lit("'");
}

}  // namespace db
