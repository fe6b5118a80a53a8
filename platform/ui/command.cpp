#include "platform/ui/command.h"

namespace ui {

CommandHandler& CommandHandler::When(std::function<bool()> enabled)
{
    m_enabled = std::move(enabled);
    return *this;
}

CommandHandler& CommandHandler::CheckedWhen(std::function<bool()> checked)
{
    m_checked = std::move(checked);
    return *this;
}

void CommandHandler::Run() const
{
    // A copy, since a command may destroy the target that handles it.
    const auto run = m_run;
    run();
}

CommandHandler& CommandTarget::Handle(const Command& command, std::function<void()> run)
{
    return m_handlers.insert_or_assign(&command, CommandHandler(std::move(run))).first->second;
}

const CommandHandler* CommandTarget::FindHandler(const Command& command) const
{
    const auto found = m_handlers.find(&command);
    return found == m_handlers.end() ? nullptr : &found->second;
}

const CommandHandler* FindHandler(const CommandRoute& route, const Command& command)
{
    for (const CommandTarget* target : route) {
        if (const CommandHandler* handler = target->FindHandler(command))
            return handler;
    }
    return nullptr;
}

} // namespace ui
