// Commands, and the objects that carry them out.
#pragma once

#include "platform/ui/icon.h"
#include "platform/ui/text.h"

#include <functional>
#include <map>
#include <vector>

namespace ui {

/// A row of the command table. Its address is its identity: pass it by reference, keep it by pointer.
struct Command {
    constexpr Command(Text text, Text tip, Icon icon = {}, const char* shortcut = "")
        : text(text), tip(tip), icon(icon), shortcut(shortcut)
    {
    }
    Command(const Command&) = delete;

    bool operator==(const Command& other) const { return this == &other; }

    Text text; ///< For menus, with its mnemonic.
    Text tip;  ///< For the status bar.
    Icon icon;
    const char* shortcut;
};

/// What one target does about one command.
class CommandHandler {
public:
    explicit CommandHandler(std::function<void()> run) : m_run(std::move(run)) {}

    /// The rules are asked whenever the program falls idle, so they must be quick.
    CommandHandler& When(std::function<bool()> enabled);
    CommandHandler& CheckedWhen(std::function<bool()> checked);

    bool IsEnabled() const { return !m_enabled || m_enabled(); }
    bool IsCheckable() const { return m_checked != nullptr; }
    bool IsChecked() const { return m_checked && m_checked(); }
    void Run() const;

private:
    std::function<void()> m_run;
    std::function<bool()> m_enabled;
    std::function<bool()> m_checked;
};

/// A page, document, window or application. A command goes to the first of them that handles it, and is
/// disabled while none does.
///
///     Handle(Cmd::Detach, [this] { Detach(); }).When([this] { return HasSelection(); });
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    /// Replaces an earlier handler of the command, such as a base class's.
    CommandHandler& Handle(const Command& command, std::function<void()> run);

    /// Keeps the command disabled, also from the targets that come after this one.
    void Disable(const Command& command)
    {
        Handle(command, [] {}).When([] { return false; });
    }

    const CommandHandler* FindHandler(const Command& command) const;

private:
    std::map<const Command*, CommandHandler> m_handlers;
};

/// Targets in the order in which they are offered a command.
using CommandRoute = std::vector<const CommandTarget*>;

const CommandHandler* FindHandler(const CommandRoute& route, const Command& command);

} // namespace ui
