// The sheet on which the lookup lists are edited. Each change reaches the data source at once.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "records/configuration.h"

class QListWidget;
class QPlainTextEdit;

class KAConfigurationPSheet : public ui::Dialog {
public:
    explicit KAConfigurationPSheet(KSConfiguration& configuration, QWidget* parent = nullptr);
};

/// The list of one ParameterKind. Its last parameter cannot be deleted.
class KAConfigurationPage : public QWidget {
public:
    KAConfigurationPage(const QString& caption, int kind, KSParameterList& parameters);

private:
    KSParameter* Selected() const;
    void ShowSelection();
    void OnNew();
    void OnDelete();

    QString m_caption;
    int m_kind;
    KSParameterList& m_parameters;
    QListWidget* m_names;
    QPlainTextEdit* m_description = ui::TextEdit("description");
    QPushButton* m_delete = ui::Button("delete", "&Delete...", [this] { OnDelete(); });
};
