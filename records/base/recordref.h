// Ways to refer to a record that somebody else owns. All of them let go when the record dies.
#pragma once

#include <functional>
#include <utility>

class KSRecord;

/// One link in the chain of everything that refers to a record. KSRef, KSWatch and the slots of a
/// record list are made of it.
class KSRecordLink {
public:
    KSRecordLink(const KSRecordLink&) = delete;
    KSRecordLink& operator=(const KSRecordLink&) = delete;

    KSRecord* Record() const { return m_record; }
    KSRecordLink* Next() const { return m_next; }

protected:
    KSRecordLink() = default;
    virtual ~KSRecordLink() { Attach(nullptr); }

    void Attach(KSRecord* record) noexcept;

private:
    friend class KSRecord;

    /// Makes every link to `record` null, and only then lets any of them act on it.
    static void ReleaseAll(KSRecord& record);

    /// The link has just turned null. For its own bookkeeping only.
    virtual void OnReleased() {}

    /// Nothing refers to the record any more. This may do anything, even destroy the link.
    virtual void OnRecordGone() {}
    virtual void OnKeyChanged() {}

    KSRecord* m_record = nullptr;
    KSRecordLink* m_previous = nullptr;
    KSRecordLink* m_next = nullptr;
};

/// A pointer to a record that turns null when the record is destroyed.
template <class T>
class KSRef : private KSRecordLink {
public:
    KSRef() = default;
    KSRef(T* record) { Attach(record); }
    KSRef(const KSRef& other) noexcept : KSRecordLink() { Attach(other.Record()); }
    ~KSRef() override = default;

    KSRef& operator=(const KSRef& other) noexcept
    {
        Attach(other.Record());
        return *this;
    }

    KSRef& operator=(T* record)
    {
        Attach(record);
        return *this;
    }

    T* Get() const { return static_cast<T*>(Record()); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
};

/// A KSRef that also calls back, once, while its record is being destroyed. By then every list and
/// KSRef has let go of the record. The callback may destroy the watch.
template <class T>
class KSWatch : public KSRef<T> {
public:
    KSWatch() = default;
    KSWatch(T* record, std::function<void()> onGone) : KSRef<T>(record), m_onGone(std::move(onGone)) {}

private:
    void OnRecordGone() override
    {
        if (const auto onGone = std::exchange(m_onGone, nullptr))
            onGone();
    }

    std::function<void()> m_onGone;
};
