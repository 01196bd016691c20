// The version and interface texts, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "module.h"
#include "recorders.h"

namespace {

std::string crlf(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(DescriptiveTexts, VersionTextHasTwelveKeyedLinesWithTheDeploymentSettings) {
  const std::string expected =
      crlf(std::string("模块编号：043\n"
                       "模块名称：多用\n"
                       "模块版本：2.0.00.07.0129\n"
                       "发布日期：2007-01-29\n"
                       "作者姓名：") +
           DY_VENDOR_NAME + "\n邮政编码：" + DY_VENDOR_POSTCODE + "\n通信地址：" +
           DY_VENDOR_ADDRESS + "\n电话号码：" + DY_VENDOR_PHONE + "\n传真号码：" + DY_VENDOR_FAX +
           "\n电子信箱：" + DY_VENDOR_EMAIL + "\n主页地址：" + DY_VENDOR_HOMEPAGE +
           "\n其它信息：祝您一帆风顺，心想事成！\n");
  dytest::Module module;
  const std::string actual = module.fn<dytest::TextFn0>("系统接口_取版本信息")();
  EXPECT_EQ(actual, expected) << dytest::utf8(actual);
}

TEST(DescriptiveTexts, InterfaceTextMatchesTheDeclarationsByteForByte) {
  const std::string maintainer = DY_MAINTAINER;
  const std::string delete_block =
      ".版本 2\n\n.子程序 外部接口_删除数据, 逻辑型, 公开, " + maintainer +
      "\n"
      ".参数 参数_Mysql句柄, 整数型\n"
      ".参数 参数_模块号, 文本型, , 用的是什么模块\n"
      ".参数 参数_主表表名, 文本型, , 要删除数据的主表\n"
      ".参数 参数_主表关联字段, 文本型, , 要删除数据主表和副表的关联字段\n"
      ".参数 参数_副表表名, 文本型, , 要删除数据的副表\n"
      ".参数 参数_副表关联字段, 文本型, , 要删除数据副表和主表的关联字段\n"
      ".参数 参数_主表单句号, 文本型, , 删除记录的条件\n\n";
  const std::string expected = crlf(
      ".版本 2\n\n"
      ".子程序 外部接口_添加人员, 文本型, 公开, "
      "返回用户编号以豆号分割。真为单一选择时，返回人员为id,编号,姓名\n"
      ".参数 参数_句柄, 整数型\n"
      ".参数 参数_正常, 文本型, , 多id以豆号分割\n"
      ".参数 参数_暗送, 文本型, , 多id以豆号分割\n"
      ".参数 参数_抄送, 文本型, , 多id以豆号分割，选择抄送时正常和暗送可以为空\n"
      ".参数 参数_员工编号, 文本型\n"
      ".参数 参数_标记, 整数型, , 1为正常，2为暗送，3为抄送\n"
      ".参数 参数_是否单一选择, 逻辑型, , 真为单一选择，假为选择多人\n"
      ".参数 参数_窗口标题, 文本型\n"
      ".参数 参数_分类项, 文本型\n"
      ".参数 参数_选部门, 逻辑型, , 多选部门\n\n"
      ".版本 2\n\n"
      ".子程序 外部接口_类别设置, 文本型, 公开, 是否选择为真时，返回部门编号,部门名称,以“，”分割\n"
      ".参数 参数_句柄, 整数型\n"
      ".参数 参数_分类项, 文本型\n"
      ".参数 参数_窗口标题, 文本型\n"
      ".参数 参数_标签标题, 文本型\n"
      ".参数 参数_类别编号, 文本型, , 例如“rzbl_”\n"
      ".参数 参数_是否选择, 逻辑型, , 选择返回\n"
      ".参数 参数_删除窗口标题, 文本型, , '删除\n"
      ".参数 参数_删除标签标题, 文本型, , '删除\n"
      ".参数 参数_框编号, 文本型\n"
      ".参数 参数_是否单表, 逻辑型, , 真为单表,单表主字段2可以不填\n"
      ".参数 参数_主表名, 文本型, , 删除\n"
      ".参数 参数_主表字段1, 文本型, , 删除\n"
      ".参数 参数_主表字段2, 文本型, , 删除\n"
      ".参数 参数_关联表名, 文本型, , 删除\n"
      ".参数 参数_关联字段1, 文本型, , 删除\n"
      ".参数 参数_是否删除, 逻辑型\n"
      ".参数 参数_菜单编号, 文本型\n"
      ".参数 参数_员工编号, 文本型\n\n"
      ".版本 2\n\n"
      ".子程序 外部接口_生成编号, 文本型, 公开, 023\n"
      ".参数 参数_Mysql句柄, 整数型\n"
      ".参数 参数_表名, 文本型\n"
      ".参数 参数_字段名, 文本型\n"
      ".参数 参数_单据号, 文本型\n\n"
      ".版本 2\n\n"
      ".子程序 外部接口_选择部门, 文本型, 公开, 返回选中部门编号,部门名称,名称以\",\"分割\n"
      ".参数 参数_句柄, 整数型\n"
      ".参数 参数_分类项, 文本型\n"
      ".参数 参数_窗口标题, 文本型\n\n"
      ".版本 2\n\n"
      ".子程序 外部接口_取配置, 文本型, 公开, 失败返回空，成功返回内容字段数据，名称为pz\n"
      ".参数 参数_句柄, 整数型\n"
      ".参数 参数_配置项, 文本型\n"
      ".参数 参数_模块号, 文本型\n\n"
      ".版本 2\n\n"
      ".子程序 外部接口_配置项管理, , 公开\n"
      ".参数 参数_句柄, 整数型\n"
      ".参数 参数_员工编号, 文本型\n\n"
      ".版本 2\n\n"
      ".子程序 外部接口_添加主表, 逻辑型, 公开\n"
      ".参数 参数_句柄, 整数型\n"
      ".参数 参数_类别, 文本型\n"
      ".参数 参数_订单号, 文本型\n"
      ".参数 参数_模块号, 文本型\n\n"
      ".版本 2\n\n"
      ".子程序 外部接口_取价格名, 文本型, 公开, 返回文，以“,”分割\n\n"
      ".版本 2\n\n"
      ".子程序 外部接口_添加父分类, 整数型, 公开, 1成功,2失败,3已存在\n"
      ".参数 参数_句柄, 整数型\n"
      ".参数 参数_类别编号, 文本型\n"
      ".参数 参数_类别名称, 文本型\n"
      ".参数 参数_类别备注, 文本型\n"
      ".参数 参数_分类项, 文本型\n"
      ".参数 参数_图标索引, 整数型\n\n"
      ".版本 2\n\n"
      ".子程序 外部接口_是否有分类项, 整数型, 公开, 1没有,2有,3错误\n"
      ".参数 参数_句柄, 整数型\n"
      ".参数 参数_分类项, 文本型\n\n" +
      delete_block + delete_block +
      ".版本 2\n\n"
      ".子程序 外部接口_上传下载失败原因, 文本型, 公开\n"
      ".参数 参数_标记, 整数型, , 1为上传，2为下载\n"
      ".参数 参数_返回值, 文本型\n");
  dytest::Module module;
  const std::string actual = module.fn<dytest::TextFn0>("系统接口_取接口信息")();
  EXPECT_EQ(actual, expected) << dytest::utf8(actual);

  std::size_t blocks = 0;
  for (std::size_t at = actual.find(".版本 2"); at != std::string::npos;
       at = actual.find(".版本 2", at + 1)) {
    ++blocks;
  }
  EXPECT_EQ(blocks, 13u);
}

}  // namespace
