/* Export and linkage macros shared by every public header. */
#ifndef ZEB_EXPORT_H
#define ZEB_EXPORT_H

/* Marks an exported function or variable: visible outside the shared library while the
   library is built, a plain declaration for its users. */
#if defined(ZEB_BUILDING_LIBRARY)
#define ZEB_API __attribute__((visibility("default")))
#else
#define ZEB_API
#endif

/* Open and close the declarations of a header: C linkage when the includer is C++. */
#ifdef __cplusplus
#define ZEB_BEGIN_DECLS extern "C" {
#define ZEB_END_DECLS }
#else
#define ZEB_BEGIN_DECLS
#define ZEB_END_DECLS
#endif

/* A compile-time check, in C11 and C++ alike; the headers use it to hold the layout of the
   records that callers see. */
#ifdef __cplusplus
#define ZEB_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define ZEB_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#endif
