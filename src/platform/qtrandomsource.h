// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

#include <random>

// A Mersenne Twister giving doubles in [0, 1) from its top 53 bits.
class QtRandomSource : public RandomSource {
public:
    void seed(quint64 value) override { m_engine.seed(value); }
    double next() override { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_engine;
};
