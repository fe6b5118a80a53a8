#include "desktop/client/sourcecontrol/checkdialogs.h"

#include "desktop/client/sourcecontrol/texts.h"
#include "desktop/framework/dialogs/parametercombobox.h"
#include "platform/ui/controls.h"
#include "records/configuration.h"

#include <QCheckBox>
#include <QPlainTextEdit>

KMCheckDialog::KMCheckDialog(const char* name, ui::Text title, const KMCheckProposal& proposal)
    : ui::Dialog(name, proposal.fileName.empty() ? title(SourceTexts::Multiple) : title(proposal.fileName)),
      m_comment(ui::TextEdit("comment")),
      m_status(ui::Make<KSParameterComboBox>("status"))
{
    m_comment->setPlainText(ui::ToQt(proposal.comment));
    m_status->Fill(ParameterKind::Status);
    m_status->setCurrentIndex(m_status->findText(ui::ToQt(proposal.status)));
}

void KMCheckDialog::LayOut(const ui::Item& options)
{
    SetContent(ui::Column{
        "&Comment:",
        ui::Grow(m_comment),
        ui::Row{ui::Grow(ui::Form{{"&Status:", m_status}}), ui::Grow(options)},
    });
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 24);
}

std::string KMCheckDialog::Comment() const
{
    return ui::FromQt(m_comment->toPlainText());
}

std::string KMCheckDialog::Status() const
{
    return ui::FromQt(m_status->currentText());
}

KMCheckOutDialog::KMCheckOutDialog(const KMCheckProposal& proposal)
    : KMCheckDialog("checkOutDialog", SourceTexts::CheckOut, proposal)
{
    LayOut(ui::Row{ui::Stretch});
}

KMCheckInDialog::KMCheckInDialog(const KMCheckProposal& proposal)
    : KMCheckDialog("checkInDialog", SourceTexts::CheckIn, proposal),
      m_keepCheckedOut(ui::CheckBox("keepCheckedOut", "&Keep checked out")),
      m_removeLocalCopy(ui::CheckBox("removeLocalCopy", "&Remove local copy"))
{
    LayOut(ui::Row{ui::Stretch, m_keepCheckedOut, m_removeLocalCopy});
}

bool KMCheckInDialog::KeepsCheckedOut() const
{
    return m_keepCheckedOut->isChecked();
}

bool KMCheckInDialog::RemovesLocalCopy() const
{
    return m_removeLocalCopy->isChecked();
}
