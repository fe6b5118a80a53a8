// Waiting for another thread or process.
#pragma once

#include <chrono>
#include <thread>

/// Asks until the condition holds. False after two minutes.
template <class Condition>
[[nodiscard]] bool Eventually(const Condition& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
