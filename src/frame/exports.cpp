// The 19 exports. Each enters the module (first call initialises it), takes private copies of
// its text arguments, runs its body and leaves; no exception crosses this boundary. Symbols carry
// the GBK bytes of their names (generated from export_names.txt).
#include <cstdint>
#include <iterator>
#include <string>

#include "category/category_lookup.h"
#include "category/time_tree.h"
#include "category/tree_loading.h"
#include "category_ui/category_settings.h"
#include "config/config_lookup.h"
#include "config/config_manager.h"
#include "frame/descriptive_texts.h"
#include "frame/export_names.h"
#include "host/brisem.h"
#include "orders/document_number.h"
#include "orders/fixed_lists.h"
#include "orders/order_data.h"
#include "pickers/department_picker.h"
#include "pickers/personnel_picker.h"
#include "platform/calling_convention.h"
#include "platform/ui/report.h"
#include "state/module_state.h"

namespace {

using module_state::文本参数;

// The exports' GBK names by number, for the report of a failure one let out.
constexpr const char* kExportNames[] = {"", DY_EXPORT_NAMES};
static_assert(std::size(kExportNames) == module_state::kExportCount + 1);

// A failure the body did not report itself is reported with the export's name (as a window's
// handler failure is) and the export returns its failure value.
template <class R, class Body>
R guarded(int number, R failure, Body&& body) noexcept {
  R result = failure;
  ui::run_reported(kExportNames[number], [&] {
    module_state::状态();
    result = body();
  });
  return result;
}

// A text export returns its text; after a failure, an empty text in its slot, or (when even
// that cannot be had) an empty text of its own.
template <class Body>
const char* text_export(int number, Body&& body) noexcept {
  const char* text = nullptr;
  const auto store = [&](auto&& make) {
    return ui::run_reported(kExportNames[number], [&] {
      module_state::状态();
      text = module_state::返回文本(number, make());
    });
  };
  if (store(body) || store([] { return std::string(); })) return text;
  static constexpr char kEmpty[] = "";
  return kEmpty;
}

int32_t as_boolean(bool value) { return value ? 1 : 0; }

}  // namespace

// The export and symbol macros stand on these declarations alone, and the definitions further down
// take them over by matching the signature. If a parameter type is changed in one place and not
// the other, C++ sees a separate overload, and the declared export is left without a body.
DY_EXPORT(1)
void DY_STDCALL 外部接口_读类别到树(int32_t 连接, int32_t 树, const char* 分类项, int32_t 项目索引,
                                    const char* 根文本, int32_t 根图片) DY_SYMBOL(1);
DY_EXPORT(2)
void DY_STDCALL 外部接口_读时间类别到树(int32_t 连接, int32_t 树, const char* 表名,
                                        const char* 列名, int32_t 按日, int32_t year_image,
                                        int32_t month_image, int32_t day_image) DY_SYMBOL(2);
DY_EXPORT(3) const char* DY_STDCALL 外部接口_返回发票类别() DY_SYMBOL(3);
DY_EXPORT(4) int32_t DY_STDCALL 外部接口_返回句柄() DY_SYMBOL(4);
// Eighteen parameters, passed by position. Where stdcall applies, on 32-bit x86, the called
// function removes the arguments from the stack, so adding or dropping one here without changing
// the callers would unbalance their stack.
DY_EXPORT(5)
const char* DY_STDCALL 外部接口_类别设置(
    int32_t 参数_句柄, const char* 参数_分类项, const char* 参数_窗口标题,
    const char* 参数_标签标题, const char* 参数_类别编号, int32_t 参数_是否选择,
    const char* 参数_删除窗口标题, const char* 参数_删除标签标题, const char* 参数_框编号,
    int32_t 参数_是否单表, const char* 参数_主表名, const char* 参数_主表字段1,
    const char* 参数_主表字段2, const char* 参数_关联表名, const char* 参数_关联字段1,
    int32_t 参数_是否删除, const char* 参数_菜单编号, const char* 参数_员工编号) DY_SYMBOL(5);
DY_EXPORT(6)
int32_t DY_STDCALL 外部接口_配置项管理(int32_t 参数_句柄, const char* 参数_员工编号) DY_SYMBOL(6);
DY_EXPORT(7) const char* DY_STDCALL 外部接口_取价格名() DY_SYMBOL(7);
DY_EXPORT(8)
const char* DY_STDCALL 外部接口_取类别编号(int32_t 连接, const char* 表名, const char* 类别编号,
                                           const char* 分类项) DY_SYMBOL(8);
DY_EXPORT(9)
const char* DY_STDCALL 外部接口_取配置(int32_t 参数_句柄, const char* 参数_配置项,
                                       const char* 参数_模块号) DY_SYMBOL(9);
DY_EXPORT(10)
int32_t DY_STDCALL 外部接口_删除数据(int32_t 参数_Mysql句柄, const char* 参数_模块号,
                                     const char* 参数_主表表名, const char* 参数_主表关联字段,
                                     const char* 参数_副表表名, const char* 参数_副表关联字段,
                                     const char* 参数_主表单句号) DY_SYMBOL(10);
DY_EXPORT(11)
const char* DY_STDCALL 外部接口_上传下载失败原因(int32_t 参数_标记, const char* 参数_返回值)
    DY_SYMBOL(11);
DY_EXPORT(12)
const char* DY_STDCALL 外部接口_生成编号(int32_t 参数_Mysql句柄, const char* 参数_表名,
                                         const char* 参数_字段名, const char* 参数_单据号)
    DY_SYMBOL(12);
DY_EXPORT(13)
int32_t DY_STDCALL 外部接口_是否有分类项(int32_t 参数_句柄, const char* 参数_分类项) DY_SYMBOL(13);
DY_EXPORT(14)
int32_t DY_STDCALL 外部接口_添加父分类(int32_t 参数_句柄, const char* 参数_类别编号,
                                       const char* 参数_类别名称, const char* 参数_类别备注,
                                       const char* 参数_分类项, int32_t 参数_图标索引)
    DY_SYMBOL(14);
DY_EXPORT(15)
const char* DY_STDCALL 外部接口_添加人员(int32_t 参数_句柄, const char* 参数_正常,
                                         const char* 参数_暗送, const char* 参数_抄送,
                                         const char* 参数_员工编号, int32_t 参数_标记,
                                         int32_t 参数_是否单一选择, const char* 参数_窗口标题,
                                         const char* 参数_分类项, int32_t 参数_选部门)
    DY_SYMBOL(15);
DY_EXPORT(16)
int32_t DY_STDCALL 外部接口_添加主表(int32_t 参数_句柄, const char* 参数_类别,
                                     const char* 参数_订单号, const char* 参数_模块号)
    DY_SYMBOL(16);
DY_EXPORT(17)
const char* DY_STDCALL 外部接口_选择部门(int32_t 参数_句柄, const char* 参数_分类项,
                                         const char* 参数_窗口标题) DY_SYMBOL(17);
DY_EXPORT(18) const char* DY_STDCALL 系统接口_取版本信息() DY_SYMBOL(18);
DY_EXPORT(19) const char* DY_STDCALL 系统接口_取接口信息() DY_SYMBOL(19);

void DY_STDCALL 外部接口_读类别到树(int32_t 连接, int32_t 树, const char* 分类项, int32_t 项目索引,
                                    const char* 根文本, int32_t 根图片) {
  guarded(1, 0, [&] {
    category::外部接口_读类别到树(连接, 树, 文本参数(分类项), 项目索引, 文本参数(根文本), 根图片);
    return 0;
  });
}

void DY_STDCALL 外部接口_读时间类别到树(int32_t 连接, int32_t 树, const char* 表名,
                                        const char* 列名, int32_t 按日, int32_t year_image,
                                        int32_t month_image, int32_t day_image) {
  guarded(2, 0, [&] {
    category::外部接口_读时间类别到树(连接, 树, 文本参数(表名), 文本参数(列名), 按日, year_image,
                                      month_image, day_image);
    return 0;
  });
}

const char* DY_STDCALL 外部接口_返回发票类别() {
  // The namespace qualifier matters: the body has the same name as the export, and without it the
  // call would find the export itself and recurse.
  return text_export(3, [] { return orders::外部接口_返回发票类别(); });
}

int32_t DY_STDCALL 外部接口_返回句柄() {
  return guarded(4, 0, [] {
    host::trace("001_043_2001_003", module_state::当前员工编号());
    return module_state::删除按钮句柄();
  });
}

const char* DY_STDCALL 外部接口_类别设置(
    int32_t 参数_句柄, const char* 参数_分类项, const char* 参数_窗口标题,
    const char* 参数_标签标题, const char* 参数_类别编号, int32_t 参数_是否选择,
    const char* 参数_删除窗口标题, const char* 参数_删除标签标题, const char* 参数_框编号,
    int32_t 参数_是否单表, const char* 参数_主表名, const char* 参数_主表字段1,
    const char* 参数_主表字段2, const char* 参数_关联表名, const char* 参数_关联字段1,
    int32_t 参数_是否删除, const char* 参数_菜单编号, const char* 参数_员工编号) {
  return text_export(5, [&] {
    // The fields are filled by position, and many neighbours are texts, so two swapped lines would
    // still compile and send a value to the wrong field. The order must follow the declaration of
    // 类别设置参数. Comparing with 0 makes every nonzero flag true: 1, 2 and -1 all count as set.
    const category_ui::类别设置参数 参数{参数_句柄,
                                         文本参数(参数_分类项),
                                         文本参数(参数_窗口标题),
                                         文本参数(参数_标签标题),
                                         文本参数(参数_类别编号),
                                         参数_是否选择 != 0,
                                         文本参数(参数_删除窗口标题),
                                         文本参数(参数_删除标签标题),
                                         文本参数(参数_框编号),
                                         参数_是否单表 != 0,
                                         文本参数(参数_主表名),
                                         文本参数(参数_主表字段1),
                                         文本参数(参数_主表字段2),
                                         文本参数(参数_关联表名),
                                         文本参数(参数_关联字段1),
                                         参数_是否删除 != 0,
                                         文本参数(参数_菜单编号),
                                         文本参数(参数_员工编号)};
    return category_ui::外部接口_类别设置(参数);
  });
}

int32_t DY_STDCALL 外部接口_配置项管理(int32_t 参数_句柄, const char* 参数_员工编号) {
  return guarded(6, 0,
                 [&] { return config::外部接口_配置项管理(参数_句柄, 文本参数(参数_员工编号)); });
}

const char* DY_STDCALL 外部接口_取价格名() {
  return text_export(7, [] { return orders::外部接口_取价格名(); });
}

const char* DY_STDCALL 外部接口_取类别编号(int32_t 连接, const char* 表名, const char* 类别编号,
                                           const char* 分类项) {
  return text_export(8, [&] {
    // The copies made by 文本参数 are temporaries that live until the full call has finished, so the
    // body may use them throughout but must not keep views of them afterwards.
    return category::外部接口_取类别编号(连接, 文本参数(表名), 文本参数(类别编号),
                                         文本参数(分类项));
  });
}

const char* DY_STDCALL 外部接口_取配置(int32_t 参数_句柄, const char* 参数_配置项,
                                       const char* 参数_模块号) {
  return text_export(9, [&] {
    return config::外部接口_取配置(参数_句柄, 文本参数(参数_配置项), 文本参数(参数_模块号));
  });
}

int32_t DY_STDCALL 外部接口_删除数据(int32_t 参数_Mysql句柄, const char* 参数_模块号,
                                     const char* 参数_主表表名, const char* 参数_主表关联字段,
                                     const char* 参数_副表表名, const char* 参数_副表关联字段,
                                     const char* 参数_主表单句号) {
  return guarded(10, 0, [&] {
    return as_boolean(orders::外部接口_删除数据(
        参数_Mysql句柄, 文本参数(参数_模块号), 文本参数(参数_主表表名), 文本参数(参数_主表关联字段),
        文本参数(参数_副表表名), 文本参数(参数_副表关联字段), 文本参数(参数_主表单句号)));
  });
}

const char* DY_STDCALL 外部接口_上传下载失败原因(int32_t 参数_标记, const char* 参数_返回值) {
  return text_export(
      11, [&] { return orders::外部接口_上传下载失败原因(参数_标记, 文本参数(参数_返回值)); });
}

const char* DY_STDCALL 外部接口_生成编号(int32_t 参数_Mysql句柄, const char* 参数_表名,
                                         const char* 参数_字段名, const char* 参数_单据号) {
  return text_export(12, [&] {
    return orders::外部接口_生成编号(参数_Mysql句柄, 文本参数(参数_表名), 文本参数(参数_字段名),
                                     文本参数(参数_单据号));
  });
}

int32_t DY_STDCALL 外部接口_是否有分类项(int32_t 参数_句柄, const char* 参数_分类项) {
  return guarded(13, 3,
                 [&] { return category::外部接口_是否有分类项(参数_句柄, 文本参数(参数_分类项)); });
}

int32_t DY_STDCALL 外部接口_添加父分类(int32_t 参数_句柄, const char* 参数_类别编号,
                                       const char* 参数_类别名称, const char* 参数_类别备注,
                                       const char* 参数_分类项, int32_t 参数_图标索引) {
  return guarded(14, 2, [&] {
    return category::外部接口_添加父分类(参数_句柄, 文本参数(参数_类别编号),
                                         文本参数(参数_类别名称), 文本参数(参数_类别备注),
                                         文本参数(参数_分类项), 参数_图标索引);
  });
}

const char* DY_STDCALL 外部接口_添加人员(int32_t 参数_句柄, const char* 参数_正常,
                                         const char* 参数_暗送, const char* 参数_抄送,
                                         const char* 参数_员工编号, int32_t 参数_标记,
                                         int32_t 参数_是否单一选择, const char* 参数_窗口标题,
                                         const char* 参数_分类项, int32_t 参数_选部门) {
  return text_export(15, [&] {
    // Filled by position like the parameters of 类别设置. 参数_标记 keeps its full number, while 参数_是否单一选择
    // and 参数_选部门 are reduced to true or false.
    const pickers::添加人员参数 参数{参数_句柄,
                                     文本参数(参数_正常),
                                     文本参数(参数_暗送),
                                     文本参数(参数_抄送),
                                     文本参数(参数_员工编号),
                                     参数_标记,
                                     参数_是否单一选择 != 0,
                                     文本参数(参数_窗口标题),
                                     文本参数(参数_分类项),
                                     参数_选部门 != 0};
    return pickers::外部接口_添加人员(参数);
  });
}

int32_t DY_STDCALL 外部接口_添加主表(int32_t 参数_句柄, const char* 参数_类别,
                                     const char* 参数_订单号, const char* 参数_模块号) {
  return guarded(16, 0, [&] {
    return as_boolean(orders::外部接口_添加主表(参数_句柄, 文本参数(参数_类别),
                                                文本参数(参数_订单号), 文本参数(参数_模块号)));
  });
}

const char* DY_STDCALL 外部接口_选择部门(int32_t 参数_句柄, const char* 参数_分类项,
                                         const char* 参数_窗口标题) {
  return text_export(17, [&] {
    return pickers::外部接口_选择部门(参数_句柄, 文本参数(参数_分类项), 文本参数(参数_窗口标题));
  });
}

const char* DY_STDCALL 系统接口_取版本信息() {
  // Even this constant text passes through text_export, so a first call here initialises the
  // module like any other.
  return text_export(18, [] { return frame::系统接口_取版本信息(); });
}

const char* DY_STDCALL 系统接口_取接口信息() {
  return text_export(19, [] { return frame::系统接口_取接口信息(); });
}
