#include "desktop/framework/preferences/preferencepage.h"

#include "desktop/framework/folders/changefolderdialog.h"
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

KSPreferencePage::KSPreferencePage(const char* name, const QString& title, KSSettings& settings)
    : m_settings(settings)
{
    setObjectName(name);
    setWindowTitle(title);
}

void KSPreferencePage::Save()
{
    for (const auto& step : m_saveSteps)
        step();
    m_modified = false;
}

void KSPreferencePage::OnEditChange()
{
    m_modified = true;
    emit Changed();
}

QLineEdit* KSPreferencePage::BindText(QLineEdit* edit, std::string& setting)
{
    edit->setText(ui::ToQt(setting));
    connect(edit, &QLineEdit::textChanged, this, &KSPreferencePage::OnEditChange);
    OnSave([edit, &setting] { setting = ui::FromQt(edit->text()); });
    return edit;
}

QCheckBox* KSPreferencePage::BindBit(QCheckBox* box, int& word, int bit)
{
    box->setChecked(word & bit);
    connect(box, &QCheckBox::toggled, this, &KSPreferencePage::OnEditChange);
    OnSave([box, &word, bit] { word = box->isChecked() ? word | bit : word & ~bit; });
    return box;
}

ui::Item KSPreferencePage::WithLocateButton(QLineEdit* edit, const QString& caption,
                                            const QString& fileToFind)
{
    QPushButton* locate = ui::Button((edit->objectName() + "Locate").toUtf8(), "Locate...",
                                     [=] { KSLocateFolder(*edit, caption, fileToFind); });
    return ui::Row{edit, locate};
}
