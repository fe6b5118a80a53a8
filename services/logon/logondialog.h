// The dialog that asks for data source, user and password.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <cstddef>
#include <string>

struct KSCredentials {
    std::string dataSource;
    std::string user;
    std::string password;
};

class KSLogonDialog : public ui::Dialog {
public:
    /// In characters. It leaves room for a database server's accounts, whose passwords may be longer than a
    /// user record's.
    static constexpr std::size_t PasswordLimit = 255;

    /// Without a help topic the Help button is disabled.
    KSLogonDialog(const KSCredentials& proposed, const QString& helpTopic, QWidget* parent);

    KSCredentials Credentials() const;

private:
    void ListDataSources(const std::string& selected);
    void CreateDataSource();
    void EnableOk();

    QComboBox* m_dataSource = ui::ComboBox("dataSource");
    QLineEdit* m_user = ui::LineEdit("user");
    QLineEdit* m_password = ui::PasswordEdit("password");
};
