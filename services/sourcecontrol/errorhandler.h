// Shows the source-control component's messages and questions, and remembers "Yes All" and "No All".
#pragma once

#include "platform/vcs/client.h"

#include <map>

class KVErrorHandler {
public:
    void SetOwnerWindow(void* window) { m_ownerWindow = window; }
    void ForgetAnswers() { m_answers.clear(); }

    vcs::Reply Handle(vcs::Topic topic, const std::string& text);

private:
    void* m_ownerWindow = nullptr;
    std::map<vcs::Topic, vcs::Reply> m_answers;
};
