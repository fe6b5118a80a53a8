#include "services/sourcecontrol/errorhandler.h"

#include "platform/core/fileguard.h"

namespace {
constexpr char Caption[] = "Korvane SCCS";
}

vcs::Reply KVErrorHandler::Handle(vcs::Topic topic, const std::string& text)
{
    if (const auto known = m_answers.find(topic); known != m_answers.end())
        return known->second;

    core::Message message{.caption = Caption, .text = text, .ownerWindow = m_ownerWindow};
    if (topic == vcs::Topic::RefusedFile) {
        core::TellRefusal(message);
        return vcs::Reply::Yes;
    }
    if (topic != vcs::Topic::Refusal) {
        message.buttons = core::Buttons::YesNoAllCancel;
        message.defaultAnswer = core::Answer::No; // Every Yes replaces somebody's work.
    }

    switch (core::ShowMessage(message)) {
    case core::Answer::Ok:
    case core::Answer::Yes:
        return vcs::Reply::Yes;
    case core::Answer::No:
        return vcs::Reply::No;
    case core::Answer::YesAll:
        return m_answers[topic] = vcs::Reply::Yes;
    case core::Answer::NoAll:
        return m_answers[topic] = vcs::Reply::No;
    default:
        return vcs::Reply::Cancel;
    }
}
