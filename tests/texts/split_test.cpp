// The one splitter of joined texts, with and without empty entries.
#include "texts/split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using texts::空项;
using Entries = std::vector<std::string>;

struct Case {
  const char* text;
  Entries kept;     // 空项::保留
  Entries dropped;  // 空项::略去
};

TEST(Split, EntriesWithAndWithoutEmptyOnes) {
  const Case cases[] = {
      {"", {}, {}},
      {"a", {"a"}, {"a"}},
      {"a,b", {"a", "b"}, {"a", "b"}},
      {"a,", {"a", ""}, {"a"}},  // a branch list ends in its separator
      {",a", {"", "a"}, {"a"}},
      {"a,,b", {"a", "", "b"}, {"a", "b"}},
      {",", {"", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(texts::拆分(c.text, ',', 空项::保留), c.kept);
    EXPECT_EQ(texts::拆分(c.text, ',', 空项::略去), c.dropped);
  }
}

TEST(Split, OnlyTheGivenSeparatorSplits) {
  EXPECT_EQ(texts::拆分("添加,配置|退出", '|', 空项::保留), (Entries{"添加,配置", "退出"}));
}

}  // namespace
