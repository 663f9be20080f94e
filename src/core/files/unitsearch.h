// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The search the file readers spend most of their time in: the first unit of a text
// that is one of a few, looked at sixteen bytes at a time where the processor has SSE2.
namespace UnitSearch {

#if defined(__SSE2__)
template <typename Unit> __m128i equalUnits(__m128i units, Unit wanted) {
    if constexpr (sizeof(Unit) == 1)
        return _mm_cmpeq_epi8(units, _mm_set1_epi8(static_cast<char>(wanted)));
    else
        return _mm_cmpeq_epi16(units, _mm_set1_epi16(static_cast<short>(wanted)));
}
#endif

// The first unit from `at` on that equals one of stops, or `end` when there is none.
template <typename Unit, typename... Stops>
const Unit* firstOf(const Unit* at, const Unit* end, Stops... stops) {
    static_assert(std::is_same_v<Unit, char> || std::is_same_v<Unit, char16_t>);
#if defined(__SSE2__)
    constexpr long PerStep = 16 / sizeof(Unit);
    for (; end - at >= PerStep; at += PerStep) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, equalUnits(units, static_cast<Unit>(stops)))), ...);
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits)))
            return at + std::countr_zero(mask) / sizeof(Unit); // a mask bit per byte
    }
#endif
    while (at != end && ((*at != static_cast<Unit>(stops)) && ...))
        ++at;
    return at;
}

} // namespace UnitSearch
