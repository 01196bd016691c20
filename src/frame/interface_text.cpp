// The interface-description text, in the declaration syntax of the host's development tools.
#include <vector>

#include "frame/descriptive_texts.h"
#include "frame/vendor_settings.h"

namespace frame {
namespace {

// Holds bare pointers, so the texts must outlive the struct; the tables in blocks() pass string
// literals.
struct Parameter {
  const char* name;
  const char* type;
  // Must point at a text, since the writer reads its first character to decide whether a remark
  // field follows.
  const char* remark = "";
};

struct Block {
  const char* name;
  // May be empty, as for 外部接口_配置项管理; its line then reads ".子程序 外部接口_配置项管理, , 公开", the empty field
  // keeping 公开 in its place.
  const char* result_type;
  std::string remark;
  std::vector<Parameter> parameters;
};

constexpr const char* kInteger = "整数型";
constexpr const char* kText = "文本型";
constexpr const char* kBoolean = "逻辑型";

// Builds the table anew on each call. The order of the blocks and of their parameters is the order
// of the text.
std::vector<Block> blocks() {
  // Kept apart because two identical blocks of 外部接口_删除数据 below use the same parameters; a change
  // here shows in both.
  const std::vector<Parameter> delete_data = {
      {"参数_Mysql句柄", kInteger},
      {"参数_模块号", kText, "用的是什么模块"},
      {"参数_主表表名", kText, "要删除数据的主表"},
      {"参数_主表关联字段", kText, "要删除数据主表和副表的关联字段"},
      {"参数_副表表名", kText, "要删除数据的副表"},
      {"参数_副表关联字段", kText, "要删除数据副表和主表的关联字段"},
      {"参数_主表单句号", kText, "删除记录的条件"},
  };
  return {
      {"外部接口_添加人员",
       kText,
       "返回用户编号以豆号分割。真为单一选择时，返回人员为id,编号,姓名",
       {{"参数_句柄", kInteger},
        {"参数_正常", kText, "多id以豆号分割"},
        {"参数_暗送", kText, "多id以豆号分割"},
        {"参数_抄送", kText, "多id以豆号分割，选择抄送时正常和暗送可以为空"},
        {"参数_员工编号", kText},
        {"参数_标记", kInteger, "1为正常，2为暗送，3为抄送"},
        {"参数_是否单一选择", kBoolean, "真为单一选择，假为选择多人"},
        {"参数_窗口标题", kText},
        {"参数_分类项", kText},
        {"参数_选部门", kBoolean, "多选部门"}}},
      {"外部接口_类别设置",
       kText,
       "是否选择为真时，返回部门编号,部门名称,以“，”分割",
       {{"参数_句柄", kInteger},
        {"参数_分类项", kText},
        {"参数_窗口标题", kText},
        {"参数_标签标题", kText},
        {"参数_类别编号", kText, "例如“rzbl_”"},
        {"参数_是否选择", kBoolean, "选择返回"},
        {"参数_删除窗口标题", kText, "'删除"},
        {"参数_删除标签标题", kText, "'删除"},
        {"参数_框编号", kText},
        {"参数_是否单表", kBoolean, "真为单表,单表主字段2可以不填"},
        {"参数_主表名", kText, "删除"},
        {"参数_主表字段1", kText, "删除"},
        {"参数_主表字段2", kText, "删除"},
        {"参数_关联表名", kText, "删除"},
        {"参数_关联字段1", kText, "删除"},
        {"参数_是否删除", kBoolean},
        {"参数_菜单编号", kText},
        {"参数_员工编号", kText}}},
      {"外部接口_生成编号",
       kText,
       "023",
       {{"参数_Mysql句柄", kInteger},
        {"参数_表名", kText},
        {"参数_字段名", kText},
        {"参数_单据号", kText}}},
      {"外部接口_选择部门",
       kText,
       "返回选中部门编号,部门名称,名称以\",\"分割",
       {{"参数_句柄", kInteger}, {"参数_分类项", kText}, {"参数_窗口标题", kText}}},
      {"外部接口_取配置",
       kText,
       "失败返回空，成功返回内容字段数据，名称为pz",
       {{"参数_句柄", kInteger}, {"参数_配置项", kText}, {"参数_模块号", kText}}},
      {"外部接口_配置项管理", "", "", {{"参数_句柄", kInteger}, {"参数_员工编号", kText}}},
      {"外部接口_添加主表",
       kBoolean,
       "",
       {{"参数_句柄", kInteger},
        {"参数_类别", kText},
        {"参数_订单号", kText},
        {"参数_模块号", kText}}},
      {"外部接口_取价格名", kText, "返回文，以“,”分割", {}},
      {"外部接口_添加父分类",
       kInteger,
       "1成功,2失败,3已存在",
       {{"参数_句柄", kInteger},
        {"参数_类别编号", kText},
        {"参数_类别名称", kText},
        {"参数_类别备注", kText},
        {"参数_分类项", kText},
        {"参数_图标索引", kInteger}}},
      {"外部接口_是否有分类项",
       kInteger,
       "1没有,2有,3错误",
       {{"参数_句柄", kInteger}, {"参数_分类项", kText}}},
      {"外部接口_删除数据", kBoolean, settings::kMaintainer, delete_data},
      {"外部接口_删除数据", kBoolean, settings::kMaintainer, delete_data},
      {"外部接口_上传下载失败原因",
       kText,
       "",
       {{"参数_标记", kInteger, "1为上传，2为下载"}, {"参数_返回值", kText}}},
  };
}

}  // namespace

// Writes each block as a version line, an empty line, a .子程序 line and one .参数 line per parameter.
// A block without parameters, such as 外部接口_取价格名, ends after its .子程序 line.
std::string 系统接口_取接口信息() {
  std::string text;
  const auto all = blocks();
  for (std::size_t b = 0; b < all.size(); ++b) {
    const Block& block = all[b];
    // The previous block already ended its last line, so one more line break gives exactly one
    // empty line; the first block has nothing to close.
    if (b > 0) text += "\r\n";  // the empty line that closes the previous block
    text += ".版本 2\r\n\r\n";
    text.append(".子程序 ").append(block.name).append(", ").append(block.result_type);
    text += ", 公开";
    // The remark goes in as it stands, so commas inside it are not told apart from field
    // separators; it has to stay the last field.
    if (!block.remark.empty()) text.append(", ").append(block.remark);
    text += "\r\n";
    for (const Parameter& p : block.parameters) {
      text.append(".参数 ").append(p.name).append(", ").append(p.type);
      // Two commas leave the field between type and remark empty: ".参数 参数_标记, 整数型, , 1为上传，2为下载".
      // Without a remark the line stops after the type.
      if (*p.remark != '\0') text.append(", , ").append(p.remark);
      text += "\r\n";
    }
  }
  return text;
}

}  // namespace frame
