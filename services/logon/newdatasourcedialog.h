// The dialog behind the logon's New...: makes a SQLite database and registers it as a data source.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <string>

/// It is accepted only once the data source exists.
class KSNewDataSourceDialog : public ui::Dialog {
public:
    explicit KSNewDataSourceDialog(QWidget* parent);

    std::string Name() const;
    std::string Administrator() const;

    void accept() override;

private:
    void ProposeFile();
    void LocateFile();
    void EnableOk();

    QLineEdit* m_name = ui::LineEdit("name");
    QLineEdit* m_file = ui::LineEdit("file");
    QLineEdit* m_administrator = ui::LineEdit("administrator");
    QLineEdit* m_password = ui::PasswordEdit("password");
    QLineEdit* m_confirmation = ui::PasswordEdit("confirmation");
    QString m_proposedFile;
};
