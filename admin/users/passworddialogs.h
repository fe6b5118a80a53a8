// The two dialogs that ask for a password. At OK each fills the caller's record; neither stores it.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "records/user.h"

class KANewUserDialog : public ui::Dialog {
public:
    explicit KANewUserDialog(KSUser& user, QWidget* parent = nullptr);

    void accept() override;

private:
    KSUser& m_user;
    QLineEdit* m_userId = ui::LineEdit("userId");
    QLineEdit* m_password = ui::PasswordEdit("password");
};

class KAChangePasswordDialog : public ui::Dialog {
public:
    explicit KAChangePasswordDialog(KSUser& user, QWidget* parent = nullptr);

    void accept() override;

private:
    KSUser& m_user;
    QLineEdit* m_password = ui::PasswordEdit("password");
    QLineEdit* m_verification = ui::PasswordEdit("verification");
};
