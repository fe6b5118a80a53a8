// A background thread that waits an interval, runs a pass, and so on until it is asked to stop.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

/// SetInterval is safe on any thread; the owner serialises Start and Stop.
class KNPeriodicThread {
public:
    /// A long pass should end early when the token asks it to. It must not throw.
    using Pass = std::function<void(const std::stop_token&)>;

    KNPeriodicThread(Pass pass, int intervalSeconds);

    /// Does nothing when the thread is running.
    void Start();

    /// Interrupts a wait, but lets a pass return.
    void Stop();

    /// Less than a second counts as one. Applies to the wait that is under way.
    void SetInterval(int seconds);

private:
    void Run(const std::stop_token& stop);

    /// False when the thread is to stop.
    bool WaitOutInterval(const std::stop_token& stop);

    const Pass m_pass;
    std::mutex m_intervalMutex;
    std::condition_variable_any m_intervalChanged;
    std::chrono::seconds m_interval;
    std::jthread m_thread; // Last, so that it is joined while the rest is alive.
};
