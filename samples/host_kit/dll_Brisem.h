/* dll_Brisem.h: the host's base services: traces, statement logs and transactions, as duoyong.dll
 * calls them.
 *
 * dll_Brisem.dll is the host's own library; the module loads it by its file name when it first
 * needs one of its functions, finds each function by its GBK name (the *_NAME_* macros), and calls
 * it with the standard Windows calling convention (__stdcall). A missing library or function is
 * reported once (stderr and OutputDebugString) and the call then has no effect. On Linux the
 * library is dll_Brisem.so, with the same names and no calling-convention attribute.
 *
 * Texts are zero-terminated GBK strings; the module copies a returned text at once, so it may
 * live until the next call of the same function. A library made from the functions below
 * exports them under these names, e.g. with dll_Brisem.def (Windows):
 *   LIBRARY dll_Brisem
 *   EXPORTS
 *     "<GBK name>" = "<your function>" @<ordinal>
 */
#ifndef DLL_BRISEM_H
#define DLL_BRISEM_H

#include <stdint.h>

#if defined(_WIN32)
#define DLL_BRISEM_CALL __stdcall
#else
#define DLL_BRISEM_CALL
#endif

/* 外部接口_错误报告: A trace of where the module is ("001_043_2001_024") and for whom; every export
 * and most routines call it first, so a tree load calls it too. */
#define DLL_BRISEM_NAME_TRACE "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xb4\xed\xce\xf3\xb1\xa8\xb8\xe6"
typedef void(DLL_BRISEM_CALL *DLL_BRISEM_TRACE_FN)(const char *location, const char *who,
                                                   const char *version);

/* 外部接口_日志报告: The log of a statement the module runs: module "043", code "00007", text
 * "table|statement". */
#define DLL_BRISEM_NAME_LOG "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xc8\xd5\xd6\xbe\xb1\xa8\xb8\xe6"
typedef void(DLL_BRISEM_CALL *DLL_BRISEM_LOG_FN)(int32_t connection, const char *employee_number,
                                                 const char *module_number, const char *code,
                                                 const char *text);

/* 外部接口_开始事务: Begins a named transaction on the connection, inside which the module writes;
 * may nest. */
#define DLL_BRISEM_NAME_BEGIN_TRANSACTION \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xbf\xaa\xca\xbc\xca\xc2\xce\xf1"
typedef void(DLL_BRISEM_CALL *DLL_BRISEM_BEGIN_TRANSACTION_FN)(int32_t connection,
                                                               const char *name);

/* 外部接口_回滚事务: Rolls the named transaction back. */
#define DLL_BRISEM_NAME_ROLLBACK_TRANSACTION \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xbb\xd8\xb9\xf6\xca\xc2\xce\xf1"
typedef void(DLL_BRISEM_CALL *DLL_BRISEM_ROLLBACK_TRANSACTION_FN)(int32_t connection,
                                                                  const char *name);

/* 外部接口_保存事务: Commits the named transaction. */
#define DLL_BRISEM_NAME_COMMIT_TRANSACTION \
  "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xb1\xa3\xb4\xe6\xca\xc2\xce\xf1"
typedef void(DLL_BRISEM_CALL *DLL_BRISEM_COMMIT_TRANSACTION_FN)(int32_t connection,
                                                                const char *name);

#endif
