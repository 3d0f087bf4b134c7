/* Export and linkage macros shared by every public header. */
#ifndef ZEB_EXPORT_H
#define ZEB_EXPORT_H

#if defined(ZEB_BUILDING_LIBRARY)
#define ZEB_API __attribute__((visibility("default")))
#else
#define ZEB_API
#endif

#ifdef __cplusplus
#define ZEB_BEGIN_DECLS extern "C" {
#define ZEB_END_DECLS }
#else
#define ZEB_BEGIN_DECLS
#define ZEB_END_DECLS
#endif

#ifdef __cplusplus
#define ZEB_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define ZEB_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#endif
