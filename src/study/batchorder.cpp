// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/batchorder.h"

#include <bit>
#include <numeric>
#include <utility>

namespace {

// PCG32's step and output, which widen a 64-bit seed into the cipher's key.
std::uint32_t widenSeed(std::uint64_t& state) {
    state = state * 6364136223846793005ULL + 11634580027462260723ULL;
    const auto xorShifted = static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27);
    return std::rotr(xorShifted, static_cast<int>(state >> 59));
}

void quarterRound(std::array<std::uint32_t, 16>& x, int a, int b, int c, int d) {
    auto at = [&](int i) -> std::uint32_t& {
        return x[static_cast<std::size_t>(i)];
    };
    at(a) += at(b);
    at(d) = std::rotl(at(d) ^ at(a), 16);
    at(c) += at(d);
    at(b) = std::rotl(at(b) ^ at(c), 12);
    at(a) += at(b);
    at(d) = std::rotl(at(d) ^ at(a), 8);
    at(c) += at(d);
    at(b) = std::rotl(at(b) ^ at(c), 7);
}

} // namespace

BatchOrder::BatchOrder(std::uint64_t seed) {
    // "expand 32-byte k", the key, a 64-bit block counter and a stream of 0.
    m_state[0] = 0x61707865;
    m_state[1] = 0x3320646e;
    m_state[2] = 0x79622d32;
    m_state[3] = 0x6b206574;
    for (std::size_t i = 4; i < 12; ++i)
        m_state[i] = widenSeed(seed);
}

void BatchOrder::nextBlock() {
    std::array<std::uint32_t, 16> x = m_state;
    for (int doubleRound = 0; doubleRound < 6; ++doubleRound) {
        quarterRound(x, 0, 4, 8, 12);
        quarterRound(x, 1, 5, 9, 13);
        quarterRound(x, 2, 6, 10, 14);
        quarterRound(x, 3, 7, 11, 15);
        quarterRound(x, 0, 5, 10, 15);
        quarterRound(x, 1, 6, 11, 12);
        quarterRound(x, 2, 7, 8, 13);
        quarterRound(x, 3, 4, 9, 14);
    }
    for (std::size_t i = 0; i < 16; ++i)
        m_block[i] = x[i] + m_state[i];
    if (++m_state[12] == 0)
        ++m_state[13];
    m_used = 0;
}

std::uint32_t BatchOrder::nextWord() {
    if (m_used == m_block.size())
        nextBlock();
    return m_block[m_used++];
}

// The high word of word × bound, corrected by a second word where the first leaves
// the result in doubt (Canon's method).
std::uint32_t BatchOrder::below(std::uint32_t bound) {
    const std::uint64_t product = std::uint64_t(nextWord()) * bound;
    auto result = static_cast<std::uint32_t>(product >> 32);
    const auto low = static_cast<std::uint32_t>(product);
    if (low > 0u - bound) {
        const auto carry = static_cast<std::uint32_t>((std::uint64_t(nextWord()) * bound) >> 32);
        if (static_cast<std::uint32_t>(low + carry) < low)
            ++result;
    }
    return result;
}

std::vector<std::size_t> BatchOrder::next(std::size_t count) {
    // Each pass shuffles the batches in their first order again.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (count <= 1)
        return order;
    // Place i swaps with one of places 0 to i; the choices for several places in a row
    // come from one draw below the product of their counts.
    std::uint32_t choices = 0;
    std::uint32_t drawn = 0;
    int left = 1; // the first place has one choice, and needs no draw
    for (std::size_t i = 0; i < count; ++i) {
        const auto places = static_cast<std::uint32_t>(i + 1);
        if (left == 0) {
            std::uint64_t product = places;
            std::uint32_t next = places + 1;
            while (product * next <= 0xffffffffULL)
                product *= next++;
            left = static_cast<int>(next - places);
            drawn = below(static_cast<std::uint32_t>(product));
        }
        --left;
        if (left == 0) {
            choices = drawn;
        } else {
            choices = drawn % places;
            drawn /= places;
        }
        std::swap(order[i], order[choices]);
    }
    return order;
}
