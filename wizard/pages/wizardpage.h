// The base of the wizard's pages. A page fills its controls from the model when it is made.
#pragma once

#include "platform/ui/layout.h"
#include "wizard/model/wizardmodel.h"

#include <QWidget>

class QLineEdit;

class KWWizardPage : public QWidget {
    Q_OBJECT

public:
    /// Stores the controls' values in the model.
    virtual void Save() = 0;

    /// After Save, unless the user is going back: false keeps the sheet on this page.
    virtual bool Accept() { return true; }

signals:
    /// The model's Kind has changed, and with it the picture and the steps to come.
    void KindChanged();

protected:
    KWWizardPage(const char* name, KWWizardModel& model);

    /// A heading and a few words above the controls.
    void SetContent(const QString& heading, const QString& explanation, const ui::Item& controls);

    /// Refuses, with a message, unless each of the edits holds something that can name a project.
    static bool RequireNames(std::initializer_list<QLineEdit*> edits);

    static bool ConfirmAddingUsers();

    KWWizardModel& m_model;
};
