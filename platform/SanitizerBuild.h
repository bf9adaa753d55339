#pragma once
// Which sanitizer this build runs under, for the few places that behave
// differently there: g++ says so by a macro, clang by __has_feature.

#if defined(__SANITIZE_ADDRESS__)
#define QZ_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QZ_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define QZ_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QZ_THREAD_SANITIZER 1
#endif
#endif

#if defined(QZ_ADDRESS_SANITIZER) || defined(QZ_THREAD_SANITIZER)
#define QZ_SANITIZED 1
#endif
