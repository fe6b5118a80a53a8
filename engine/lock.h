// The engine lock: one thread holds it at a time, as often as it likes.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

class KENestingLock {
public:
    /// True for the outermost call.
    bool Lock()
    {
        if (!IsMine())
            m_mutex.lock();
        return Enter();
    }

    /// Takes the lock only if no thread holds it.
    bool LockIfFree() { return !IsMine() && m_mutex.try_lock() && Enter(); }

    void Unlock()
    {
        if (--m_depth > 0)
            return;
        m_owner = std::thread::id();
        m_mutex.unlock();
    }

    bool IsMine() const { return m_owner == std::this_thread::get_id(); }

    /// How often the calling thread holds the lock.
    int Depth() const { return IsMine() ? m_depth : 0; }

private:
    bool Enter()
    {
        m_owner = std::this_thread::get_id();
        return ++m_depth == 1;
    }

    std::mutex m_mutex;
    std::atomic<std::thread::id> m_owner;
    int m_depth = 0;
};
