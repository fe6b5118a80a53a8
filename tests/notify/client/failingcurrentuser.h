// Stands between the client and the engine's current user, so that a test can make reading it fail.
#pragma once

/// While it lives, KECurrentUser returns `result` and hands out no user.
class FailingCurrentUser {
public:
    explicit FailingCurrentUser(int result);
    ~FailingCurrentUser();
};
