// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// True in a build with AddressSanitizer or MemorySanitizer, which reserve
// far more address space than a test's memory limit allows.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool bUnderSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
inline constexpr bool bUnderSanitizers = true;
#else
inline constexpr bool bUnderSanitizers = false;
#endif
#else
inline constexpr bool bUnderSanitizers = false;
#endif
