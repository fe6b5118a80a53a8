// The base of the pages of the Preferences.
#pragma once

#include "platform/ui/layout.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class KSSettings;
class QCheckBox;
class QLineEdit;

/// A page makes its controls with the Bind functions, which show a setting and have Save store it.
class KSPreferencePage : public QWidget {
    Q_OBJECT

public:
    bool IsModified() const { return m_modified; }

    /// Whether what the controls hold can be stored. If not, the user has been told why.
    virtual bool Validate() { return true; }

    /// Stores the controls in the settings. The page is no longer modified.
    void Save();

signals:
    void Changed();

protected:
    /// The settings are the copy that is being edited; they must outlive the page.
    KSPreferencePage(const char* name, const QString& title, KSSettings& settings);

    void OnEditChange();

    /// Adds a step to Save, which takes them in the order in which they were added.
    void OnSave(std::function<void()> step) { m_saveSteps.push_back(std::move(step)); }

    QLineEdit* BindText(QLineEdit* edit, std::string& setting);

    /// Save sets or clears the bit, and leaves the other bits of the word.
    QCheckBox* BindBit(QCheckBox* box, int& word, int bit);

    /// The edit with a "Locate..." button, which is named after it ("reportsLocate").
    static ui::Item WithLocateButton(QLineEdit* edit, const QString& caption, const QString& fileToFind = {});

    KSSettings& m_settings;

private:
    std::vector<std::function<void()>> m_saveSteps;
    bool m_modified = false;
};
