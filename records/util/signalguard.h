#pragma once

#include "records/base/containers.h"

#include <atomic>

/// While active, catches the listed signals and remembers what kind came last. One guard of a process
/// is active at a time.
class KSSignalGuard {
public:
    enum class State { None = 0, AskedToStop = 1, Fault = 3, FileTooLarge = 4 };

    explicit KSSignalGuard(KSArray<int> signalNumbers) : m_signalNumbers(std::move(signalNumbers)) {}
    virtual ~KSSignalGuard() { Deactivate(); }

    void Activate();

    /// Gives the signals back their default handling.
    void Deactivate();

    State GetState() const { return m_state; }

protected:
    /// Runs inside the signal handler.
    virtual void OnSignal(int number);

private:
    static void Handle(int number);

    KSArray<int> m_signalNumbers;
    std::atomic<State> m_state = State::None;
};
