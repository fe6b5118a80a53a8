#include "notify/polling/periodicthread.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <utility>

namespace {

// Not SCHED_IDLE: a pass holds the engine's lock and the database's, and on a busy machine everybody else
// would wait behind a thread that never gets to run.
void YieldToInteractiveWork()
{
    const sched_param parameters{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &parameters);
}

} // namespace

KNPeriodicThread::KNPeriodicThread(Pass pass, int intervalSeconds) : m_pass(std::move(pass))
{
    SetInterval(intervalSeconds);
}

void KNPeriodicThread::Start()
{
    if (!m_thread.joinable())
        m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void KNPeriodicThread::Stop()
{
    if (m_thread.request_stop())
        m_thread.join();
}

void KNPeriodicThread::SetInterval(int seconds)
{
    const std::lock_guard lock(m_intervalMutex);
    m_interval = std::chrono::seconds(std::max(seconds, 1));
    m_intervalChanged.notify_all();
}

void KNPeriodicThread::Run(const std::stop_token& stop)
{
    YieldToInteractiveWork();
    while (WaitOutInterval(stop))
        m_pass(stop);
}

bool KNPeriodicThread::WaitOutInterval(const std::stop_token& stop)
{
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock lock(m_intervalMutex);
    for (;;) {
        const auto interval = m_interval;
        if (!m_intervalChanged.wait_until(lock, stop, start + interval,
                                          [&] { return m_interval != interval; }))
            return !stop.stop_requested();
    }
}
