// Deleting a wide branch of long numbers on a session that takes statements of 16 kB at most: the
// collection, the list and the deletes stay under the limit, the deletion goes whole, and the
// session stays.
#include "category_ui_fixture.h"

namespace catui {
namespace {

class SmallPacketDeletion : public CategoryUi {
 protected:
  SmallPacketDeletion() {
    // 3,000 categories with 60-character numbers below 出差: over 180 kB of numbers.
    db_.exec(
        "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) select "
        "concat('rzbl_long_', lpad(seq, 50, '0')), concat('宽', seq), 'rzbl_4', '日志类别' "
        "from seq_1_to_3000");
  }
  void delete_trip() {
    settings([](int32_t w) {
      select_item(w, "出差");
      click(w, "超级按钮_删除");
    });
    Arguments a;
    a.句柄 = handle_;
    open(a);
  }
  ~SmallPacketDeletion() override {
    winshim_unregister_connection(handle_);
    mysql_close(small_);
  }
  // The session still answers (a statement beyond its limit makes the server drop it).
  bool alive() { return mysql_query(small_, "select 1") == 0 && discard(); }
  bool discard() {
    if (MYSQL_RES* r = mysql_store_result(small_)) mysql_free_result(r);
    return true;
  }
  std::vector<std::string> messages() {
    std::vector<std::string> codes;
    for (const auto& call : dytest::journal({"message"})) codes.push_back(call.args.at(1));
    return codes;
  }
  MYSQL* small_ = dytest::connect_with_packet_limit("gbk", db_.name(), 16384);
  int32_t handle_ = winshim_register_connection(small_);
};

TEST_F(SmallPacketDeletion, AWideBranchWithoutRecordsGoesWhole) {
  ASSERT_EQ(mysql_query(small_, "select @@max_allowed_packet"), 0);
  MYSQL_RES* limit = mysql_store_result(small_);
  EXPECT_STREQ(mysql_fetch_row(limit)[0], "16384");
  mysql_free_result(limit);
  delete_trip();
  EXPECT_EQ(messages(), (std::vector<std::string>{"001_043_00038"}));
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3"}));
  EXPECT_TRUE(alive());
}

// With a record on every category the list cannot be shown in one statement: the user is told,
// and 确定 still deletes every record and category.
TEST_F(SmallPacketDeletion, AWideBranchWithRecordsGoesWholeAndTheListSaysItCannotShowThem) {
  // Ids of seven digits: their list alone is over 20 kB.
  db_.exec(
      "insert into rz (`id`,`标题`,`类别编号`) select 1000000 + seq, concat('记', seq), "
      "concat('rzbl_long_', lpad(seq, 50, '0')) from seq_1_to_3000");
  deletion([](int32_t d) { click(d, "超级按钮_确定"); });
  delete_trip();
  EXPECT_EQ(messages(), (std::vector<std::string>{"001_043_00041"}));
  EXPECT_EQ(count("rz"), "0");
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3"}));
  ASSERT_FALSE(boxes_.shown().empty());
  EXPECT_EQ(boxes_.shown()[0],
            (dytest::Box{"要删除的记录太多，无法在列表中一一列出；确定仍将删除全部记录。",
                         "警告信息", MB_OK | MB_ICONEXCLAMATION}));
  EXPECT_TRUE(alive());
}

}  // namespace
}  // namespace catui
