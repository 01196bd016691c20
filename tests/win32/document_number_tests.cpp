// Document numbers on a real table and the server's date, with the statement log.
#include <algorithm>

#include "document_numbers.h"
#include "groups.h"
#include "module.h"

namespace wt {

// Builds the table afresh, then for each case stores its numbers, asks the export for the next one
// and checks both the answer and the logged statements. Connection 0 comes last because it is the
// one call here that is expected to show a message box.
void document_number_group(Context& c) {
  c.db->exec("drop table if exists dy_docs");
  c.db->exec(
      "create table dy_docs (`id` int auto_increment primary key, `单号` varchar(60)) default "
      "charset=gbk");
  // The day is asked of the database server, so the expected numbers do not depend on this
  // machine's clock or time zone.
  const std::string day = c.db->scalar("select date_format(now(), '%Y%m%d')");
  Module m(c.module_path());
  const Exports e(m);
  for (const auto& k : scenarios::document_number_cases()) {
    c.db->exec("delete from dy_docs");
    for (const auto& n : k.stored) {
      c.db->exec("insert into dy_docs (`单号`) values ('" + q(scenarios::on_day(n, day)) + "')");
    }
    // Cleared after the rows are in place and right before the call, so the entries read below
    // belong to this case alone.
    c.journal->clear();
    EXPECT_PRED_FORMAT2(gbk::same_text,
                        text(e.next_document_number(c.db->handle(), "dy_docs", "单号", k.prefix)),
                        scenarios::on_day(k.next, day))
        << k.what;
    // Each statement is logged before it runs: the day query, then the maximum query when the
    // day has numbers of the prefix.
    const std::string day_prefix = std::string(k.prefix) + "_" + day + "_";
    // rfind from position 0 is a starts-with test. With prefix XS on 20240105 the stored number
    // must begin with XS_20240105_; numbers of another day or prefix do not count, and one log
    // entry is expected instead of two.
    const bool day_has_numbers = std::any_of(k.stored.begin(), k.stored.end(), [&](auto& n) {
      return scenarios::on_day(n, day).rfind(day_prefix, 0) == 0;
    });
    const auto logs = c.journal->calls({"log"});
    bool logged = logs.size() == (day_has_numbers ? 2u : 1u);
    for (const auto& l : logs) {
      logged = logged && l.args.size() == 5 && l.args[0] == std::to_string(c.db->handle()) &&
               l.args[1].empty() && l.args[2] == "043" && l.args[3] == "00007" &&
               l.args[4].rfind("dy_docs|", 0) == 0;
    }
    EXPECT_TRUE(logged) << std::string(k.what) + ": statement log" + describe(logs);
  }
  EXPECT_TRUE(boxes_were(c, {})) << "document numbers";

  // Message boxes are owned by the active window, so the host window is made active before the
  // call that shows one.
  c.host.activate();
  EXPECT_PRED_FORMAT2(gbk::same_text, text(e.next_document_number(0, "dy_docs", "单号", "XS")), "")
      << "connection 0";
  EXPECT_TRUE(boxes_were(c, {module_box(c, "句柄不能为0", "错误信息", MB_ICONERROR)}))
      << "connection 0";
  c.db->exec("drop table dy_docs");
}

}  // namespace wt
