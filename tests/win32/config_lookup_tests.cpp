// Configuration lookups on a real pz table: the module's own item, the fallback to "*", and the
// argument errors reported through the host's message function.
#include "config_lookup.h"
#include "groups.h"
#include "module.h"

namespace wt {

void config_lookup_group(Context& c) {
  c.db->exec("delete from pz");
  for (const auto& r : scenarios::config_rows()) {
    c.db->exec("insert into pz (`配置项`,`内容`,`模块号`) values ('" + q(r.item) + "','" +
               q(r.content) + "','" + q(r.module) + "')");
  }
  Module m(c.module_path());
  const Exports e(m);
  for (const auto& k : scenarios::config_cases()) {
    EXPECT_PRED_FORMAT2(gbk::same_text, text(e.config_value(c.db->handle(), k.item, k.module)),
                        k.content)
        << "item " + shown(k.item) + " for module " + shown(k.module);
  }

  // The module reads the server's backslash mode from the client library of the process.
  c.db->exec("set @dy_mode = @@sql_mode");
  c.db->exec("set session sql_mode = concat(@@sql_mode, ',NO_BACKSLASH_ESCAPES')");
  EXPECT_PRED_FORMAT2(gbk::same_text, text(e.config_value(c.db->handle(), "引'号\\项", "*")),
                      "引号内容")
      << "a backslash in the item name with NO_BACKSLASH_ESCAPES";
  c.db->exec("set session sql_mode = @dy_mode");

  // The host answers these messages itself, so no box of the host's waits.
  c.journal->answer("001_002_00001", 1);
  c.journal->answer("001_043_00008", 1);
  struct ArgumentCase {
    const char* what;
    int32_t connection;
    const char* item;
    Call message;  // the module's current connection is 0 in a fresh load
  };
  const std::vector<ArgumentCase> cases = {
      {"connection 0", 0, "打印机", {"message", {"0", "001_002_00001", ""}}},
      {"empty item name", c.db->handle(), "", {"message", {"0", "001_043_00008", ""}}},
      {"null item name", c.db->handle(), nullptr, {"message", {"0", "001_043_00008", ""}}},
  };
  for (const auto& k : cases) {
    c.journal->clear();
    EXPECT_PRED_FORMAT2(gbk::same_text, text(e.config_value(k.connection, k.item, "043")), "")
        << k.what;
    const auto messages = c.journal->calls({"message"});
    EXPECT_TRUE(messages == std::vector<Call>{k.message})
        << std::string(k.what) + ": host message" + describe(messages);
  }
  EXPECT_TRUE(boxes_were(c, {})) << "configuration lookups";
}

}  // namespace wt
