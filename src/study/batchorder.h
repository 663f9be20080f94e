// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The order in which the fit goes through its batches, pass after pass: the same orders
// as the open trainer of FSRS-6 draws from the same seed (ChaCha with 12 rounds, keyed
// from the seed through PCG32; each order a Fisher–Yates shuffle that takes its places
// from as few draws as fit in 32 bits), so that the fit follows the reference fit step
// for step. Only the seed decides: the same on every machine and with every library.
class BatchOrder {
public:
    explicit BatchOrder(std::uint64_t seed);

    // The next order of batches 0 to count − 1.
    std::vector<std::size_t> next(std::size_t count);

    // The generator's next word, and a number below bound (> 0), for the tests.
    std::uint32_t nextWord();
    std::uint32_t below(std::uint32_t bound);

private:
    void nextBlock();

    std::array<std::uint32_t, 16> m_state{};
    std::array<std::uint32_t, 16> m_block{};
    std::size_t m_used = 16;
};
