#include "desktop/client/forms/relatedialog.h"

#include "desktop/client/forms/texts.h"
#include "desktop/framework/dialogs/parametercombobox.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"
#include "records/configuration.h"

#include <QCheckBox>

KMRelateDocumentsDialog::Controls::Controls()
    : main(ui::Make<KSParameterComboBox>("mainRelationship")),
      wantsCross(ui::CheckBox("wantsCross", "C&ross Relationship:")),
      cross(ui::Make<KSParameterComboBox>("crossRelationship"))
{
    main->Fill(ParameterKind::RelationType);
    cross->Fill(ParameterKind::RelationType);
    cross->setEnabled(false);
    connect(wantsCross, &QCheckBox::toggled, cross, &QWidget::setEnabled);
}

KMRelateDocumentsDialog::KMRelateDocumentsDialog(const QString& caption, KSNodeList* list,
                                                 const KSRecordList& candidates, KSRecordList& picks)
    : KMRelateDocumentsDialog(caption, list, candidates, picks, Controls())
{
}

KMRelateDocumentsDialog::KMRelateDocumentsDialog(const QString& caption, KSNodeList* list,
                                                 const KSRecordList& candidates, KSRecordList& picks,
                                                 const Controls& controls)
    : KSListDialog(caption, list, candidates, picks,
                   ui::Form{{"&Main Relationship:", controls.main, controls.wantsCross, controls.cross}}),
      m_controls(controls)
{
    setObjectName("relateDialog");
    setWindowTitle(FormTexts::RelateDocuments);
}

std::string KMRelateDocumentsDialog::MainRelationship() const
{
    return ui::FromQt(m_controls.main->currentText());
}

std::string KMRelateDocumentsDialog::CrossRelationship() const
{
    return m_controls.wantsCross->isChecked() ? ui::FromQt(m_controls.cross->currentText()) : std::string();
}

void KMRelateDocumentsDialog::accept()
{
    if (MainRelationship().empty())
        ui::Warn(FormTexts::NoRelationships);
    else
        KSListDialog::accept();
}
